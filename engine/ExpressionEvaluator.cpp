#include "ExpressionEvaluator.h"

#include "EngineFault.h"
#include "IExpressionVariables.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cmath>

namespace {

using Kind = ExpressionNode::Kind;
using Op = ExpressionNode::Operator;

// The largest n for which every whole number below it is a double.
constexpr double kMaxRandom = 9007199254740992.0; // 2^53

// UTF-16 order with the surrogates moved above U+FFFF's neighbours, which
// is the order of the code points.
char16_t codePointOrder(char16_t c)
{
    if (c >= 0xD800 && c < 0xE000)
        return char16_t(c + 0x2000);
    if (c >= 0xE000)
        return char16_t(c - 0x800);
    return c;
}

int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointOrder(x) < codePointOrder(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool isPairAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

qsizetype codePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (isPairAt(text, i))
            ++i;
    }
    return count;
}

// The UTF-16 index of code point `points`, or the text's size past its end.
qsizetype unitIndex(QStringView text, double points)
{
    qsizetype i = 0;
    for (double seen = 0; seen < points && i < text.size(); ++seen)
        i += isPairAt(text, i) ? 2 : 1;
    return i;
}

bool isTrimmed(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

QString numberText(double value)
{
    return NumberText::format(value);
}

} // namespace

ExpressionEvaluator::ExpressionEvaluator(IExpressionVariables& variables)
    : m_variables(variables), m_random(QRandomGenerator::global()->generate64())
{
}

bool ExpressionEvaluator::fail(const ExpressionFailure& failure)
{
    m_failure = failure;
    return false;
}

bool ExpressionEvaluator::failMessage(const QString& reason)
{
    return fail(ExpressionFailure::message(reason));
}

bool ExpressionEvaluator::startWith(const Expression& expression)
{
    m_failure = ExpressionFailure();
    m_expression = &expression;
    if (expression.hasError())
        return failMessage(expression.error().message());
    if (!expression.isValid())
        return failMessage(
            ExpressionError{1, 0, QCoreApplication::translate("Expression", "the expression is empty")}
                .message());
    return true;
}

bool ExpressionEvaluator::evaluate(const Expression& expression, VariableValue* result)
{
    return startWith(expression) && eval(expression.rootIndex(), *result);
}

bool ExpressionEvaluator::evaluateCondition(const Expression& condition, bool* holds)
{
    return startWith(condition) && evalTruth(condition.rootIndex(), holds);
}

bool ExpressionEvaluator::assign(const Expression& target, const Expression& value)
{
    VariableValue result;
    if (!evaluate(value, &result))
        return false;
    return assignValue(target, result);
}

bool ExpressionEvaluator::assignValue(const Expression& target, const VariableValue& value)
{
    if (!startWith(target))
        return false;
    const ExpressionNode& node = target.root();
    if (node.kind == Kind::Name) {
        m_variables.store(node.text, value.stored());
        return true;
    }
    if (node.kind != Kind::Element)
        return failMessage(
            QCoreApplication::translate("ExpressionEvaluator", "a variable or an element expected"));
    const ArrayValue* array = nullptr;
    qsizetype index = 0;
    if (!locateElement(node, &array, &index))
        return false;
    if (value.isArray())
        return failMessage(
            QCoreApplication::translate("ExpressionEvaluator", "an element of %1 cannot hold an array")
                .arg(node.text));
    m_variables.storeElement(node.text, index, value);
    return true;
}

bool ExpressionEvaluator::createArray(const QString& name, const Expression& size)
{
    VariableValue value;
    if (!evaluate(size, &value))
        return false;
    double count = -1;
    if (value.readsAsNumber(&count))
        count = NumberText::asWritten(count);
    else
        count = -1;
    if (count != std::trunc(count) || count < 0 || count > double(kMaxArraySize))
        return failMessage(QCoreApplication::translate(
                               "ExpressionEvaluator",
                               "the size of the array %1 must be a whole number from 0 to 10,000,000, not %2")
                               .arg(name, value.isArray()
                                              ? QCoreApplication::translate("ExpressionEvaluator", "an array")
                                              : value.text()));
    m_variables.store(name, VariableValue::fromArray(ArrayValue(qsizetype(count))));
    return true;
}

