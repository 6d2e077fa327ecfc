/*
 * Connects the document to the shared message log while the context lives.
 */
#include "ZentrelContext.h"

ZentrelContext::ZentrelContext() : vars(messages), stack(messages)
{
    doc.messages = &messages;
}

ZentrelContext::~ZentrelContext()
{
    doc.messages = nullptr;
}
