/*
 * Judges a proposed connection by the actions of its two ends and by how many connections already
 * leave the first. The refusal looks at the target first, then at the source, and the first rule
 * broken gives the text.
 */
#include "ConnectionRule.h"

#include "ActionCode.h"
#include "Line_Collection.h"
#include "cBlock.h"

#include <QCoreApplication>

bool ConnectionRule::isJunction(const QString& zAction)
{
    return hasConditionPrefix(zAction);
}

bool ConnectionRule::takesWayIn(const QString& zAction)
{
    return actionCodeOf(zAction) != ActionCode::Start;
}

int ConnectionRule::waysOut(const QString& zAction)
{
    if (actionCodeOf(zAction) == ActionCode::Stop)
        return 0;
    return isJunction(zAction) ? 2 : 1;
}

QString ConnectionRule::refusal(const cBlock& from, const cBlock& to, const Line_Collection& lines)
{
    if (!takesWayIn(to.zAction))
        return QCoreApplication::translate("ConnectionRule", "No connection may lead into START (%1).")
            .arg(to.TagID());
    const int allowed = waysOut(from.zAction);
    if (allowed == 0)
        return QCoreApplication::translate("ConnectionRule", "No connection may lead out of STOP (%1).")
            .arg(from.TagID());
    // A junction with one connection out passes, as 1 < 2, while another block with one does not,
    // as 1 < 1 is false.
    if (lines.linesFrom(from.TagID()).size() < allowed)
        return QString();
    if (isJunction(from.zAction))
        return QCoreApplication::translate("ConnectionRule", "%1 already has its YES and NO connections.")
            .arg(from.TagID());
    return QCoreApplication::translate("ConnectionRule", "%1 already has its connection out.")
        .arg(from.TagID());
}
