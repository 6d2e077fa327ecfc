/*
 * Records a load_function call before running the optional hook, so the hook already finds its own
 * entry in the list.
 */
#include "RecordingRun.h"

#include "ZentrelContext.h"

RecordingRun::RecordingRun(const ZentrelContext& context) : m_context(context) {}

void RecordingRun::load_function(const QString& name, const QString& argument)
{
    calls.append({name, argument, m_context.bInWindowResize});
    if (onCall)
        onCall();
}

void RecordingRun::continueAfterWindow()
{
    ++continued;
}
