#include "EngineWindowRun.h"

#include "ExecutionEngine.h"

#include <QMetaObject>

EngineWindowRun::EngineWindowRun(ExecutionEngine& engine) : m_engine(engine) {}

void EngineWindowRun::load_function(const QString& name, const QString& argument)
{
    m_engine.load_function(name, argument);
}

void EngineWindowRun::continueAfterWindow()
{
    ExecutionEngine* engine = &m_engine;
    QMetaObject::invokeMethod(
        engine,
        [engine] {
            // Stopped in the meantime, or ended while the window was never
            // active: there is nothing to go on with.
            if (!engine->runInProgress())
                return;
            engine->setCurrentBlock(engine->NextBlock(engine->currentBlock(), QString()));
            engine->StartExecution();
        },
        Qt::QueuedConnection);
}

bool EngineWindowRun::runInProgress() const
{
    return m_engine.runInProgress();
}
