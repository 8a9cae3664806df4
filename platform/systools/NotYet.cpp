// Tools whose queries are not answered yet: each says so as the Windows tool says it knows no such verb.
#include "platform/systools/Tools.h"

#include <cstdio>

namespace {
int Unsupported(const char* tool) {
    std::fprintf(stderr, "%s: this query is not supported\n", tool);
    return 1;
}
}  // namespace

int RunBitsadmin(const QStringList&) { return Unsupported("bitsadmin"); }
