#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

#include "BlockAction.h"
#include "ColorRole.h"
#include "FlowFileData.h"

class DocumentContext;
class cBlock;

// The one way the editor changes the open flow, and the one set of
// operations its history's steps make and take back. Each operation returns
// whether it changed anything: a caption, colour, size or place equal to
// the present one is no change. A change marks the flow modified only while
// the document keeps that mark itself (see DocumentContext::bModified); in
// the editor its history does.
//
// Blocks are given as the editor holds them; a block that is not in this
// flow (removed, or from another document) is left alone and reported as no
// change. Colour, size and place live in a block's widget, so a block
// without one (the no-GUI mode) takes none of them. Connections are named by
// the identifiers of their ends, as the file keeps them.
class DocumentEdits {
public:
    explicit DocumentEdits(DocumentContext& context);
    DocumentEdits(const DocumentEdits&) = delete;
    DocumentEdits& operator=(const DocumentEdits&) = delete;

    // Writes the four action fields and refreshes the captions from them,
    // which may widen the block to fit. A refresh that changes the captions
    // or the width is a change even when the fields were already equal.
    bool setBlockAction(cBlock& block, const BlockAction& action);
    bool setBlockColor(cBlock& block, ColorRole role, qint32 bgr);
    // Sides equal to the present (rounded) ones are left as they are.
    bool setBlockSize(cBlock& block, qint16 width, qint16 height);
    bool setBlockPosition(cBlock& block, float left, float top);

    // Blocks and connections by their records and places: a block put in at
    // its 1-based place in the flow's order with every field as recorded
    // (its identifier must be free; shown and selected on the canvas), and
    // taken out again whatever its connections; a connection put in at its
    // place, taken out, or given a caption (its label placed anew).
    std::shared_ptr<cBlock> insertBlock(int position, const FlowBlockRecord& record);
    bool removeBlock(const QString& tag);
    bool insertConnection(int position, const FlowLineRecord& record);
    bool removeConnection(int position);
    bool setConnectionCaption(int position, const QString& caption);

private:
    bool report(bool changed);
    bool holds(const cBlock& block) const;

    DocumentContext& m_context;
};
