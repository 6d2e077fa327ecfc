#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

#include "BlockAction.h"
#include "ColorRole.h"
#include "FlowFileData.h"

class DocumentContext;
class cBlock;

// The one way the editor changes the open flow. Each operation returns
// whether it changed anything, and marks the flow modified exactly then: a
// caption, colour, size or place equal to the present one is no change to
// save.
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

    // A new block under the lowest free identifier, shown at the given place
    // and size and selected (in the no-GUI mode: without a widget). nullptr
    // when the canvas holds no more blocks.
    std::shared_ptr<cBlock> addBlock(qint16 shape, float left, float top, qint16 width, qint16 height);
    // Deletes the block of widget `widgetIndex`, unselecting it. A block
    // with connections stays and "Cannot delete connected object." is
    // reported; so does nothing when there is no such widget.
    bool deleteBlock(int widgetIndex);

    // Connects `from` to `to` under the caption. Both must be blocks of this
    // flow (identifiers compared exactly) not yet connected either way round.
    bool connect(const QString& from, const QString& to, const QString& caption);
    // Captions every connection between the two blocks, either way round.
    bool captionConnection(const QString& a, const QString& b, const QString& caption);
    // Deletes every connection between the blocks of the two widgets, either
    // way round; reports "Cannot determine which arrow to delete." when a
    // widget is missing.
    bool deleteConnection(int widgetA, int widgetB);

    // Taking a change back and making it again: a block put back at its
    // 1-based place in the flow's order with every field as recorded (its
    // identifier must be free), and taken out again whatever its
    // connections; a connection put back at its place, taken out, or given
    // a caption.
    std::shared_ptr<cBlock> insertBlock(int position, const FlowBlockRecord& record);
    bool removeBlock(const QString& tag);
    bool insertConnection(int position, const FlowLineRecord& record);
    bool removeConnection(int position);
    bool setConnectionCaption(int position, const QString& caption);

    // Marks the flow modified although nothing may have changed: confirming
    // a dialog with OK, choosing a colour, a step of the Size window and a
    // step of a drag have always counted as changes to save, even when they
    // left the flow as it was.
    void markConfirmed();

private:
    bool report(bool changed);
    bool holds(const cBlock& block) const;

    DocumentContext& m_context;
};
