#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class Canvas;
class QPaintEvent;

// Marks around blocks, drawn on the canvas beneath the blocks and letting
// the mouse through: the blocks selected together, and the block pressed
// before the current one (the other end of a Connect), the latter more
// lightly than the current block's frame. It draws what it was last given.
class SelectionMarks : public QWidget {
    Q_OBJECT
public:
    explicit SelectionMarks(Canvas& canvas);

    // Widget indices of the canvas's blocks; -1 for no previous block.
    void setMarks(const QList<int>& selected, int previous);
    // Follows blocks that moved or changed size since.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the mark of widget `index` is drawn, in canvas pixels; empty for
    // a block not shown.
    QRect markRect(int index) const;
    QRect area() const;

    Canvas& m_canvas;
    QList<int> m_selected;
    int m_previous = -1;
    QRect m_drawn;
};
