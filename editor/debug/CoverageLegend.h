#pragma once

#include <QWidget>

// The key to the coverage tints: the scale from one run to the most, and the
// mark of blocks that never ran. Sits in a corner of the canvas's view.
class CoverageLegend : public QWidget {
    Q_OBJECT
public:
    explicit CoverageLegend(QWidget* parent = nullptr);

    void setHighest(quint64 highest);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint64 m_highest = 1;
};
