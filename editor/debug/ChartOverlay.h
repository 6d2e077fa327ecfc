#pragma once

#include <QHash>
#include <QPainterPath>
#include <QSet>
#include <QString>
#include <QWidget>

class BlockWidget;
class Canvas;

// Drawn over the canvas's blocks, letting the mouse through: a red dot at the
// upper left of each block with a breakpoint and, while coverage is shown, a
// tint by how often each block ran (never-run blocks hatched in grey). It
// only draws what it was last given; the controller keeps it current.
class ChartOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDotDiameter = 10;

    explicit ChartOverlay(Canvas& canvas);

    void setBreakpoints(const QSet<QString>& blocks);
    // Counts by block identifier; `highest` sets the scale. An empty map
    // shows no coverage.
    void setCoverage(const QHash<QString, quint64>& counts, quint64 highest);
    bool showsCoverage() const { return !m_counts.isEmpty(); }
    const QSet<QString>& breakpoints() const { return m_breakpoints; }
    // Brings the overlay above blocks made since, and to the canvas's size.
    void restack();

    // The colour of a count on the scale from 1 to `highest`; grey for 0.
    static QColor colorFor(quint64 count, quint64 highest);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The block's figure, in the overlay's pixels: `area` is its control.
    QPainterPath figureOf(const BlockWidget& block, const QRect& area) const;

    void updateShown();

    Canvas& m_canvas;
    QSet<QString> m_breakpoints;
    QHash<QString, quint64> m_counts;
    quint64 m_highest = 0;
};
