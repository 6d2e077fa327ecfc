/*
 * Keeps two lists that only grow: one starts empty, the other with four function names. Both
 * public adders go through add(), which drops empty and repeated texts, and both combo fillers go
 * through fill().
 */
#include "RecentValues.h"

#include <QComboBox>

RecentValues::RecentValues()
    : m_functions{
          QStringLiteral("Fix"),
          QStringLiteral("FileDialog"),
          QStringLiteral("Clear"),
          QStringLiteral("ExtractFileName"),
      }
{
}

void RecentValues::addRecentVarVal(const QString& text)
{
    add(m_varsVals, text);
}

void RecentValues::addRecentFunc(const QString& text)
{
    add(m_functions, text);
}

void RecentValues::fillCombo_var_val(QComboBox& box) const
{
    fill(box, m_varsVals);
}

void RecentValues::fillCombo_func(QComboBox& box) const
{
    fill(box, m_functions);
}

void RecentValues::add(QStringList& list, const QString& text)
{
    if (text.isEmpty() || list.contains(text, Qt::CaseSensitive))
        return;
    list.append(text);
}

void RecentValues::fill(QComboBox& box, const QStringList& entries)
{
    // Has to be read before clear(), which also empties the edit text of an editable box.
    const QString text = box.currentText();
    box.clear();
    box.addItems(entries);
    // No entry is chosen: the box shows the remembered text, listed or not.
    box.setCurrentIndex(-1);
    // Comes last because setting the index to -1 blanks the edit text.
    box.setEditText(text);
}
