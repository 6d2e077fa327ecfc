#pragma once

#include <QObject>

#include <functional>

class ICanvasEditor;
class PlaceBlockMode;

// Dragging a block from the palette onto the canvas: the canvas takes a drag
// that carries a palette tool, and the drop places the block the way a click
// with the armed tool does, centred under the pointer on Tidy Up's grid, with
// its dialog; Cancel in the dialog takes the block away again.
class PaletteDropMode : public QObject {
    Q_OBJECT
public:
    PaletteDropMode(ICanvasEditor& editor, PlaceBlockMode& placing, QObject* parent = nullptr);

    // Lets the editor's canvas take drops.
    void install();
    // Whether a drop may place a block now (not while a run goes on);
    // always unless set.
    void setAllowed(std::function<bool()> allowed) { m_allowed = std::move(allowed); }

signals:
    // A dropped block was placed and confirmed.
    void placed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ICanvasEditor& m_editor;
    PlaceBlockMode& m_placing;
    std::function<bool()> m_allowed = [] { return true; };
};
