// The window editor's objects: adding and deleting them, the properties and
// events boxes, the handles, and the mouse on objects and handles.
#include "WindowEditor.h"

#include "GuiWidgetList.h"
#include "NumberText.h"
#include "SelectionHandle.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

const QString kEol = QStringLiteral("\r\n");

// Rounds first and then clamps to the qint16 range, so 40000 becomes 32767 and a drag far off the
// canvas stops at the limit instead of wrapping round. NaN needs its own test: it fails both range
// comparisons and would reach the cast, where the result is undefined.
qint16 toInt16(double value)
{
    value = NumberText::roundHalfEven(value);
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<qint16>::min();
    constexpr double high = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(value < low ? low : value > high ? high : value);
}

// A definition keeps a line break as CR LF; the Caption box shows and takes
// it as the two characters \n.
QString captionShown(QString text)
{
    // The CR LF pair has to go first. Replacing the single characters before it would turn one
    // line break into two \n marks.
    text.replace(kEol, QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return text;
}

// The way back from captionShown. Case is ignored, so \N is taken as a line break too.
QString captionTyped(QString text)
{
    return text.replace(QLatin1String("\\n"), kEol, Qt::CaseInsensitive);
}

} // namespace

cGUI_obj* WindowEditor::cmdAdd_Click(int index)
{
    // The index is a position in GuiKinds::kAll; one outside it adds nothing.
    if (index < 0 || index >= static_cast<int>(std::size(GuiKinds::kAll)))
        return nullptr;
    const GuiKind kind = GuiKinds::kAll[index];
    // Deleted objects and the template count too, so a name once given is
    // not given again.
    const QString name = GuiKinds::namePrefix(kind) + QString::number(widgetList(kind).count());
    cGUI_obj* added = theGUI.Add(name, GuiKinds::code(kind));
    if (!added)
        return nullptr;
    // The selection is set before the two calls below because both work on selectedGUI.
    selectedGUI = added;
    showObjectProperties();
    placeSelector();
    return added;
}

// The object stays in theGUI under the deleted name and only its widget is hidden, so loops over
// the collection have to test isDeleted().
void WindowEditor::cmdDelete_Click()
{
    if (!selectedGUI)
        return;
    selectedGUI->setSID(cGUI_obj::kDeleted);
    if (selectedGUI->objGUI)
        selectedGUI->objGUI->hide();
    showSelector(false);
    // With nothing selected, no edit in the boxes can reach the deleted
    // object and give it a name again.
    selectedGUI = nullptr;
    bDragObject = false;
    bDragHandle = false;
    clearProperties();
}

void WindowEditor::showObjectProperties()
{
    if (!selectedGUI)
        return;
    // While this flag is false the four Edited handlers ignore what arrives, so filling the boxes
    // is not taken for typing. Otherwise a caption with a lone LF could be written back as CR LF
    // merely by selecting its object.
    bEditEnabled = false;
    txtName->setText(selectedGUI->sID());
    txtCaption->setText(captionShown(selectedGUI->sText()));
    cmbFunction1->setEditText(selectedGUI->sFunction1());
    cmbFunction2->setEditText(selectedGUI->sFunction2());
    bEditEnabled = true;
}

void WindowEditor::clearProperties()
{
    // The same guard as in showObjectProperties: emptying the boxes must not empty the name, text
    // and functions of an object that is still selected.
    bEditEnabled = false;
    txtName->clear();
    txtCaption->clear();
    cmbFunction1->setEditText(QString());
    cmbFunction2->setEditText(QString());
    bEditEnabled = true;
}

// The name is taken as typed, with each change. Duplicates are allowed while editing and are
// looked for by checkUniqueNames at the OK.
void WindowEditor::nameEdited(const QString& text)
{
    if (selectedGUI && bEditEnabled)
        selectedGUI->setSID(text);
}

void WindowEditor::captionEdited(const QString& text)
{
    if (selectedGUI && bEditEnabled)
        selectedGUI->setSText(captionTyped(text));
}

void WindowEditor::function1Edited(const QString& text)
{
    if (selectedGUI && bEditEnabled)
        selectedGUI->setSFunction1(text);
}

void WindowEditor::function2Edited(const QString& text)
{
    if (selectedGUI && bEditEnabled)
        selectedGUI->setSFunction2(text);
}

// Sets the handles just outside the object, clockwise from the top left corner. With x = 300, w =
// 1200 and a handle size of 90, the left ones stand at 210, the middle ones at 300 + 600 - 45 =
// 855 and the right ones at 1500. handleMoved computes sizes back from these places, so the two
// have to agree.
void WindowEditor::placeSelector()
{
    if (!selectedGUI)
        return;
    const double a = pSel[0]->sizeTwips();
    const double x = selectedGUI->X();
    const double y = selectedGUI->Y();
    const double w = selectedGUI->w();
    const double h = selectedGUI->h();
    const QPointF places[SelectionHandle::kCount] = {
        {x - a, y - a}, {x + w / 2 - a / 2, y - a}, {x + w, y - a}, {x + w, y + h / 2 - a / 2},
        {x + w, y + h}, {x + w / 2 - a / 2, y + h}, {x - a, y + h}, {x - a, y + h / 2 - a / 2},
    };
    for (int i = 0; i < SelectionHandle::kCount; ++i) {
        SelectionHandle* handle = pSel[static_cast<std::size_t>(i)];
        handle->moveTwips(static_cast<int>(NumberText::roundHalfEven(places[i].x())),
                          static_cast<int>(NumberText::roundHalfEven(places[i].y())));
        handle->raise();
    }
    showSelector(true);
}

void WindowEditor::showSelector(bool shown)
{
    for (SelectionHandle* handle : pSel)
        handle->setVisible(shown);
}

