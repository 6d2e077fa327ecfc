#pragma once

#include "GuiKind.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

// One indexed widget list of a form (objBUTTON, objTAREA, ...). Element 0 is
// a hidden template; a new element takes the index above the highest in use,
// starts at the template's place and size, and indexes are never reused
// while the list lives, so an event naming a list and an index always means
// the same object.
class GuiWidgetList {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    // The template is placed at the kind's template geometry, converted with
    // the form's twips-per-pixel factors.
    GuiWidgetList(GuiKind kind, QWidget* parent, Factory factory, double twipsPerPixelX,
                  double twipsPerPixelY);

    GuiKind kind() const { return m_kind; }
    QWidget* templateWidget() const { return widget(0); }
    // Creates the next element, hidden; returns its index.
    int create();
    QWidget* widget(int index) const;
    // The index of a widget of this list, -1 for none.
    int indexOf(const QWidget* widget) const;
    // Elements ever created, the template included.
    int count() const { return m_nextIndex; }

private:
    GuiKind m_kind;
    QWidget* m_parent;
    Factory m_factory;
    std::map<int, QPointer<QWidget>> m_widgets;
    int m_nextIndex = 0;
};
