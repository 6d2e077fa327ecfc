#include "BlockName.h"

#include "ActionCode.h"
#include "cBlock.h"

QString BlockName::captionOf(const cBlock& block)
{
    QString caption = ActionInfo::of(block.zAction).captionFor(block.zParam1, block.zParam2, block.zParam3);
    // Actions whose caption is not made from their fields keep the one the
    // block was given.
    if (caption.isEmpty())
        caption = block.sCaption();
    // A multi-line caption (SQL) is named by its lines joined.
    return caption.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .simplified();
}

QString BlockName::of(const cBlock& block)
{
    return of(block.TagID(), captionOf(block));
}

QString BlockName::of(const QString& tag, const QString& caption)
{
    if (caption.isEmpty())
        return tag;
    return tag + QLatin1String(" (") + caption + QLatin1Char(')');
}
