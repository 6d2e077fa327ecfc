#pragma once

#include "IBlockDialogs.h"
#include "IEditorPrompts.h"

#include <QList>
#include <QString>
#include <QStringList>

class DocumentContext;

// Block dialogs that fill the block as a user leaving with OK would, or
// leave it untouched when `confirm` is false. `opened` lists the dialogs
// shown, in order. The colour chooser and the caption box answer from a
// script; the Size window only keeps the handler it was given.
class FakeBlockDialogs : public IBlockDialogs {
public:
    explicit FakeBlockDialogs(DocumentContext& document);

    bool placeAction(cBlock& block) override;
    bool placeInput(cBlock& block) override;
    bool placeOutput(cBlock& block) override;
    bool placeEquation(cBlock& block) override;
    bool placeFunction(cBlock& block) override;
    bool placeWindow(cBlock& block) override;
    bool hasDialogFor(const cBlock& block) const override;
    bool editExisting(cBlock& block) override;
    bool changeColor(cBlock& block, ColorRole role) override;
    void showSizeWindow(ResizeHandler resized) override;
    std::optional<QString> askLineCaption() override;

    bool confirm = true;
    QStringList opened;
    // Actions that Edit finds a dialog for.
    QStringList editable;
    // What Edit's dialog stores as the first parameter when left with OK;
    // empty leaves the block as it was.
    QString editedParam1;
    // Colours chosen in turn (red in the low byte); -1, or none left, is a
    // cancel.
    QList<qint32> colors;
    // Captions typed in turn; none left is a cancel.
    QStringList captions;
    // The handler of the last Size window opened.
    ResizeHandler resized;

private:
    bool fill(cBlock& block, const QString& dialog, const QString& action, const QString& p1 = QString(),
              const QString& p2 = QString(), const QString& p3 = QString());
    DocumentContext& m_document;
};

// Answers the file dialogs and the Yes/No/Cancel box from a script. A
// question the script does not answer is cancelled and noted in
// `unexpected`.
class ScriptedPrompts : public IEditorPrompts {
public:
    QString openFlowPath(QWidget* parent, const QString& folder) override;
    QString saveFlowPath(QWidget* parent, const QString& folder) override;
    QString picturePath(QWidget* parent, const QString& suggested, double* pngScale) override;
    QString pythonPath(QWidget* parent, const QString& suggested) override;
    IProjectPrompts::Answer askYesNoCancel(QWidget* parent, const QString& title,
                                           const QString& text) override;

    QStringList openPaths;     // "" cancels
    QStringList savePaths;     // "" cancels
    QStringList picturePaths;  // "" cancels
    QStringList pythonPaths;   // "" cancels
    double pictureScale = 1.0; // the PNG size every picture dialog answers
    QList<IProjectPrompts::Answer> answers;
    QStringList folders;   // initial folder of each file dialog
    QStringList questions; // title + "|" + text of each box
    QStringList unexpected;
};
