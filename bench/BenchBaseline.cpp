/*
 * Runs one summing loop in two ways. Both keep every variable as text in a hash map, so each step
 * looks its operands up by folded name, reads them as numbers and turns a sum back into text.
 * countingLoop picks each step from a table by index, while qtTextLoop has the three steps written
 * out in its loop body. Both test at the end, so the body runs once even for 0 iterations.
 */
#include "BenchBaseline.h"

#include "NumberText.h"

#include <QHash>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace BenchBaseline {
namespace {

using PlainVariables = std::unordered_map<std::string, std::string>; // lower-cased name -> value

struct PlainStep {
    enum Action { Add, IfLess } action;
    std::string a;
    std::string b;
    std::string result;
    int next; // ADD's successor, IF_LESS's YES
    int no;   // IF_LESS's NO; -1 ends the loop
};

// Returns a reference, either into the map or to name itself, so name must outlive the result.
// folded is scratch space owned by the caller, which lets its storage be reused from one lookup to
// the next.
const std::string& plainResolve(const PlainVariables& vars, const std::string& name, std::string& folded)
{
    folded = name;
    for (char& c : folded)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const auto it = vars.find(folded);
    return it == vars.end() ? name : it->second;
}

double plainOperand(const PlainVariables& vars, const std::string& name, std::string& folded)
{
    return std::strtod(plainResolve(vars, name, folded).c_str(), nullptr);
}

void plainStore(PlainVariables& vars, const std::string& name, double value, std::string& folded)
{
    char text[32];
    // Fifteen significant digits with sign, point and exponent fit in 32 characters.
    std::snprintf(text, sizeof text, "%.15G", value);
    folded = name;
    for (char& c : folded)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    vars[folded] = text;
}

using Variables = QHash<QString, QString>; // case-folded name -> value

const QString& resolve(const Variables& vars, const QString& name)
{
    const auto it = vars.constFind(name.toCaseFolded());
    return it == vars.cend() ? name : it.value();
}

double operand(const Variables& vars, const QString& name)
{
    return NumberText::readOperand(resolve(vars, name));
}

void store(Variables& vars, const QString& name, const QString& value)
{
    vars.insert(name.toCaseFolded(), value);
}

} // namespace

qint64 countingLoop(qint64 iterations, QString* sum)
{
    const std::vector<PlainStep> steps = {
        {PlainStep::Add, "i", "1", "i", 1, 0},
        {PlainStep::Add, "s", "i", "s", 2, 0},
        {PlainStep::IfLess, "i", std::to_string(iterations), "", 0, -1},
    };
    PlainVariables vars;
    vars["i"] = "0";
    vars["s"] = "0";
    std::string folded;
    qint64 taken = 0;
    // Follows the step indexes until one is negative. For 3 iterations s becomes 1, 3 and 6, and
    // taken ends at 9.
    for (int at = 0; at >= 0;) {
        const PlainStep& step = steps[std::size_t(at)];
        const double a = plainOperand(vars, step.a, folded);
        const double b = plainOperand(vars, step.b, folded);
        ++taken;
        if (step.action == PlainStep::Add) {
            plainStore(vars, step.result, a + b, folded);
            at = step.next;
        } else {
            at = a < b ? step.next : step.no;
        }
    }
    *sum = QString::fromStdString(vars["s"]);
    return taken;
}

qint64 qtTextLoop(qint64 iterations, QString* sum)
{
    const QString i = QStringLiteral("i");
    const QString s = QStringLiteral("s");
    const QString one = QStringLiteral("1");
    const QString limit = QString::number(iterations);
    Variables vars;
    store(vars, i, QStringLiteral("0"));
    store(vars, s, QStringLiteral("0"));
    qint64 steps = 0;
    for (;;) {
        store(vars, i, NumberText::format(operand(vars, i) + operand(vars, one)));
        // Must come after i is stored, because it adds the new i: the first pass adds 1, not 0.
        store(vars, s, NumberText::format(operand(vars, s) + operand(vars, i)));
        const bool again = operand(vars, i) < operand(vars, limit);
        steps += 3;
        if (!again)
            break;
    }
    *sum = resolve(vars, s);
    return steps;
}

} // namespace BenchBaseline
