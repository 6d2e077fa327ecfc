#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The names and values the user typed into the block dialogs, and the names
// of functions, offered again in the dialogs' combo boxes. Entries keep their
// insertion order and stand at most once (compared case-sensitively); empty
// texts are never added and nothing is ever removed. One instance lives for
// the program's whole run: loading or starting a flow does not touch it.
class RecentValues {
public:
    RecentValues();

    const QStringList& varsVals() const { return m_varsVals; }
    const QStringList& functions() const { return m_functions; }

    void addRecentVarVal(const QString& text);
    void addRecentFunc(const QString& text);

    // Replace the box's entries (design-time ones included) with the list,
    // keeping the box's current text even when it is not among them.
    void fillCombo_var_val(QComboBox& box) const;
    void fillCombo_func(QComboBox& box) const;

private:
    static void add(QStringList& list, const QString& text);
    static void fill(QComboBox& box, const QStringList& entries);

    QStringList m_varsVals;
    QStringList m_functions;
};
