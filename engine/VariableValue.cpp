/*
 * Builds values as text, number or array and gives out their text and number on demand. A form not
 * given at construction is worked out by the first const call that needs it and kept in a mutable
 * field behind its known flag. Text and number are set from outside only by the factories, so a
 * kept form stays in step with the value it came from.
 */
#include "VariableValue.h"

#include "NumberText.h"

#include <cmath>

VariableValue VariableValue::fromText(const QString& text)
{
    VariableValue value;
    value.m_text = text;
    return value;
}

VariableValue VariableValue::fromText(const QString& text, double number)
{
    VariableValue value;
    value.m_text = text;
    value.m_number = number;
    value.m_numberKnown = true;
    return value;
}

VariableValue VariableValue::fromNumber(double number)
{
    VariableValue value;
    value.m_kind = Kind::Number;
    value.m_number = number;
    value.m_numberKnown = true;
    value.m_textKnown = false;
    return value;
}

VariableValue VariableValue::fromArray(const ArrayValue& array)
{
    VariableValue value;
    value.m_kind = Kind::Array;
    value.m_array = array;
    return value;
}

QString VariableValue::text() const
{
    switch (m_kind) {
    case Kind::Array:
        return m_array.text();
    case Kind::Number:
        if (!m_textKnown) {
            m_text = NumberText::format(m_number);
            m_textKnown = true;
        }
        return m_text;
    case Kind::Text:
        break;
    }
    return m_text;
}

double VariableValue::number() const
{
    if (m_kind == Kind::Array)
        return 0;
    if (!m_numberKnown) {
        m_number = NumberText::readOperand(m_text);
        m_numberKnown = true;
    }
    return m_number;
}

bool VariableValue::readsAsNumber(double* value) const
{
    switch (m_kind) {
    case Kind::Number:
        *value = m_number;
        return true;
    case Kind::Array:
        return false;
    case Kind::Text:
        break;
    }
    return NumberText::readComplete(m_text, value);
}

VariableValue VariableValue::stored() const
{
    if (m_kind != Kind::Number || keepsNumber(m_number))
        return *this;
    // 1e15 and 0.5 get here, while 999999999999999 was returned as it is. The number is read back
    // from the written text, so the two agree even where writing drops digits.
    const QString written = NumberText::format(m_number);
    return fromText(written, NumberText::readOperand(written));
}
