#include "Bitmap.h"
#include "Errors.h"
#include "TempDir.h"

#include <QFile>
#include <QtEndian>

namespace {

class BitmapTest : public TempDirTest {
protected:
    // A compressed bitmap with a palette of black, red and white.
    QString writeRleBitmap(qint32 width, qint32 height, bool fourBitPixels,
                           const QByteArray &stream)
    {
        const QByteArray palette("\0\0\0\0"
                                 "\0\0\xff\0"
                                 "\xff\xff\xff\0",
                                 12);
        QByteArray file(54, '\0');
        auto *bytes = reinterpret_cast<uchar *>(file.data());
        bytes[0] = 'B';
        bytes[1] = 'M';
        qToLittleEndian<quint32>(54 + palette.size() + stream.size(), bytes + 2);
        qToLittleEndian<quint32>(54 + palette.size(), bytes + 10);
        qToLittleEndian<quint32>(40, bytes + 14);
        qToLittleEndian<qint32>(width, bytes + 18);
        qToLittleEndian<qint32>(height, bytes + 22);
        qToLittleEndian<quint16>(1, bytes + 26);
        qToLittleEndian<quint16>(fourBitPixels ? 4 : 8, bytes + 28);
        qToLittleEndian<quint32>(fourBitPixels ? 2 : 1, bytes + 30);
        qToLittleEndian<quint32>(stream.size(), bytes + 34);
        qToLittleEndian<quint32>(3, bytes + 46); // colours used
        const QString name = path("rle.bmp");
        QFile out(name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file + palette + stream);
        return name;
    }
};

// Rows bottom up: a red run and a literal red, white, white (padded to an
// even length), then a white run.
const QByteArray Rle8Picture("\x01\x01"
                             "\x00\x03\x01\x02\x02\x00"
                             "\x00\x00"
                             "\x04\x02"
                             "\x00\x00"
                             "\x00\x01",
                             16);

TEST_F(BitmapTest, RunLengthCompressedBitmapsAreDecoded)
{
    const struct {
        const char *what;
        bool fourBitPixels;
        QByteArray stream;
    } cases[] = {
        {"8-bit", false, Rle8Picture},
        // Two pixels per byte.
        {"4-bit", true,
         QByteArray("\x01\x11"
                    "\x00\x03\x12\x20"
                    "\x00\x00"
                    "\x04\x22"
                    "\x00\x00"
                    "\x00\x01",
                    14)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage picture = loadBitmapFile(writeRleBitmap(4, 2, c.fourBitPixels, c.stream));
        ASSERT_EQ(picture.size(), QSize(4, 2));
        EXPECT_EQ(picture.pixel(0, 1), qRgb(255, 0, 0));
        EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 0, 0));
        EXPECT_EQ(picture.pixel(2, 1), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(3, 0), qRgb(255, 255, 255));
    }
}

TEST_F(BitmapTest, CutOrInflatedCompressedBitmapsAreInvalid)
{
    // 5600 x 5600 pixels from skip codes: 22 skips of 255 rows, then the end.
    QByteArray skips;
    for (int i = 0; i < 22; ++i)
        skips += QByteArray("\x00\x02\x00\xff", 4);
    skips += QByteArray("\x00\x01", 2);

    const struct {
        const char *what;
        qint32 width, height;
        QByteArray stream;
    } cases[] = {
        {"cut in a literal run", 4, 2, Rle8Picture.left(5)},
        {"cut before the last row", 4, 2, Rle8Picture.left(10)},
        {"cut in a skip", 4, 2, QByteArray("\x00\x02\x01", 3)},
        {"no pixel data", 4, 2, QByteArray()},
        {"a huge picture from a few bytes", 5600, 5600, skips},
        {"a huge picture ended at once", 5600, 5600, QByteArray("\x00\x01", 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const QImage picture =
                loadBitmapFile(writeRleBitmap(c.width, c.height, false, c.stream));
            ADD_FAILURE() << "loaded " << picture.width() << " x " << picture.height();
        } catch (const EInvalidGraphic &e) {
            EXPECT_EQ(e.message(), "Bitmap image is not valid");
        }
    }
}

} // namespace
