#pragma once

#include "ConverterRead.h"

#include <QImage>
#include <atomic>

// One read of an import source, as the Import dialog asks for it. Nothing
// here touches a widget, so a read runs off the window's thread.
struct TImportRequest {
    QString Source; // as readFontSource takes it
    TFormatValues Values;
    TConverterRun Converter;
};

struct TImportRead {
    TFontReadResult Result;
    TFont Font;   // when Result is ok
    QImage Cells; // a picture sheet with a frame around each cell found
};

// Reads the source: TrueType and OpenType through the converter, a picture
// sheet keeping its picture, anything else here. A cancelled read of the
// converter stops it; other readers run to their end.
TImportRead readImportSource(const TImportRequest &request, const std::atomic_bool &cancelled);
