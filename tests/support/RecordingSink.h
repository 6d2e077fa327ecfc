#pragma once

#include "IMessageSink.h"

#include <QStringList>

// Collects every message instead of showing it.
class RecordingSink : public IMessageSink {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    QStringList messages;
};
