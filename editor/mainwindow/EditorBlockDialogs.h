#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "IBlockDialogs.h"

class BlockDialogs;
class DocumentContext;
class QWidget;
class RecentValues;

// The block dialogs behind the editor's placing, Edit and shape commands.
// The recent-value lists live here, as long as the editor, so they last the
// program's run.
class EditorBlockDialogs : public IBlockDialogs {
public:
    EditorBlockDialogs(DocumentContext& document, QWidget* owner);
    ~EditorBlockDialogs() override;

    BlockDialogs& dialogs() const { return *m_dialogs; }
    RecentValues& recent() const { return *m_recent; }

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

    // Where the window editor's Java export writes: the owner's program
    // folder when the owner is the editor's main window, else the program's
    // own folder, unless set here.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    QString programFolder() const;

private:
    // The window editor, modal, unloaded afterwards however it was left.
    bool runWindowEditor(cBlock& block, bool readDefinition);

    DocumentContext& m_document;
    QPointer<QWidget> m_owner;
    QString m_programFolder;
    std::unique_ptr<RecentValues> m_recent;
    std::unique_ptr<BlockDialogs> m_dialogs;
    ResizeHandler m_resized;
};
