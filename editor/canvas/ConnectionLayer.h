#pragma once

#include <QWidget>

#include <functional>

class QPaintEvent;
class QPainter;
class QRegion;

// A clear sheet laid over the canvas's blocks on which the connections are
// painted, so that dots, arrow wings and lines crossing a block show above
// it. The mouse passes through to the blocks and the canvas beneath.
class ConnectionLayer : public QWidget {
    Q_OBJECT
public:
    // `paint` draws whatever meets the widget region it is given.
    using PaintFunction = std::function<void(QPainter&, const QRegion&)>;

    ConnectionLayer(QWidget* canvas, PaintFunction paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintFunction m_paint;
};
