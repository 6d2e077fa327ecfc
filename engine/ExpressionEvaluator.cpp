/*
 * Runs expressions that were planned beforehand as a flat list of steps. An entry point such as
 * evaluate or assign calls startWith, which makes the plan current and provides the registers; run
 * then walks the steps, and a step leaves its result in the register of its node, where later
 * steps find it. Failures are recorded in m_failure and travel up as false, so the reason must be
 * read before another expression starts. The plan pointer and the registers are shared by all
 * calls, so one expression has to be finished with before the next begins.
 */
#include "ExpressionEvaluator.h"

#include "EngineFault.h"
#include "NumberText.h"
#include "VariableStore.h"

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
    // Surrogates move to F800-FFFF and the units from E000 up move down to D800-F7FF. U+1F600
    // begins with D83D, which becomes F83D, while U+FF5E becomes F75E; the first now sorts after
    // the second, as its code point demands, although D83D is less than FF5E.
    if (c >= 0xD800 && c < 0xE000)
        return char16_t(c + 0x2000);
    if (c >= 0xE000)
        return char16_t(c - 0x800);
    return c;
}

// The first differing unit decides. Without one the shorter text comes first, so "ab" sorts before
// "abc".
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

// The bound on i + 1 lets callers ask about the last unit too. A surrogate without its partner is
// no pair and counts as a character of its own.
bool isPairAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

qsizetype codePointCount(QStringView text)
{
    qsizetype count = 0;
    // The loop steps over one unit and the body over a second one for a pair: a letter followed by
    // a surrogate pair has three units and counts as 2.
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (isPairAt(text, i))
            ++i;
    }
    return count;
}

// The UTF-16 index of code point `points`, or the text's size past its end.
qsizetype unitIndex(QStringView text, double points)
{
    // The count stays a double, so a huge one needs no conversion to an integer; the text's end
    // stops the loop. The index never lands between the halves of a pair.
    qsizetype i = 0;
    for (double seen = 0; seen < points && i < text.size(); ++seen)
        i += isPairAt(text, i) ? 2 : 1;
    return i;
}

bool isTrimmed(QChar c)
{
    // A narrower set than QChar::isSpace: a no-break space, for instance, stays in the text.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

QString numberText(double value)
{
    return NumberText::format(value);
}

// Whether a number is whole. Indexes and counts are small, and for them a
// conversion is cheaper than std::trunc, which is a library call here.
bool isWhole(double value)
{
    // The limit also keeps the conversion to qint64 within its range. NaN fails both comparisons
    // and is not whole, but an infinity equals its own trunc and passes, so callers need a range
    // check as well.
    return std::fabs(value) < 1e15 ? value == double(qint64(value)) : value == std::trunc(value);
}

// NumberText::asWritten, with its commonest case decided here: a whole
// number below 10^15 is written with all its digits.
double asWritten(double value)
{
    return VariableValue::keepsNumber(value) ? value : NumberText::asWritten(value);
}

} // namespace

// The global generator gives only the seed. Random numbers are then drawn from m_random, whose
// sequence runs on from one expression to the next.
ExpressionEvaluator::ExpressionEvaluator(VariableStore& variables)
    : m_store(variables), m_random(QRandomGenerator::global()->generate64())
{
}

// Must come before run, reg or release are used for an expression. It keeps a pointer to the plan,
// so the plan has to outlive the evaluation.
bool ExpressionEvaluator::startWith(const PlannedExpression& expression)
{
    if (m_failure.kind != ExpressionFailure::Kind::None)
        m_failure = ExpressionFailure();
    m_plan = &expression;
    if (!expression.isValid())
        return unreadable(expression);
    // The registers grow and are never shrunk or cleared here. What an earlier expression left in
    // them does no harm, because a step fills its register before another step reads it.
    if (m_registerCount < expression.nodeCount()) {
        m_registers.resize(std::size_t(expression.nodeCount()));
        m_registerCount = expression.nodeCount();
    }
    return true;
}

// A plan is invalid either through a parse error, which has its own message, or because there was
// nothing to parse; the second gets an error built here so that both messages have the same form.
bool ExpressionEvaluator::unreadable(const PlannedExpression& expression)
{
    if (expression.hasError())
        return failMessage(expression.expression().error().message());
    return failMessage(
        ExpressionError{1, 0, QCoreApplication::translate("Expression", "the expression is empty")}
            .message());
}

