/*
 * Reports a property that fails on stderr, then aborts the process.
 */
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

void fuzzRequire(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "property does not hold: %s\n", what);
    std::abort();
}
