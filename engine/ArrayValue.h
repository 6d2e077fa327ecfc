#pragma once

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>

#include <vector>

class VariableValue;

// The elements of an array variable. Copies share the elements until one of
// them changes an element (copy-on-write), so passing an array to a called
// flow, copying it with LET or keeping it in a snapshot costs a pointer.
//
// Each element keeps its number beside its text, as a variable does, so that
// arithmetic on elements reads no text. An element that arithmetic wrote
// (a whole number) keeps the number alone: its text is the number written as
// ADD writes it, made when it is asked for.
class ArrayValue {
public:
    // No elements.
    ArrayValue();
    // `size` elements, each "0".
    explicit ArrayValue(qsizetype size);

    qsizetype size() const { return d ? qsizetype(d->numbers.size()) : 0; }

    VariableValue element(qsizetype index) const;
    QString elementText(qsizetype index) const;
    double elementNumber(qsizetype index) const;
    // Whether the element is a number kept without a text (as arithmetic
    // stores a whole number), and that number.
    bool plainNumberAt(qsizetype index, double* number) const
    {
        const Data& data = *d;
        if (!data.texts.empty() && !data.texts[std::size_t(index)].isNull())
            return false;
        *number = data.numbers[std::size_t(index)];
        return true;
    }
    // `value` must not be an array; it is kept as a variable keeps it.
    void setElement(qsizetype index, const VariableValue& value);

    // "[1.5, 2, 0, 10]": the element texts joined by ", " in brackets.
    QString text() const;
    // The same, or false without finishing it when it would be longer than
    // `limit` characters.
    bool textWithin(qsizetype limit, QString* text) const;
    // What a grid cell shows: the first elements that fit in about `budget`
    // characters and then the size, as in "[3, 1, 4, … 10000 elements]".
    // Costs the few elements shown, whatever the size.
    QString abridgedText(qsizetype budget = 40) const;

    // Whether both share one set of elements (a copy not changed since).
    bool sharesElementsWith(const ArrayValue& other) const { return d == other.d; }
    // Which set of elements this is: the same while they are changed in
    // place, another after a copy was made to change them.
    const void* elementsIdentity() const { return d.constData(); }

private:
    struct Data : QSharedData {
        std::vector<double> numbers;
        // Empty while every element's text is its number's; otherwise one
        // text per element, null where that holds.
        std::vector<QString> texts;
    };
    QSharedDataPointer<Data> d;
};
