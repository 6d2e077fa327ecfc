#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

#include "BlockAction.h"

class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QShowEvent;
class RecentValues;
class cBlock;

// The common part of the block property dialogs. OK only accepts the dialog;
// whoever showed it then calls confirm and applies the action it gives, so a
// dialog closed any other way leaves the block exactly as it was. The combo boxes take the recent-value
// lists each time the dialog is shown.
class BlockDialog : public QDialog {
    Q_OBJECT
public:
    // Puts the block's action fields into the controls and, where the dialog
    // has pages or an operator list, selects the ones matching its action.
    // Controls the action does not use keep their entries.
    virtual void fillFrom(const cBlock& block) = 0;

    // The block's action with the entries written in exactly as typed;
    // fields the dialog does not show keep the block's present values. No
    // value when the dialog leaves this block alone.
    virtual std::optional<BlockAction> actionValue(const cBlock& current) const = 0;

    // What OK amounts to for the dialog itself: the entered names are offered
    // to the recent lists, and the action the entries give is returned for
    // the caller to apply.
    std::optional<BlockAction> confirm(const cBlock& block);

protected:
    BlockDialog(RecentValues& recent, QWidget* parent);

    RecentValues& recent() const { return m_recent; }

    virtual void fillRecentLists() = 0;
    virtual void saveRecentValues() = 0;

    void showEvent(QShowEvent* event) override;
    // Enter in a one-line box and Ctrl+Enter anywhere press OK; a multi-line
    // box keeps Enter for its new lines. Escape is Cancel.
    void keyPressEvent(QKeyEvent* event) override;

    // OK at the bottom right. A default OK is drawn as the dialog's default
    // button; Enter presses OK either way.
    QPushButton* createOkButton(bool isDefault);
    // OK with Cancel beside it; Cancel closes the dialog, leaving the block
    // as it was.
    QHBoxLayout* createOkRow(QPushButton* ok);
    // Controls are created in tab order, on the widget they finally sit on:
    // moving them later would reorder the focus chain.
    static QComboBox* createEditableCombo(QWidget* parent, const QString& name);
    static QComboBox* createDropDownList(QWidget* parent, const QString& name, const QStringList& entries);

private:
    RecentValues& m_recent;
};
