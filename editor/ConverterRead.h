#pragma once

#include "FontFile.h"
#include "FontFormat.h"

#include <atomic>

// Fonts drawn by a font library (TrueType, OpenType, installed families)
// are read by the converter in a child process: a crash or a hang inside
// the library then takes only the child with it, never the editor's work.
struct TConverterRun {
    QString Program;
    int TimeLimitMs = 30000;
};

// The converter installed beside the running program, or in the build tree
// where each program has its own folder.
QString bundledConverter();

// Whether the source is one read through the converter.
bool readsThroughConverter(const QString &source);

// The font the converter reads from source with the reading format's
// values, handed over as BDF, which keeps metrics and code points. A child
// that crashes, runs past the time limit or is cancelled fails the read
// with the reason.
TFontReadResult readThroughConverter(const TConverterRun &run, const QString &source,
                                     const TFormatValues &values, const std::atomic_bool &cancelled,
                                     TFont &font);
