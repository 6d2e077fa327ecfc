/*
 * Asks the user for paths and answers through modal dialogs, blocking until each is closed. An
 * empty string from a path method means that nothing was chosen, so callers must test for it
 * before using the path. Opening and saving a flow share one helper and differ only in the accept
 * mode, while the two exports set up their own dialogs. No state is kept between calls: the folder
 * or suggested name comes from the caller each time.
 */
#include "QtEditorPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

namespace {

QString runFileDialog(QWidget* parent, const QString& folder, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also take a name that does not exist
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(
        QStringList{QCoreApplication::translate("QtEditorPrompts", "Zentrel Projects (*.ztp)"),
                    QCoreApplication::translate("QtEditorPrompts", "All Files (*)")});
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

// Writes *pngScale only when a file is chosen, so pngScale must point to a valid double, and after
// a cancel it keeps the caller's value.
QString QtEditorPrompts::picturePath(QWidget* parent, const QString& suggested, double* pngScale)
{
    // The filter chooses the format; a name typed without an extension gets
    // the filter's.
    struct Choice {
        QString filter;
        QString suffix;
        double scale;
    };
    // The filter texts must differ from one another, since the chosen format is found again by its
    // text. The two PNG entries share a suffix, so only the text tells scale 1.0 from 2.0.
    const QList<Choice> choices{
        {QCoreApplication::translate("QtEditorPrompts", "PNG image (*.png)"), QStringLiteral("png"), 1.0},
        {QCoreApplication::translate("QtEditorPrompts", "PNG image, double size (*.png)"),
         QStringLiteral("png"), 2.0},
        {QCoreApplication::translate("QtEditorPrompts", "SVG drawing (*.svg)"), QStringLiteral("svg"), 1.0},
        {QCoreApplication::translate("QtEditorPrompts", "PDF document (*.pdf)"), QStringLiteral("pdf"), 1.0},
    };
    QStringList filters;
    for (const Choice& choice : choices)
        filters << choice.filter;
    QFileDialog dialog(parent, QCoreApplication::translate("QtEditorPrompts", "Export Picture"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // Matches the first filter, which is the one selected at the start; filterSelected is emitted
    // only once the user picks a filter.
    dialog.setDefaultSuffix(choices.front().suffix);
    // The references captured here are to locals, which is sound because the connection ends with
    // the dialog, and the dialog is destroyed before the lists declared above it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const int at = filters.indexOf(filter);
        if (at >= 0)
            dialog.setDefaultSuffix(choices[at].suffix);
    });
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // An unknown filter gives -1, which is raised to 0, the plain PNG. Choosing the double-size
    // filter gives 1, and so a scale of 2.0.
    const int chosen = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    *pngScale = choices[chosen].scale;
    return dialog.selectedFiles().first();
}

QString QtEditorPrompts::pythonPath(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QCoreApplication::translate("QtEditorPrompts", "Export Python"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("QtEditorPrompts", "Python (*.py)"));
    dialog.setDefaultSuffix(QStringLiteral("py"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

IProjectPrompts::Answer QtEditorPrompts::askYesNoCancel(QWidget* parent, const QString& title,
                                                        const QString& text)
{
    // The text keeps the flow's CR LF line breaks; a label wants bare LF.
    QString shown = text;
    // Works on a copy, so the caller's text keeps its line breaks: "a\r\nb" is shown as "a\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const auto pressed = QMessageBox::question(
        parent, title, shown, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (pressed == QMessageBox::Yes)
        return IProjectPrompts::Answer::Yes;
    if (pressed == QMessageBox::No)
        return IProjectPrompts::Answer::No;
    // Closing the box or pressing Escape also ends here, because Qt reports those as the Cancel
    // button.
    return IProjectPrompts::Answer::Cancel;
}
