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
    QHash<QString, QString> now;
    now.reserve(vars.columnTotal());
    for (int column = 1; column < vars.columnTotal(); ++column)
        now.insert(vars.nameAt(column), vars.valueAt(column));
    clearMarks();
    if (m_havePause) {
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto before = m_last.constFind(it.key());
            if (before == m_last.constEnd()) {
                m_changed.insert(it.key(), QString());
                m_new.insert(it.key());
            } else if (*before != it.value()) {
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
