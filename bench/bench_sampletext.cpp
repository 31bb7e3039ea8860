#include "BenchFont.h"
#include "DocumentViewFixture.h"
#include "DotDisplay.h"
#include "RatioMain.h"
#include "SampleText.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The sample text's work after one dot of a stroke on a 50 x 50 font (the
// glyph taken from the document and the cell that shows it painted) against
// one fill of that cell.
namespace {

constexpr int side = 50;
constexpr int code = 'H';

struct SampleFixture : TDocumentViewFixture<TSampleText> {
    SampleFixture() : TDocumentViewFixture(squareFont(side))
    {
        view.TextEdit->setText(QStringLiteral("Hello, World!"));
        view.resize(1200, 400);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("The sample text was not shown: it paints nothing.");
    }

    // One character cell of the panel.
    QRect cell() const
    {
        const TDotDisplay &display = *view.Display;
        const int dot = int(display.PixelSize()) + 2 + display.PixelSpacing();
        const int origin = display.BorderSpace() + 1;
        return QRect(origin, origin, side * dot - display.PixelSpacing(),
                     side * dot - display.PixelSpacing());
    }
};

SampleFixture &fixture()
{
    static SampleFixture f;
    return f;
}

void RepaintAfterDot(benchmark::State &state)
{
    SampleFixture &f = fixture();
    f.strokeDots(state, code, [&] { f.view.Display->repaint(f.cell()); });
}

void RepaintAfterDot_Baseline(benchmark::State &state)
{
    SampleFixture &f = fixture();
    fillAreaEachIteration(state, QImage(f.view.Display->size(), QImage::Format_RGB32), f.cell());
}

} // namespace

BENCHMARK(RepaintAfterDot);
BENCHMARK(RepaintAfterDot_Baseline);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarksWithRatios(argc, argv);
}
