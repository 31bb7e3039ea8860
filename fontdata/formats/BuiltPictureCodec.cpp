#include "BuiltPictureCodec.h"

#include "PictureSheet.h"
#include "PngSheetWriter.h"

const TPictureCodec &builtPictureCodec()
{
    static const TPictureCodec codec{writePngSheet, readPictureSheetFile};
    return codec;
}
