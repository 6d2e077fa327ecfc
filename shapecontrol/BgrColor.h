#pragma once

#include "formlet_export.h"

#include <QColor>
#include <QtGlobal>

// Colours travel through the control and the flow file as 32-bit integers
// 0x00BBGGRR, red in the low byte. The high byte carries no meaning and is
// ignored.
class FORMLET_EXPORT BgrColor {
public:
    static QColor toColor(qint32 bgr);
    static qint32 fromColor(const QColor& color);
};
