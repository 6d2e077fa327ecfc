/*
 * Turns the source text into a vector of nodes in a single pass. next() holds one current token;
 * each parse method expects its first token to be current already, reads its level by calling the
 * next tighter one, and leaves the token after it current. These methods return the index of the
 * node they made, or -1 once fail() has stored an error, and callers pass the -1 straight up.
 * Operands are added before the node that uses them, so their indexes are lower than its own. A
 * parser reads its text once, because parse() gives its nodes away.
 */
#include "ExpressionParser.h"

#include "NumberText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using Op = ExpressionNode::Operator;
using Kind = ExpressionNode::Kind;

// The code point at `i`, and how many UTF-16 units it takes.
char32_t codePointAt(QStringView text, int i, int* units)
{
    // Needs i to be inside the text. A surrogate without its partner is returned as a single unit,
    // so scanning moves on even through malformed text.
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

bool startsName(char32_t c)
{
    return c == U'_' || QChar::isLetter(c);
}

bool continuesName(char32_t c)
{
    // Marks are accepted after the first character so that a letter written with a separate
    // combining accent stays one name. Digits may continue a name but not start one: `a1` is one
    // name, while `1a` reads as a number followed by a name.
    return startsName(c) || QChar::isDigit(c) || QChar::isMark(c);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

} // namespace

ExpressionParser::ExpressionParser(QStringView source) : m_source(source) {}

void ExpressionParser::parse(Expression::Tree& tree)
{
    // The token starts out as End, so the first one has to be read before it is tested.
    next();
    int root = -1;
    if (m_token == Token::End) {
        fail(0, QCoreApplication::translate("Expression", "the expression is empty"));
    } else {
        root = parseOr();
        // A complete expression followed by more text is still an error. In `2 3` the 3 could
        // begin an operand, so an operator is what is missing; in `2 )` the bracket itself is
        // named as unexpected.
        if (root >= 0 && m_token != Token::End) {
            const bool operand = m_token == Token::Number || m_token == Token::Text ||
                                 m_token == Token::Name || m_token == Token::OpenParen;
            if (operand)
                fail(m_offset, QCoreApplication::translate("Expression", "an operator expected"));
            else
                failHere();
            root = -1;
        }
    }
    // Nodes move into the tree only on success, so a failed tree has no nodes, only the error and
    // a root of -1.
    if (m_failed) {
        tree.error = m_error;
        tree.root = -1;
        return;
    }
    tree.nodes = std::move(m_nodes);
    tree.root = root;
}

void ExpressionParser::next()
{
    const int n = int(m_source.size());
    int i = m_end;
    while (i < n && isBlank(m_source[i]))
        ++i;
    // Set after the blanks are skipped, so errors point at the token itself. For End it is the
    // length of the text.
    m_offset = i;
    if (i >= n) {
        m_token = Token::End;
        m_end = i;
        return;
    }
    const QChar c = m_source[i];
    int units = 1;
    const char32_t point = codePointAt(m_source, i, &units);
    // Only ASCII digits start a number, and a dot does so only with a digit behind it: `.5` is a
    // number, a lone `.` is an unknown token. A sign is never part of it, so `-2` is read as Minus
    // and then 2.
    if (isAsciiDigit(c) || (c == QLatin1Char('.') && i + 1 < n && isAsciiDigit(m_source[i + 1]))) {
        int j = i;
        while (j < n && isAsciiDigit(m_source[j]))
            ++j;
        if (j < n && m_source[j] == QLatin1Char('.')) {
            ++j;
            while (j < n && isAsciiDigit(m_source[j]))
                ++j;
        }
        if (j < n && (m_source[j] == QLatin1Char('e') || m_source[j] == QLatin1Char('E'))) {
            // The exponent is tried with a separate index and taken only if a digit follows.
            // `1e+5` is one number, but `2e` ends after the 2 and leaves `e` to be read as a name,
            // which then gives "an operator expected".
            int k = j + 1;
            if (k < n && (m_source[k] == QLatin1Char('+') || m_source[k] == QLatin1Char('-')))
                ++k;
            if (k < n && isAsciiDigit(m_source[k])) {
                while (k < n && isAsciiDigit(m_source[k]))
                    ++k;
                j = k;
            }
        }
        m_token = Token::Number;
        m_text = m_source.mid(i, j - i).toString();
        m_end = j;
        return;
    }
    if (c == QLatin1Char('"')) {
        QString value;
        int j = i + 1;
        while (true) {
            if (j >= n) {
                // m_offset still stands at the opening quote, so the error points there and not at
                // the end of the text.
                m_token = Token::Unclosed;
                m_end = n;
                return;
            }
            if (m_source[j] == QLatin1Char('"')) {
                // A doubled quote stands for one quote and does not close the text: `"a""b"` gives
                // a"b. The pair test must come before the closing test, and `""` alone is an empty
                // text because its second quote has no other behind it.
                if (j + 1 < n && m_source[j + 1] == QLatin1Char('"')) {
                    value += QLatin1Char('"');
                    j += 2;
                    continue;
                }
                ++j;
                break;
            }
            value += m_source[j];
            ++j;
        }
        m_token = Token::Text;
        m_text = value;
        m_end = j;
        return;
    }
    if (startsName(point)) {
        int j = i + units;
        while (j < n) {
            int more = 1;
            if (!continuesName(codePointAt(m_source, j, &more)))
                break;
            j += more;
        }
        m_text = m_source.mid(i, j - i).toString();
        m_end = j;
        m_token = Token::Name;
        // The operator words are compared only after the whole name is read, so `model` and
        // `order` stay names. In any case of letters, the four words cannot be used as variables.
        if (m_text.compare(QLatin1String("MOD"), Qt::CaseInsensitive) == 0)
            m_token = Token::Mod;
        else if (m_text.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
            m_token = Token::Not;
        else if (m_text.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
            m_token = Token::And;
        else if (m_text.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
            m_token = Token::Or;
        return;
    }
    // A null character stands in when nothing follows, and it matches neither `>` nor `=`. The
    // two-character operators must be written without a blank: `< =` is read as two tokens.
    const QChar after = i + 1 < n ? m_source[i + 1] : QChar();
    m_end = i + 1;
    switch (c.unicode()) {
    case u'^':
        m_token = Token::Caret;
        break;
    case u'*':
        m_token = Token::Star;
        break;
    case u'/':
        m_token = Token::Slash;
        break;
    case u'+':
        m_token = Token::Plus;
        break;
    case u'-':
        m_token = Token::Minus;
        break;
    case u'&':
        m_token = Token::Ampersand;
        break;
    case u'=':
        m_token = Token::Equal;
        break;
    case u'<':
        m_token = Token::Less;
        if (after == QLatin1Char('>')) {
            m_token = Token::NotEqual;
            m_end = i + 2;
        } else if (after == QLatin1Char('=')) {
            m_token = Token::LessEqual;
            m_end = i + 2;
        }
        break;
    case u'>':
        m_token = Token::Greater;
        if (after == QLatin1Char('=')) {
            m_token = Token::GreaterEqual;
            m_end = i + 2;
        }
        break;
    case u'(':
        m_token = Token::OpenParen;
        break;
    case u')':
        m_token = Token::CloseParen;
        break;
    case u'[':
        m_token = Token::OpenBracket;
        break;
    case u']':
        m_token = Token::CloseBracket;
        break;
    case u',':
        m_token = Token::Comma;
        break;
    default:
        m_token = Token::Unknown;
        // Takes both halves of a surrogate pair, so the message quotes a whole character.
        m_end = i + units;
        break;
    }
}

bool ExpressionParser::fail(int offset, const QString& reason)
{
    // The first error wins: a later call, made while the methods unwind, must not replace the
    // place and reason already kept. The result is false in either case, so that callers can
    // return it directly.
    if (m_failed)
        return false;
    m_failed = true;
    m_error.offset = offset;
    const QStringView before = m_source.left(std::min<qsizetype>(offset, m_source.size()));
    int points = 0;
    for (int i = 0; i < before.size(); ++i) {
        // Counts every unit except the second half of a surrogate pair. With one pair and one
        // plain character in front, the offset is 3, two code points are counted, and the position
        // shown is 3.
        if (!(before[i].isLowSurrogate() && i > 0 && before[i - 1].isHighSurrogate()))
            ++points;
    }
    m_error.position = points + 1;
    m_error.reason = reason;
    return false;
}

// The current token cannot stand where it is.
bool ExpressionParser::failHere()
{
    // End gets its own wording because there is no text to quote, and Unclosed because quoting it
    // would repeat the rest of the source.
    switch (m_token) {
    case Token::End:
        return fail(m_offset, QCoreApplication::translate("Expression", "an operand expected"));
    case Token::Unclosed:
        return fail(m_offset, QCoreApplication::translate("Expression", "the text is not closed"));
    default:
        return fail(m_offset, QCoreApplication::translate("Expression", "\"%1\" not expected")
                                  .arg(m_source.mid(m_offset, m_end - m_offset)));
    }
}

int ExpressionParser::add(ExpressionNode node, int depth)
{
    // Long chains grow the tree without recursion, so m_nesting does not see them and the depth is
    // checked here as well. `1+1+1` has depth 3, as each operator takes the tree so far as its
    // left operand; a chain of 500 terms is accepted and one of 501 is refused.
    if (depth > kMaxDepth) {
        fail(node.offset, QCoreApplication::translate("Expression", "the expression is nested too deeply"));
        return -1;
    }
    m_nodes.push_back(std::move(node));
    // m_depth runs parallel to m_nodes: the entry at an index is the height of the tree under that
    // node, 1 for a leaf. Both must grow together, as parents look up their operands' depths by
    // node index.
    m_depth.push_back(depth);
    return int(m_nodes.size()) - 1;
}

int ExpressionParser::binary(Op op, int offset, int left, int right)
{
    // Must come before the depths are looked up, since -1 is no index. The error has already been
    // stored by whoever returned the -1.
    if (left < 0 || right < 0)
        return -1;
    ExpressionNode node;
    node.kind = Kind::Binary;
    node.op = op;
    // The offset given is the operator's, so a nesting error found here points at the operator and
    // not at its left operand.
    node.offset = offset;
    node.operandCount = 2;
    node.operands[0] = left;
    node.operands[1] = right;
    return add(std::move(node), std::max(m_depth[std::size_t(left)], m_depth[std::size_t(right)]) + 1);
}

int ExpressionParser::parseOr()
{
    // This loop is the pattern for all levels that group from the left: the tree so far becomes
    // the left operand of the next operator. The operator's offset has to be saved before next()
    // moves on.
    int left = parseAnd();
    while (left >= 0 && m_token == Token::Or) {
        const int offset = m_offset;
        next();
        left = binary(Op::Or, offset, left, parseAnd());
    }
    return left;
}

int ExpressionParser::parseAnd()
{
    int left = parseNot();
    while (left >= 0 && m_token == Token::And) {
        const int offset = m_offset;
        next();
        left = binary(Op::And, offset, left, parseNot());
    }
    return left;
}

int ExpressionParser::parseNot()
{
    // NOT binds looser than a comparison, so `NOT a = b` means NOT (a = b). It calls itself for
    // its operand, which allows `NOT NOT a`.
    if (m_token != Token::Not)
        return parseComparison();
    const int offset = m_offset;
    // Counts the open recursion before going deeper. add() could not stop it in time, because the
    // nodes are made only on the way back. On failure the counter is left raised, which does no
    // harm as reading ends there.
    if (++m_nesting > kMaxDepth) {
        fail(offset, QCoreApplication::translate("Expression", "the expression is nested too deeply"));
        return -1;
    }
    next();
    const int operand = parseNot();
    --m_nesting;
    if (operand < 0)
        return -1;
    ExpressionNode node;
    node.kind = Kind::Unary;
    node.op = Op::Not;
    node.offset = offset;
    node.operandCount = 1;
    node.operands[0] = operand;
    return add(std::move(node), m_depth[std::size_t(operand)] + 1);
}

int ExpressionParser::parseComparison()
{
    // Comparisons may be chained and group from the left: `1 < 2 < 3` is read as (1 < 2) < 3.
    int left = parseJoin();
    while (left >= 0) {
        Op op = Op::None;
        switch (m_token) {
        case Token::Equal:
            op = Op::Equal;
            break;
        case Token::NotEqual:
            op = Op::NotEqual;
            break;
        case Token::Less:
            op = Op::Less;
            break;
        case Token::LessEqual:
            op = Op::LessEqual;
            break;
        case Token::Greater:
            op = Op::Greater;
            break;
        case Token::GreaterEqual:
            op = Op::GreaterEqual;
            break;
        default:
            return left;
        }
        const int offset = m_offset;
        next();
        left = binary(op, offset, left, parseJoin());
    }
    return left;
}

int ExpressionParser::parseJoin()
{
    int left = parseAdditive();
    while (left >= 0 && m_token == Token::Ampersand) {
        const int offset = m_offset;
        next();
        left = binary(Op::Join, offset, left, parseAdditive());
    }
    return left;
}

int ExpressionParser::parseAdditive()
{
    int left = parseMultiplicative();
    while (left >= 0 && (m_token == Token::Plus || m_token == Token::Minus)) {
        const Op op = m_token == Token::Plus ? Op::Add : Op::Subtract;
        const int offset = m_offset;
        next();
        left = binary(op, offset, left, parseMultiplicative());
    }
    return left;
}

int ExpressionParser::parseMultiplicative()
{
    int left = parseUnary();
    while (left >= 0 && (m_token == Token::Star || m_token == Token::Slash || m_token == Token::Mod)) {
        const Op op = m_token == Token::Star ? Op::Multiply : m_token == Token::Slash ? Op::Divide : Op::Mod;
        const int offset = m_offset;
        next();
        left = binary(op, offset, left, parseUnary());
    }
    return left;
}

// Every operand comes through here, so a unary -, + or NOT may begin any of
// them: `2 ^ -1`, `1 = NOT 0`.
int ExpressionParser::parseUnary()
{
    // NOT keeps its loose binding even inside an operand, so it takes everything up to the next
    // AND or OR or the end of its bracket: `2 * NOT 1 + 3` is 2 * (NOT (1 + 3)).
    if (m_token == Token::Not)
        return parseNot();
    if (m_token != Token::Minus && m_token != Token::Plus)
        return parsePower();
    const Op op = m_token == Token::Minus ? Op::Negate : Op::Plus;
    const int offset = m_offset;
    if (++m_nesting > kMaxDepth) {
        fail(offset, QCoreApplication::translate("Expression", "the expression is nested too deeply"));
        return -1;
    }
    next();
    // The operand may be a power, so a sign in front applies to the whole power: `-2 ^ 2` is -(2 ^
    // 2). Repeated signs such as `- -2` come back through here.
    const int operand = parseUnary();
    --m_nesting;
    if (operand < 0)
        return -1;
    ExpressionNode node;
    node.kind = Kind::Unary;
    node.op = op;
    node.offset = offset;
    node.operandCount = 1;
    node.operands[0] = operand;
    return add(std::move(node), m_depth[std::size_t(operand)] + 1);
}

int ExpressionParser::parsePower()
{
    const int left = parsePrimary();
    // No loop is needed: the right side reads any further `^` itself, so `2 ^ 3 ^ 2` becomes 2 ^
    // (3 ^ 2).
    if (left < 0 || m_token != Token::Caret)
        return left;
    const int offset = m_offset;
    if (++m_nesting > kMaxDepth) {
        fail(offset, QCoreApplication::translate("Expression", "the expression is nested too deeply"));
        return -1;
    }
    next();
    // Right to left: the right side is itself a power (or a unary operand).
    const int right = parseUnary();
    --m_nesting;
    return binary(Op::Power, offset, left, right);
}

bool ExpressionParser::expect(Token token, const char* shown)
{
    // On a match the token is also consumed. An unclosed text is reported as such, since a missing
    // bracket would be a misleading reason when the quote has swallowed the rest of the source.
    if (m_token == token) {
        next();
        return true;
    }
    if (m_token == Token::Unclosed)
        return failHere();
    return fail(m_offset,
                QCoreApplication::translate("Expression", "\"%1\" expected").arg(QLatin1String(shown)));
}

int ExpressionParser::parsePrimary()
{
    ExpressionNode node;
    node.offset = m_offset;
    switch (m_token) {
    case Token::Number:
        node.kind = Kind::Number;
        // The token's text has to be used before next(), which may overwrite m_text.
        node.number = NumberText::readOperand(m_text);
        next();
        return add(std::move(node), 1);
    case Token::Text:
        node.kind = Kind::Text;
        node.text = m_text;
        next();
        return add(std::move(node), 1);
    case Token::OpenParen: {
        // Brackets leave no node behind, so only this counter limits how deeply they can be
        // nested.
        if (++m_nesting > kMaxDepth) {
            fail(m_offset, QCoreApplication::translate("Expression", "the expression is nested too deeply"));
            return -1;
        }
        next();
        const int inner = parseOr();
        --m_nesting;
        if (inner < 0 || !expect(Token::CloseParen, ")"))
            return -1;
        return inner;
    }
    case Token::Name:
        break;
    default:
        failHere();
        return -1;
    }
    node.text = m_text;
    next();
    // The token after a name decides what it is. Without a bracket it is a variable, even when it
    // is spelled like a function: `len` alone is a name, `len(x)` a call. Blanks before the
    // bracket are allowed.
    if (m_token != Token::OpenParen && m_token != Token::OpenBracket) {
        node.kind = Kind::Name;
        return add(std::move(node), 1);
    }
    const bool call = m_token == Token::OpenParen;
    const ExpressionFunctionInfo* info = nullptr;
    if (call) {
        // Looked up before the arguments are read, so an unknown function is reported at its name
        // even if its arguments are also wrong.
        info = findExpressionFunction(node.text);
        if (!info) {
            fail(node.offset,
                 QCoreApplication::translate("Expression", "unknown function %1").arg(node.text));
            return -1;
        }
    }
    if (++m_nesting > kMaxDepth) {
        fail(m_offset, QCoreApplication::translate("Expression", "the expression is nested too deeply"));
        return -1;
    }
    next();
    int depth = 0;
    int count = 0;
    // Only a call may be empty inside its brackets; whether that is right is left to the arity
    // check. `a[]` goes into the loop and fails on the `]`.
    if (!(call && m_token == Token::CloseParen)) {
        while (true) {
            const int argument = parseOr();
            if (argument < 0)
                return -1;
            // Arguments beyond the node's three slots are read and counted but not stored, so that
            // `PART(a, b, c, d)` gives a count of 4 and the arity error instead of a write past
            // the array.
            if (count < int(node.operands.size()))
                node.operands[std::size_t(count)] = argument;
            ++count;
            depth = std::max(depth, m_depth[std::size_t(argument)]);
            // An element takes a single index, so a comma ends the loop and the check below asks
            // for `]`.
            if (!call || m_token != Token::Comma)
                break;
            next();
        }
    }
    --m_nesting;
    if (!expect(call ? Token::CloseParen : Token::CloseBracket, call ? ")" : "]"))
        return -1;
    if (call) {
        if (count != info->arity) {
            const QString name = QLatin1String(info->name);
            fail(node.offset, info->arity == 1
                                  ? QCoreApplication::translate("Expression", "%1 takes 1 argument").arg(name)
                                  : QCoreApplication::translate("Expression", "%1 takes %2 arguments")
                                        .arg(name)
                                        .arg(info->arity));
            return -1;
        }
        node.kind = Kind::Call;
        node.function = info->function;
    } else {
        node.kind = Kind::Element;
    }
    // The cast cannot lose anything: the count is 1 for an element and equals the table's arity,
    // at most 3, for a call.
    node.operandCount = quint8(count);
    return add(std::move(node), depth + 1);
}
