#pragma once

#include "FontFormat.h"

// The work of the picture formats (drawing a PNG glyph sheet, decoding a
// sheet picture) needs Qt Gui, which a program that never touches a picture
// should not load at start-up. Their rows in the format table are plain
// data and ask for this codec when a picture is written or read.
struct TPictureCodec {
    bool (*WriteSheet)(const TFontWrite &job, QByteArray &out, QString &error);
    TFontReadResult (*ReadSheet)(const QString &source, const TOptionValues &options, TFont &font);
};

// A program that links the picture code gives it here before main runs.
void linkPictureCodec(const TPictureCodec *codec);

// A program without it gives a loader, asked once on the first use; it
// returns null with the reason when the codec cannot be had.
using TPictureCodecLoader = const TPictureCodec *(*)(QString &error);
void setPictureCodecLoader(TPictureCodecLoader loader);

// The linked codec, else the loader's; null with the reason when neither
// gives one.
const TPictureCodec *pictureCodec(QString &error);
