/*
 * Draws the key to the coverage tints: a caption, a colour bar with its two end labels, and a
 * hatched box for blocks that never ran. The bar takes its colours from ChartOverlay::colorFor(),
 * so the key follows any change to the blocks' scale. Call setHighest() before showing it, as the
 * bar, the right label and the tooltip depend on it.
 */
#include "CoverageLegend.h"

#include "ChartOverlay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 6;
constexpr int kBarWidth = 120;
constexpr int kBarHeight = 12;
} // namespace

CoverageLegend::CoverageLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("coverageLegend"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CoverageLegend::setHighest(quint64 highest)
{
    // At least 1, because the clamp in paintEvent() needs an upper bound no lower than its lower
    // bound of 1.
    m_highest = std::max<quint64>(highest, 1);
    setToolTip(tr("Times each block ran: 1 to %1").arg(m_highest));
    update();
}

QSize CoverageLegend::sizeHint() const
{
    const int line = fontMetrics().height();
    // Three lines of text and the bar: with a line height of 16 that is 132 by 78 pixels.
    return {kBarWidth + 2 * kMargin, 3 * line + kBarHeight + 3 * kMargin};
}

void CoverageLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int line = fontMetrics().height();
    painter.fillRect(rect(), QColor(255, 255, 255, 230));
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(kMargin, kMargin + fontMetrics().ascent(), tr("Times run"));

    const QRect bar(kMargin, kMargin + line + 2, kBarWidth, kBarHeight);
    for (int x = 0; x < bar.width(); ++x) {
        // The same scale as the blocks: position x stands for count^(x/width).
        const double share = double(x) / (bar.width() - 1);
        // With a highest of 100, the left end gives 1 and the right end 100, while the middle
        // gives about 10. With a highest of 1 the power runs up to 2, and the clamp below brings
        // it back to 1.
        const auto count = quint64(std::pow(double(std::max<quint64>(m_highest, 2)), share) + 0.5);
        painter.fillRect(bar.left() + x, bar.top(), 1, bar.height(),
                         ChartOverlay::colorFor(std::clamp<quint64>(count, 1, m_highest), m_highest));
    }
    const int labels = bar.bottom() + 2 + fontMetrics().ascent();
    painter.drawText(bar.left(), labels, QStringLiteral("1"));
    const QString most = QString::number(m_highest);
    painter.drawText(bar.right() - fontMetrics().horizontalAdvance(most), labels, most);

    const QRect never(kMargin, labels + kMargin - 2, kBarHeight, kBarHeight);
    painter.fillRect(never, QBrush(ChartOverlay::colorFor(0, m_highest), Qt::BDiagPattern));
    painter.drawRect(never);
    painter.drawText(never.right() + kMargin, never.top() + fontMetrics().ascent() - 1, tr("never ran"));
}
