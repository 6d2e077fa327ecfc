/*
 * Stands in for the dialogs and prompts of the editor, so that tests run without a user. The place
 * functions go through fill, which notes the dialog and writes a fixed action into the block.
 * Colours, captions, paths and answers are taken from the front of lists that a test fills
 * beforehand, so their order must match the order in which the editor asks.
 */
#include "EditorFakes.h"

#include "BlockAction.h"
#include "DocumentContext.h"
#include "TextHelpers.h"
#include "cBlock.h"

FakeBlockDialogs::FakeBlockDialogs(DocumentContext& document) : m_document(document) {}

bool FakeBlockDialogs::fill(cBlock& block, const QString& dialog, const QString& action, const QString& p1,
                            const QString& p2, const QString& p3)
{
    // Noted before the confirm check, so a cancelled dialog is listed as well.
    opened << dialog;
    if (!confirm)
        return false;
    block.zAction = action;
    // Parameters a caller leaves out arrive empty and overwrite what the block held.
    block.zParam1 = p1;
    block.zParam2 = p2;
    block.zParam3 = p3;
    // Comes last, once the action and its parameters are in place.
    block.setCaptionToAction(m_document.metrics);
    return true;
}

bool FakeBlockDialogs::placeAction(cBlock& block)
{
    return fill(block, QStringLiteral("Action"), QStringLiteral("DEFINITION"), QStringLiteral("x"),
                QStringLiteral("1"));
}

bool FakeBlockDialogs::placeInput(cBlock& block)
{
    return fill(block, QStringLiteral("Input"), QStringLiteral("INPUT"), QStringLiteral("Name?"),
                QStringLiteral("name"));
}

bool FakeBlockDialogs::placeOutput(cBlock& block)
{
    return fill(block, QStringLiteral("Output"), QStringLiteral("OUTPUT"), QStringLiteral("Hi"));
}

bool FakeBlockDialogs::placeEquation(cBlock& block)
{
    return fill(block, QStringLiteral("Equation"), QStringLiteral("IF_EQUAL"), QStringLiteral("a"),
                QStringLiteral("b"));
}

bool FakeBlockDialogs::placeFunction(cBlock& block)
{
    return fill(block, QStringLiteral("Function"), QStringLiteral("FUNCTION"), QStringLiteral("fact"),
                QStringLiteral("n"), QStringLiteral("r"));
}

bool FakeBlockDialogs::placeWindow(cBlock& block)
{
    return fill(block, QStringLiteral("Window"), QStringLiteral("WINDOW"),
                QStringLiteral("100,100,4000,3000"));
}

bool FakeBlockDialogs::hasDialogFor(const cBlock& block) const
{
    return editable.contains(block.zAction);
}

bool FakeBlockDialogs::editExisting(cBlock& block)
{
    opened << QStringLiteral("Edit ") + block.zAction;
    if (confirm && !editedParam1.isEmpty()) {
        // Starts from the block's present action so that only the first parameter changes, then
        // stores it through the document's edits instead of writing the fields directly as fill
        // does.
        BlockAction action = BlockAction::of(block);
        action.zParam1 = editedParam1;
        m_document.edits.setBlockAction(block, action);
    }
    // Reports OK even when editedParam1 is empty and nothing was changed.
    return confirm;
}

bool FakeBlockDialogs::changeColor(cBlock& block, ColorRole role)
{
    // Indexed by the number of the role, so the names must follow the order of the ColorRole
    // values.
    static const char* const names[] = {"Back", "Text", "Border"};
    opened << QStringLiteral("Color ") + QLatin1String(names[int(role)]);
    const qint32 chosen = colors.isEmpty() ? -1 : colors.takeFirst();
    if (chosen == -1)
        return false;
    switch (role) {
    case ColorRole::Back:
        block.setBGColor(chosen);
        break;
    case ColorRole::Text:
        block.setTextColor(chosen);
        break;
    case ColorRole::Border:
        block.setBorderColor(chosen);
        break;
    }
    return true;
}

void FakeBlockDialogs::showSizeWindow(ResizeHandler handler)
{
    opened << QStringLiteral("Size");
    // The handler is kept, not called: a test calls it later to play the user's resize. Opening
    // the window again replaces it.
    resized = std::move(handler);
}

std::optional<QString> FakeBlockDialogs::askLineCaption()
{
    opened << QStringLiteral("Caption");
    // An empty string in the list is a typed empty caption, which differs from the cancel returned
    // here.
    if (captions.isEmpty())
        return std::nullopt;
    return captions.takeFirst();
}

QString ScriptedPrompts::openFlowPath(QWidget*, const QString& folder)
{
    // Recorded before the script is consulted, so the folder is known even for a dialog without an
    // answer.
    folders << folder;
    // A scripted empty path also cancels, but only a missing answer is noted as unexpected.
    if (openPaths.isEmpty()) {
        unexpected << QStringLiteral("open dialog");
        return QString();
    }
    return openPaths.takeFirst();
}

QString ScriptedPrompts::saveFlowPath(QWidget*, const QString& folder)
{
    folders << folder;
    if (savePaths.isEmpty()) {
        unexpected << QStringLiteral("save dialog");
        return QString();
    }
    return savePaths.takeFirst();
}

QString ScriptedPrompts::picturePath(QWidget*, const QString& suggested, double* pngScale)
{
    // Keeps only the folder of the suggested path, with its slash: "/flows/main.png" is stored as
    // "/flows/".
    folders << GetFolder(suggested);
    // Returning here leaves the caller's pngScale as it was; it is set only when the script has an
    // entry.
    if (picturePaths.isEmpty()) {
        unexpected << QStringLiteral("picture dialog");
        return QString();
    }
    *pngScale = pictureScale;
    return picturePaths.takeFirst();
}

QString ScriptedPrompts::pythonPath(QWidget*, const QString& suggested)
{
    folders << GetFolder(suggested);
    if (pythonPaths.isEmpty()) {
        unexpected << QStringLiteral("python dialog");
        return QString();
    }
    return pythonPaths.takeFirst();
}

IProjectPrompts::Answer ScriptedPrompts::askYesNoCancel(QWidget*, const QString& title, const QString& text)
{
    // Title and text are joined by a bar, so a test can compare the whole box as one string.
    questions << title + QLatin1Char('|') + text;
    if (answers.isEmpty()) {
        unexpected << QStringLiteral("question: ") + title;
        // Cancel matches the empty path of the file dialogs: a question without a scripted answer
        // is never taken as consent.
        return IProjectPrompts::Answer::Cancel;
    }
    return answers.takeFirst();
}
