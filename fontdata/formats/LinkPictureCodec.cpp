#include "BuiltPictureCodec.h"

// Linked as an object file into every program that links the picture code
// (a static library would drop it, nothing refers to it): the programs and
// tests that draw pictures need no call to have the codec.
namespace {

[[maybe_unused]] const bool linked = (linkPictureCodec(&builtPictureCodec()), true);

} // namespace