// Empties the registers that may hold texts or arrays, which would otherwise stay in memory until
// the same register is used again. It goes by m_plan, so it must run before startWith switches to
// another expression.
void ExpressionEvaluator::release()
{
    for (const int node : m_plan->heldValues()) {
        Register& r = reg(node);
        r.value = VariableValue();
        r.string = QString();
    }
}

// *result is written only on success and may be left as it was otherwise.
bool ExpressionEvaluator::evaluate(const PlannedExpression& expression, VariableValue* result)
{
    if (!startWith(expression))
        return false;
    const bool done = run(expression.steps().size());
    if (done) {
        // The register is not read again after this, so a finished value can be moved out instead
        // of copied.
        Register& root = reg(expression.rootIndex());
        *result = root.kind == Register::Kind::Value ? std::move(root.value) : valueOf(root);
    }
    // Done after a failure too, since the steps before the failing one may have filled registers.
    if (!expression.heldValues().empty())
        release();
    return done;
}

bool ExpressionEvaluator::evaluateCondition(const PlannedExpression& condition, bool* holds)
{
    if (!startWith(condition))
        return false;
    const bool done = run(condition.steps().size());
    if (done)
        *holds = truth(reg(condition.rootIndex()));
    if (!condition.heldValues().empty())
        release();
    return done;
}

// The value is evaluated completely before the target is looked at, so in `a[i] = x` a fault in x
// is reported ahead of a bad index, and neither changes a variable.
bool ExpressionEvaluator::assign(const PlannedExpression& target, const PlannedExpression& value)
{
    if (!startWith(value))
        return false;
    if (!run(value.steps().size())) {
        if (!value.heldValues().empty())
            release();
        return false;
    }
    // A plain number, the commonest value, goes into its target without a
    // value object.
    const Register& root = reg(value.rootIndex());
    // The number is passed by value because the target may start a run of its own, which reuses
    // and may resize the registers that `root` refers to. With held values the longer way below is
    // taken, as they must be released first.
    if (root.kind == Register::Kind::Number && value.heldValues().empty())
        return assignNumber(target, root.number);
    // The result leaves the registers here, for the same reason: evaluating the target's index
    // overwrites them. `root` is const, so the register is fetched again to be moved from.
    VariableValue result =
        root.kind == Register::Kind::Value ? std::move(reg(value.rootIndex()).value) : valueOf(root);
    if (!value.heldValues().empty())
        release();
    return assignValue(target, result);
}

bool ExpressionEvaluator::assignNumber(const PlannedExpression& target, double number)
{
    // A variable's name has no steps to run.
    const Node* name = target.isValid() ? &target.node(target.rootIndex()) : nullptr;
    // Only a plain name is handled here. An element, or a target that cannot be read, goes on to
    // assignValue, which evaluates the index or reports the error.
    if (name && name->kind == Kind::Name) {
        const Node& root = *name;
        const int column = columnOf(root);
        if (column < 0)
            m_store.setValue(*root.text, VariableValue::fromNumber(number));
        else
            m_store.setNumberAt(column, number); // as setValueAt keeps a number
        return true;
    }
    return assignValue(target, VariableValue::fromNumber(number));
}

// Stores into a variable or an element. The store is changed in the last step of either path, so a
// failure leaves the variables as they were.
bool ExpressionEvaluator::assignValue(const PlannedExpression& target, const VariableValue& value)
{
    if (!startWith(target))
        return false;
    const int rootIndex = target.rootIndex();
    const Node& root = target.node(rootIndex);
    if (root.kind == Kind::Name) {
        const int column = columnOf(root);
        // No column means there is no such variable yet. Reading one is an error, but assigning to
        // it is not: the value is stored under the name.
        if (column < 0)
            m_store.setValue(*root.text, value);
        else
            m_store.setValueAt(column, value);
        return true;
    }
    if (root.kind != Kind::Element)
        return failMessage(
            QCoreApplication::translate("ExpressionEvaluator", "a variable or an element expected"));
    // The element's steps but the last, which would read it: its array and
    // its index, and then the place they give.
    Register& r = reg(rootIndex);
    // For `a[i]` the steps are FindArray for a, Name for i and Element for a. The first two run,
    // then locate turns the column left by FindArray and the value of i into a position.
    bool done = run(target.steps().size() - 1) && locate(root, r);
    // Elements hold single values only, which is why reading an element as a number needs no array
    // check. The test comes after locate, so a wrong index is reported first.
    if (done && value.isArray())
        done = failMessage(
            QCoreApplication::translate("ExpressionEvaluator", "an element of %1 cannot hold an array")
                .arg(*root.text));
    if (!target.heldValues().empty())
        release();
    if (!done)
        return false;
    // release has emptied only the values and strings of registers, so column and position are
    // still good here.
    m_store.setElementAt(r.column, r.position, value);
    return true;
}