bool ExpressionEvaluator::number(double value, VariableValue& out)
{
    if (std::isnan(value))
        return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
    if (!std::isfinite(value))
        return fail(ExpressionFailure::fault(EngineFault::overflow()));
    out = VariableValue::fromNumber(value);
    return true;
}

bool ExpressionEvaluator::numberOf(int node, const VariableValue& value, double* out)
{
    if (value.isArray()) {
        const ExpressionNode& source = m_expression->node(node);
        return failMessage(
            source.kind == Kind::Name
                ? QCoreApplication::translate("ExpressionEvaluator", "the array %1 is used as a number")
                      .arg(source.text)
                : QCoreApplication::translate("ExpressionEvaluator", "an array is used as a number"));
    }
    *out = value.number();
    // A magnitude beyond the double range reads as an infinity, which ADD
    // reports as an overflow.
    if (!std::isfinite(*out))
        return fail(ExpressionFailure::fault(EngineFault::overflow()));
    return true;
}

bool ExpressionEvaluator::evalNumber(int index, double* out)
{
    // Arithmetic on literals, elements and other arithmetic needs no value
    // objects: the same rules, straight on doubles.
    const ExpressionNode& node = m_expression->node(index);
    switch (node.kind) {
    case Kind::Number:
        return checked(node.number, out);
    case Kind::Element: {
        const ArrayValue* array = nullptr;
        qsizetype position = 0;
        if (!locateElement(node, &array, &position))
            return false;
        *out = array->elementNumber(position);
        if (!std::isfinite(*out))
            return fail(ExpressionFailure::fault(EngineFault::overflow()));
        return true;
    }
    case Kind::Binary:
        if (node.op >= Op::Power && node.op <= Op::Subtract)
            return arithmetic(node, out);
        break;
    case Kind::Unary:
        if (node.op != Op::Not) {
            double value = 0;
            if (!evalNumber(node.operands[0], &value))
                return false;
            return checked(node.op == Op::Negate ? -value : value, out);
        }
        break;
    default:
        break;
    }
    VariableValue value;
    return eval(index, value) && numberOf(index, value, out);
}

bool ExpressionEvaluator::textOf(const VariableValue& value, QString* out)
{
    if (!value.isArray()) {
        *out = value.text();
    } else if (!value.array().textWithin(kMaxTextLength, out)) {
        return fail(ExpressionFailure::fault(EngineFault::outOfStringSpace()));
    }
    if (out->size() > kMaxTextLength)
        return fail(ExpressionFailure::fault(EngineFault::outOfStringSpace()));
    return true;
}

bool ExpressionEvaluator::evalText(int node, QString* out)
{
    VariableValue value;
    return eval(node, value) && textOf(value, out);
}

bool ExpressionEvaluator::evalTruth(int node, bool* out)
{
    VariableValue value;
    if (!eval(node, value))
        return false;
    double number = 0;
    *out = value.readsAsNumber(&number) && number != 0;
    return true;
}

bool ExpressionEvaluator::eval(int index, VariableValue& out)
{
    const ExpressionNode& node = m_expression->node(index);
    switch (node.kind) {
    case Kind::Number:
        return number(node.number, out);
    case Kind::Text:
        out = VariableValue::fromText(node.text);
        return true;
    case Kind::Name: {
        const VariableValue* value = m_variables.find(node.text);
        if (!value)
            return failMessage(
                QCoreApplication::translate("ExpressionEvaluator", "the variable %1 is not defined")
                    .arg(node.text));
        out = *value;
        return true;
    }
    case Kind::Element:
        return evalElement(node, out);
    case Kind::Call:
        return evalCall(node, out);
    case Kind::Unary: {
        if (node.op == Op::Not) {
            bool truth = false;
            if (!evalTruth(node.operands[0], &truth))
                return false;
            out = VariableValue::fromNumber(truth ? 0 : 1);
            return true;
        }
        double value = 0;
        if (!evalNumber(node.operands[0], &value))
            return false;
        return number(node.op == Op::Negate ? -value : value, out);
    }
    case Kind::Binary:
        return evalBinary(node, out);
    }
    return false;
}

