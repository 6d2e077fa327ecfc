/*
 * Asks for a flow and a target path, has ExecutableMaker write the program and reports the
 * outcome. The questions to the user go through m_prompts, a set of functions that the constructor
 * fills with real dialogs and setPrompts() can replace. An empty string from a file prompt means
 * the user cancelled, and the handler then stops without a message. The maker's result reads the
 * other way round: empty text means success. The dialog hides itself when done, so the flow path
 * stays in its box for as long as the object lives.
 */
#include "MakeExecutableDialog.h"

#include "ExecutableMaker.h"
#include "IMessageSink.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace {

// Runs one modal file dialog for both purposes; `mode` selects the object name, the filters and
// the file mode, and `preset` is used only for saving. Returns the first selected path, or an
// empty string when the user cancels.
QString runFileDialog(QWidget* owner, const QString& folder, QFileDialog::AcceptMode mode,
                      const QString& preset)
{
    QFileDialog dialog(owner);
    dialog.setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("dlgStartUpFlow")
                                                         : QStringLiteral("dlgExecutable"));
    // Keeps to Qt's own widget dialog, which carries the object name set above; a native one would
    // be drawn by the platform.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setDirectory(folder);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(
            {QCoreApplication::translate("MakeExecutableDialog", "Zentrel Projects (*.ztp)"),
             QCoreApplication::translate("MakeExecutableDialog", "All Files (*)")});
        // A name typed without a suffix gets this one: Main becomes Main.ztp.
        dialog.setDefaultSuffix(QStringLiteral("ztp"));
    } else {
        // Programs here carry no extension, so none is added; saving asks
        // before replacing an existing file (Qt's default for AcceptSave).
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({QCoreApplication::translate("MakeExecutableDialog", "All Files (*)")});
        // Comes after setDirectory(), so the bare name is placed in `folder`.
        dialog.selectFile(preset);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

MakeExecutableDialog::Prompts MakeExecutableDialog::defaultPrompts()
{
    Prompts prompts;
    prompts.openFlow = [](QWidget* owner, const QString& folder) {
        return runFileDialog(owner, folder, QFileDialog::AcceptOpen, QString());
    };
    prompts.saveTarget = [](QWidget* owner, const QString& folder, const QString& presetName) {
        return runFileDialog(owner, folder, QFileDialog::AcceptSave, presetName);
    };
    prompts.notice = NoticeBox::standard();
    // No is the default button, so pressing Enter at once keeps the existing file; only an answer
    // of Yes gives true.
    prompts.confirmReplace = [](QWidget* owner, const QString& path) {
        return QMessageBox::question(
                   owner, ProgramTitle(),
                   QStringLiteral("%1 is already there and differs from the file the program "
                                  "needs. Replace it?")
                       .arg(QDir::toNativeSeparators(path)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    return prompts;
}

MakeExecutableDialog::MakeExecutableDialog(IMessageSink* messages, QWidget* owner, const QString& programFile)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_messages(messages)
    , m_programFile(programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile)
    , m_prompts(defaultPrompts())
{
    setObjectName(QStringLiteral("frmMakeExecutable"));
    setWindowTitle(tr("Creation of an Executable File"));
    if (owner)
        setWindowIcon(owner->windowIcon());

    auto* label = new QLabel(tr("Select Start-up flow:"), this);
    label->setObjectName(QStringLiteral("lblStartUpFlow"));
    txtStartUpFlow = new QLineEdit(this);
    txtStartUpFlow->setObjectName(QStringLiteral("txtStartUpFlow"));
    txtStartUpFlow->setMinimumWidth(320);
    label->setBuddy(txtStartUpFlow);
    cmdGetStartFlow = new QPushButton(QStringLiteral("..."), this);
    cmdGetStartFlow->setObjectName(QStringLiteral("cmdGetStartFlow"));
    cmdGetStartFlow->setAutoDefault(false);
    cmdMake = new QPushButton(tr("Create"), this);
    cmdMake->setObjectName(QStringLiteral("cmdMake"));
    cmdMake->setDefault(true);
    cmdCancel = new QPushButton(tr("Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(txtStartUpFlow, 1, 0);
    grid->addWidget(cmdGetStartFlow, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdMake);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The window takes the size its layout asks for and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdGetStartFlow, &QPushButton::clicked, this, &MakeExecutableDialog::cmdGetStartFlow_Click);
    connect(cmdMake, &QPushButton::clicked, this, &MakeExecutableDialog::cmdMake_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &MakeExecutableDialog::cmdCancel_Click);
}

// Accepts a partial set: a caller may give just `notice`, and the other three questions fall back
// to their defaults. The gaps must be filled because the handlers call the members without testing
// them, and calling an empty std::function throws.
void MakeExecutableDialog::setPrompts(Prompts prompts)
{
    const Prompts defaults = defaultPrompts();
    m_prompts = std::move(prompts);
    if (!m_prompts.openFlow)
        m_prompts.openFlow = defaults.openFlow;
    if (!m_prompts.saveTarget)
        m_prompts.saveTarget = defaults.saveTarget;
    if (!m_prompts.notice)
        m_prompts.notice = defaults.notice;
    if (!m_prompts.confirmReplace)
        m_prompts.confirmReplace = defaults.confirmReplace;
}

QString MakeExecutableDialog::programFolder() const
{
    return GetFolder(m_programFile);
}

void MakeExecutableDialog::cmdGetStartFlow_Click()
{
    const QString path = m_prompts.openFlow(this, programFolder());
    if (!path.isEmpty())
        txtStartUpFlow->setText(path);
}

void MakeExecutableDialog::cmdMake_Click()
{
    // Blanks around a pasted path are dropped, and a text of nothing but blanks counts as no flow.
    const QString flow = txtStartUpFlow->text().trimmed();
    if (flow.isEmpty()) {
        m_prompts.notice(this, tr("Select start-up flow!"));
        return;
    }
    const QString target = m_prompts.saveTarget(this, programFolder(), QLatin1String(kPresetName));
    if (target.isEmpty())
        return;
    QStringList written;
    // make() asks about a file in the way through the lambda, which looks up m_prompts when called
    // and so uses the prompts set last. `written` collects the paths for the closing notice.
    const QString error =
        ExecutableMaker(m_programFile)
            .make(
                flow, target, [this](const QString& path) { return m_prompts.confirmReplace(this, path); },
                &written);
    if (!error.isEmpty()) {
        if (m_messages)
            m_messages->ShowMessage(tr("Error making executable: ") + QLatin1String(kCrLf) + error);
        // Leaves before hide(), so the flow path is still on screen for another try.
        return;
    }
    hide();
    QStringList shown;
    for (const QString& path : written)
        shown << QDir::toNativeSeparators(path);
    // The notice belongs to the parent because this dialog is hidden by now; without an owner the
    // parent is null.
    m_prompts.notice(parentWidget(), tr("The program is ready. Written:\n") + shown.join(QLatin1Char('\n')));
}

void MakeExecutableDialog::cmdCancel_Click()
{
    hide();
}
