#pragma once

#include "FontFile.h"
#include "FontFormat.h"

#include <QByteArray>
#include <gtest/gtest.h>

// Glyphs without any symmetry, so a mirrored, flipped or shifted glyph
// never reads back as the original.
inline bool fixtureDot(int code, int col, int row)
{
    return (code * 31 + col * 7 + row * 13 + col * row) % 5 < 2;
}

inline TFont fixtureFont(int width, int height, int first = 65, int last = 90)
{
    TFont font;
    font.Width = width;
    font.Height = height;
    font.First = first;
    font.Last = last;
    AllocGlyphSet(font.Glyphs, width, height);
    for (int code = 0; code < 256; ++code)
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                if (fixtureDot(code, col, row))
                    SetGlyphPixel(font.Glyphs[code], col + 1, row + 1, width, GlyphPixelOn);
    return font;
}

// The format's output; the test fails with the format's message otherwise.
inline QByteArray exportAs(const QString &formatName, const TFont &font,
                           const std::vector<int> &codes, const TFormatValues &values = {},
                           const QString &title = QStringLiteral("fixture"))
{
    const TFontFormat *format = findFontFormat(formatName);
    EXPECT_TRUE(format) << formatName.toStdString();
    QByteArray out;
    QString error;
    if (format) {
        EXPECT_TRUE(writeFontAs(*format, {font, codes, values, title}, out, error))
            << error.toStdString();
    }
    return out;
}

// The message a refused export gives; empty when it was written.
inline QString exportError(const QString &formatName, const TFont &font,
                           const std::vector<int> &codes, const TFormatValues &values = {},
                           const QString &title = QStringLiteral("fixture"))
{
    QByteArray out;
    QString error;
    const bool written =
        writeFontAs(*findFontFormat(formatName), {font, codes, values, title}, out, error);
    return written ? QString() : error;
}
