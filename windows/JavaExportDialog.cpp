/*
 * Turns the two parameters of the selected block into Java source and saves it as a file in the
 * program folder. The Make button leads to cmdMake_Click(), which checks in turn that a block is
 * selected, that the source could be made and that the file was written. The first failure is
 * reported and leaves the dialog open for another try. Close merely hides the dialog, so the same
 * object can be shown again.
 */
#include "JavaExportDialog.h"

#include "DocumentContext.h"
#include "JavaExport.h"
#include "TextHelpers.h"
#include "cBlock.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("GuiTest.java");
const QString kEol = QStringLiteral("\r\n");

} // namespace

JavaExportDialog::JavaExportDialog(DocumentContext& document, const QString& programFolder,
                                   double twipsPerPixelX, double twipsPerPixelY, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_programFolder(AddBackslash(programFolder))
    , m_twipsPerPixelX(twipsPerPixelX)
    , m_twipsPerPixelY(twipsPerPixelY)
{
    setObjectName(QStringLiteral("frmJavaTest"));
    setWindowTitle(QStringLiteral("frmJavaTest"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraNote"));
    lblNote =
        new QLabel(tr(" !!!!!!!          the file will be in the same folder         !!!!!!!!    "), frame);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(lblNote);

    cmdMake = new QPushButton(tr("Make GuiTest.java"), this);
    cmdMake->setObjectName(QStringLiteral("cmdMake"));
    cmdMake->setDefault(true);
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdMake);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // The lambda drops the bool result, which is there for direct callers; the user learns the
    // outcome from the message.
    connect(cmdMake, &QPushButton::clicked, this, [this] { cmdMake_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
}

QString JavaExportDialog::filePath() const
{
    // Plain joining works because the constructor has passed the folder through AddBackslash().
    return m_programFolder + kFileName;
}

void JavaExportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on its owner; Qt places a dialog so only once it has a size.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        move(owner->frameGeometry().center() -
             QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

double JavaExportDialog::frameHeightPixels() const
{
    // Known only once the window system has framed the dialog; 0 before.
    return std::max(0, frameGeometry().height() - geometry().height());
}

bool JavaExportDialog::cmdMake_Click()
{
    const Block_Collection::BlockPtr block = m_document.currentBlock();
    if (!block) {
        m_document.ShowMessage(tr("Block not selected!"));
        return false;
    }

    JavaExport::Screen screen;
    screen.twipsPerPixelX = m_twipsPerPixelX;
    screen.twipsPerPixelY = m_twipsPerPixelY;
    // A dialog 330 pixels high with its frame and 300 without gives 30 here; one the window system
    // has not framed yet gives 0.
    screen.frameHeightPixels = frameHeightPixels();
    const JavaExport::Result made = JavaExport::makeSource(block->zParam1, block->zParam2, screen);
    if (!made.ok()) {
        m_document.ShowMessage(made.error);
        return false;
    }

    // Written aside and renamed over the old file, so a failed write leaves
    // an earlier GuiTest.java whole.
    QSaveFile file(filePath());
    // The chain stops at the first step that fails: nothing is written to a file that did not
    // open, and commit() runs only after a write that did not return -1. Until commit() succeeds,
    // the target file is not replaced.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(made.source.toLatin1()) >= 0 && file.commit();
    if (!written) {
        m_document.ShowMessage(tr("Cannot write ") + kFileName + tr(" in ") +
                               QDir::toNativeSeparators(m_programFolder) + kEol + file.errorString());
        return false;
    }
    m_document.ShowMessage(tr("File created:   GuiTest.java") + kEol + tr("Now do this: ") + kEol +
                           tr("   javac GuiTest.java") + kEol + tr("   java GuiTest"));
    hide();
    return true;
}
