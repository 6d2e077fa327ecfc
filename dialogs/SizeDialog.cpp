/*
 * Edits the size of the context's current block through two spin boxes. takeBlockSize() copies the
 * block's size into the spins, while a change in a spin runs applyWidth() or applyHeight(), which
 * go through resizeBlock() to the document's edits, the widget and the blockResized signal. The
 * current block is looked up anew each time, and without one nothing happens. Code that sets a
 * spin blocks its signals first, so that the value is not applied as if the user had entered it.
 */
#include "SizeDialog.h"

#include "DocumentContext.h"
#include "IShapeWidget.h"
#include "ShapeCode.h"
#include "cBlock.h"

#include <QEvent>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int kMinimumSize = 10;
constexpr int kMaximumSize = 1000;

QSpinBox* createSizeSpin(QWidget* parent, const QString& name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(kMinimumSize, kMaximumSize);
    spin->setSingleStep(1);
    // A typed number applies when it is complete, not digit by digit.
    spin->setKeyboardTracking(false);
    return spin;
}

// Circles (and the square figure) keep their width and height equal.
bool keepsSquare(const cBlock& block)
{
    return block.Shape() == ShapeCode::Circle || block.Shape() == ShapeCode::Square;
}

} // namespace

SizeDialog::SizeDialog(DocumentContext& context, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmSize"));
    setWindowTitle(tr("Size"));
    setModal(false);

    UpDownWidth = createSizeSpin(this, QStringLiteral("UpDownWidth"));
    UpDownHeight = createSizeSpin(this, QStringLiteral("UpDownHeight"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("width:"), UpDownWidth);
    form->addRow(tr("height:"), UpDownHeight);
    form->setSizeConstraint(QLayout::SetFixedSize);

    connect(UpDownWidth, &QSpinBox::valueChanged, this, &SizeDialog::applyWidth);
    connect(UpDownHeight, &QSpinBox::valueChanged, this, &SizeDialog::applyHeight);
}

bool SizeDialog::event(QEvent* event)
{
    // The window is not modal, so another block may have become current while it was inactive.
    if (event->type() == QEvent::WindowActivate)
        takeBlockSize();
    return QDialog::event(event);
}

void SizeDialog::showEvent(QShowEvent* event)
{
    takeBlockSize();
    QDialog::showEvent(event);
}

void SizeDialog::takeBlockSize()
{
    const auto block = m_context.currentBlock();
    if (!block)
        return;
    // Both blockers last to the end of the method; without them setValue() would run applyWidth()
    // or applyHeight() and resize the block just read.
    const QSignalBlocker blockWidth(UpDownWidth);
    const QSignalBlocker blockHeight(UpDownHeight);
    UpDownWidth->setValue(block->shapeWidth());
    UpDownHeight->setValue(block->shapeHeight());
}

void SizeDialog::applyWidth(int width)
{
    const auto block = m_context.currentBlock();
    if (!block)
        return;
    if (keepsSquare(*block)) {
        {
            // For a circle, a typed width of 80 also sets the height spin to 80, silently, so that
            // one resize to 80 x 80 follows instead of two.
            const QSignalBlocker blocker(UpDownHeight);
            UpDownHeight->setValue(width);
        }
        resizeBlock(*block, width, width);
    } else {
        // The height is taken from the block, not from its spin, which may show an older value or
        // one clamped to 10 to 1000.
        resizeBlock(*block, width, block->shapeHeight());
    }
}

void SizeDialog::applyHeight(int height)
{
    const auto block = m_context.currentBlock();
    if (!block)
        return;
    if (keepsSquare(*block)) {
        {
            const QSignalBlocker blocker(UpDownWidth);
            UpDownWidth->setValue(height);
        }
        resizeBlock(*block, height, height);
    } else {
        resizeBlock(*block, block->shapeWidth(), height);
    }
}

void SizeDialog::resizeBlock(cBlock& block, int width, int height)
{
    m_context.edits.setBlockSize(block, qint16(width), qint16(height));
    // A block without a widget is neither repainted nor reported, as the signal carries the
    // widget's index.
    IShapeWidget* widget = block.theObjectShape;
    if (!widget)
        return;
    widget->repaintBlock();
    emit blockResized(widget->index());
}
