#pragma once

#include <QPointF>

#include <optional>

class ICanvasEditor;
class QRubberBand;

// A band drawn from the empty canvas selects every block it touches;
// with Ctrl it adds them to the selection. Points in document coordinates.
class RubberBandMode {
public:
    explicit RubberBandMode(ICanvasEditor& editor) : m_editor(editor) {}

    void press(QPointF at, bool adds);
    void drag(QPointF at);
    void release(QPointF at);

private:
    ICanvasEditor& m_editor;
    QRubberBand* m_band = nullptr;
    std::optional<QPointF> m_origin;
    bool m_adds = false;
};
