#pragma once

#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "RecordingSink.h"

// A document on a fake editor canvas, its captions measured at 8 px a
// character and its messages kept: the flow the document's and the
// history's tests edit.
class CanvasDocument {
public:
    CanvasDocument() : host(doc)
    {
        doc.setHost(&host);
        doc.metrics = &metrics;
        doc.messages = &sink;
    }
    CanvasDocument(const CanvasDocument&) = delete;
    CanvasDocument& operator=(const CanvasDocument&) = delete;

    DocumentContext doc;
    FakeDocumentHost host;
    FixedMetrics metrics;
    RecordingSink sink;
};
