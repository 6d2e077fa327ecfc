#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <utility>

namespace {

struct IniText {
    QStringList lines; // without their line ends
    QString eol = QStringLiteral("\n");
};

// False when the file exists but cannot be read or is too big; a missing
// file reads as an empty one.
bool readText(const QString& path, IniText& text)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(IniFile::kMaxFileBytes + 1);
    if (bytes.size() > IniFile::kMaxFileBytes)
        return false;
    // Written back, the file keeps the line ends it had.
    if (bytes.contains("\r\n"))
        text.eol = QStringLiteral("\r\n");
    QString all = QString::fromUtf8(bytes);
    all.remove(QLatin1Char('\r'));
    if (all.isEmpty())
        return true;
    text.lines = all.split(QLatin1Char('\n'));
    if (text.lines.back().isEmpty())
        text.lines.removeLast();
    return true;
}

// The section named by a "[name]" line; nothing for any other line.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// The name of a "name=value" line; nothing for a comment or any other line.
std::optional<QString> entryNameOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return t.left(eq).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines [first, end) of the named section: first is its header's index
// + 1; first is -1 when there is no such section.
std::pair<qsizetype, qsizetype> sectionRange(const QStringList& lines, const QString& section)
{
    qsizetype first = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(lines[i]);
        if (!name)
            continue;
        if (first >= 0)
            return {first, i};
        if (sameName(*name, section))
            first = i + 1;
    }
    return {first, lines.size()};
}

bool fitsOnOneLine(const QString& text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

std::optional<QString> IniFile::value(const QString& section, const QString& name) const
{
    IniText text;
    if (!readText(m_path, text))
        return std::nullopt;
    const auto [first, end] = sectionRange(text.lines, section);
    if (first < 0)
        return std::nullopt;
    for (qsizetype i = first; i < end; ++i) {
        const std::optional<QString> entry = entryNameOf(text.lines[i]);
        if (!entry || !sameName(*entry, name))
            continue;
        const QString& line = text.lines[i];
        QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return std::nullopt;
}

bool IniFile::setValue(const QString& section, const QString& name, const QString& value) const
{
    if (!fitsOnOneLine(section) || !fitsOnOneLine(name) || !fitsOnOneLine(value) ||
        section.contains(QLatin1Char(']')) || name.contains(QLatin1Char('=')) || name.trimmed() != name ||
        name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char(';')) ||
        name.startsWith(QLatin1Char('#')))
        return false;
    IniText text;
    if (!readText(m_path, text))
        return false;

    const QString entryLine = name + QLatin1Char('=') + value;
    const auto [first, end] = sectionRange(text.lines, section);
    if (first < 0) {
        if (!text.lines.isEmpty() && !text.lines.back().trimmed().isEmpty())
            text.lines.append(QString());
        text.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        text.lines.append(entryLine);
    } else {
        qsizetype insertAt = first;
        bool replaced = false;
        for (qsizetype i = first; i < end; ++i) {
            const std::optional<QString> entry = entryNameOf(text.lines[i]);
            if (entry && sameName(*entry, name)) {
                text.lines[i] = entryLine;
                replaced = true;
                break;
            }
            // A new entry goes after the section's last line that is not
            // blank, so the blank line before the next section stays there.
            if (!text.lines[i].trimmed().isEmpty())
                insertAt = i + 1;
        }
        if (!replaced)
            text.lines.insert(insertAt, entryLine);
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : std::as_const(text.lines)) {
        file.write(line.toUtf8());
        file.write(text.eol.toLatin1());
    }
    return file.commit();
}
