/*
 * Turns the bar-ended text of a program window into structs and back. The readers take their text
 * by value and consume that copy from the front through getNextToken, so the order of the calls is
 * the order of the fields. The writers put the fields out in the same order, and changing one side
 * means changing the other.
 */
#include "WindowDefinition.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace WindowDefinition {

QString getNextToken(QString& text, QStringView separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return QString();
    QString token = text.left(at);
    text.remove(0, at + separator.size());
    return token;
}

double tokenValue(QStringView token)
{
    return NumberText::readLeading(token);
}

qint16 geometryValue(QStringView token)
{
    const double value = NumberText::roundHalfEven(tokenValue(token));
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<qint16>::min();
    constexpr double high = std::numeric_limits<qint16>::max();
    // The limits are applied before the cast because converting a double outside the qint16 range
    // is undefined: "40000" gives 32767, and so does "1e999", which reads as infinity.
    return static_cast<qint16>(value < low ? low : value > high ? high : value);
}

WindowSize readSize(QString text)
{
    WindowSize size;
    size.width = tokenValue(getNextToken(text));
    size.height = tokenValue(getNextToken(text));
    return size;
}

WindowEvents readEvents(QString text)
{
    WindowEvents events;
    events.onLoad = getNextToken(text);
    events.onResize = getNextToken(text);
    return events;
}

QList<ObjectRecord> readObjects(QString text)
{
    QList<ObjectRecord> records;
    for (;;) {
        ObjectRecord record;
        record.type = getNextToken(text);
        // This also ends the loop when the text runs out, as getNextToken then returns an empty
        // string. A record cut short after its type is still appended, with its other fields empty
        // or 0.
        if (record.type.isEmpty())
            break;
        record.name = getNextToken(text);
        record.text = getNextToken(text);
        record.x = geometryValue(getNextToken(text));
        record.y = geometryValue(getNextToken(text));
        record.w = geometryValue(getNextToken(text));
        record.h = geometryValue(getNextToken(text));
        record.function1 = getNextToken(text);
        record.function2 = getNextToken(text);
        records.append(record);
    }
    return records;
}

namespace {

// Single precision, as the size has always been kept. A size beyond its
// range is written as the largest one, since an infinity would be written
// as a word that reads back as 0.
QString singleText(double value)
{
    constexpr double high = std::numeric_limits<float>::max();
    if (std::isnan(value))
        value = 0;
    // Clamped as a double first, so the narrowing cannot overflow. Seven digits suit a float:
    // 1234.5678 is written as 1234.568.
    return NumberText::format(static_cast<float>(std::clamp(value, -high, high)), 7);
}

} // namespace

QString writeSize(double width, double height)
{
    const QLatin1Char bar('|');
    return singleText(width) + bar + singleText(height) + bar;
}

QString writeEvents(const WindowEvents& events)
{
    return events.onLoad + QLatin1Char('|') + events.onResize + QLatin1Char('|');
}

QString writeObject(const ObjectRecord& r)
{
    const QLatin1Char bar('|');
    // The last field needs its bar too, or getNextToken would not return it.
    return r.type + bar + r.name + bar + r.text + bar + QString::number(r.x) + bar + QString::number(r.y) +
           bar + QString::number(r.w) + bar + QString::number(r.h) + bar + r.function1 + bar + r.function2 +
           bar;
}

} // namespace WindowDefinition
