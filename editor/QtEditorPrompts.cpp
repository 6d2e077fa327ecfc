/*
 * Asks for a project path or a yes, no or cancel decision through modal Qt dialogs, blocking until
 * they close. Opening and saving share one helper and differ in the accept mode; an empty path
 * means that no file was chosen.
 */
#include "QtEditorPrompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace {

QString runFileDialog(QWidget* parent, const QString& folder, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening accepts a single file that exists, while saving must also allow a name not yet on
    // disk.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(
        QStringList{QStringLiteral("Zentrel Projects (*.ztp)"), QStringLiteral("All Files (*)")});
    // Added when the typed name has no suffix: "flow" becomes "flow.ztp", but "flow.txt" stays as
    // it is.
    dialog.setDefaultSuffix(QStringLiteral("ztp"));
    dialog.setDirectory(folder);
    // Save asks before replacing an existing file (Qt's default for
    // AcceptSave unless DontConfirmOverwrite is set).
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

QString QtEditorPrompts::openFlowPath(QWidget* parent, const QString& folder)
{
    return runFileDialog(parent, folder, QFileDialog::AcceptOpen);
}

QString QtEditorPrompts::saveFlowPath(QWidget* parent, const QString& folder)
{
    return runFileDialog(parent, folder, QFileDialog::AcceptSave);
}

IProjectPrompts::Answer QtEditorPrompts::askYesNoCancel(QWidget* parent, const QString& title,
                                                        const QString& text)
{
    // The text keeps the flow's CR LF line breaks; a label wants bare LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const auto pressed = QMessageBox::question(
        parent, title, shown, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (pressed == QMessageBox::Yes)
        return IProjectPrompts::Answer::Yes;
    if (pressed == QMessageBox::No)
        return IProjectPrompts::Answer::No;
    // Escape or closing the box also ends here, because the box has a Cancel button; dismissing it
    // is not taken as No.
    return IProjectPrompts::Answer::Cancel;
}