// --- the mouse on objects ---------------------------------------------------

cGUI_obj* WindowEditor::objectOf(QWidget* widget, QWidget** objectWidget) const
{
    // A text area's viewport reports for the text area.
    while (widget && widget->parentWidget() != picWin)
        widget = widget->parentWidget();
    // The climb ended without meeting a direct child of picWin, so the widget is not on the
    // canvas.
    if (!widget)
        return nullptr;
    for (const GuiKind kind : GuiKinds::kAll) {
        const int index = m_lists[static_cast<std::size_t>(kind)]->indexOf(widget);
        // A position of 0 or below is not an object's, and the search goes on with the next kind.
        if (index > 0) {
            *objectWidget = widget;
            return theGUI.getObjectFromIndex(index, GuiKinds::code(kind));
        }
    }
    return nullptr;
}

// QDialog closes on Escape by default. The key is swallowed here so that a stray press does not
// discard the edits.
void WindowEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool WindowEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* objectWidget = nullptr;
    cGUI_obj* object = widget ? objectOf(widget, &objectWidget) : nullptr;
    if (!object)
        return QDialog::eventFilter(watched, event);

    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The grab point is measured from the object's own corner, so a position reported by an inner
    // widget such as a viewport is mapped to the object first.
    const QPointF at =
        widget == objectWidget ? mouse->position() : widget->mapTo(objectWidget, mouse->position());
    // Text areas and text boxes also take the press themselves, for the
    // focus and the caret: typing into them on the canvas is typing their
    // text. Only their drag is the editor's.
    const bool typedInto = object->kind() == GuiKind::TextArea || object->kind() == GuiKind::TextBox;
    switch (type) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this event alone, so it has to start a drag
    // like a plain press.
    case QEvent::MouseButtonDblClick:
        objectPressed(*object, at);
        return !typedInto;
    case QEvent::MouseMove:
        if (!bDragObject)
            return false;
        objectMoved(*object, at);
        return true;
    // The filter at the top let four types through, so only the release is left here.
    default:
        objectReleased();
        return !typedInto;
    }
}

void WindowEditor::objectPressed(cGUI_obj& object, QPointF at)
{
    objGrabX = at.x() * m_twipsPerPixelX;
    objGrabY = at.y() * m_twipsPerPixelY;
    bDragObject = true;
    selectedGUI = &object;
    showObjectProperties();
    placeSelector();
}

// The position is relative to the widget, which itself moves with the drag, so each step adds only
// the distance from the grab point. Grabbed at 10 pixels with 15 twips each, objGrabX is 150; a
// pointer at 14 pixels gives 210, and X grows by 60. The handles stay hidden until objectReleased
// places them again.
void WindowEditor::objectMoved(cGUI_obj& object, QPointF at)
{
    object.setX(toInt16(object.X() + at.x() * m_twipsPerPixelX - objGrabX));
    object.setY(toInt16(object.Y() + at.y() * m_twipsPerPixelY - objGrabY));
    showSelector(false);
}

void WindowEditor::objectReleased()
{
    bDragObject = false;
    placeSelector();
}

// --- the mouse on handles ---------------------------------------------------

void WindowEditor::handlePressed(int, QPointF at)
{
    // The grab point is kept relative to the handle, in twips, so the handle does not jump under
    // the pointer on the first move.
    handleGrabX = at.x() * m_twipsPerPixelX;
    handleGrabY = at.y() * m_twipsPerPixelY;
    bDragHandle = true;
}

void WindowEditor::handleMoved(int index, QPointF at)
{
    if (!bDragHandle || !selectedGUI)
        return;
    cGUI_obj& object = *selectedGUI;
    SelectionHandle& handle = *pSel[static_cast<std::size_t>(index)];
    // Taken before any setter runs, because the fixed right and bottom edges are computed from the
    // old values after X and Y have changed.
    const int oldX = object.X();
    const int oldY = object.Y();
    const int oldW = object.w();
    const int oldH = object.h();
    const int a = pSel[0]->sizeTwips();

    double left = handle.leftTwips();
    double top = handle.topTwips();
    // A handle that follows in one direction only keeps its other coordinate.
    if (handle.followsHorizontally())
        left += at.x() * m_twipsPerPixelX - handleGrabX;
    if (handle.followsVertically())
        top += at.y() * m_twipsPerPixelY - handleGrabY;
    handle.moveTwips(static_cast<int>(NumberText::roundHalfEven(left)),
                     static_cast<int>(NumberText::roundHalfEven(top)));

    // The opposite edge stays where it was; a size that would not be
    // positive is not taken, while the position always is.
    if (handle.movesLeft()) {
        // The object's edge lies one handle size inside the handle. With x = 300, w = 1200 and a =
        // 90, a handle dragged from 210 to 360 gives x = 450 and w = 1500 - 450 = 1050, so the
        // right edge stays at 1500.
        const qint16 x = toInt16(a + handle.leftTwips());
        object.setX(x);
        object.setW(toInt16(oldX + oldW - x));
    }
    if (handle.movesTop()) {
        const qint16 y = toInt16(a + handle.topTwips());
        object.setY(y);
        object.setH(toInt16(oldY + oldH - y));
    }
    // A right handle begins exactly at the object's right edge, so its left side minus X is the
    // new width.
    if (handle.movesRight())
        object.setW(toInt16(handle.leftTwips() - object.X()));
    if (handle.movesBottom())
        object.setH(toInt16(handle.topTwips() - object.Y()));
    // Puts the handles where the object really ended up. If a size was not taken, this brings the
    // dragged handle back to the edge.
    placeSelector();
    picWin->update();
}

void WindowEditor::handleReleased()
{
    bDragHandle = false;
    placeSelector();
}
