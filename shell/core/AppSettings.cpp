#include "AppSettings.h"

#include "TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <array>

namespace {

// Opening a named pipe waits for a peer for ever and a device may never end;
// the save would even replace such a node with a file. Only a plain file (or
// none yet) can be the settings file.
bool isPlainOrMissing(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

const QString kKeyShouldAssociate = QStringLiteral("SHOULD_ASSOCIATE");
const QString kKeyLanguage = QStringLiteral("LANGUAGE");
const QString kKeyStartUpFlow = QStringLiteral("START_UP_FLOW");

} // namespace

AppSettings::AppSettings()
{
    SetDefaultSettings();
}

void AppSettings::SetDefaultSettings()
{
    sShouldAssociate = QLatin1String(kAssociateYes);
    sLanguage = QStringLiteral("ENGLISH");
    sStartUpFlow.clear();
}

bool AppSettings::LoadSettings(const QString& programFolder, const QString& fileName)
{
    m_settingsPath.clear();
    const QString path = programFolder + fileName;
    if (readFrom(path)) {
        m_settingsPath = path;
        return true;
    }
    const bool besideProgram = m_userFolder.isEmpty() || CanWriteIn(programFolder);
    const QString userPath = m_userFolder + fileName;
    if (!besideProgram && readFrom(userPath)) {
        m_settingsPath = userPath;
        return true;
    }
    SetDefaultSettings();
    if (besideProgram && SaveSettings(path)) {
        m_settingsPath = path;
    } else if (!m_userFolder.isEmpty() && QDir().mkpath(m_userFolder) && SaveSettings(userPath)) {
        m_settingsPath = userPath;
    }
    return false;
}

bool AppSettings::readFrom(const QString& path)
{
    if (!isPlainOrMissing(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than allowed tells an oversized file from one that is
    // exactly at the limit, without reading the rest of it.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        return false;
    return parse(bytes);
}

bool AppSettings::parse(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    qsizetype at = 0;
    // Written by hand on another system, the file may start with a byte order
    // mark; it is not part of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        at = 3;

    // CR LF, LF and a lone CR all end a line. The last line needs no line end,
    // but a line end at the very end of the file does not start another one.
    std::array<QString, 3> lines;
    for (QString& line : lines) {
        if (at >= bytes.size())
            return false;
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end - at > kMaxLineBytes)
            return false;
        line = QString::fromUtf8(bytes.constData() + at, end - at);
        if (end < bytes.size()) {
            const bool cr = bytes[end] == '\r';
            ++end;
            if (cr && end < bytes.size() && bytes[end] == '\n')
                ++end;
        }
        at = end;
    }
    sShouldAssociate = lines[0];
    sLanguage = lines[1];
    sStartUpFlow = lines[2];
    return true;
}

bool AppSettings::SaveSettings(const QString& path) const
{
    if (!isPlainOrMissing(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString* line : {&sShouldAssociate, &sLanguage, &sStartUpFlow}) {
        file.write(line->toUtf8());
        file.write("\r\n");
    }
    return file.commit();
}

QString AppSettings::GetSetting(const QString& key) const
{
    const QString upper = key.toUpper();
    if (upper == kKeyShouldAssociate)
        return sShouldAssociate;
    if (upper == kKeyLanguage)
        return sLanguage;
    if (upper == kKeyStartUpFlow)
        return sStartUpFlow;
    return QString();
}

void AppSettings::SetSetting(const QString& key, const QString& value)
{
    const QString upper = key.toUpper();
    if (upper == kKeyShouldAssociate)
        sShouldAssociate = value;
    else if (upper == kKeyLanguage)
        sLanguage = value;
    else if (upper == kKeyStartUpFlow)
        sStartUpFlow = value;
}

bool AppSettings::shouldAssociate() const
{
    return GetSetting(kKeyShouldAssociate).compare(QLatin1String(kAssociateYes), Qt::CaseInsensitive) == 0;
}

QString AppSettings::SettingsFileName(const QString& programFileName)
{
    const qsizetype dot = programFileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? programFileName.left(dot) : programFileName;
    return base + QStringLiteral(".ini");
}
