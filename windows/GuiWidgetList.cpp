/*
 * Keeps the widgets of one kind in a map from index to guarded pointer, all made by the same
 * factory, with the hidden template at index 0 as the pattern whose geometry and dynamic
 * properties create() copies.
 */
#include "GuiWidgetList.h"

#include "cGUI_obj.h"

GuiWidgetList::GuiWidgetList(GuiKind kind, QWidget* parent, Factory factory, double twipsPerPixelX,
                             double twipsPerPixelY)
    : m_kind(kind), m_parent(parent), m_factory(std::move(factory))
{
    QWidget* tmpl = m_factory(m_parent);
    tmpl->setObjectName(GuiKinds::listName(kind) + QStringLiteral("(0)"));
    cGUI_obj::placeWidget(*tmpl, GuiKinds::templateTwips(kind), twipsPerPixelX, twipsPerPixelY);
    tmpl->hide();
    m_widgets.emplace(0, tmpl);
    m_nextIndex = 1;
}

int GuiWidgetList::create()
{
    const int index = m_nextIndex++;
    QWidget* w = m_factory(m_parent);
    w->setObjectName(GuiKinds::listName(m_kind) + QLatin1Char('(') + QString::number(index) +
                     QLatin1Char(')'));
    if (QWidget* tmpl = templateWidget()) {
        w->setGeometry(tmpl->geometry());
        for (const QByteArray& name : tmpl->dynamicPropertyNames())
            w->setProperty(name.constData(), tmpl->property(name.constData()));
    }
    w->hide();
    m_widgets.emplace(index, w);
    return index;
}

QWidget* GuiWidgetList::widget(int index) const
{
    const auto it = m_widgets.find(index);
    // The guarded pointer turns null once its widget is deleted, so null means either an unknown
    // index or a widget already gone.
    return it == m_widgets.end() ? nullptr : it->second.data();
}

int GuiWidgetList::indexOf(const QWidget* widget) const
{
    // Without this check a null argument would match the entry of a deleted widget.
    if (!widget)
        return -1;
    for (const auto& [index, w] : m_widgets)
        if (w == widget)
            return index;
    return -1;
}
