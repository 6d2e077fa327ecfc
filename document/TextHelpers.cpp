#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char kTranslateContext[] = "Zentrel";

// The words that reach Translate at run time, marked here so that lupdate
// offers them to the translators.
[[maybe_unused]] constexpr const char* kTranslatedWords[] = {
    QT_TRANSLATE_NOOP("Zentrel", "YES"),    QT_TRANSLATE_NOOP("Zentrel", "NO"),
    QT_TRANSLATE_NOOP("Zentrel", "start"),  QT_TRANSLATE_NOOP("Zentrel", "stop"),
    QT_TRANSLATE_NOOP("Zentrel", "window"), QT_TRANSLATE_NOOP("Zentrel", "input"),
    QT_TRANSLATE_NOOP("Zentrel", "output"), QT_TRANSLATE_NOOP("Zentrel", "delay"),
    QT_TRANSLATE_NOOP("Zentrel", "button"), QT_TRANSLATE_NOOP("Zentrel", "array of"),
};

} // namespace

QString Translate(const QString& text)
{
    return QCoreApplication::translate(kTranslateContext, text.toUtf8().constData());
}

bool CaptionSelects(const QString& lineCaption, const QString& wanted)
{
    if (wanted.isEmpty() || lineCaption.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    // Files hold YES and NO; a caption typed in the user's language is
    // taken as the same branch. The English words, which nearly every
    // junction carries, are settled without asking the translations: a run
    // without a pause compares at every junction it passes.
    const QLatin1StringView words[] = {QLatin1StringView("YES"), QLatin1StringView("NO")};
    for (const QLatin1StringView word : words)
        if (lineCaption.compare(word, Qt::CaseInsensitive) == 0)
            return false;
    for (const QLatin1StringView word : words) {
        if (wanted.compare(word, Qt::CaseInsensitive) == 0)
            return lineCaption.compare(Translate(word), Qt::CaseInsensitive) == 0;
    }
    return false;
}

QString BranchCaptionForFile(const QString& typed)
{
    for (const QLatin1StringView word : {QLatin1StringView("YES"), QLatin1StringView("NO")}) {
        const QString translated = Translate(word);
        if (translated != word && typed.compare(translated, Qt::CaseInsensitive) == 0)
            return word;
    }
    return typed;
}

QString AddBackslash(const QString& folder)
{
    if (!folder.isEmpty() && folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

QString GetFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString GetFileName(const QString& path)
{
    return path.mid(GetFolder(path).size());
}

bool CanWriteIn(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

QString FindFileNoCase(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (FileExists(path))
        return path;
    const QString folder = GetFolder(path);
    const QString name = GetFileName(path);
    if (name.isEmpty())
        return QString();
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists())
        return QString();
    // Sorted so that the choice among several case variants is stable.
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return QString();
}

QString ResolveFlowPath(const QString& name, const QString& currentFolder)
{
    if (name.isEmpty())
        return QString();
    if (name.startsWith(QLatin1Char('/'))) {
        const QString found = FindFileNoCase(name);
        if (!found.isEmpty())
            return found;
    }
    return FindFileNoCase(currentFolder + name);
}

bool ReplaceFirst(QString& text, const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return false;
    const qsizetype at = text.indexOf(search, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    text.replace(at, search.size(), replacement);
    return true;
}

namespace {

bool sharesCharacter(const QString& a, const QString& b)
{
    const QString foldedB = b.toCaseFolded();
    for (const QChar c : a.toCaseFolded())
        if (foldedB.contains(c))
            return true;
    return false;
}

} // namespace

QString ReplaceAll(QString text, const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return text;
    // Every pass searches from the beginning again, so text produced by a
    // replacement takes part in later passes. A replacement that contains the
    // search text would never end; for such pairs one left-to-right pass is
    // made instead.
    if (replacement.contains(search, Qt::CaseInsensitive))
        return text.replace(search, replacement, Qt::CaseInsensitive);
    // When the replacement holds no character of the search text, no new
    // occurrence can form across a replacement, so one left-to-right pass
    // does the work of all passes. It also stays linear: replacing one
    // occurrence at a time moves the rest of the text each time, which took
    // minutes for a parameter of a few hundred thousand lines.
    if (!sharesCharacter(search, replacement))
        return text.replace(search, replacement, Qt::CaseInsensitive);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, from, Qt::CaseInsensitive);
        if (at < 0)
            return text;
        text.replace(at, search.size(), replacement);
        // A new occurrence can only start where the replacement may join the
        // text before it, so the search resumes a search-length earlier.
        from = qMax<qsizetype>(0, at - search.size() + 1);
    }
}

QString EncodeNewlines(const QString& text)
{
    return ReplaceAll(text, QStringLiteral("\r\n"), QStringLiteral("[\\n]"));
}

QString DecodeNewlines(const QString& text)
{
    return ReplaceAll(text, QStringLiteral("[\\n]"), QStringLiteral("\r\n"));
}

QString StripQuotes(const QString& text)
{
    // A lone quote character is both first and last; it is left as it is.
    if (text.size() < 2)
        return text;
    if (text.front() == QLatin1Char('"') && text.back() == QLatin1Char('"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QString ProgramTitle()
{
    return QStringLiteral("Zentrel");
}
