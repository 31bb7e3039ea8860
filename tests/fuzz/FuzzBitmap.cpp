#include "Bitmap.h"
#include "Errors.h"
#include "FuzzTargets.h"

void fuzzBitmap(const std::uint8_t *data, std::size_t size)
{
    try {
        const QImage picture = loadBitmapFile(writeFuzzInput(data, size));
        fuzzCheck(!picture.isNull(), "a loaded bitmap has pixels");
        withAutoTransparency(picture);
    } catch (const EInvalidGraphic &) {
    }
}
