/*
 * Keeps a form's objects in a vector that owns them and sets their order, with a hash of
 * case-folded names pointing into it. Add takes each widget from the form's list for that kind,
 * and the lookups go by name, position or widget. Both structures must change together, or a name
 * would lead to a destroyed object.
 */
#include "GUI_Collection.h"

#include "GuiWidgetList.h"
#include "IGuiForm.h"
#include "IMessageSink.h"

#include <QCoreApplication>

#include <algorithm>

GUI_Collection::GUI_Collection(IMessageSink& messages) : m_messages(messages) {}

GUI_Collection::~GUI_Collection() = default;

cGUI_obj* GUI_Collection::Add(const QString& sID, const QString& sTYPE, const QString& sKey)
{
    const std::optional<GuiKind> kind = GuiKinds::fromCode(sTYPE);
    if (!kind) {
        m_messages.ShowMessage(QCoreApplication::translate("GUI_Collection", "Trying to add wrong object: ") +
                               sTYPE);
        return nullptr;
    }
    // Objects without a key are exempt, so several can exist; they are reachable by position or
    // widget but not by name.
    if (!sKey.isEmpty() && m_keys.contains(keyOf(sKey))) {
        m_messages.ShowMessage(
            QCoreApplication::translate("GUI_Collection", "Trying to add a second object with the name: ") +
            sKey);
        return nullptr;
    }
    // The last check before something is created; without a form it gives up with no message.
    if (!Parent)
        return nullptr;

    auto object = std::make_unique<cGUI_obj>(sID, *kind, *Parent);
    GuiWidgetList& list = Parent->widgetList(*kind);
    QWidget* widget = list.widget(list.create());
    object->objGUI = widget;
    object->setSText(GuiKinds::defaultText(*kind));
    widget->raise();
    widget->show();

    // Taken before the move, which empties object. The address stays valid as the vector grows
    // because the vector holds pointers.
    cGUI_obj* added = object.get();
    m_objects.push_back(std::move(object));
    if (!sKey.isEmpty())
        m_keys.insert(keyOf(sKey), added);
    return added;
}

cGUI_obj* GUI_Collection::Item(const QString& key) const
{
    return m_keys.value(keyOf(key), nullptr);
}

cGUI_obj* GUI_Collection::Item(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    // Position 1 is index 0, so with three objects 1 to 3 are valid.
    return m_objects[static_cast<size_t>(position - 1)].get();
}

bool GUI_Collection::contains(const QString& key) const
{
    return m_keys.contains(keyOf(key));
}

void GUI_Collection::Remove(int position)
{
    cGUI_obj* object = Item(position);
    if (!object)
        return;
    // The name goes first, found by its pointer, while the object still exists. Erasing then
    // destroys the object and moves later ones down a position.
    m_keys.removeIf([object](const auto& entry) { return entry.value() == object; });
    m_objects.erase(m_objects.begin() + (position - 1));
}

void GUI_Collection::Remove(const QString& key)
{
    const cGUI_obj* object = Item(key);
    const auto it = std::find_if(m_objects.begin(), m_objects.end(),
                                 [object](const auto& candidate) { return candidate.get() == object; });
    // An unknown key gives a null object and removes nothing; the + 1 turns the index into a
    // position.
    if (object && it != m_objects.end())
        Remove(static_cast<int>(it - m_objects.begin()) + 1);
}

cGUI_obj* GUI_Collection::getObjectFromIndex(int index, const QString& sTYPE) const
{
    const std::optional<GuiKind> kind = GuiKinds::fromCode(sTYPE);
    if (!kind || !Parent)
        return nullptr;
    const GuiWidgetList& list = Parent->widgetList(*kind);
    // Each kind has its own widget list, so an index is unique only together with the kind.
    for (const auto& object : m_objects)
        if (object->kind() == *kind && list.indexOf(object->objGUI) == index)
            return object.get();
    return nullptr;
}

cGUI_obj* GUI_Collection::objectOfWidget(const QWidget* widget) const
{
    for (const auto& object : m_objects)
        if (object->objGUI == widget)
            return object.get();
    return nullptr;
}
