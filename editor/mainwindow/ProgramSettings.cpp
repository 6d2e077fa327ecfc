#include "ProgramSettings.h"

std::unique_ptr<QSettings> ProgramSettings::open()
{
    // The same names as the debugger's breakpoints use, so both share one store.
    return std::make_unique<QSettings>(QStringLiteral("Zentrel"), QStringLiteral("Zentrel"));
}
