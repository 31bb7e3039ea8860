#pragma once

#include "FontDocument.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// A view given a document that holds font, as the main window gives it one;
// the benchmarks of a view's work after an edit share this shape.
template <typename TView> struct TDocumentViewFixture {
    TFontDocument document;
    TView view{&document};

    explicit TDocumentViewFixture(TFont font)
    {
        document.load(std::move(font), QStringLiteral("bench.fnt"), QStringLiteral("bench"));
    }

    // One dot of a stroke of code per iteration, lit and unlit in turn, set
    // through the document as the grid sets it; show paints what changed.
    template <typename TShow> void strokeDots(benchmark::State &state, int code, TShow show)
    {
        document.beginStroke(code);
        std::uint8_t value = GlyphPixelOn;
        for (auto _ : state) {
            document.setStrokeDot(25, 25, value);
            show();
            value = value == GlyphPixelOn ? GlyphPixelOff : GlyphPixelOn;
        }
        document.endStroke(QStringLiteral("Draw"));
    }
};

// The baseline of a changed area: one fill of area in image per iteration.
inline void fillAreaEachIteration(benchmark::State &state, QImage image, const QRect &area)
{
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(area, Qt::white);
    }
}
