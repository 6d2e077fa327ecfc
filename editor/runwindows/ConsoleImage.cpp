#include "ConsoleImage.h"

#include "BgrColor.h"
#include "GShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ConsoleImage::ConsoleImage()
    : m_font(GShape::captionFont()), m_metrics(m_font), m_image(1, 1, QImage::Format_RGB32)
{
    m_image.fill(BgrColor::toColor(qint32(kBlack)));

    QString all;
    for (char16_t c = kSimpleFirst; c <= kSimpleLast; ++c)
        all += QChar(c);
    // Pairs that kerning or ligatures would narrow in a proportional font.
    const QString pairs = QStringLiteral("fi fl ffi AV To Wa -> == != ... __");
    const int cell = m_metrics.horizontalAdvance(QLatin1Char('M'));
    bool uniform = cell > 0 && m_metrics.horizontalAdvance(all) == cell * int(all.size()) &&
                   m_metrics.horizontalAdvance(pairs) == cell * int(pairs.size());
    for (const QChar c : all)
        uniform = uniform && m_metrics.horizontalAdvance(c) == cell;
    m_cellWidth = uniform ? cell : 0;
}

QSize ConsoleImage::logicalSize() const
{
    return (QSizeF(m_image.size()) / m_image.devicePixelRatio()).toSize();
}

void ConsoleImage::ensureSize(QSize size, qreal devicePixelRatio)
{
    const QSize have = logicalSize();
    const bool sameRatio = qFuzzyCompare(m_image.devicePixelRatio(), devicePixelRatio);
    if (sameRatio && have.width() >= size.width() && have.height() >= size.height())
        return;
    flush();
    const QSize logical(std::max({size.width(), have.width(), 1}),
                        std::max({size.height(), have.height(), 1}));
    QImage grown(logical * devicePixelRatio, QImage::Format_RGB32);
    grown.setDevicePixelRatio(devicePixelRatio);
    grown.fill(BgrColor::toColor(qint32(kBlack)));
    {
        QPainter painter(&grown);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(have)), m_image);
    }
    m_image = grown;
}

void ConsoleImage::clear()
{
    m_pending.clear();
    m_clearPending = true;
}

void ConsoleImage::drawText(double x, double y, const QString& text)
{
    if (text.isEmpty())
        return;
    // Whole pixels keep the character cells on a grid, so a redrawn line
    // covers exactly the pixels of the one before.
    m_pending.push_back(TextOp{QPoint(int(std::lround(x)), int(std::lround(y))), text, m_textColor});
    if (m_pending.size() >= kMaxPending)
        flush();
}

const QImage& ConsoleImage::image() const
{
    flush();
    return m_image;
}

void ConsoleImage::flush() const
{
    if (!m_clearPending && m_pending.empty())
        return;
    const QColor black = BgrColor::toColor(qint32(kBlack));
    if (m_clearPending)
        m_image.fill(black);
    m_clearPending = false;
    if (m_pending.empty())
        return;
    QPainter painter(&m_image);
    painter.setFont(m_font);
    const int imageWidth = logicalSize().width();
    for (const TextOp& op : m_pending) {
        const QString text = visiblePart(op.text, imageWidth - op.origin.x());
        const QRect cells(op.origin, QSize(int(textWidth(text)), m_metrics.height()));
        // Some glyphs (the caret "_" among them) reach a pixel beyond their
        // cell to the side; that is covered too, or erasing would leave it
        // behind. Lines above and below are never touched.
        const QRect ink = m_metrics.boundingRect(text).translated(op.origin + QPoint(0, m_metrics.ascent()));
        painter.fillRect(QRect(QPoint(std::min(cells.left(), ink.left() - 1), cells.top()),
                               QPoint(std::max(cells.right(), ink.right() + 1), cells.bottom())),
                         black);
        if (op.colour != kBlack) {
            painter.setPen(BgrColor::toColor(qint32(op.colour)));
            painter.drawText(QPoint(cells.left(), cells.top() + m_metrics.ascent()), text);
        }
    }
    m_pending.clear();
}

QString ConsoleImage::visiblePart(const QString& text, int room)
{
    // A character advances the line by a pixel or more (only combining
    // marks do not, and they ride on one that does), so no more than `room`
    // of them, and one more cut by the edge, can be seen. A printed line of
    // millions of characters would otherwise be laid out in full at every
    // repaint while it is on the screen.
    qsizetype keep = std::max(room, 0) + 1;
    if (text.size() <= keep)
        return text;
    if (text.at(keep - 1).isHighSurrogate())
        ++keep;
    return text.left(keep);
}

double ConsoleImage::textWidth(const QString& text) const
{
    if (m_cellWidth > 0) {
        const bool simple = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() >= kSimpleFirst && c.unicode() <= kSimpleLast;
        });
        if (simple)
            return double(m_cellWidth) * double(text.size());
    }
    return m_metrics.horizontalAdvance(text);
}

double ConsoleImage::lineHeight() const
{
    return m_metrics.height();
}
