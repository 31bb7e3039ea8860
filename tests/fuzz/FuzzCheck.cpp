#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

void fuzzCheck(bool holds, const char *promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
