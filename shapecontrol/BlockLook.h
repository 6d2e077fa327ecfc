#pragma once

#include "formlet_export.h"

#include <QString>
#include <QtGlobal>

// Everything that decides how one block looks, apart from its size: the
// figure (Shape code), its colours as 0x00BBGGRR, red in the low byte, and
// the captions. A GShape's six display properties, as a value that can be
// painted without a control.
struct FORMLET_EXPORT BlockLook {
    qint16 shape = 0;
    qint32 bgColor = 0;
    qint32 borderColor = 0;
    qint32 textColor = 0;
    QString caption;
    QString captionUp;
};
