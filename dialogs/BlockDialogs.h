#pragma once

#include "BlockDialogKind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "ColorRole.h"

class QWidget;
class BlockDialog;
class DocumentContext;
class RecentValues;
class SizeDialog;
class cBlock;

// Loads, shows and unloads the block dialogs for the editor, and holds the
// Size window. A dialog is loaded on first use and then kept: OK only hides
// it, so the next placement finds the entries made last time. It is unloaded
// (its next use starts afresh) after every Edit, and whenever it is closed
// without OK. Dialogs are modal and owned by the owner window given here.
class BlockDialogs : public QObject {
    Q_OBJECT
public:
    // The dialogs held here are Action to GeneralOptions; None and Window
    // (the window editor's) have no dialog here.
    using Kind = BlockDialogKind;
    enum class EditResult {
        Confirmed, // OK: the block was written and captioned
        Closed,    // closed without OK: nothing changed
        NoDialog,  // no dialog here edits this action; nothing was shown
    };
    using ColorRole = ::ColorRole;

    // The recent lists must outlive this object; they are usually kept for
    // the program's whole run.
    BlockDialogs(DocumentContext& context, RecentValues& recent, QWidget* owner);
    ~BlockDialogs() override;
    BlockDialogs(const BlockDialogs&) = delete;
    BlockDialogs& operator=(const BlockDialogs&) = delete;

    // The dialog Edit opens for an action code (compared exactly), as the
    // action table gives it; nullopt for STOP, INTERSECTION, WINDOW (the
    // window editor's) and unknown codes.
    static std::optional<Kind> dialogForAction(const QString& zAction);

    // Placing a block: shows the dialog as it was left, modally. True when
    // it was left with OK, which wrote into the block through the document's
    // edits and refreshed its captions; false when it was closed, which
    // writes nothing and unloads the dialog. The caller repaints the block
    // (or removes it) and records the change.
    bool place(Kind kind, cBlock& block);
    bool placeAction(cBlock& block);
    bool placeEquation(cBlock& block);
    bool placeInput(cBlock& block);
    bool placeOutput(cBlock& block);
    bool placeFunction(cBlock& block);

    // Edit: opens the dialog of the block's action, filled from the block
    // with the matching page and operator selected, and unloads it afterwards
    // however it was left. The caller re-routes, re-frames and repaints.
    EditResult editBlock(cBlock& block);

    // False for a kind with no dialog here.
    bool isLoaded(Kind kind) const;
    // The dialog, loaded first if it is not. ASSUMPTION: the kind has a
    // dialog here (Action to GeneralOptions).
    BlockDialog& dialog(Kind kind);
    void unload(Kind kind);

    // Change Size: opens the Size window on the current block, or does
    // nothing (false) when no block is current.
    bool showSizeWindow();
    // The Size window once opened, else nullptr.
    SizeDialog* sizeWindow() const;

    // The colour commands: the colour chooser starts from the block's colour;
    // a chosen colour is stored and the block repainted, and the caller
    // records the choice. Cancelling changes nothing and returns false.
    bool changeBlockColor(cBlock& block, ColorRole role);

    // Add Caption To Line's prompt: the text as typed, or no value when
    // cancelled.
    std::optional<QString> askLineCaption();

    RecentValues& recentValues() const { return m_recent; }

signals:
    // Forwarded from the Size window.
    void blockResized(int widgetIndex);

private:
    BlockDialog* create(Kind kind);
    bool runModal(BlockDialog& dialog, cBlock& block);

    DocumentContext& m_context;
    RecentValues& m_recent;
    QPointer<QWidget> m_owner;
    std::array<QPointer<BlockDialog>, 6> m_dialogs;
    QPointer<SizeDialog> m_sizeWindow;
};
