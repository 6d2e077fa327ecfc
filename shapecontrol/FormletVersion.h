#pragma once

#include "formlet_export.h"

// The version of the loaded library, "major.minor.patch", so that a host can
// tell which Formlet it runs against.
FORMLET_EXPORT const char* formletVersion();
