#include "BenchBaseline.h"

#include "NumberText.h"

#include <QHash>

namespace BenchBaseline {
namespace {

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
