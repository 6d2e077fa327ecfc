#include "Builtins.h"

#include "CallStack.h"
#include "EngineFault.h"
#include "IRunHost.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <cmath>

bool Builtins::CallBuiltin(ZentrelContext& context, IRunHost& host, const QString& name,
                           const QString& argument, const QString& retVar)
{
    const QString upper = name.toUpper();
    QString result;
    if (upper == QLatin1String("CLEAR")) {
        host.showConsole();
        context.console.clearScreen();
    } else if (upper == QLatin1String("FIX") || upper == QLatin1String("FILEDIALOG") ||
               upper == QLatin1String("EXTRACTFILENAME")) {
        const QString value = StripQuotes(context.vars.ifVarGetValue(argument));
        if (upper == QLatin1String("FIX"))
            result = FixNumber(value);
        else if (upper == QLatin1String("FILEDIALOG"))
            result = ShowFileDialog(context, host, value);
        else
            result = GetFileName(value);
    } else if (!upper.isEmpty()) {
        return false;
    }
    if (!retVar.isEmpty())
        context.vars.setVar(retVar, result);
    return true;
}

QString Builtins::FixNumber(const QString& text)
{
    const double value = std::trunc(NumberText::readOperand(text));
    if (!std::isfinite(value))
        throw EngineFault::overflow();
    return NumberText::format(value);
}

QString Builtins::BuildFileFilter(const QString& list)
{
    const QStringList items = CallStack::commaItems(list);
    if (items.isEmpty())
        return QString();
    QStringList patterns;
    for (const QString& item : items)
        patterns.append(QStringLiteral("*.") + item);
    return items.join(QStringLiteral(", ")) + QStringLiteral(" files|") + patterns.join(QLatin1Char(';'));
}

QString Builtins::ShowFileDialog(ZentrelContext& context, IRunHost& host, const QString& list)
{
    return host.showFileDialog(BuildFileFilter(list), context.programFolder);
}
