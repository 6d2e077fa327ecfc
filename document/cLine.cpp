/*
 * Passes each change of a connection on to its collection, its label or the document's host, where
 * those exist.
 */
#include "cLine.h"

#include "DocumentContext.h"
#include "IDocumentHost.h"
#include "ILineWidgets.h"
#include "Line_Collection.h"

void cLine::setSFrom(const QString& value)
{
    m_from = value;
    if (m_owner)
        m_owner->sourceChanged();
}

void cLine::setSCaption(const QString& value)
{
    m_caption = value;
    if (theObjectLine) {
        theObjectLine->setLabelText(value);
        theObjectLine->setLabelShown(!value.isEmpty());
    }
}

bool cLine::updateLine()
{
    // Nothing to route counts as success, so false is left for a route that failed.
    if (!theObjectLine || !m_owner)
        return true;
    DocumentContext& context = m_owner->context();
    if (!context.bLoadGUI || !context.host)
        return true;
    return context.host->routeLine(*this);
}
