/*
 * Makes the fake widgets and keeps them in maps by index, handing out plain pointers that last as
 * long as the map entry, and routes a connection as a straight line between its blocks.
 */
#include "FakeDocumentHost.h"

#include "DocumentContext.h"

IShapeWidget* FakeDocumentHost::createShapeWidget(int index)
{
    auto widget = std::make_shared<FakeShapeWidget>(index);
    shapes.insert(index, widget);
    return widget.get();
}

IShapeWidget* FakeDocumentHost::shapeWidget(int index) const
{
    return shapes.value(index).get();
}

ILineWidgets* FakeDocumentHost::createLineWidgets(int index)
{
    auto widgets = std::make_shared<FakeLineWidgets>(index);
    lines.insert(index, widgets);
    return widgets.get();
}

void FakeDocumentHost::destroyWidgets()
{
    shapes.clear();
    lines.clear();
}

bool FakeDocumentHost::routeLine(cLine& line)
{
    // Straight from centre to centre, enough to place caption labels.
    const int from = m_context.theBlockCollection.getIndexFromTag(line.sFrom());
    const int to = m_context.theBlockCollection.getIndexFromTag(line.sTo());
    // An end with no block leaves the geometry and the count untouched.
    if (from < 0 || to < 0)
        return false;
    const auto centre = [this](int index) {
        const FakeShapeWidget* w = shape(index);
        // A block at 100, 40 of size 70 by 30 has its centre at 135, 55.
        return QPointF(w->left() + w->width() / 2, w->top() + w->height() / 2);
    };
    if (auto* widgets = lineWidgets(line.theObjectLine->index()))
        widgets->geometry = QLineF(centre(from), centre(to));
    ++routed;
    return true;
}
