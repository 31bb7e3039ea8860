#include "BuiltInFormat.h"
#include "ExportFixture.h"
#include "FontImport.h"
#include "ImportFixture.h"
#include "PictureSheet.h"
#include "TempDir.h"

#include <QBuffer>
#include <QtEndian>
#include <sys/resource.h>
#include <zlib.h>

// Glyph sheets in pictures: our own PNG sheets come back without options,
// other sheets by their cell layout, hostile pictures are refused.

namespace {

class PictureSheetTest : public TempDirTest {};

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

TFontReadResult readSheet(const QByteArray &bytes, const TFormatValues &values, TFont &font)
{
    TPictureSheet sheet;
    const TFontReadResult result = readPictureSheet(bytes, QStringLiteral("sheet"), values, sheet);
    return result.ok() ? glyphsFromSheet(sheet, font) : result;
}

bool sameGlyphs(const TFont &a, const TFont &b, int code)
{
    return std::equal(a.Glyphs[std::size_t(code)], a.Glyphs[std::size_t(code)] + a.glyphSize(),
                      b.Glyphs[std::size_t(code)]);
}

// A PNG whose header claims width x height, with the pixel data of a 1 x 1
// picture: a few dozen bytes.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QImage pixel(1, 1, QImage::Format_Grayscale8);
    pixel.fill(0);
    QByteArray bytes = encoded(pixel, "PNG");
    // Signature (8), IHDR length and type (8), then width and height.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + 12), 17));
    qToBigEndian(crc, bytes.data() + 29);
    return bytes;
}

// A small PNG with a text chunk after its header that claims 2 GB and
// holds a few bytes: the shape of an input the fuzzer found.
QByteArray pngWithGiantTextChunk()
{
    QImage pixel(1, 1, QImage::Format_Grayscale8);
    pixel.fill(0);
    QByteArray bytes = encoded(pixel, "PNG");
    QByteArray chunk(8, '\0');
    qToBigEndian(quint32(0x7A000000), chunk.data());
    chunk.replace(4, 4, "iTXt");
    chunk += QByteArray("Dotsmith glyph sheet\0\x01\0\0\0x", 26);
    // Signature (8) and the header chunk (25) come first.
    bytes.insert(33, chunk);
    return bytes;
}

// The most memory the process has held so far, in MB.
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Dots as rows of '#' and '.' into a picture: cell i of the sheet at
// offset + (i % columns, i / columns) * (cell + gap), gap pixels dark so
// that a layout off by one pixel shows.
QImage sheetPicture(const std::vector<const char *> &glyphs, QSize cell, QPoint offset, int gap,
                    int columns)
{
    const int rows = (int(glyphs.size()) + columns - 1) / columns;
    QImage picture(offset.x() + columns * (cell.width() + gap),
                   offset.y() + rows * (cell.height() + gap), QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const QPoint at = offset + QPoint(int(i) % columns * (cell.width() + gap),
                                          int(i) / columns * (cell.height() + gap));
        for (int row = 0; row < cell.height(); ++row)
            for (int col = 0; col < cell.width(); ++col)
                picture.setPixel(at + QPoint(col, row), glyphs[i][row * cell.width() + col] == '#'
                                                            ? 0xFF303030
                                                            : 0xFFF0F0F0);
    }
    return picture;
}

} // namespace

// Every built-in set, and a font with a baseline, advances and a range
// wider than the codes written, read back from our own sheet unchanged.
TEST_F(PictureSheetTest, OurOwnSheetReadsBackWithoutOptions)
{
    std::vector<std::pair<QString, TFont>> fonts;
    for (const QString &name : builtInSetNames()) {
        TFont set;
        ASSERT_TRUE(readFontSource(BuiltInSourcePrefix + name, {}, set).ok());
        fonts.emplace_back(name, std::move(set));
    }
    TFont metrics = fixtureFont(50, 50, 0, 255);
    metrics.Metrics.Baseline = 40;
    metrics.Metrics.Advances[65] = 30;
    metrics.Metrics.Advances[66] = 0;
    fonts.emplace_back(QStringLiteral("50 x 50 with metrics"), std::move(metrics));
    for (const auto &[name, font] : fonts) {
        std::vector<int> codes;
        for (int code = font.First; code <= font.Last; ++code)
            codes.push_back(code);
        TFont read;
        const TFontReadResult result = readSheet(exportAs("png", font, codes), {}, read);
        ASSERT_TRUE(result.ok()) << name.toStdString() << ": " << result.Reason.toStdString();
        EXPECT_EQ(read.Width, font.Width) << name.toStdString();
        EXPECT_EQ(read.Height, font.Height) << name.toStdString();
        EXPECT_EQ(read.First, font.First) << name.toStdString();
        EXPECT_EQ(read.Last, font.Last) << name.toStdString();
        EXPECT_TRUE(read.Metrics == font.Metrics) << name.toStdString();
        for (int code = 0; code < 256; ++code)
            EXPECT_TRUE(sameGlyphs(read, font, code))
                << name.toStdString() << " code " << code << "\n"
                << glyphPicture(read, code);
    }
    // A selection of codes keeps the font's range; the codes not written stay blank.
    const TFont font = fixtureFont(5, 7, 32, 126);
    TFont read;
    ASSERT_TRUE(readSheet(exportAs("png", font, {65, 97, 98}), {}, read).ok());
    EXPECT_EQ(read.First, 32);
    EXPECT_EQ(read.Last, 126);
    EXPECT_TRUE(sameGlyphs(read, font, 98));
    EXPECT_EQ(litDots(read, 66), 0);
}

