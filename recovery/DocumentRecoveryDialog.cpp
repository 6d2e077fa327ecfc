/*
 * Shows the recovery copies as rows and carries out what the user chooses for one of them. Row n
 * of the tree stands for entry n of m_copies, so an action finds its copy by row number and the
 * tree is rebuilt whenever an entry goes. Each action checks its row, does its work, and drops the
 * row last; a failure or a cancelled save returns false earlier and leaves both the row and the
 * stored copy in place.
 */
#include "DocumentRecoveryDialog.h"

#include "AutosaveController.h"
#include "BlockAction.h"
#include "MainWindow.h"
#include "RecoveryStore.h"
#include "ZentrelContext.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

// The list is the dialog's own, but the store, window and autosave controller are held by
// reference and must outlive it.
DocumentRecoveryDialog::DocumentRecoveryDialog(const QList<RecoveryCopy>& copies, RecoveryStore& store,
                                               MainWindow& window, AutosaveController& autosave)
    : QDialog(&window), m_copies(copies), m_store(store), m_window(window), m_autosave(autosave)
{
    setObjectName(QStringLiteral("frmDocumentRecovery"));
    setWindowTitle(tr("Document Recovery"));
    m_askPath = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Save As"), suggested, tr("Flows (*.ztp)"));
    };

    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(tr("Zentrel ended without saving these flows. Recover a flow to go on with it, save it "
                      "elsewhere, or discard it. Flows you leave here are offered again at the next start."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("lstCopies"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Name"), tr("Original"), tr("Saved"), tr("Original changed since")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list, 1);

    auto* buttons = new QHBoxLayout;
    cmdRecover = new QPushButton(tr("Recover"), this);
    cmdSaveAs = new QPushButton(tr("Save As..."), this);
    cmdDiscard = new QPushButton(tr("Discard"), this);
    cmdClose = new QPushButton(tr("Close"), this);
    cmdRecover->setDefault(true);
    buttons->addWidget(cmdRecover);
    buttons->addWidget(cmdSaveAs);
    buttons->addWidget(cmdDiscard);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdRecover, &QPushButton::clicked, this, [this] { recover(currentRow()); });
    connect(cmdSaveAs, &QPushButton::clicked, this, [this] { saveAs(currentRow()); });
    connect(cmdDiscard, &QPushButton::clicked, this, [this] { discard(currentRow()); });
    // Close ends the dialog as rejected, whereas takeRow accepts it once no copy is left.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Must follow the creation of the tree and the buttons, since it fills the one and enables the
    // others.
    fill();
    resize(720, 320);
}

void DocumentRecoveryDialog::fill()
{
    list->clear();
    for (const RecoveryCopy& copy : std::as_const(m_copies)) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, copy.name().isEmpty() ? tr("Untitled") : copy.name());
        item->setText(1, QDir::toNativeSeparators(copy.originalPath));
        item->setText(2, QLocale().toString(copy.savedAt.toLocalTime(), QLocale::ShortFormat));
        // Blank without an original path, as there is no file that could have changed.
        item->setText(3, copy.originalPath.isEmpty() ? QString()
                         : copy.originalChanged      ? tr("Yes")
                                                     : tr("No"));
    }
    if (!m_copies.isEmpty())
        list->setCurrentItem(list->topLevelItem(0));
    for (QPushButton* button : {cmdRecover, cmdSaveAs, cmdDiscard})
        button->setEnabled(!m_copies.isEmpty());
}

int DocumentRecoveryDialog::currentRow() const
{
    // With no current item this gives -1, which the actions' range checks turn into false.
    return list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
}

void DocumentRecoveryDialog::takeRow(int row)
{
    // Later rows move up: with three copies, taking row 1 makes the former row 2 the new row 1, so
    // a row number kept from before is stale.
    m_copies.removeAt(row);
    fill();
    if (m_copies.isEmpty())
        accept();
}

bool DocumentRecoveryDialog::recover(int row)
{
    if (row < 0 || row >= m_copies.size())
        return false;
    const RecoveryCopy copy = m_copies.at(row);
    if (!m_window.openRecovered(copy.flowFile, copy.originalPath))
        return false;
    // The program window that was being edited gets what it had then.
    DocumentContext& doc = m_window.context().doc;
    // Four entries are the block's tag and its three parameters, in the order AutosaveController
    // gathers them; with any other count nothing is applied. This has to precede writeNow, so that
    // the new copy's text includes the definition.
    if (copy.unsavedWindow.size() == 4) {
        if (const auto block = doc.theBlockCollection.findByTag(copy.unsavedWindow.at(0))) {
            // Starting from the block's present action keeps everything but the three parameters.
            BlockAction definition = BlockAction::of(*block);
            definition.zParam1 = copy.unsavedWindow.at(1);
            definition.zParam2 = copy.unsavedWindow.at(2);
            definition.zParam3 = copy.unsavedWindow.at(3);
            doc.edits.setBlockAction(*block, definition);
        }
    }
    // The flow now has this editor's copy; the old one goes once that is on
    // disk, so that a crash in between loses nothing.
    m_autosave.writeNow();
    // The write runs on the worker thread; without this wait, hasOwn could be asked before the new
    // copy exists.
    m_autosave.waitForWorker();
    if (m_store.hasOwn())
        m_store.discard(copy);
    takeRow(row);
    return true;
}

bool DocumentRecoveryDialog::saveAs(int row)
{
    if (row < 0 || row >= m_copies.size())
        return false;
    const RecoveryCopy copy = m_copies.at(row);
    const QString path = m_askPath(this, copy.originalPath);
    if (path.isEmpty())
        return false;
    QByteArray text;
    QSaveFile file(path);
    // The order matters: an unreadable copy never opens the target, and a short write is never
    // committed, so a file already at that path keeps its contents until commit replaces it.
    const bool saved = RecoveryStore::readText(copy, &text) && file.open(QIODevice::WriteOnly) &&
                       file.write(text) == text.size() && file.commit();
    if (!saved) {
        m_window.statusBar()->showMessage(tr("The recovered flow could not be saved as %1: %2")
                                              .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Reached only after a successful commit, so the flow is in its new file before the copy goes.
    m_store.discard(copy);
    takeRow(row);
    return true;
}

bool DocumentRecoveryDialog::discard(int row)
{
    if (row < 0 || row >= m_copies.size())
        return false;
    m_store.discard(m_copies.at(row));
    takeRow(row);
    return true;
}
