/*
 * Ties the stored interval, the autosave and the recovery dialog to one editor window. The
 * interval goes from the settings through storedSeconds, which limits it, into the autosave, both
 * at start and after the options dialog is accepted. The dialog offering crashed copies works on
 * the store and autosave owned here, so it must go before they do. Two environment variables can
 * replace the interval and queue one edit for tests.
 */
#include "RecoverySession.h"

#include "DocumentRecoveryDialog.h"
#include "MainWindow.h"
#include "MoveBlocksCommand.h"
#include "OptionsDialog.h"
#include "ProgramSettings.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// Holds whole seconds; a missing key reads as the default of 30, not as off.
const QString kIntervalKey = QStringLiteral("recovery/autosaveSeconds");

} // namespace

RecoverySession::RecoverySession(MainWindow& window, const QString& folder)
    : m_window(window), m_store(folder), m_autosave(window, m_store)
{
    m_autosave.setInterval(std::chrono::seconds(storedSeconds()));
    m_window.mnuEdit->addSeparator();
    mnuOptions = m_window.mnuEdit->addAction(tr("Options..."));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    connect(mnuOptions, &QAction::triggered, this, &RecoverySession::showOptions);
    applyTestHooks();
}

// The dialog was handed the store and the autosave, so it goes first; if it has closed and deleted
// itself, the QPointer is null and the delete does nothing. The worker is waited for before the
// members it may use are destroyed.
RecoverySession::~RecoverySession()
{
    delete m_dialog;
    m_autosave.removeCopy();
    m_autosave.waitForWorker();
}

int RecoverySession::storedSeconds()
{
    // Text that is not a number converts to 0 and so means off. Otherwise 5 becomes 10, 1000
    // becomes 600 and -3 becomes 0.
    const int seconds = ProgramSettings::open()->value(kIntervalKey, kDefaultSeconds).toInt();
    return seconds <= 0 ? 0 : std::clamp(seconds, kMinimumSeconds, kMaximumSeconds);
}

void RecoverySession::storeSeconds(int seconds)
{
    ProgramSettings::open()->setValue(kIntervalKey, seconds);
}

void RecoverySession::showOptions()
{
    OptionsDialog dialog(&m_window);
    dialog.setAutosaveSeconds(storedSeconds());
    if (dialog.exec() != QDialog::Accepted)
        return;
    storeSeconds(dialog.autosaveSeconds());
    // Read back rather than taken from the dialog, so the autosave gets the same limited value as
    // at the next start.
    m_autosave.setInterval(std::chrono::seconds(storedSeconds()));
}

DocumentRecoveryDialog* RecoverySession::offerCrashedCopies()
{
    const QList<RecoveryCopy> copies = m_store.crashedCopies();
    if (copies.isEmpty())
        return nullptr;
    m_dialog = new DocumentRecoveryDialog(copies, m_store, m_window, m_autosave);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->show();
    return m_dialog;
}

void RecoverySession::applyTestHooks()
{
    // For the tests that kill a real editor: a short interval, and one edit
    // made as the editor starts ("TAG LEFT TOP" moves block TAG).
    const int testInterval = qEnvironmentVariableIntValue("ZENTREL_TEST_AUTOSAVE_MS");
    // Runs after the constructor has set the stored interval, so this one wins; an unset or
    // non-numeric variable gives 0 and changes nothing.
    if (testInterval > 0)
        m_autosave.setInterval(std::chrono::milliseconds(testInterval));
    const QStringList edit =
        qEnvironmentVariable("ZENTREL_TEST_EDIT").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (edit.size() != 3)
        return;
    // Queued, so the edit runs from the event loop after construction has finished, and is dropped
    // if the session is destroyed first. "A 10 20" moves block A from its present corner to (10,
    // 20); an unknown tag does nothing.
    QMetaObject::invokeMethod(
        this,
        [this, edit] {
            DocumentContext& doc = m_window.context().doc;
            if (const auto block = doc.theBlockCollection.findByTag(edit.at(0)))
                m_window.history()->push(
                    new MoveBlocksCommand(doc,
                                          {{edit.at(0), QPointF(block->shapeLeft(), block->shapeTop()),
                                            QPointF(edit.at(1).toDouble(), edit.at(2).toDouble())}},
                                          0));
        },
        Qt::QueuedConnection);
}
