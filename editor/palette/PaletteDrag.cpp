/*
 * Turns a left press followed by a long enough move on a watched button into a drag. One filter
 * serves every watched button and remembers only the one pressed and where. Presses and releases
 * pass through, so the button can still click; only the move that ran a drag is swallowed. The
 * tool's name travels as UTF-8 under the private MIME type, written by mimeFor and read back by
 * toolOf.
 */
#include "PaletteDrag.h"

#include "BlockPictures.h"
#include "PaletteTool.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

void PaletteDrag::watch(QToolButton* button)
{
    button->installEventFilter(this);
}

QMimeData* PaletteDrag::mimeFor(const QString& tool)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(kMimeType), tool.toUtf8());
    return data;
}

QString PaletteDrag::toolOf(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(kMimeType)))
        return QString();
    return QString::fromUtf8(data->data(QLatin1String(kMimeType)));
}

bool PaletteDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = button;
            m_pressAt = mouse->position().toPoint();
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_pressed = nullptr;
        return false;
    case QEvent::MouseMove: {
        if (m_pressed != button || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Horizontal and vertical distance are added: 6 right and 5 down count as 11, enough for a
        // start distance of 10.
        if ((mouse->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Forgotten before exec, which handles events until the drop, so that further moves cannot
        // start a second drag.
        m_pressed = nullptr;
        const QString tool = button->property("tool").toString();
        const PaletteTool* found = PaletteTool::find(tool);
        if (!found)
            return false;
        // The button must not read the drag's end as a click.
        button->setDown(false);
        // Qt deletes the drag object once it is over, and the drag owns its MIME data; neither is
        // deleted here.
        auto* drag = new QDrag(button);
        drag->setMimeData(mimeFor(tool));
        drag->setPixmap(BlockPictures::draw(found->picture, QSize(32, 32)));
        drag->exec(Qt::CopyAction);
        return true;
    }
    default:
        return false;
    }
}
