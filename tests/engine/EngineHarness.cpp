/*
 * Carries a test from a list of steps to a finished run. The steps become a flow, the flow is
 * saved in the temporary folder, and the saved file is loaded into the context's document and run,
 * so each run overload ends in the one taking a file name. Console entries collect in output as
 * they complete.
 */
#include "EngineHarness.h"

EngineHarness::EngineHarness()
{
    QObject::connect(&ctx.console, &Console::lineCompleted,
                     [this](const QString& text) { output.append(text); });
    engine.scroll_ExecutionDelay_Change(0);
}

QString EngineHarness::path(const QString& fileName) const
{
    return dir.path() + QLatin1Char('/') + fileName;
}

void EngineHarness::write(const QString& fileName, const FlowText& flow)
{
    ASSERT_TRUE(flow.save(path(fileName))) << fileName.toStdString();
}

bool EngineHarness::run(const QString& fileName)
{
    if (!ctx.doc.load_FILE(path(fileName)))
        return false;
    engine.cmdRun_ClickP();
    return true;
}

bool EngineHarness::run(const FlowText& flow)
{
    const QString name = QStringLiteral("main%1.ztp").arg(++flowsWritten);
    write(name, flow);
    return run(name);
}

bool EngineHarness::run(const QList<QStringList>& steps)
{
    return run(FlowText::straight(steps));
}

QString EngineHarness::var(const QString& name) const
{
    const int column = ctx.vars.FindVar(name);
    // A negative column means no such variable, which keeps a missing one apart from one holding
    // empty text.
    return column < 0 ? QStringLiteral("<undefined>") : ctx.vars.valueAt(column);
}

QString caughtMessage(const QString& source, const QString& description, int number)
{
    return QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \r\nSource: ") + source +
           QStringLiteral("\r\nDescription: ") + description + QStringLiteral("\r\nError number: ") +
           QString::number(number);
}
