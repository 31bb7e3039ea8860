#include "BdfReader.h"
#include "CSourceReader.h"
#include "FontFormat.h"
#include "FuzzTargets.h"
#include "PictureSheet.h"

#include <initializer_list>

// What every import reader promises: a reason for a failure, and a font that
// the editor's own file can hold when it succeeds.
void checkImportedFont(const TFontReadResult &read, const TFont &font)
{
    if (!read.ok()) {
        fuzzCheck(!read.Reason.isEmpty(), "a failed import says why");
        return;
    }
    fuzzCheck(IsValidFontHeader(font.Width, font.Height, font.First, font.Last),
              "an imported font has a valid size and range");
    fuzzCheck(font.Glyphs.isAllocated() && font.Glyphs.glyphSize() == font.glyphSize(),
              "an imported font has its glyphs");
    fuzzCheck(WriteFontFile(fuzzFilePath(QStringLiteral("imported.fnt")), font),
              "an imported font can be saved");
    fuzzCheck(font.baselineRow() >= 0 && font.baselineRow() < font.Height,
              "an imported baseline lies in the cell");
}

namespace {

// The input read by the format once with no code page and once with each.
void readWithCodePages(const char *format, std::initializer_list<const char *> codePages,
                       const std::uint8_t *data, std::size_t size)
{
    const QString input = writeFuzzInput(data, size);
    for (const char *codePage : codePages) {
        TFont font;
        TFormatValues values;
        if (*codePage)
            values.insert(QStringLiteral("codepage"), QString::fromLatin1(codePage));
        checkImportedFont(
            readFontAs(*findFontFormat(QString::fromLatin1(format)), input, values, font), font);
    }
}

} // namespace

void fuzzBdf(const std::uint8_t *data, std::size_t size)
{
    readWithCodePages("bdf", {"", "unicode", "cp1251"}, data, size);
}

void fuzzPsf(const std::uint8_t *data, std::size_t size)
{
    readWithCodePages("psf", {"", "latin1", "cp437", "unicode"}, data, size);
}

void fuzzPictureSheet(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The picture's own record, and a layout given by options.
    const TFormatValues layouts[] = {
        {},
        {{"cell", "3x4"}, {"gap", "1"}, {"offset", "1,1"}, {"spacing", "1"}, {"invert", "yes"}},
    };
    for (const TFormatValues &values : layouts) {
        TPictureSheet sheet;
        const TFontReadResult read =
            readPictureSheet(bytes, QStringLiteral("input"), values, sheet);
        if (!read.ok()) {
            fuzzCheck(!read.Reason.isEmpty(), "a refused picture says why");
            continue;
        }
        TFont font;
        checkImportedFont(glyphsFromSheet(sheet, font), font);
    }
}

void fuzzCSource(const std::uint8_t *data, std::size_t size)
{
    const QString input = writeFuzzInput(data, size);
    TFont font;
    checkImportedFont(readFontAs(cSourceFormat(), input, {}, font), font);
    QString why;
    const QStringList names = cSourceFontNames(input, why);
    fuzzCheck(names.isEmpty() != why.isEmpty(), "a source lists its fonts or says why not");
}
