// Linked into the libFuzzer build only: with QZ_FUZZ_WRITE_SEEDS=DIR a target writes its seeds
// into DIR and exits, so scripts/run-fuzz.sh starts each corpus from the same inputs the
// standalone driver uses.

#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* folder = std::getenv("QZ_FUZZ_WRITE_SEEDS");
    if (!folder || !*folder)
        return 0;
    if (!qz::fuzz::WriteSeeds(folder)) {
        std::fprintf(stderr, "cannot write seeds into %s\n", folder);
        std::exit(1);
    }
    std::exit(0);
}
