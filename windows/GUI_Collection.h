#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

#include "cGUI_obj.h"

class IGuiForm;
class IMessageSink;

// The objects of one form in creation order, optionally keyed by name
// (without regard to case). Owns its objects; their widgets belong to the
// form's widget lists.
class GUI_Collection {
public:
    explicit GUI_Collection(IMessageSink& messages);
    ~GUI_Collection();

    GUI_Collection(const GUI_Collection&) = delete;
    GUI_Collection& operator=(const GUI_Collection&) = delete;

    // The form whose widget lists Add fills.
    IGuiForm* Parent = nullptr;

    // Creates an object with a new widget of its kind, shown in front with
    // the kind's default text. Nothing (and a message) for an unknown kind
    // code, or for a key already in use: the widget is then not created
    // either, so a broken definition leaves nothing behind on the form.
    cGUI_obj* Add(const QString& sID, const QString& sTYPE, const QString& sKey = QString());

    // By key, without regard to case; nullptr when absent.
    cGUI_obj* Item(const QString& key) const;
    // By 1-based position; nullptr when out of range.
    cGUI_obj* Item(int position) const;
    bool contains(const QString& key) const;
    int Count() const { return static_cast<int>(m_objects.size()); }
    void Remove(const QString& key);
    void Remove(int position);

    // The first object, in creation order, of the given kind whose widget
    // has the given index in its list; nullptr when none.
    cGUI_obj* getObjectFromIndex(int index, const QString& sTYPE) const;
    // The object showing a widget; nullptr when none.
    cGUI_obj* objectOfWidget(const QWidget* widget) const;

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    static QString keyOf(const QString& key) { return key.toCaseFolded(); }

    IMessageSink& m_messages;
    std::vector<std::unique_ptr<cGUI_obj>> m_objects;
    QHash<QString, cGUI_obj*> m_keys;
};
