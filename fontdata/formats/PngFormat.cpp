#include "PngFormat.h"

#include "PictureCodec.h"

namespace {

bool writeThroughCodec(const TFontWrite &request, QByteArray &out, QString &error)
{
    const TPictureCodec *codec = pictureCodec(error);
    return codec && codec->WriteSheet(request, out, error);
}

} // namespace

TFontFormat pngFormat()
{
    TFontFormat format;
    format.Name = QStringLiteral("png");
    format.Description = QStringLiteral("Glyph sheet");
    format.Extensions = {QStringLiteral("png")};
    format.Output = TFormatOutput::Picture;
    format.Write = writeThroughCodec;
    return format;
}
