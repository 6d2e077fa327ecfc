#pragma once

#include "formlet_export.h"

#include <QPoint>
#include <QSize>

// Where a GShape puts its captions: the top-left corner of a text of the
// given measured size, in whole pixels (halves to even), horizontally centred
// on w1 / 2 where w1 is the control's last pixel column. Texts wider than
// the control get a negative left edge and are cut by the control's edges.
class FORMLET_EXPORT CaptionLayout {
public:
    // The only caption, centred vertically on h1 / 2.
    static QPoint centred(QSize control, QSize text);
    // The upper caption, its bottom on the middle line h1 / 2.
    static QPoint aboveMiddle(QSize control, QSize text);
    // The main caption under an upper one, its top on the middle line.
    static QPoint belowMiddle(QSize control, QSize text);
};
