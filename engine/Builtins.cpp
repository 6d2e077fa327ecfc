/*
 * Runs the functions built into the language: a name is looked up, its argument is evaluated if it
 * takes one, and the result goes into the return variable. Work on the screen and dialogs is left
 * to the host and the console.
 */
#include "Builtins.h"

#include "BuiltinFunction.h"
#include "CallStack.h"
#include "EngineFault.h"
#include "IRunHost.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <cmath>

// Returns false, with nothing evaluated or stored, when the name is not a builtin.
bool Builtins::CallBuiltin(ZentrelContext& context, IRunHost& host, const QString& name,
                           const QString& argument, const QString& retVar)
{
    const BuiltinFunction builtin = builtinFunctionOf(name);
    if (builtin == BuiltinFunction::None)
        return false;
    const QString value =
        takesArgument(builtin) ? StripQuotes(context.vars.ifVarGetValue(argument)) : QString();
    const QString result = run(context, host, builtin, value);
    // Stored only after the run, so a fault thrown by FixNumber leaves the variable as it was.
    // Clear and Empty store an empty text.
    if (!retVar.isEmpty())
        context.vars.setVar(retVar, result);
    return true;
}

// A builtin that reads its argument must be listed here, or run() receives an empty text for it.
bool Builtins::takesArgument(BuiltinFunction builtin)
{
    return builtin == BuiltinFunction::Fix || builtin == BuiltinFunction::FileDialog ||
           builtin == BuiltinFunction::ExtractFileName;
}

QString Builtins::run(ZentrelContext& context, IRunHost& host, BuiltinFunction builtin,
                      const QString& argument)
{
    switch (builtin) {
    case BuiltinFunction::None:
    case BuiltinFunction::Empty:
        break;
    case BuiltinFunction::Clear:
        host.showConsole();
        context.console.clearScreen();
        break;
    case BuiltinFunction::Fix:
        return FixNumber(argument);
    case BuiltinFunction::FileDialog:
        return ShowFileDialog(context, host, argument);
    case BuiltinFunction::ExtractFileName:
        return GetFileName(argument);
    }
    return QString();
}

QString Builtins::FixNumber(const QString& text)
{
    // Cuts towards zero: 2.7 gives 2 and -2.7 gives -2. An infinity or NaN passes through trunc
    // and raises the overflow fault below.
    const double value = std::trunc(NumberText::readOperand(text));
    if (!std::isfinite(value))
        throw EngineFault::overflow();
    return NumberText::format(value);
}

// The items txt and csv give "txt, csv files|*.txt;*.csv"; no items give an empty filter.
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