bool ExpressionEvaluator::evalBinary(const ExpressionNode& node, VariableValue& out)
{
    const int left = node.operands[0];
    const int right = node.operands[1];
    switch (node.op) {
    case Op::And:
    case Op::Or: {
        bool truth = false;
        if (!evalTruth(left, &truth))
            return false;
        // The right side only when it decides: `i < LEN(a) AND a[i] > 0`.
        if (truth == (node.op == Op::And) && !evalTruth(right, &truth))
            return false;
        out = VariableValue::fromNumber(truth ? 1 : 0);
        return true;
    }
    case Op::Join: {
        QString a;
        QString b;
        if (!evalText(left, &a) || !evalText(right, &b))
            return false;
        if (a.size() + b.size() > kMaxTextLength)
            return fail(ExpressionFailure::fault(EngineFault::outOfStringSpace()));
        out = VariableValue::fromText(a + b);
        return true;
    }
    case Op::Equal:
    case Op::NotEqual:
    case Op::Less:
    case Op::LessEqual:
    case Op::Greater:
    case Op::GreaterEqual: {
        VariableValue a;
        VariableValue b;
        if (!eval(left, a) || !eval(right, b))
            return false;
        int order = 0;
        double x = 0;
        double y = 0;
        if (a.readsAsNumber(&x) && b.readsAsNumber(&y)) {
            x = NumberText::asWritten(x);
            y = NumberText::asWritten(y);
            order = x < y ? -1 : x > y ? 1 : 0;
        } else {
            QString s;
            QString t;
            if (!textOf(a, &s) || !textOf(b, &t))
                return false;
            order = compareCodePoints(s, t);
        }
        bool holds = false;
        switch (node.op) {
        case Op::Equal:
            holds = order == 0;
            break;
        case Op::NotEqual:
            holds = order != 0;
            break;
        case Op::Less:
            holds = order < 0;
            break;
        case Op::LessEqual:
            holds = order <= 0;
            break;
        case Op::Greater:
            holds = order > 0;
            break;
        default:
            holds = order >= 0;
            break;
        }
        out = VariableValue::fromNumber(holds ? 1 : 0);
        return true;
    }
    default:
        break;
    }
    double result = 0;
    if (!arithmetic(node, &result))
        return false;
    out = VariableValue::fromNumber(result);
    return true;
}

bool ExpressionEvaluator::checked(double value, double* out)
{
    if (std::isnan(value))
        return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
    if (!std::isfinite(value))
        return fail(ExpressionFailure::fault(EngineFault::overflow()));
    *out = value;
    return true;
}

bool ExpressionEvaluator::arithmetic(const ExpressionNode& node, double* out)
{
    double a = 0;
    double b = 0;
    if (!evalNumber(node.operands[0], &a) || !evalNumber(node.operands[1], &b))
        return false;
    switch (node.op) {
    case Op::Power:
        return checked(std::pow(a, b), out);
    case Op::Multiply:
        return checked(a * b, out);
    case Op::Add:
        return checked(a + b, out);
    case Op::Subtract:
        return checked(a - b, out);
    case Op::Divide:
    case Op::Mod:
        if (b == 0)
            return fail(
                ExpressionFailure::fault(a == 0 ? EngineFault::overflow() : EngineFault::divisionByZero()));
        return checked(node.op == Op::Divide ? a / b : std::fmod(a, b), out);
    default:
        return false;
    }
}

bool ExpressionEvaluator::locateElement(const ExpressionNode& node, const ArrayValue** array,
                                        qsizetype* index)
{
    bool exists = false;
    if (!m_variables.findArray(node.text, &exists))
        return failMessage(
            exists ? QCoreApplication::translate("ExpressionEvaluator", "%1 is not an array").arg(node.text)
                   : QCoreApplication::translate("ExpressionEvaluator", "the variable %1 is not defined")
                         .arg(node.text));
    VariableValue indexValue;
    if (!eval(node.operands[0], indexValue))
        return false;
    // The index may have looked up other variables: find the array again.
    const ArrayValue* found = m_variables.findArray(node.text, &exists);
    if (!found)
        return failMessage(
            QCoreApplication::translate("ExpressionEvaluator", "%1 is not an array").arg(node.text));
    const qsizetype size = found->size();
    double position = 0;
    const bool numeric = indexValue.readsAsNumber(&position);
    if (numeric)
        position = NumberText::asWritten(position);
    if (!numeric || position != std::trunc(position))
        return failMessage(QCoreApplication::translate("ExpressionEvaluator",
                                                       "the index %1 of the array %2 is not a whole number")
                               .arg(indexValue.isArray()
                                        ? QCoreApplication::translate("ExpressionEvaluator", "an array")
                                        : indexValue.text(),
                                    node.text));
    if (position < 0 || position >= double(size))
        return failMessage(QCoreApplication::translate("ExpressionEvaluator",
                                                       "the index %1 is outside the array %2 of size %3")
                               .arg(numberText(position), node.text)
                               .arg(size));
    *array = found;
    *index = qsizetype(position);
    return true;
}

