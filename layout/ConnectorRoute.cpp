/*
 * Places a label beside the route's first point, with exitSide choosing the corner: right of the
 * port for bottom, top and right exits, left of it for a left exit.
 */
#include "ConnectorRoute.h"

namespace {
// Gap between a label and the segment it names.
constexpr double kLabelGap = 3.0;
} // namespace

QPointF ConnectorRoute::labelTopLeft(const QSizeF& label) const
{
    // A route without points gives (0, 0).
    if (points.isEmpty())
        return QPointF();
    const QPointF port = points.first();
    switch (exitSide) {
    case BlockSide::Bottom:
        return QPointF(port.x() + kLabelGap, port.y() + kLabelGap);
    case BlockSide::Top:
        return QPointF(port.x() + kLabelGap, port.y() - label.height() - kLabelGap);
    case BlockSide::Right:
        return QPointF(port.x() + kLabelGap, port.y() - label.height() - kLabelGap);
    case BlockSide::Left:
        return QPointF(port.x() - label.width() - kLabelGap, port.y() - label.height() - kLabelGap);
    }
    return port;
}
