#pragma once

#include <QPointF>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// One of the eight sizing handles around the window editor's selected
// object, numbered clockwise from the top-left corner. Its place is kept in
// whole twips so that sizing works on the object's twips, not on pixels
// rounded from them; the mouse is reported to the editor, which moves it.
class SelectionHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCount = 8;
    static constexpr int kSizeTwips = 110;

    SelectionHandle(int index, double twipsPerPixelX, double twipsPerPixelY, QWidget* canvas);

    int index() const { return m_index; }

    int leftTwips() const { return m_leftTwips; }
    int topTwips() const { return m_topTwips; }
    int sizeTwips() const { return kSizeTwips; }
    // Places the handle's top-left corner, in twips of the canvas.
    void moveTwips(int left, int top);

    // Which edges of the object this handle moves.
    bool movesLeft() const;
    bool movesTop() const;
    bool movesRight() const;
    bool movesBottom() const;
    // Corner handles follow the mouse both ways, edge handles only across
    // their edge.
    bool followsHorizontally() const { return movesLeft() || movesRight(); }
    bool followsVertically() const { return movesTop() || movesBottom(); }

signals:
    // Mouse positions inside the handle, pixels.
    void pressed(int index, QPointF at);
    void moved(int index, QPointF at);
    void released(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    int m_leftTwips = 0;
    int m_topTwips = 0;
};
