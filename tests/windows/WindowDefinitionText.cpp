/*
 * Builds the parameter strings of a WINDOW block from a size, object records and two event names,
 * leaving the format to WindowDefinition. The strings are made once on construction and then
 * handed out either into a block or as a list, both in the order size, objects, events.
 */
#include "WindowDefinitionText.h"

#include "cBlock.h"

WindowDefinitionText::WindowDefinitionText(double widthTwips, double heightTwips,
                                           const QList<WindowDefinition::ObjectRecord>& records,
                                           const QString& onLoad, const QString& onResize)
    : size(WindowDefinition::writeSize(widthTwips, heightTwips))
    , events(WindowDefinition::writeEvents({onLoad, onResize}))
{
    // Records are joined in list order with nothing added between them.
    for (const WindowDefinition::ObjectRecord& record : records)
        objects += WindowDefinition::writeObject(record);
}

void WindowDefinitionText::applyTo(cBlock& block) const
{
    block.zAction = QStringLiteral("WINDOW");
    block.zParam1 = size;
    block.zParam2 = objects;
    block.zParam3 = events;
}

QStringList WindowDefinitionText::step() const
{
    return {QStringLiteral("WINDOW"), size, objects, events};
}

WindowDefinition::ObjectRecord guiRecord(const QString& type, const QString& name, const QString& text, int x,
                                         int y, int w, int h, const QString& leftClick,
                                         const QString& rightClick)
{
    // The casts do not check the range: 45000 twips would wrap to -20536, so callers must stay
    // within -32768 to 32767.
    WindowDefinition::ObjectRecord r;
    r.type = type;
    r.name = name;
    r.text = text;
    r.x = static_cast<qint16>(x);
    r.y = static_cast<qint16>(y);
    r.w = static_cast<qint16>(w);
    r.h = static_cast<qint16>(h);
    r.function1 = leftClick;
    r.function2 = rightClick;
    return r;
}
