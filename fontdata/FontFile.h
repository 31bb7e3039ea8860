#pragma once

#include "FontMetrics.h"
#include "GlyphSet.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

// FNT files: Width, Height, First, Last as 32-bit little-endian integers,
// then one block of Width x Height bytes for every code 0..255.
namespace Dotsmith {
constexpr int FontHeaderSize = 16;
} // namespace Dotsmith
#ifdef DOTSMITH_SHORT_NAMES
using Dotsmith::FontHeaderSize;
#endif

// A font value: the glyph size, the range of codes meant to be drawn, the
// 256 glyphs and what is known of their metrics and characters.
struct TFont {
    int Width = 5;
    int Height = 7;
    int First = 0;
    int Last = 255;
    TGlyphSet Glyphs;
    TFontMetrics Metrics;

    std::size_t glyphSize() const { return std::size_t(Width) * std::size_t(Height); }
    // The row capitals stand on, counted from the top.
    int baselineRow() const
    {
        return Metrics.Baseline == TFontMetrics::Unset ? Height - 1 : Metrics.Baseline;
    }
    int advance(int code) const
    {
        const int set = Metrics.Advances[std::size_t(code)];
        return set == TFontMetrics::Unset ? Width : set;
    }
    // Any advance other than the width.
    bool isProportional() const
    {
        for (int code = 0; code < 256; ++code)
            if (advance(code) != Width)
                return true;
        return false;
    }
    // Whether anything beyond the dots is known, which an FNT file drops.
    bool hasMetrics() const { return !(Metrics == TFontMetrics{}); }
};

// InvalidOption: a reading option's value was refused before the source was
// opened.
enum class TFontReadStatus { Ok, CannotOpen, InvalidHeader, TooLarge, CutShort, InvalidOption };

// What a read gave. A file cut short inside its glyph blocks keeps what it
// held (the rest unlit) when PartialKept is set.
struct TFontReadResult {
    TFontReadStatus Status = TFontReadStatus::Ok;
    // Whole glyph blocks the file held, in code order.
    int GlyphsComplete = 0;
    bool PartialKept = false;
    // Why the read failed, for the user: empty when it did not.
    QString Reason;
    // Sources that know where letters stand: rows from the cell's top down
    // to that line; -1 when the source does not say.
    int Baseline = -1;
    // Glyphs the source holds that have no code 0..255 here.
    int GlyphsSkipped = 0;
    // What the user should know of a read that succeeded: glyphs left out,
    // dots lost.
    QStringList Warnings;

    bool ok() const { return Status == TFontReadStatus::Ok; }
};

// False when the file cannot be created; a short write raises EInOutError
// ("Disk full") and leaves any previous file of that name as it was.
bool WriteFontFile(const QString &FileName, const TFont &Font);

// Reads a whole font. Font changes only when the read succeeds or keeps a
// partial font. Glyphs beyond 256 dots a side, and when MaxSize is above 0
// beyond MaxSize, are refused as too large before anything is allocated.
// Every glyph byte but GlyphPixelOn reads as GlyphPixelOff.
TFontReadResult ReadFontFile(const QString &FileName, TFont &Font, int MaxSize = 0);

// Every byte but the lit one becomes an unlit dot, as every writer takes
// it. The display widget draws a file's other bytes by a rule of its own,
// so a read leaves them as they are; the editor and the converter call this.
void NormaliseGlyphBytes(TFont &Font);

bool IsValidFontHeader(int Width, int Height, int First, int Last);
// The header of a file of font with the range first..last.
QByteArray FontFileHeader(const TFont &Font, int First, int Last);

// The pieces of a reader: a file that ends first raises EInOutError
// ("Read beyond end of file").
void ReadFontHeader(QIODevice &File, int &Width, int &Height, int &First, int &Last);
void ReadFontBytes(QIODevice &File, char *Into, qint64 Size);

// The font's title: the path's last component, cut before its first dot.
QString FileNameStem(const QString &Path);
