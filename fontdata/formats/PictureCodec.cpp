#include "PictureCodec.h"

#include <mutex>

namespace {

// Plain pointers, set before main by the linked code: no start-up order to
// mind.
const TPictureCodec *linkedCodec = nullptr;
TPictureCodecLoader codecLoader = nullptr;

} // namespace

void linkPictureCodec(const TPictureCodec *codec)
{
    linkedCodec = codec;
}

void setPictureCodecLoader(TPictureCodecLoader loader)
{
    codecLoader = loader;
}

const TPictureCodec *pictureCodec(QString &error)
{
    if (linkedCodec)
        return linkedCodec;
    if (!codecLoader) {
        error = QStringLiteral("this program cannot read or write pictures");
        return nullptr;
    }
    static std::once_flag asked;
    static const TPictureCodec *loaded = nullptr;
    static QString loadError;
    std::call_once(asked, [] { loaded = codecLoader(loadError); });
    if (!loaded)
        error = loadError;
    return loaded;
}
