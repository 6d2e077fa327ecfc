/*
 * Carries out each change to the open flow in the same way: look up or check the target, compare
 * with the present state, write, then pass the outcome through report. Records are added through
 * the collections' own functions, which append, so an insertion is followed by a move to the
 * wanted place. Removals clear the canvas first and then take the element out of its collection.
 */
#include "DocumentEdits.h"

#include "DocumentContext.h"
#include "IDocumentHost.h"
#include "ILineWidgets.h"
#include "IShapeWidget.h"
#include "cBlock.h"

DocumentEdits::DocumentEdits(DocumentContext& context) : m_context(context) {}

bool DocumentEdits::report(bool changed)
{
    // An operation that changed nothing leaves the mark as it is; it never clears one set by an
    // earlier edit.
    if (changed)
        m_context.noteModified(true);
    return changed;
}

bool DocumentEdits::holds(const cBlock& block) const
{
    return m_context.theBlockCollection.holds(block);
}

bool DocumentEdits::setBlockAction(cBlock& block, const BlockAction& action)
{
    if (!holds(block))
        return false;
    // The comparison and the copies below must come before the fields are written, since
    // refreshing the captions overwrites the old texts and may alter the width.
    const bool fieldsChanged = BlockAction::of(block) != action;
    const QString caption = block.sCaption();
    const QString captionUp = block.sCaptionUp();
    const qint16 width = block.shapeWidth();
    block.zAction = action.zAction;
    block.zParam1 = action.zParam1;
    block.zParam2 = action.zParam2;
    block.zParam3 = action.zParam3;
    block.setCaptionToAction(m_context.metrics);
    return report(fieldsChanged || block.sCaption() != caption || block.sCaptionUp() != captionUp ||
                  block.shapeWidth() != width);
}

bool DocumentEdits::setBlockColor(cBlock& block, ColorRole role, qint32 bgr)
{
    if (!holds(block) || !block.theObjectShape)
        return false;
    switch (role) {
    case ColorRole::Back:
        if (block.BGColor() == bgr)
            return false;
        block.setBGColor(bgr);
        break;
    case ColorRole::Text:
        if (block.TextColor() == bgr)
            return false;
        block.setTextColor(bgr);
        break;
    case ColorRole::Border:
        if (block.BorderColor() == bgr)
            return false;
        block.setBorderColor(bgr);
        break;
    }
    return report(true);
}

bool DocumentEdits::setBlockSize(cBlock& block, qint16 width, qint16 height)
{
    if (!holds(block) || !block.theObjectShape)
        return false;
    bool changed = false;
    // Each side is compared on its own: going from 80 by 40 to 80 by 60 writes only the height.
    if (block.shapeWidth() != width) {
        block.setShapeWidth(width);
        changed = true;
    }
    if (block.shapeHeight() != height) {
        block.setShapeHeight(height);
        changed = true;
    }
    return report(changed);
}

bool DocumentEdits::setBlockPosition(cBlock& block, float left, float top)
{
    if (!holds(block) || !block.theObjectShape)
        return false;
    // Compared exactly: a drag moves by fractions of a pixel, and the
    // widget keeps them.
    if (block.shapeLeft() == left && block.shapeTop() == top)
        return false;
    block.setShapeLeft(left);
    block.setShapeTop(top);
    return report(true);
}

std::shared_ptr<cBlock> DocumentEdits::insertBlock(int position, const FlowBlockRecord& r)
{
    Block_Collection& blocks = m_context.theBlockCollection;
    // As a load builds a block, so the captions come out as they were.
    const Block_Collection::BlockPtr block = blocks.addRecord(r);
    // The identifier is already in use, so nothing was added and the mark stays as it was.
    if (!block)
        return nullptr;
    if (block->theObjectShape) {
        // The recorded size is the one the captions were fitted to.
        block->setShapeWidth(r.width);
        block->setShapeHeight(r.height);
    }
    // The new block is last, so it moves from Count(). With four blocks after the append, position
    // 2 moves it from 4 to 2, 0 is raised to 1, and 9 is lowered to 4, where it already stands.
    blocks.move(blocks.Count(), qBound(1, position, blocks.Count()));
    report(true);
    return block;
}

bool DocumentEdits::removeBlock(const QString& tag)
{
    Block_Collection& blocks = m_context.theBlockCollection;
    const Block_Collection::BlockPtr block = blocks.findByTag(tag);
    if (!block)
        return false;
    // Remove takes the block out of the collection only, so its widget is hidden here, and a
    // selection pointing at that widget is dropped, as -1 leads currentBlock to no block.
    if (IShapeWidget* widget = block->theObjectShape) {
        widget->setShown(false);
        const int index = widget->index();
        if (m_context.selectedIndex == index) {
            m_context.selectedIndex = -1;
            if (m_context.host)
                m_context.host->hideSelector();
        }
        if (m_context.prevSelectedIndex == index)
            m_context.prevSelectedIndex = -1;
    }
    // indexOf counts from 0 and Remove from 1, hence the added one: the first block is found at 0
    // and removed as 1.
    return report(blocks.Remove(int(blocks.blocks().indexOf(block)) + 1));
}

bool DocumentEdits::insertConnection(int position, const FlowLineRecord& r)
{
    Line_Collection& lines = m_context.theLineCollection;
    if (!lines.AddLine(r.from, r.to, r.caption))
        return false;
    // Placed as in insertBlock: appended, then moved from the end to the position, held between 1
    // and the new count.
    lines.move(lines.Count(), qBound(1, position, lines.Count()));
    return report(true);
}

bool DocumentEdits::removeConnection(int position)
{
    Line_Collection& lines = m_context.theLineCollection;
    const Line_Collection::LinePtr line = lines.Item(position);
    if (!line)
        return false;
    // The line and its decorations are hidden while the connection is still at hand; without a
    // canvas there are none to hide.
    if (ILineWidgets* w = line->theObjectLine) {
        w->setLineShown(false);
        w->hideDecorations();
    }
    return report(lines.Remove(position));
}

bool DocumentEdits::setConnectionCaption(int position, const QString& caption)
{
    const Line_Collection::LinePtr line = m_context.theLineCollection.Item(position);
    if (!line || line->sCaption() == caption)
        return false;
    line->setSCaption(caption);
    line->updateLine();
    return report(true);
}