// Cells found by cell size, offset, gap and columns; the first code as the
// sheet suggests unless given; advances from the ink with a spacing.
TEST_F(PictureSheetTest, SheetLayoutFromOptions)
{
    const std::vector<const char *> glyphs{"#.."
                                           "#.."
                                           "#.."
                                           "###",
                                           "..."
                                           "..."
                                           "..."
                                           "...",
                                           ".#."
                                           "#.#"
                                           "#.#"
                                           ".#.",
                                           "##."
                                           "#.#"
                                           "##."
                                           "#..",
                                           "#.."
                                           "#.."
                                           "#.."
                                           "#.."};
    const QImage picture = sheetPicture(glyphs, {3, 4}, {2, 3}, 1, 2);
    const TFormatValues layout{{"cell", "3x4"}, {"offset", "2,3"}, {"gap", "1"}, {"columns", "2"}};
    struct TCase {
        const char *Format;
        TFormatValues Extra;
        int First;
        int Spacing; // -1: advances stay unset
    } cases[] = {
        {"PNG", {}, 32, -1},
        {"BMP", {{"first", "65"}}, 65, -1},
        {"PNG", {{"spacing", "1"}}, 32, 1},
    };
    for (const TCase &test : cases) {
        TFormatValues values = layout;
        values.insert(test.Extra);
        TFont font;
        const TFontReadResult result = readSheet(encoded(picture, test.Format), values, font);
        ASSERT_TRUE(result.ok()) << result.Reason.toStdString();
        EXPECT_EQ(font.Width, 3);
        EXPECT_EQ(font.Height, 4);
        // Three rows of two: the sixth cell is the blank after the last glyph.
        EXPECT_EQ(font.First, test.First);
        EXPECT_EQ(font.Last, test.First + 5);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const int code = test.First + int(i);
            std::string expected;
            for (int row = 0; row < 4; ++row)
                expected += std::string(glyphs[i] + row * 3, 3) + '\n';
            EXPECT_EQ(glyphPicture(font, code), expected) << test.Format << " cell " << i;
        }
        const int advances[] = {3, 3, 3, 3, 1, 3};
        for (int i = 0; i < 6; ++i) {
            const bool blank = litDots(font, test.First + i) == 0;
            EXPECT_EQ(font.advance(test.First + i),
                      test.Spacing < 0 || blank ? 3 : advances[i] + test.Spacing)
                << "cell " << i;
        }
    }
    // Columns left to fit, an offset past the picture's end refused.
    TFont font;
    ASSERT_TRUE(
        readSheet(encoded(picture, "PNG"), {{"cell", "3x4"}, {"offset", "2,3"}, {"gap", "1"}}, font)
            .ok());
    EXPECT_EQ(font.Last - font.First + 1, 6);
    EXPECT_EQ(glyphPicture(font, font.First + 3), "##.\n#.#\n##.\n#..\n");
    const TFontReadResult refused =
        readSheet(encoded(picture, "PNG"), {{"cell", "3x4"}, {"offset", "9,3"}}, font);
    EXPECT_EQ(refused.Status, TFontReadStatus::InvalidHeader);
    EXPECT_TRUE(refused.Reason.contains(QLatin1String("do not fit")))
        << refused.Reason.toStdString();
}

