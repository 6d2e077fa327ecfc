/*
 * Keeps one on/off choice under a single settings key that load() and save() share.
 */
#include "GridSnapSetting.h"

#include "ProgramSettings.h"

#include <QString>

namespace {
const QString kKey = QStringLiteral("view/snapToGrid");
} // namespace

bool GridSnapSetting::load()
{
    return ProgramSettings::open()->value(kKey, false).toBool();
}

void GridSnapSetting::save(bool snap)
{
    ProgramSettings::open()->setValue(kKey, snap);
}
