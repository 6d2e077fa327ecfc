/*
 * Sets one colour of one block to its new value on redo and its old value on undo. The role picks
 * both the colour to set and the step's name. Both directions go through paint, which does nothing
 * when the tag has no block.
 */
#include "RecolorBlockCommand.h"

#include "DocumentContext.h"
#include "IShapeWidget.h"

#include <QCoreApplication>

namespace {

QString nameOf(ColorRole role)
{
    switch (role) {
    case ColorRole::Back:
        return QCoreApplication::translate("RecolorBlockCommand", "Change Back Color");
    case ColorRole::Text:
        return QCoreApplication::translate("RecolorBlockCommand", "Change Text Color");
    case ColorRole::Border:
        break;
    }
    // Border leaves the switch by its break, so this is also the name for a value outside the
    // listed roles.
    return QCoreApplication::translate("RecolorBlockCommand", "Change Border Color");
}

} // namespace

RecolorBlockCommand::RecolorBlockCommand(DocumentContext& document, const QString& tag, ColorRole role,
                                         qint32 from, qint32 to)
    : FlowCommand(document, nameOf(role)), m_tag(tag), m_role(role), m_from(from), m_to(to)
{
    setObsolete(from == to);
}

void RecolorBlockCommand::apply()
{
    paint(m_to);
}

void RecolorBlockCommand::revert()
{
    paint(m_from);
}

void RecolorBlockCommand::paint(qint32 bgr)
{
    DocumentContext& doc = document();
    const auto block = doc.theBlockCollection.findByTag(m_tag);
    if (!block)
        return;
    doc.edits.setBlockColor(*block, m_role, bgr);
    // The repaint needs a shape widget, which a block may lack.
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
}
