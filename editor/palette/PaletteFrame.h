#pragma once

#include <QFrame>

class QMouseEvent;

// The block palette's frame. A press on the frame itself, between or beside
// its buttons, disarms the armed tool.
class PaletteFrame : public QFrame {
    Q_OBJECT
public:
    explicit PaletteFrame(QWidget* parent = nullptr);

signals:
    void backgroundPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
