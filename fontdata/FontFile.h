#pragma once

#include "GlyphSet.h"

#include <QIODevice>
#include <QString>

// FNT files: Width, Height, First, Last as 32-bit little-endian integers,
// then one block of Width x Height bytes for every code 0..255.
constexpr int FontHeaderSize = 16;

// False when the file cannot be created; a short write raises EInOutError
// ("Disk full") and leaves any previous file of that name as it was.
bool WriteFontFile(const QString &FileName, const TGlyphSet &Glyphs, int Width, int Height,
                   int First, int Last);

// False when the file cannot be opened, its header is invalid or the set
// cannot be allocated. A file shorter than its header promises raises
// EInOutError ("Read beyond end of file") with what was read kept.
bool ReadFontFile(const QString &FileName, TGlyphSet &Glyphs, int &Width, int &Height, int &First,
                  int &Last);

bool IsValidFontHeader(int Width, int Height, int First, int Last);

// The pieces of a reader: a file that ends first raises EInOutError
// ("Read beyond end of file").
void ReadFontHeader(QIODevice &File, int &Width, int &Height, int &First, int &Last);
void ReadFontBytes(QIODevice &File, char *Into, qint64 Size);

// The font's title: the path's last component, cut before its first dot.
QString FileNameStem(const QString &Path);
