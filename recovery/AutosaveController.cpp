#include "AutosaveController.h"

#include "FlowFileWriter.h"
#include "MainWindow.h"
#include "RecoveryStore.h"
#include "WindowEditor.h"
#include "ZentrelContext.h"

#include <QApplication>
#include <QStatusBar>

namespace {

// The definition in an open Window Editor when it differs from its block's.
QStringList unsavedWindowDefinition()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* editor = qobject_cast<const WindowEditor*>(top);
        const cBlock* block = editor && editor->isVisible() ? editor->definitionBlock() : nullptr;
        if (!block)
            continue;
        const BlockAction definition = editor->definition();
        if (definition.zParam1 != block->zParam1 || definition.zParam2 != block->zParam2 ||
            definition.zParam3 != block->zParam3)
            return {block->TagID(), definition.zParam1, definition.zParam2, definition.zParam3};
    }
    return {};
}

} // namespace

AutosaveController::AutosaveController(MainWindow& window, RecoveryStore& store, QObject* parent)
    : QObject(parent), m_window(window), m_store(store)
{
    m_worker.setMaxThreadCount(1);
    connect(&m_timer, &QTimer::timeout, this, &AutosaveController::tick);
    connect(&window, &MainWindow::editingEnabled, this, &AutosaveController::editingEnabled);
    connect(&window, &MainWindow::changesSettled, this, &AutosaveController::removeCopy);
}

AutosaveController::~AutosaveController()
{
    m_worker.waitForDone();
}

void AutosaveController::setInterval(std::chrono::milliseconds interval)
{
    m_interval = interval;
    if (interval.count() > 0) {
        m_timer.start(interval);
    } else {
        m_timer.stop();
    }
}

void AutosaveController::tick()
{
    // During a run the open flow may be a called one; the user's flow had its
    // copy written as the run began.
    if (!m_editing)
        return;
    if (m_window.context().doc.bModified)
        writeNow();
    else if (!m_copied.isEmpty())
        // Undone back to what the file holds.
        removeCopy();
}

void AutosaveController::writeNow()
{
    const DocumentContext& doc = m_window.context().doc;
    if (!doc.bModified)
        return;
    const QStringList window = unsavedWindowDefinition();
    QByteArray text = FlowFileWriter::serialize(doc);
    if (text == m_copied && doc.currentFile == m_copiedPath && window == m_copiedWindow)
        return;
    m_copied = text;
    m_copiedPath = doc.currentFile;
    m_copiedWindow = window;
    const QString original = doc.currentFile;
    m_worker.start([this, text = std::move(text), original, window] {
        QString error;
        if (m_store.write(text, original, &error, window))
            error.clear();
        else if (error.isEmpty())
            error = tr("unknown error");
        QMetaObject::invokeMethod(
            this, [this, error] { written(error); }, Qt::QueuedConnection);
    });
}

void AutosaveController::removeCopy()
{
    m_copied.clear();
    m_copiedWindow.clear();
    m_copiedPath.clear();
    m_worker.start([this] { m_store.removeOwn(); });
}

void AutosaveController::waitForWorker()
{
    m_worker.waitForDone();
}

void AutosaveController::written(const QString& error)
{
    // One line while the trouble lasts; typing goes on undisturbed.
    if (!error.isEmpty() && error != m_lastError)
        m_window.statusBar()->showMessage(tr("The recovery copy could not be written: %1").arg(error));
    // Tried again at the next tick.
    if (!error.isEmpty())
        m_copied.clear();
    m_lastError = error;
    emit copyWritten(error);
}

void AutosaveController::editingEnabled(bool enabled)
{
    // A run is the likeliest moment for a beginner's flow to bring the
    // program down (a database, an endless loop the user kills).
    if (!enabled && m_editing)
        writeNow();
    m_editing = enabled;
}
