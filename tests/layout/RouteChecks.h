#pragma once

#include "ConnectorRoute.h"

#include <QMap>
#include <QRectF>
#include <QString>

// What every route must be: corners joined by horizontal and vertical
// segments, from the middle of a side of its source to the middle of the top
// or a side of its target, never through the inside of any block. Returns
// the first fault, or "" when there is none.
QString routeFault(const ConnectorRoute& route, const QRectF& source, const QRectF& target,
                   const QMap<QString, QRectF>& blocks);
