/*
 * Derives a display name from the original's path, without touching the disk.
 */
#include "RecoveryCopy.h"

#include <QFileInfo>

QString RecoveryCopy::name() const
{
    return originalPath.isEmpty() ? QString() : QFileInfo(originalPath).fileName();
}
