/*
 * Returns the version string that the build compiles in; compilation stops if it is not defined.
 */
#include "FormletVersion.h"

#ifndef FORMLET_VERSION
#error "FORMLET_VERSION must be defined by the build"
#endif

const char* formletVersion()
{
    return FORMLET_VERSION;
}