// Runs no steps and does not call startWith, so it can be asked at any time between evaluations
// without touching the registers. The index is neither evaluated nor checked.
bool ExpressionEvaluator::namesArray(const PlannedExpression& element)
{
    if (!element.isValid())
        return false;
    const int column = columnOf(element.node(element.rootIndex()));
    return column >= 0 && m_store.isArrayAt(column);
}

// The size is evaluated before the name is stored, so it may still use the old array: with three
// elements in a, a size of `LEN(a) + 1` makes a new one of four.
bool ExpressionEvaluator::createArray(const QString& name, const PlannedExpression& size)
{
    VariableValue value;
    if (!evaluate(size, &value))
        return false;
    // -1 stands for "no number" and fails the range check below. It is set again in the else
    // branch because readsAsNumber was given the variable to write to.
    double count = -1;
    if (value.readsAsNumber(&count))
        count = asWritten(count);
    else
        count = -1;
    // Zero is allowed and gives an empty array. The upper limit also stops an infinity, which
    // isWhole lets through, before the count is converted to qsizetype.
    if (!isWhole(count) || count < 0 || count > double(kMaxArraySize))
        return failMessage(QCoreApplication::translate(
                               "ExpressionEvaluator",
                               "the size of the array %1 must be a whole number from 0 to 10,000,000, not %2")
                               .arg(name, value.isArray()
                                              ? QCoreApplication::translate("ExpressionEvaluator", "an array")
                                              : value.text()));
    m_store.setValue(name, VariableValue::fromArray(ArrayValue(qsizetype(count))));
    return true;
}

// ------------------------------------------------------------------- steps

