#pragma once

#include <QWidget>

class QPaintEvent;

// The selection frame: a 2-pixel blue outline laid over the canvas around
// the current block. Clicks pass through it to whatever lies beneath.
class SelectionFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    explicit SelectionFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
