#include "Bitmap.h"
#include "Errors.h"
#include "FuzzTargets.h"

#include <QTemporaryFile>

void fuzzBitmap(const std::uint8_t *data, std::size_t size)
{
    // The loader reads files by name: one file per process, rewritten each time.
    static QTemporaryFile file;
    fuzzCheck(file.isOpen() || file.open(), "the input file can be created");
    file.resize(0);
    file.seek(0);
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.flush();
    try {
        const QImage picture = loadBitmapFile(file.fileName());
        fuzzCheck(!picture.isNull(), "a loaded bitmap has pixels");
        withAutoTransparency(picture);
    } catch (const EInvalidGraphic &) {
    }
}
