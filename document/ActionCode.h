#pragma once

#include "BlockDialogKind.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The action codes of a block, compared exactly (case-sensitive).
enum class ActionCode {
    Unknown,
    Start,
    Input,
    Output,
    Definition,
    IfEqual,
    IfLess,
    IfGreater,
    IfGreaterEqual,
    IfLessEqual,
    Add,
    Subtract,
    Multiply,
    Divide,
    Join,
    Comp,
    Sql,
    Intersection,
    Function,
    Window,
    Stop,
    Let,
    IfExpression,
    Array
};

// Actions that one drop-down of a dialog chooses between.
enum class ActionGroup {
    None,
    Condition,  // the Equation dialog's comparisons; the block branches YES/NO
    Arithmetic, // the Action dialog's numeric operations
    Strings,    // the Action dialog's string operations
};

// How a block's main caption follows from its parameters p1, p2, p3.
enum class CaptionPattern {
    Unchanged,      // the caption is left as it is
    Word,           // the row's word as it is
    TranslatedWord, // the row's word in the user's language
    Prompt,         // p2, or "p1", p2
    Message,        // "p1", p2, leaving out an empty part
    Relation,       // p1 <symbol> p2
    Assignment,     // p3 = p1 <symbol> p2
    Call,           // p1(p2), or p3 = p1(p2)
    Formula,        // p1 = p2
    Expression,     // p1 as typed
    ArrayOf,        // p1 = <the row's word in the user's language> p2
};

// One action: everything the program knows about it besides how it runs.
// The rows live in one table, one per ActionCode, in the enum's order;
// a new action is a new enum value and a new row.
struct ActionInfo {
    ActionCode code;
    QLatin1StringView text; // as stored in zAction; "" for Unknown
    ActionGroup group;
    // The operator in a Relation or Assignment caption; for a grouped
    // action also its entry in the group's drop-down.
    QLatin1StringView symbol;
    CaptionPattern caption;
    QLatin1StringView word;         // the caption of a (Translated)Word pattern
    QLatin1StringView upperCaption; // translated into the upper caption; "" leaves it unchanged
    BlockDialogKind dialog;
    qint16 shape; // the figure the palette gives a new block (ShapeCode)

    // Unknown's row for a code outside the table.
    static const ActionInfo& of(ActionCode code);
    // Unknown's row for any text that is not exactly one of the codes.
    static const ActionInfo& of(const QString& zAction);

    // The members of a group in drop-down order; empty for None.
    static QList<ActionCode> members(ActionGroup group);
    // Their symbols in the same order.
    static QStringList symbols(ActionGroup group);
    // The member shown as this symbol (exact comparison), else Unknown.
    static ActionCode codeForSymbol(ActionGroup group, const QString& symbol);

    // The main caption of a block with these parameters; a null string
    // where the caption stays unchanged.
    QString captionFor(const QString& p1, const QString& p2, const QString& p3) const;
    // The upper caption, translated; a null string to leave it unchanged.
    QString upperCaptionText() const;
};

// Unknown for "" and for any text that is not exactly one of the codes.
ActionCode actionCodeOf(const QString& zAction);
// The stored text of a code; "" for Unknown.
QString actionText(ActionCode code);
// Whether the block branches YES/NO: the Equation dialog's comparisons and
// the expression condition.
bool isCondition(ActionCode code);
// Whether a text is written as a condition, by the prefix the condition
// codes share. Unlike isCondition it also holds for a hand-written code
// that merely starts like one.
bool hasConditionPrefix(const QString& zAction);
