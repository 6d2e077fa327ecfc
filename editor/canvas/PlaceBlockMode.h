#pragma once

#include "FlowFileData.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

class ICanvasEditor;
class QToolButton;
class cBlock;
struct PaletteTool;

// Placing a block from the palette: a tool is armed (its button stays
// pressed in, the cursor shows the block), and the next press on the empty
// canvas places the block centred there on Tidy Up's grid, asks for its
// contents and makes it the current block. The placing is one step of the
// history, pushed as the block goes down so that its dialog fills it where
// it stands; a cancelled dialog takes the step back off the history.
class PlaceBlockMode {
public:
    explicit PlaceBlockMode(ICanvasEditor& editor) : m_editor(editor) {}

    // The palette's buttons, each with its tool's name in its "tool"
    // property.
    void setButtons(const QList<QToolButton*>& buttons) { m_buttons = buttons; }
    void arm(const PaletteTool& tool);
    void disarm();
    bool armed() const;
    // False when no block could be put down (none armed, no widgets, the
    // canvas full); a block whose dialog was cancelled was put down and
    // taken away again.
    bool place(QPointF at);
    // The top-left corner of a block of this size centred at the point on
    // Tidy Up's grid (GridSnap), kept on the canvas.
    static QPointF centredOnGrid(QPointF at, QSizeF size);

    // The armed tool's name; empty when none is.
    QString pendingTool;

private:
    // The new block as the tool makes it, before its dialog fills it.
    static FlowBlockRecord newBlock(const PaletteTool& tool, const QString& tag, QPointF topLeft);
    void syncButtons();
    void fill(const PaletteTool& tool, cBlock& block);

    ICanvasEditor& m_editor;
    QList<QToolButton*> m_buttons;
};
