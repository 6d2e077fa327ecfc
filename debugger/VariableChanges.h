#pragma once

#include "VariableValue.h"

#include <QHash>
#include <QSet>
#include <QString>

class VariableStore;

// The variables that changed or appeared between two pauses of a run, with
// their values at the earlier pause. The first pause of a run marks nothing.
// Values are kept as the store keeps them: an array is kept by sharing its
// elements, never turned into text, and counts as changed when it no longer
// shares them (an element was written, or another array took its place).
class VariableChanges {
public:
    // Forgets the last pause: the next one marks nothing.
    void reset();
    // Takes the pause's values and compares them with the last pause's.
    void pause(const VariableStore& vars);
    // Forgets the marks (the run goes on) but keeps the values to compare.
    void clearMarks();

    bool isChanged(const QString& name) const { return m_changed.contains(name); }
    // True when the variable did not exist at the last pause.
    bool isNew(const QString& name) const { return m_new.contains(name); }
    // The value at the last pause ("" for a new variable); an array abridged
    // as the grid shows it.
    QString oldValue(const QString& name) const;
    // The value at the last pause (the empty text for a new variable).
    VariableValue oldValueOf(const QString& name) const { return m_changed.value(name); }
    int changedCount() const { return int(m_changed.size()); }

private:
    static bool same(const VariableValue& before, const VariableValue& now);

    QHash<QString, VariableValue> m_last;
    QHash<QString, VariableValue> m_changed;
    QSet<QString> m_new;
    bool m_havePause = false;
};