bool ExpressionEvaluator::run(std::size_t count)
{
    // Steps are in the order of evaluation, operands before the operation that uses them. The raw
    // pointers stay good because the registers are resized only in startWith, never during a run.
    const Step* steps = m_plan->steps().data();
    const Node* nodes = &m_plan->node(0);
    Register* registers = m_registers.data();
    for (std::size_t at = 0; at < count; ++at) {
        const Step& step = steps[at];
        const Node& node = nodes[step.node];
        Register& r = registers[step.node];
        switch (step.code) {
        case Code::Number:
            // Literals pass the same check as computed results, and only when their step is
            // reached: one on the skipped side of an AND cannot fail.
            if (!checked(node.number, &r.number))
                return false;
            r.kind = Register::Kind::Number;
            break;
        case Code::Text:
            r.kind = Register::Kind::Text;
            // A pointer into the plan and not a copy of the text; the plan must live as long as
            // the register is read.
            r.text = node.text;
            break;
        case Code::Name: {
            const int column = columnOf(node);
            if (column < 0)
                return notDefined(node);
            // A plain number is copied out at once. For any other value only the column is noted,
            // and read or valueOf fetches the content when a later step needs it, so naming a
            // large array costs no copy here.
            if (m_store.plainNumberAt(column, &r.number)) {
                r.kind = Register::Kind::Number;
            } else {
                r.kind = Register::Kind::Column;
                r.column = column;
            }
            break;
        }
        case Code::FindArray: {
            // Before the index: an element of no variable, or of one that
            // is no array, fails whatever its index.
            const int column = columnOf(node);
            if (column < 0)
                return notDefined(node);
            if (!m_store.isArrayAt(column))
                return notAnArray(node);
            r.column = column;
            continue; // no value yet, nothing to read
        }
        case Code::Element:
            if (!locate(node, r))
                return false;
            // Without a plain number the register keeps the array and the position found by
            // locate, and the element is fetched later in the same way as a column.
            r.kind = r.array->plainNumberAt(r.position, &r.number) ? Register::Kind::Number
                                                                   : Register::Kind::Element;
            break;
        case Code::Sign: {
            // The operand's own step has already turned it into a number, so its kind is not
            // looked at. The same holds for both operands of Arithmetic.
            const double x = reg(node.operands[0]).number;
            if (!checked(node.op == Op::Negate ? -x : x, &r.number))
                return false;
            r.kind = Register::Kind::Number;
            break;
        }
        case Code::Not:
            // truth cannot fail: a text that does not read as a number counts as false, so NOT of
            // it gives 1.
            r.number = truth(reg(node.operands[0])) ? 0 : 1;
            r.kind = Register::Kind::Number;
            break;
        case Code::Arithmetic:
            if (!arithmetic(node.op, reg(node.operands[0]).number, reg(node.operands[1]).number, &r.number))
                return false;
            r.kind = Register::Kind::Number;
            break;
        case Code::Compare: {
            int order = 0;
            if (!compare(reg(node.operands[0]), reg(node.operands[1]), &order))
                return false;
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
            r.number = holds ? 1 : 0;
            r.kind = Register::Kind::Number;
            break;
        }
        case Code::Join: {
            const QString& a = reg(node.operands[0]).string;
            const QString& b = reg(node.operands[1]).string;
            // The operands were made into strings by their own steps, and textOf kept each within
            // the limit. The sum is tested before the joined text is built.
            if (a.size() + b.size() > kMaxTextLength)
                return fault(Fault::OutOfStringSpace);
            r.value = VariableValue::fromText(a + b);
            r.kind = Register::Kind::Value;
            break;
        }
        case Code::AndOrTest: {
            // The right side only when it decides: `i < LEN(a) AND a[i] > 0`.
            const bool holds = truth(reg(node.operands[0]));
            // A false left side decides AND (false != true) with 0, and a true one decides OR
            // (true != false) with 1. In the other two cases the right side has to run.
            r.decided = holds != (node.op == Op::And);
            if (r.decided) {
                r.number = holds ? 1 : 0;
                r.kind = Register::Kind::Number;
                // One less than the goal, because `continue` still passes through the loop's ++at.
                at = std::size_t(step.jump) - 1; // on with AndOrEnd, which reads the result
            }
            continue;
        }
        case Code::AndOrEnd:
            // `decided` was set in this same register by AndOrTest. The result is 0 or 1 and not
            // an operand's value: `5 AND 3` gives 1.
            if (!r.decided) {
                r.number = truth(reg(node.operands[1])) ? 1 : 0;
                r.kind = Register::Kind::Number;
            }
            break;
        case Code::Call:
            if (!call(node, r))
                return false;
            break;
        }
        // A plain number is already what a Number read makes of it (plain
        // numbers are finite).
        if (step.read != Read::Operand && (step.read != Read::Number || r.kind != Register::Kind::Number) &&
            !read(r, node, step.read))
            return false;
    }
    return true;
}

// Converts a register in place to the form the parent step needs. Text fills `string` and leaves
// the kind alone; the other ways end in a finite number and the kind Number.
bool ExpressionEvaluator::read(Register& r, const Node& node, Read how)
{
    if (how == Read::Text) {
        if (r.kind == Register::Kind::Value)
            return textOf(r.value, &r.string);
        return textOf(valueOf(r), &r.string);
    }
    // As ADD reads it.
    double number = 0;
    switch (r.kind) {
    case Register::Kind::Number:
        number = r.number;
        break;
    case Register::Kind::Column:
        // Asked before numberAt, so that a whole array gets a message with its name instead of
        // being read as some number.
        if (m_store.isArrayAt(r.column))
            return usedAsNumber(node);
        number = m_store.numberAt(r.column);
        break;
    case Register::Kind::Element:
        number = r.array->elementNumber(r.position);
        break;
    case Register::Kind::Text:
        number = NumberText::readOperand(*r.text);
        break;
    case Register::Kind::Value:
        if (r.value.isArray())
            return usedAsNumber(node);
        number = r.value.number();
        break;
    }
    // A magnitude beyond the double range reads as an infinity, which ADD
    // reports as an overflow.
    if (!std::isfinite(number))
        return fault(Fault::Overflow);
    // Tested after the finite check, as an infinity would count as whole. A 2.5 where a whole
    // number is needed is an invalid operation, not rounded.
    if (how == Read::Whole && !isWhole(number))
        return fault(Fault::InvalidOperation);
    r.number = number;
    r.kind = Register::Kind::Number;
    return true;
}

