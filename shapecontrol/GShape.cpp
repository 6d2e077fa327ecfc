#include "GShape.h"

#include "BgrColor.h"
#include "CaptionLayout.h"
#include "ShapeGeometry.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QTimer>
#include <limits>

namespace {

const QString kSCaption = QStringLiteral("sCaption");
const QString kBorderColor = QStringLiteral("BorderColor");
const QString kShape = QStringLiteral("Shape");
const QString kSCaptionUp = QStringLiteral("sCaptionUp");
const QString kBGColor = QStringLiteral("BGColor");
const QString kTextColor = QStringLiteral("TextColor");

short buttonBits(Qt::MouseButtons buttons) {
    // Qt's low button bits already are 1 left, 2 right, 4 middle.
    return static_cast<short>(buttons.toInt() & 0x7FFF);
}

short shiftBits(Qt::KeyboardModifiers modifiers) {
    short bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

template <typename T> T numberOrDefault(const QVariantMap& bag, const QString& name) {
    const QVariant stored = bag.value(name);
    bool ok = false;
    const qlonglong value = stored.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return T(0);
    return static_cast<T>(value);
}

void putOrRemove(QVariantMap& bag, const QString& name, const QVariant& value, bool isDefault) {
    if (isDefault)
        bag.remove(name);
    else
        bag.insert(name, value);
}

} // namespace

GShape::GShape(QWidget* parent) : QWidget(parent) {
    // Every paint covers the whole control, and the host follows the pointer
    // over a block, not only while a button is held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void GShape::setSCaption(const QString& New_sCaption) {
    m_sCaption = New_sCaption;
    emit propertyChanged(kSCaption);
}

void GShape::setBorderColor(qint32 New_BorderColor) {
    m_BorderColor = New_BorderColor;
    emit propertyChanged(kBorderColor);
}

void GShape::setShape(qint16 New_Shape) {
    m_Shape = New_Shape;
    emit propertyChanged(kShape);
}

void GShape::setSCaptionUp(const QString& New_sCaptionUp) {
    m_sCaptionUp = New_sCaptionUp;
    emit propertyChanged(kSCaptionUp);
}

void GShape::RepaintBlock() {
    repaint();
}

void GShape::setBGColor(qint32 New_BGColor) {
    m_BGColor = New_BGColor;
    emit propertyChanged(kBGColor);
}

void GShape::setTextColor(qint32 New_TextColor) {
    m_TextColor = New_TextColor;
    emit propertyChanged(kTextColor);
}

void GShape::writeProperties(QVariantMap& bag) const {
    putOrRemove(bag, kSCaption, m_sCaption, m_sCaption.isEmpty());
    putOrRemove(bag, kBorderColor, m_BorderColor, m_BorderColor == 0);
    putOrRemove(bag, kShape, int(m_Shape), m_Shape == 0);
    putOrRemove(bag, kSCaptionUp, m_sCaptionUp, m_sCaptionUp.isEmpty());
    putOrRemove(bag, kBGColor, m_BGColor, m_BGColor == 0);
    putOrRemove(bag, kTextColor, m_TextColor, m_TextColor == 0);
}

void GShape::readProperties(const QVariantMap& bag) {
    m_sCaption = bag.value(kSCaption).toString();
    m_BorderColor = numberOrDefault<qint32>(bag, kBorderColor);
    m_Shape = numberOrDefault<qint16>(bag, kShape);
    m_sCaptionUp = bag.value(kSCaptionUp).toString();
    m_BGColor = numberOrDefault<qint32>(bag, kBGColor);
    m_TextColor = numberOrDefault<qint32>(bag, kTextColor);
}

QFont GShape::captionFont() {
    const QString fixedsys = QStringLiteral("Fixedsys");
    const QString family = QFontDatabase::families().contains(fixedsys, Qt::CaseSensitive)
                               ? fixedsys
                               : QStringLiteral("DejaVu Sans Mono");
    QFont font(family, 9, QFont::Normal);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Full hinting snaps the advance to whole pixels, so every character
    // cell has the same integral width, as in a bitmap font: captions
    // measure as characters times cell width and the console keeps a grid.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void GShape::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    QPainter painter(this);
    try {
        paintBlock(painter);
    } catch (...) {
        // A failed paint ends quietly with what was drawn so far; drawing
        // errors are never the host's concern.
    }
}

void GShape::paintBlock(QPainter& painter) {
    // The outside of the figure shows the host's background, read afresh at
    // every paint so that it follows the canvas.
    const QWidget* host = parentWidget();
    painter.fillRect(rect(), (host ? host->palette() : palette()).color(QPalette::Window));

    const QColor outline = BgrColor::toColor(m_BorderColor);
    const QColor fill = BgrColor::toColor(m_BGColor);
    const ShapeGeometry figure = ShapeGeometry::compute(m_Shape, size());

    QPen pen(outline);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(fill);
    switch (figure.kind()) {
    case ShapeGeometry::Kind::Box:
        painter.fillRect(figure.outlineBox(), outline);
        if (!figure.fillBox().isEmpty())
            painter.fillRect(figure.fillBox(), fill);
        break;
    case ShapeGeometry::Kind::Ellipse:
        painter.drawEllipse(figure.ellipseRect());
        break;
    case ShapeGeometry::Kind::Polygon:
        // The aliased outline can leave out the pixel where a segment ends,
        // so every vertex pixel is set explicitly.
        painter.drawPolygon(figure.polygon());
        painter.drawPoints(figure.polygon());
        break;
    case ShapeGeometry::Kind::None:
        noteUnknownShape(m_Shape);
        break;
    }

    drawCaptions(painter);
}

void GShape::drawCaptions(QPainter& painter) const {
    const QFont font = captionFont();
    const QFontMetrics metrics(font, this);
    const auto textSize = [&metrics](const QString& text) {
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    };
    const auto drawAt = [&painter, &metrics](QPoint topLeft, const QString& text) {
        painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    };

    painter.setFont(font);
    painter.setPen(BgrColor::toColor(m_TextColor));
    painter.setBrush(Qt::NoBrush);
    if (m_sCaptionUp.isEmpty()) {
        drawAt(CaptionLayout::centred(size(), textSize(m_sCaption)), m_sCaption);
    } else {
        drawAt(CaptionLayout::aboveMiddle(size(), textSize(m_sCaptionUp)), m_sCaptionUp);
        drawAt(CaptionLayout::belowMiddle(size(), textSize(m_sCaption)), m_sCaption);
    }
}

void GShape::noteUnknownShape(qint16 value) {
    // Reporting from inside a paint would re-enter the event loop (a modal
    // box would even stack one box per repaint), so the report is posted to
    // run after the paint, once per value.
    if (m_reportedShapes.contains(value))
        return;
    m_reportedShapes.insert(value);
    QTimer::singleShot(0, this, [this, value] { reportUnknownShape(value); });
}

void GShape::reportUnknownShape(qint16 value) {
    const QString message = QStringLiteral("wrong setting to Shape property: ") + QString::number(value);
    if (isSignalConnected(QMetaMethod::fromSignal(&GShape::shapeError))) {
        emit shapeError(message);
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("GShape"), message, QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void GShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    emit MouseDown(buttonBits(event->button()), shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void GShape::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    emit MouseMove(buttonBits(event->buttons()), shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void GShape::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    emit MouseUp(buttonBits(event->button()), shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void GShape::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is the double-click itself, not
    // another MouseDown.
    event->accept();
    emit DblClick();
}
