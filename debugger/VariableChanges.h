#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class VariableStore;

// The variables that changed or appeared between two pauses of a run, with
// their values at the earlier pause. The first pause of a run marks nothing.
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
    // The value at the last pause ("" for a new variable).
    QString oldValue(const QString& name) const { return m_changed.value(name); }
    int changedCount() const { return int(m_changed.size()); }

private:
    QHash<QString, QString> m_last;
    QHash<QString, QString> m_changed;
    QSet<QString> m_new;
    bool m_havePause = false;
};