// Column and Element registers refer to what the store holds at this moment, so their value must
// be taken before a variable is changed.
VariableValue ExpressionEvaluator::valueOf(const Register& r) const
{
    switch (r.kind) {
    case Register::Kind::Number:
        break;
    case Register::Kind::Column:
        return m_store.valueOf(r.column);
    case Register::Kind::Element:
        return r.array->element(r.position);
    case Register::Kind::Text:
        return VariableValue::fromText(*r.text);
    case Register::Kind::Value:
        return r.value;
    }
    return VariableValue::fromNumber(r.number);
}

bool ExpressionEvaluator::textOf(const VariableValue& value, QString* out)
{
    // An array is given the limit while its text is built. The size check below is for single
    // values, whose text comes back at any length.
    if (!value.isArray()) {
        *out = value.text();
    } else if (!value.array().textWithin(kMaxTextLength, out)) {
        return fault(Fault::OutOfStringSpace);
    }
    if (out->size() > kMaxTextLength)
        return fault(Fault::OutOfStringSpace);
    return true;
}

// Never reports anything: zero and whatever does not read as a number are simply false.
bool ExpressionEvaluator::isTrue(const VariableValue& value)
{
    double number = 0;
    return value.readsAsNumber(&number) && number != 0;
}

bool ExpressionEvaluator::truth(const Register& r) const
{
    return r.kind == Register::Kind::Number ? r.number != 0 : isTrue(valueOf(r));
}

int ExpressionEvaluator::numericOrder(double x, double y)
{
    // Compares the numbers as they would be written, so two results that look the same are equal
    // even when their last bits differ.
    x = asWritten(x);
    y = asWritten(y);
    return x < y ? -1 : x > y ? 1 : 0;
}

bool ExpressionEvaluator::order(const VariableValue& a, const VariableValue& b, int* order)
{
    double x = 0;
    double y = 0;
    // Numbers are compared only when both sides read as one. 10 against the text "9" is numeric
    // and gives 1; "10" against "9a" is compared as text, where "1" comes before "9", and gives
    // -1.
    if (a.readsAsNumber(&x) && b.readsAsNumber(&y)) {
        *order = numericOrder(x, y);
        return true;
    }
    QString s;
    QString t;
    if (!textOf(a, &s) || !textOf(b, &t))
        return false;
    *order = compareCodePoints(s, t);
    return true;
}

bool ExpressionEvaluator::compare(const Register& a, const Register& b, int* order)
{
    // Two plain numbers need no value objects.
    if (a.kind == Register::Kind::Number && b.kind == Register::Kind::Number) {
        *order = numericOrder(a.number, b.number);
        return true;
    }
    // `this->` is needed because the parameter `order` hides the method of that name.
    return this->order(valueOf(a), valueOf(b), order);
}

bool ExpressionEvaluator::arithmetic(ExpressionNode::Operator op, double a, double b, double* out)
{
    switch (op) {
    case Op::Power:
        // A negative base with a fractional exponent gives NaN, which ends as an invalid
        // operation; a result too large ends as an overflow.
        return checked(std::pow(a, b), out);
    case Op::Multiply:
        return checked(a * b, out);
    case Op::Add:
        return checked(a + b, out);
    case Op::Subtract:
        return checked(a - b, out);
    case Op::Divide:
    case Op::Mod:
        // Caught before dividing, for Divide and Mod alike: 0 / 0 is reported as an overflow, 5 /
        // 0 as a division by zero.
        if (b == 0)
            return fault(a == 0 ? Fault::Overflow : Fault::DivisionByZero);
        // fmod keeps fractions and the sign of the left side: -7 MOD 3 is -1 and 7.5 MOD 2 is 1.5.
        return checked(op == Op::Divide ? a / b : std::fmod(a, b), out);
    default:
        return false;
    }
}

// ---------------------------------------------------------------- elements

