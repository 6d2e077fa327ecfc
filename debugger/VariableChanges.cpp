/*
 * Finds what changed between two pauses by comparing snapshots by variable name. pause() reads the
 * whole store, renews the marks and then keeps the snapshot for the next comparison. A variable
 * that has disappeared since gets no mark.
 */
#include "VariableChanges.h"

#include "VariableStore.h"

void VariableChanges::reset()
{
    m_last.clear();
    clearMarks();
    m_havePause = false;
}

void VariableChanges::pause(const VariableStore& vars)
{
    QHash<QString, VariableValue> now;
    now.reserve(vars.columnTotal());
    // Column 0 is left out: with a columnTotal() of 4, columns 1 to 3 are read.
    for (int column = 1; column < vars.columnTotal(); ++column)
        now.insert(vars.nameAt(column), vars.valueOf(column));
    clearMarks();
    if (m_havePause) {
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto before = m_last.constFind(it.key());
            if (before == m_last.constEnd()) {
                // A new variable is entered with an empty old value, so isChanged() is true for it
                // too.
                m_changed.insert(it.key(), VariableValue());
                m_new.insert(it.key());
            } else if (!same(*before, it.value())) {
                m_changed.insert(it.key(), *before);
            }
        }
    }
    m_last = now;
    m_havePause = true;
}

void VariableChanges::clearMarks()
{
    m_changed.clear();
    m_new.clear();
}

QString VariableChanges::oldValue(const QString& name) const
{
    const VariableValue before = m_changed.value(name);
    return before.isArray() ? before.array().abridgedText() : before.text();
}

bool VariableChanges::same(const VariableValue& before, const VariableValue& now)
{
    // An array against a plain value counts as a change.
    if (before.isArray() || now.isArray())
        return before.isArray() && now.isArray() && before.array().sharesElementsWith(now.array());
    return before.text() == now.text();
}
