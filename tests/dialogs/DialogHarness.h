#pragma once

#include "BlockDialogs.h"
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "RecentValues.h"

#include <QtGlobal>

class cBlock;

// A document with a fake canvas, captions measured at 8 px a character, the
// recent lists and the dialogs' holder, as the editor wires them.
class DialogHarness {
public:
    DialogHarness();

    // Places a block on the canvas, current and unmodified, with the given
    // figure and size.
    cBlock& addBlock(qint16 shape, float width, float height);
    FakeShapeWidget& widgetOf(const cBlock& block) const;

    DocumentContext doc;
    FakeDocumentHost host;
    FixedMetrics metrics;
    RecentValues recent;
    BlockDialogs dialogs;
};