// A 1-bit picture's darker palette colour is lit whatever the threshold;
// invert swaps them. Both colours here are darker than the threshold.
TEST_F(PictureSheetTest, OneBitPictureLightsItsDarkerColour)
{
    QImage picture(4, 2, QImage::Format_Mono);
    picture.setColorTable({qRgb(90, 90, 90), qRgb(0, 0, 128)});
    const char *dots = "#..#"
                       ".##.";
    for (int i = 0; i < 8; ++i)
        picture.setPixel(i % 4, i / 4, dots[i] == '#' ? 1 : 0);
    for (const char *format : {"PNG", "BMP"})
        for (const bool invert : {false, true}) {
            TFont font;
            TFormatValues values{{"cell", "4x2"}, {"first", "0"}};
            if (invert)
                values.insert(QStringLiteral("invert"), QStringLiteral("yes"));
            ASSERT_TRUE(readSheet(encoded(picture, format), values, font).ok()) << format;
            EXPECT_EQ(glyphPicture(font, 0), invert ? ".##.\n#..#\n" : "#..#\n.##.\n")
                << format << (invert ? " inverted" : "");
        }
}

// Each hostile picture ends in a refusal that names the fault, before it
// takes what it claims.
TEST_F(PictureSheetTest, HostilePicturesAreRefused)
{
    const TFont font = fixtureFont(8, 8);
    const QByteArray ours = exportAs("png", font, {65, 66, 67});
    QImage misplaced;
    ASSERT_TRUE(misplaced.loadFromData(ours));
    misplaced.setText(SheetLayoutKey,
                      QStringLiteral("cell=8x8 pitch=5 origin=0,0 step=9999,1 columns=16 first=64 "
                                     "codes=65-67"));
    const QByteArray unrecorded = encoded(sheetPicture({"#"}, {1, 1}, {}, 0, 1), "PNG");
    QImage damaged = misplaced;
    damaged.setText(SheetLayoutKey, QStringLiteral("cell=100000x8 pitch=5"));
    struct THostile {
        const char *Name;
        QByteArray Bytes;
        TFormatValues Values;
        TFontReadStatus Status;
        const char *Why;
    } cases[] = {
        {"wide",
         pngClaiming(100000, 10),
         {{"cell", "8x8"}},
         TFontReadStatus::TooLarge,
         "100000 x 10 pixels"},
        {"many pixels",
         pngClaiming(16000, 16000),
         {},
         TFontReadStatus::TooLarge,
         "16000 x 16000 pixels"},
        {"truncated", ours.left(ours.size() / 2), {}, TFontReadStatus::CutShort, "damaged"},
        {"giant text chunk",
         pngWithGiantTextChunk(),
         {},
         TFontReadStatus::CutShort,
         "claims more bytes than the file holds"},
        {"not a picture",
         QByteArray(300, 'x'),
         {},
         TFontReadStatus::InvalidHeader,
         "not a picture"},
        {"no record", unrecorded, {}, TFontReadStatus::InvalidHeader, "give the cell size"},
        {"record outside",
         encoded(misplaced, "PNG"),
         {},
         TFontReadStatus::InvalidHeader,
         "code 65 outside the picture"},
        {"record damaged",
         encoded(damaged, "PNG"),
         {},
         TFontReadStatus::InvalidHeader,
         "layout is damaged"},
        {"cell too large",
         ours,
         {{"cell", "300x8"}},
         TFontReadStatus::InvalidOption,
         "Cell (W x H) \"300x8\" is not written as 8x16, each 1..256"},
        {"threshold",
         ours,
         {{"threshold", "101"}},
         TFontReadStatus::InvalidOption,
         "Threshold % \"101\" is not a whole number of 0..100"},
    };
    for (const THostile &hostile : cases) {
        TFont read;
        const long peakBefore = peakMegabytes();
        const TFontReadResult result = readSheet(hostile.Bytes, hostile.Values, read);
        EXPECT_LT(peakMegabytes() - peakBefore, 256) << hostile.Name << " took memory it claimed";
        EXPECT_EQ(result.Status, hostile.Status) << hostile.Name;
        EXPECT_TRUE(result.Reason.startsWith(QLatin1String("sheet: ")) &&
                    result.Reason.contains(QLatin1String(hostile.Why)))
            << hostile.Name << ": " << result.Reason.toStdString();
        EXPECT_FALSE(read.Glyphs.isAllocated()) << hostile.Name;
    }
}

// The file reader is the format table's: a picture file is an import source.
TEST_F(PictureSheetTest, PictureFilesAreImportSources)
{
    const TFont font = fixtureFont(6, 9, 40, 50);
    writeBytes(path("sheet.png"), exportAs("png", font, {40, 41, 50}));
    TFont read;
    const TFontReadResult result = readFontSource(path("sheet.png"), {}, read);
    ASSERT_TRUE(result.ok()) << result.Reason.toStdString();
    EXPECT_TRUE(sameGlyphs(read, font, 50));
    EXPECT_EQ(fontFormatForFile(path("out.png"))->Name, QStringLiteral("png"));
}
