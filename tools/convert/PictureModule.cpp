#include "BuiltPictureCodec.h"
#include "ProgramVersion.h"

#include <cstring>

// The picture codec as a module the converter loads when a picture is
// written or read. It holds its own copy of the code it needs; only this
// function is exported.
extern "C" __attribute__((visibility("default"))) const TPictureCodec *
dotsmithPictureCodec(const char *programVersion)
{
    // A module of another build may lay out the fonts it is given otherwise.
    return std::strcmp(programVersion, ProgramVersion) == 0 ? &builtPictureCodec() : nullptr;
}