bool ExpressionEvaluator::locate(const Node& node, Register& r)
{
    // FindArray found the array in its column, and evaluating the index
    // changed no variable.
    r.array = m_store.arrayAt(r.column);
    // An index that is a text or a non-plain element still has its own kind here, and goes through
    // indexOf so that the strict number rule can judge it. The array pointer stays good only while
    // no variable changes.
    const Register& index = reg(node.operands[0]);
    if (index.kind != Register::Kind::Number)
        return indexOf(node, r.array->size(), index, &r.position);
    return indexInto(node, r.array->size(), index.number, nullptr, &r.position);
}

bool ExpressionEvaluator::indexOf(const Node& node, qsizetype size, const Register& index, qsizetype* out)
{
    const VariableValue value = valueOf(index);
    // The 0 is not used as an index: with a value given, both the reading and the error message go
    // by the value.
    return indexInto(node, size, 0, &value, out);
}

bool ExpressionEvaluator::indexInto(const Node& node, qsizetype size, double number,
                                    const VariableValue* value, qsizetype* index)
{
    // A number by the strict rule, whole as it is written, inside the array.
    // Most indexes are plain whole numbers, written as they are.
    if (!value && VariableValue::keepsNumber(number) && number >= 0 && number < double(size)) {
        *index = qsizetype(number);
        return true;
    }
    double position = number;
    const bool numeric = !value || value->readsAsNumber(&position);
    // An index with a small rounding error that is written as 3 therefore means element 3.
    if (numeric)
        position = asWritten(position);
    // Tested before the range, so 7.5 in an array of three is reported as not whole, not as
    // outside.
    if (!numeric || !isWhole(position))
        return indexNotWhole(node, value, number);
    // Indexes count from 0: a size of 3 takes 0 to 2. The test also keeps the conversion below
    // within range.
    if (position < 0 || position >= double(size))
        return indexOutside(node, position, size);
    *index = qsizetype(position);
    return true;
}

// --------------------------------------------------------------- functions

bool ExpressionEvaluator::call(const Node& node, Register& r)
{
    Register& first = reg(node.operands[0]);
    r.kind = Register::Kind::Number;
    switch (node.function) {
    case ExpressionFunction::Len: {
        // LEN takes its argument as it stands, because an array must still be seen as one here.
        // Anything else is measured as text in code points, so LEN(123) is 3.
        const VariableValue value = valueOf(first);
        r.number = value.isArray() ? double(value.array().size()) : double(codePointCount(value.text()));
        return true;
    }
    case ExpressionFunction::Int:
        // Cuts towards zero: -2.7 gives -2, not -3.
        return checked(std::trunc(first.number), &r.number);
    case ExpressionFunction::Round:
        // 2.5 gives 3 and -2.5 gives -3.
        return checked(std::round(first.number), &r.number); // halves away from zero
    case ExpressionFunction::Abs:
        return checked(std::fabs(first.number), &r.number);
    case ExpressionFunction::Sqrt:
        if (first.number < 0)
            return fault(Fault::InvalidOperation);
        return checked(std::sqrt(first.number), &r.number);
    case ExpressionFunction::Random: {
        const double n = first.number;
        // Draws run from 0 to n - 1, so n = 1 always gives 0. Below 1 the distribution's upper
        // bound would lie under its lower one, which the standard library does not allow.
        if (n < 1 || n > kMaxRandom)
            return fault(Fault::InvalidOperation);
        std::uniform_int_distribution<qint64> draw(0, qint64(n) - 1);
        r.number = double(draw(m_random));
        return true;
    }
    case ExpressionFunction::Find: {
        const QString& text = first.string;
        const qsizetype at = text.indexOf(reg(node.operands[1]).string);
        // indexOf counts UTF-16 units; the part before the match is recounted in code points, the
        // measure PART uses. The position starts at 0, and -1 means not found.
        r.number = at < 0 ? -1.0 : double(codePointCount(QStringView(text).left(at)));
        return true;
    }
    case ExpressionFunction::Upper:
    case ExpressionFunction::Lower:
    case ExpressionFunction::Trim:
    case ExpressionFunction::Part:
        break;
    }
    // The functions left all give a text, so the kind set above is replaced.
    r.kind = Register::Kind::Value;
    const QString& text = first.string;
    switch (node.function) {
    case ExpressionFunction::Trim: {
        qsizetype begin = 0;
        qsizetype end = text.size();
        // In a text of blanks only, begin runs up to end, the second loop stops at once and the
        // result is empty.
        while (begin < end && isTrimmed(text[begin]))
            ++begin;
        while (end > begin && isTrimmed(text[end - 1]))
            --end;
        r.value = VariableValue::fromText(text.mid(begin, end - begin));
        return true;
    }
    case ExpressionFunction::Part: {
        const double start = reg(node.operands[1]).number;
        const double count = reg(node.operands[2]).number;
        if (start < 0 || count < 0)
            return fault(Fault::InvalidOperation);
        // The count is measured from begin. PART of "HELLO" with 1 and 3 gives begin 1, end 4 and
        // "ELL". A start past the end gives an empty text, and a count that is too large stops at
        // the end.
        const qsizetype begin = unitIndex(text, start);
        const qsizetype end = begin + unitIndex(QStringView(text).mid(begin), count);
        r.value = VariableValue::fromText(text.mid(begin, end - begin));
        return true;
    }
    default: {
        // Only Upper and Lower reach this branch. The length is known only after the conversion,
        // so the limit is tested on the result: "ß" becomes "SS".
        const QString changed = node.function == ExpressionFunction::Upper ? text.toUpper() : text.toLower();
        // A capital may take more characters than its small letter.
        if (changed.size() > kMaxTextLength)
            return fault(Fault::OutOfStringSpace);
        r.value = VariableValue::fromText(changed);
        return true;
    }
    }
}

