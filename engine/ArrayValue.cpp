/*
 * Stores array elements as numbers, with a parallel list of texts that is created only when some
 * element needs a text of its own. Readers take the stored text if there is one and otherwise
 * format the number; setElement() keeps the two lists in step. The bracketed forms are built from
 * elementText(), so they follow the same rule.
 */
#include "ArrayValue.h"

#include "NumberText.h"
#include "VariableValue.h"

#include <QCoreApplication>

#include <limits>

namespace {

const QString kSeparator = QStringLiteral(", ");

// A non-null empty text: a null one in the texts means "the number's text".
const QString& emptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

} // namespace

ArrayValue::ArrayValue() = default;

ArrayValue::ArrayValue(qsizetype size) : d(new Data)
{
    d->numbers.assign(std::size_t(size), 0.0);
}

// The index must be within size(): neither it nor the shared data is checked, and a default-made
// array has no data at all.
QString ArrayValue::elementText(qsizetype index) const
{
    const Data& data = *d;
    if (!data.texts.empty() && !data.texts[std::size_t(index)].isNull())
        return data.texts[std::size_t(index)];
    return NumberText::format(data.numbers[std::size_t(index)]);
}

double ArrayValue::elementNumber(qsizetype index) const
{
    return d->numbers[std::size_t(index)];
}

VariableValue ArrayValue::element(qsizetype index) const
{
    const Data& data = *d;
    const double number = data.numbers[std::size_t(index)];
    if (!data.texts.empty() && !data.texts[std::size_t(index)].isNull())
        return VariableValue::fromText(data.texts[std::size_t(index)], number);
    return VariableValue::fromNumber(number);
}

void ArrayValue::setElement(qsizetype index, const VariableValue& value)
{
    // Converted first, so that number, kind and text below all come from the same stored form.
    const VariableValue kept = value.stored();
    Data& data = *d; // detaches when the elements are shared
    const auto i = std::size_t(index);
    data.numbers[i] = kept.number();
    if (kept.kind() == VariableValue::Kind::Number) {
        // A text left from an earlier value would otherwise hide the new number.
        if (!data.texts.empty())
            data.texts[i] = QString();
        return;
    }
    // The first text gives every element a slot; the null ones still mean the number's text.
    if (data.texts.empty())
        data.texts.resize(data.numbers.size());
    const QString text = kept.text();
    data.texts[i] = text.isNull() ? emptyText() : text;
}

bool ArrayValue::textWithin(qsizetype limit, QString* text) const
{
    QString out;
    out += QLatin1Char('[');
    const qsizetype n = size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0)
            out += kSeparator;
        out += elementText(i);
        // The 1 is the closing bracket: "[5" passes a limit of 3 and fails a limit of 2. On
        // failure the caller's text is left untouched.
        if (out.size() + 1 > limit)
            return false;
    }
    out += QLatin1Char(']');
    if (out.size() > limit)
        return false;
    *text = out;
    return true;
}

QString ArrayValue::text() const
{
    QString out;
    textWithin(std::numeric_limits<qsizetype>::max(), &out);
    return out;
}

QString ArrayValue::abridgedText(qsizetype budget) const
{
    QString out;
    out += QLatin1Char('[');
    const qsizetype n = size();
    qsizetype shown = 0;
    for (; shown < n; ++shown) {
        QString element = elementText(shown);
        const qsizetype separator = shown > 0 ? kSeparator.size() : 0;
        // The first element is exempt, so something is shown even when it is too long. With budget
        // 5, the elements 12, 34 and 56 give "[12, … 3 elements]": adding 34 would make 3 + 2 + 2
        // = 7 characters.
        if (shown > 0 && out.size() + separator + element.size() > budget)
            break;
        if (shown > 0)
            out += kSeparator;
        // Only the first element can get here, as a later one would have ended the loop above. The
        // budget must be at least 1 for the cut.
        if (element.size() > budget) {
            // Never split a surrogate pair.
            const qsizetype keep = element.at(budget - 1).isHighSurrogate() ? budget - 1 : budget;
            out += element.left(keep) + QChar(0x2026);
            // The cut element counts as shown, so an array of one gets no element count after it.
            ++shown;
            break;
        }
        out += element;
    }
    if (shown < n) {
        out += kSeparator;
        out += QCoreApplication::translate("ArrayValue", "… %1 elements").arg(n);
    }
    out += QLatin1Char(']');
    return out;
}
