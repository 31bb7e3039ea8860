#include "GlyphSheetImage.h"

#include "CharSetTable.h"
#include "CodeSelection.h"

#include <algorithm>

namespace {

constexpr int columns = 16;
constexpr int margin = 8;
constexpr int gap = 6;
// The sheet's five colours, as indexes into its colour table: a byte a
// pixel keeps big sheets small and quick to compress.
enum TSheetColor : uchar { paper, ink, unlitDot, cellBackground, cellFrame };
const QList<QRgb> sheetColors{0xFFFFFFFF, 0xFF202020, 0xFFDDDDDD, 0xFFF4F4F4, 0xFFB0B0B0};

// Text: 2 x 2 dots without spacing, 2 dots between characters, 1 around.
constexpr int textDot = 2;
constexpr int textPitch = 5 * textDot + 2;
constexpr int textHeight = 7 * textDot + 2;
// Characters after this many show blank, as a display's caption holds no more.
constexpr int maxTextLength = 255;
// Glyph cells: 1 dot apart, in a frame 2 dots clear of them.
constexpr int cellInset = 3;

void fillBox(QImage &image, int x, int y, int width, int height, TSheetColor color)
{
    for (int row = y; row < y + height; ++row)
        std::fill_n(image.scanLine(row) + x, width, uchar(color));
}

QSize textSize(int length)
{
    return QSize(std::max(1, length) * textPitch, textHeight);
}

// Lit dots only: the unlit ones are the paper.
void drawText(QImage &image, int x, int y, const QString &text)
{
    const TCharSetTable &set = Mat5x7Table();
    const QByteArray codes = text.left(maxTextLength).toLatin1();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int code = std::clamp(int(std::uint8_t(codes[i])), set.First, set.Last);
        const std::uint8_t *dot = set.glyph(code);
        for (int r = 0; r < set.Height; ++r)
            for (int k = 0; k < set.Width; ++k, ++dot)
                if (*dot)
                    fillBox(image, x + 1 + int(i) * textPitch + k * textDot, y + 1 + r * textDot,
                            textDot, textDot, ink);
    }
}

// Big glyphs get smaller dots so that a cell stays readable on one page.
int glyphDotSize(const TSheetGlyphs &glyphs)
{
    const int side = std::max(glyphs.Width, glyphs.Height);
    return std::clamp(60 / std::max(side, 1) - 2, 0, 2) + 2;
}

QSize cellSize(const TSheetGlyphs &glyphs, int dot)
{
    return QSize(glyphs.Width * (dot + 1) - 1 + 2 * cellInset,
                 glyphs.Height * (dot + 1) - 1 + 2 * cellInset);
}

void drawCell(QImage &image, int x, int y, QSize size, int dot, const TSheetGlyphs &glyphs,
              const std::uint8_t *dots)
{
    fillBox(image, x, y, size.width(), size.height(), cellFrame);
    fillBox(image, x + 1, y + 1, size.width() - 2, size.height() - 2, cellBackground);
    for (int r = 0; r < glyphs.Height; ++r)
        for (int k = 0; k < glyphs.Width; ++k, ++dots)
            fillBox(image, x + cellInset + k * (dot + 1), y + cellInset + r * (dot + 1), dot, dot,
                    *dots ? ink : unlitDot);
}

} // namespace

QString glyphSheetHeading(const QString &name, int width, int height, const std::vector<int> &codes)
{
    return QStringLiteral("%1  %2 x %3  codes %4")
        .arg(name)
        .arg(width)
        .arg(height)
        .arg(isOneRange(codes) ? QStringLiteral("%1..%2").arg(codes.front()).arg(codes.back())
                               : codeSelectionText(codes));
}

QImage drawGlyphSheet(const TSheetGlyphs &glyphs)
{
    const int dot = glyphDotSize(glyphs);
    const QSize cell = cellSize(glyphs, dot);
    const QSize heading = textSize(int(glyphs.Heading.size()));
    const QSize label = textSize(3);
    const int cellWidth = label.width() + 3 + cell.width();
    const int cellHeight = std::max(label.height(), cell.height());
    // Columns follow the low four bits of the code, so rows start at multiples of 16.
    const int firstRow = glyphs.Codes.empty() ? 0 : glyphs.Codes.front() / columns;
    const int rows = glyphs.Codes.empty() ? 0 : glyphs.Codes.back() / columns - firstRow + 1;
    const int width = 2 * margin + columns * cellWidth + (columns - 1) * gap;
    const int top = margin + heading.height() + 2 * gap;
    const int height = top + rows * cellHeight + std::max(0, rows - 1) * gap + margin;

    QImage sheet(std::max(width, 2 * margin + heading.width()), height, QImage::Format_Indexed8);
    if (sheet.isNull())
        return sheet;
    sheet.setColorTable(sheetColors);
    sheet.fill(uint(paper));
    drawText(sheet, margin, margin, glyphs.Heading);
    std::vector<std::uint8_t> dots(std::size_t(glyphs.Width) * std::size_t(glyphs.Height));
    for (const int code : glyphs.Codes) {
        const int x = margin + (code % columns) * (cellWidth + gap);
        const int y = top + (code / columns - firstRow) * (cellHeight + gap);
        drawText(sheet, x, y + (cellHeight - label.height()) / 2,
                 QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')));
        glyphs.Dots(code, dots.data());
        drawCell(sheet, x + label.width() + 3, y, cell, dot, glyphs, dots.data());
    }
    return sheet;
}
