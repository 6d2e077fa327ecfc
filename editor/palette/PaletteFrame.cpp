/*
 * Accepts a press of any mouse button, so it goes no further up, and announces it.
 */
#include "PaletteFrame.h"

#include <QMouseEvent>

PaletteFrame::PaletteFrame(QWidget* parent) : QFrame(parent) {}

void PaletteFrame::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit backgroundPressed();
}
