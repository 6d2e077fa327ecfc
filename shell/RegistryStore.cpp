/*
 * Emulates a small registry on top of IniFile. GetRootKey sorts a root name into a known root, an
 * existing ini file or None, and reading and writing branch on that. Known roots go to the store
 * file, where each value carries a tag for its kind; a named ini file gets plain text without tags
 * or escapes. Nothing is cached: each access reads the file anew, and each write saves it whole.
 */
#include "RegistryStore.h"

#include "IniFile.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

struct RootName {
    const char* name;
    RegistryStore::RootKey root;
};

// Used in both directions, by GetRootKey from name to root and by sectionFor from root to name.
// Names must be upper case, because GetRootKey converts its input to upper case before comparing.
constexpr RootName kRoots[] = {
    {"HKCU", RegistryStore::RootKey::CurrentUser},   {"HKLM", RegistryStore::RootKey::LocalMachine},
    {"HKU", RegistryStore::RootKey::Users},          {"HKDD", RegistryStore::RootKey::DynData},
    {"HKCC", RegistryStore::RootKey::CurrentConfig}, {"HKCR", RegistryStore::RootKey::ClassesRoot},
};

// ClassesRoot with "Zentrel\DefaultIcon" gives the section "HKCR\Zentrel\DefaultIcon"; an empty
// key path gives just "HKCR". None and IniFile are not in the table, so callers deal with them
// first.
QString sectionFor(RegistryStore::RootKey root, const QString& keyPath)
{
    for (const RootName& r : kRoots) {
        if (r.root == root)
            return keyPath.isEmpty() ? QLatin1String(r.name)
                                     : QLatin1String(r.name) + QLatin1Char('\\') + keyPath;
    }
    return QString();
}

QString entryFor(const QString& valueName)
{
    // An ini entry needs a name, so the default value is stored as "@"; a value really named "@"
    // would share that entry.
    return valueName.isEmpty() ? QStringLiteral("@") : valueName;
}

bool isTextKind(const QString& kind)
{
    return kind.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// Stored values carry their kind, and text values are escaped so that any
// text, line breaks and blanks at either end included, survives one line of
// the store; the quotes keep the blanks at the end.
const QString kTextTag = QStringLiteral("sz:");
const QString kTruthTag = QStringLiteral("bool:");

// Quotes inside the text need no escape, because IniFile strips just the outermost pair: /opt/z
// "%1" is stored as "sz:/opt/z "%1"" and comes back whole. Backslashes are doubled so that a typed
// \n stays distinct from a line break.
QString encodeText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else
            escaped += c;
    }
    return QLatin1Char('"') + kTextTag + escaped + QLatin1Char('"');
}

// Expects the text without quotes and tag. It must go through in a single pass: in \\n the first
// two characters form one backslash and the n stays a letter, where separate replacements could
// see a line break.
QString decodeText(const QString& stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        // A backslash at the very end has no partner and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == stored.size()) {
            text += c;
            continue;
        }
        const QChar next = stored[++i];
        if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else
            text += next;
    }
    return text;
}

// Serves both directions: writing reduces the caller's text to 1 or 0, and reading turns that
// digit back. Blanks around the value are ignored, so " 0 " is false, while "no" counts as true.
bool truthOf(const QString& value)
{
    const QString t = value.trimmed();
    return !(t.isEmpty() || t == QLatin1String("0") ||
             t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0);
}

} // namespace

RegistryStore::RegistryStore(QString storePath, Warning warning)
    : m_storePath(std::move(storePath)), m_warning(std::move(warning))
{
}

QString RegistryStore::storePathIn(const QString& configHome)
{
    return AddBackslash(configHome) + QStringLiteral("zentrel/registry.ini");
}

RegistryStore::RootKey RegistryStore::GetRootKey(const QString& rootName) const
{
    const QString upper = rootName.toUpper();
    // The fixed names come first, so a file called HKCR in the current folder is not taken for an
    // ini file.
    for (const RootName& r : kRoots) {
        if (upper == QLatin1String(r.name))
            return r.root;
    }
    if (!rootName.isEmpty() && QFileInfo(rootName).isFile())
        return RootKey::IniFile;
    if (m_warning)
        m_warning(QStringLiteral("Unable to decode registry key or find .ini file."),
                  QStringLiteral("fTopKey"));
    return RootKey::None;
}

bool RegistryStore::ReadRegistryValue(const QString& rootName, const QString& keyPath,
                                      const QString& valueName, const QString& kind,
                                      const QString& defaultValue, QString& value) const
{
    // Set before anything can fail, so each early return below leaves the caller with the default.
    value = defaultValue;
    const RootKey root = GetRootKey(rootName);
    if (root == RootKey::None)
        return false;
    if (root == RootKey::IniFile) {
        if (!isTextKind(kind))
            return false;
        const std::optional<QString> entry = IniFile(rootName).value(keyPath, valueName);
        if (!entry)
            return false;
        // A longer entry is cut without notice and still counts as read.
        value = entry->left(kMaxIniValueLength);
        return true;
    }

    const std::optional<QString> stored =
        IniFile(m_storePath).value(sectionFor(root, keyPath), entryFor(valueName));
    if (!stored)
        return false;
    if (isTextKind(kind)) {
        // A value stored under the other kind counts as missing. An empty text is stored as "sz:"
        // and so reads successfully, unlike an absent one.
        if (!stored->startsWith(kTextTag))
            return false;
        value = decodeText(stored->mid(kTextTag.size()));
        return true;
    }
    if (!stored->startsWith(kTruthTag))
        return false;
    value = truthOf(stored->mid(kTruthTag.size())) ? QStringLiteral("True") : QStringLiteral("False");
    return true;
}

bool RegistryStore::WriteRegistryValue(const QString& rootName, const QString& keyPath,
                                       const QString& valueName, const QString& kind, const QString& value)
{
    const RootKey root = GetRootKey(rootName);
    if (root == RootKey::None) {
        // GetRootKey has already warned about the name, so a bad root shows two warnings when
        // writing but one when reading.
        warnWrite();
        return false;
    }
    if (root == RootKey::IniFile) {
        if (!isTextKind(kind)) {
            warnWrite();
            return false;
        }
        return IniFile(rootName).setValue(keyPath, valueName, value);
    }

    // The truth value is stored without quotes, as bool:1 or bool:0.
    const QString stored = isTextKind(kind)
                               ? encodeText(value)
                               : kTruthTag + (truthOf(value) ? QLatin1Char('1') : QLatin1Char('0'));
    // The store's file stands for the key: when it cannot be written, the
    // key cannot be created.
    if (!QDir().mkpath(QFileInfo(m_storePath).absolutePath()) ||
        !IniFile(m_storePath).setValue(sectionFor(root, keyPath), entryFor(valueName), stored)) {
        warnWrite();
        return false;
    }
    return true;
}

void RegistryStore::warnWrite() const
{
    if (m_warning)
        m_warning(QStringLiteral("Unable to write registry or .ini file value."),
                  QStringLiteral("fWriteValue"));
}