bool ExpressionEvaluator::evalElement(const ExpressionNode& node, VariableValue& out)
{
    const ArrayValue* array = nullptr;
    qsizetype index = 0;
    if (!locateElement(node, &array, &index))
        return false;
    out = array->element(index);
    return true;
}

// A whole number argument of RANDOM and PART.
bool ExpressionEvaluator::wholeArgument(int node, double* out)
{
    if (!evalNumber(node, out))
        return false;
    if (*out != std::trunc(*out))
        return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
    return true;
}

bool ExpressionEvaluator::evalCall(const ExpressionNode& node, VariableValue& out)
{
    const int first = node.operands[0];
    switch (node.function) {
    case ExpressionFunction::Len: {
        VariableValue value;
        if (!eval(first, value))
            return false;
        if (value.isArray()) {
            out = VariableValue::fromNumber(double(value.array().size()));
            return true;
        }
        out = VariableValue::fromNumber(double(codePointCount(value.text())));
        return true;
    }
    case ExpressionFunction::Int:
    case ExpressionFunction::Round:
    case ExpressionFunction::Abs:
    case ExpressionFunction::Sqrt: {
        double x = 0;
        if (!evalNumber(first, &x))
            return false;
        switch (node.function) {
        case ExpressionFunction::Int:
            return number(std::trunc(x), out);
        case ExpressionFunction::Round:
            return number(std::round(x), out); // halves away from zero
        case ExpressionFunction::Abs:
            return number(std::fabs(x), out);
        default:
            if (x < 0)
                return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
            return number(std::sqrt(x), out);
        }
    }
    case ExpressionFunction::Random: {
        double n = 0;
        if (!wholeArgument(first, &n))
            return false;
        if (n < 1 || n > kMaxRandom)
            return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
        std::uniform_int_distribution<qint64> draw(0, qint64(n) - 1);
        out = VariableValue::fromNumber(double(draw(m_random)));
        return true;
    }
    case ExpressionFunction::Upper:
    case ExpressionFunction::Lower:
    case ExpressionFunction::Trim: {
        QString text;
        if (!evalText(first, &text))
            return false;
        if (node.function == ExpressionFunction::Trim) {
            qsizetype begin = 0;
            qsizetype end = text.size();
            while (begin < end && isTrimmed(text[begin]))
                ++begin;
            while (end > begin && isTrimmed(text[end - 1]))
                --end;
            out = VariableValue::fromText(text.mid(begin, end - begin));
            return true;
        }
        text = node.function == ExpressionFunction::Upper ? text.toUpper() : text.toLower();
        // A capital may take more characters than its small letter.
        if (text.size() > kMaxTextLength)
            return fail(ExpressionFailure::fault(EngineFault::outOfStringSpace()));
        out = VariableValue::fromText(text);
        return true;
    }
    case ExpressionFunction::Part: {
        QString text;
        double start = 0;
        double count = 0;
        if (!evalText(first, &text) || !wholeArgument(node.operands[1], &start) ||
            !wholeArgument(node.operands[2], &count))
            return false;
        if (start < 0 || count < 0)
            return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
        const qsizetype begin = unitIndex(text, start);
        const qsizetype end = begin + unitIndex(QStringView(text).mid(begin), count);
        out = VariableValue::fromText(text.mid(begin, end - begin));
        return true;
    }
    case ExpressionFunction::Find: {
        QString text;
        QString sought;
        if (!evalText(first, &text) || !evalText(node.operands[1], &sought))
            return false;
        const qsizetype at = text.indexOf(sought);
        out = VariableValue::fromNumber(at < 0 ? -1.0 : double(codePointCount(QStringView(text).left(at))));
        return true;
    }
    }
    return false;
}
