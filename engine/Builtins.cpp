#include "Builtins.h"

#include "BuiltinFunction.h"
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
    const BuiltinFunction builtin = builtinFunctionOf(name);
    QString result;
    switch (builtin) {
    case BuiltinFunction::None:
        return false;
    case BuiltinFunction::Empty:
        break;
    case BuiltinFunction::Clear:
        host.showConsole();
        context.console.clearScreen();
        break;
    case BuiltinFunction::Fix:
    case BuiltinFunction::FileDialog:
    case BuiltinFunction::ExtractFileName: {
        const QString value = StripQuotes(context.vars.ifVarGetValue(argument));
        if (builtin == BuiltinFunction::Fix)
            result = FixNumber(value);
        else if (builtin == BuiltinFunction::FileDialog)
            result = ShowFileDialog(context, host, value);
        else
            result = GetFileName(value);
        break;
    }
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