// ---------------------------------------------------------------- failures

bool ExpressionEvaluator::fail(const ExpressionFailure& failure)
{
    m_failure = failure;
    return false;
}

bool ExpressionEvaluator::failMessage(const QString& reason)
{
    return fail(ExpressionFailure::message(reason));
}

// For failures that expressionFailed throws on as an EngineFault, as opposed to failMessage, whose
// text is shown to the user together with the block.
bool ExpressionEvaluator::fault(Fault which)
{
    switch (which) {
    case Fault::Overflow:
        return fail(ExpressionFailure::fault(EngineFault::overflow()));
    case Fault::DivisionByZero:
        return fail(ExpressionFailure::fault(EngineFault::divisionByZero()));
    case Fault::InvalidOperation:
        return fail(ExpressionFailure::fault(EngineFault::invalidOperation()));
    case Fault::OutOfStringSpace:
        return fail(ExpressionFailure::fault(EngineFault::outOfStringSpace()));
    }
    return false;
}

bool ExpressionEvaluator::notFinite(double value)
{
    // NaN comes from an operation without a result, an infinity from one whose result is too
    // large.
    return fault(std::isnan(value) ? Fault::InvalidOperation : Fault::Overflow);
}

bool ExpressionEvaluator::notDefined(const Node& node)
{
    return failMessage(
        QCoreApplication::translate("ExpressionEvaluator", "the variable %1 is not defined").arg(*node.text));
}

bool ExpressionEvaluator::usedAsNumber(const Node& node)
{
    // Only a Name node has a variable to mention; an array from any other node gets the general
    // wording.
    return failMessage(
        node.kind == Kind::Name
            ? QCoreApplication::translate("ExpressionEvaluator", "the array %1 is used as a number")
                  .arg(*node.text)
            : QCoreApplication::translate("ExpressionEvaluator", "an array is used as a number"));
}

bool ExpressionEvaluator::notAnArray(const Node& node)
{
    return failMessage(
        QCoreApplication::translate("ExpressionEvaluator", "%1 is not an array").arg(*node.text));
}

bool ExpressionEvaluator::indexNotWhole(const Node& node, const VariableValue* index, double number)
{
    // A null `index` means a plain number, which is then in `number`. Both texts are filled in by
    // one arg call, so a "%2" inside the index text is not taken for a placeholder.
    return failMessage(QCoreApplication::translate("ExpressionEvaluator",
                                                   "the index %1 of the array %2 is not a whole number")
                           .arg(!index ? numberText(number)
                                : index->isArray()
                                    ? QCoreApplication::translate("ExpressionEvaluator", "an array")
                                    : index->text(),
                                *node.text));
}

bool ExpressionEvaluator::indexOutside(const Node& node, double index, qsizetype size)
{
    return failMessage(
        QCoreApplication::translate("ExpressionEvaluator", "the index %1 is outside the array %2 of size %3")
            .arg(numberText(index), *node.text)
            .arg(size));
}
