#include "FuzzTargets.h"

// The entry point libFuzzer calls; FUZZ_HARNESS names the reader's harness.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FUZZ_HARNESS(data, size);
    return 0;
}
