#pragma once

#include "OrthogonalRouter.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// One block as Tidy Up sees it: its identifier, its size, the width its
// caption needs (0 when it needs none) and whether it is the Start block.
struct TidyBlock {
    QString id;
    QSizeF size;
    double captionWidth = 0;
    bool isStart = false;
};

struct TidyLink {
    QString from;
    QString to;
    RouteBranch branch = RouteBranch::Plain;
};

// Where Tidy Up puts the blocks; on failure `error` says why and `rects` is
// empty, and the caller leaves the chart as it was.
struct TidyResult {
    QHash<QString, QRectF> rects; // by identifier, as given
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Lays a flow out as a layered drawing with Graphviz's dot: Start at the top,
// the flow running down the page, each junction's YES below it and its NO
// beside it, loops back on the side, even gaps between blocks and their
// centres on a grid, no two blocks overlapping. A block keeps its size, but
// is widened when its caption needs more room; it is never narrowed.
class TidyLayout {
public:
    static constexpr double kGrid = 10.0;
    static constexpr double kGap = 40.0;
    // The top-left corner of the laid-out chart.
    static constexpr double kOrigin = 40.0;

    static TidyResult layout(const QList<TidyBlock>& blocks, const QList<TidyLink>& links);
};
