#include "DotDisplay.h"
#include "Errors.h"
#include "FuzzTargets.h"

#include <QApplication>

void fuzzDisplayFont(const std::uint8_t *data, std::size_t size)
{
    // The widget needs an application object; the test programs bring theirs.
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_display_font";
        static char *argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }
    TDotDisplay display;
    display.setNoOfChars(2);
    display.setTextLines(1);
    display.setCaption(QStringLiteral("A\xe9"));
    try {
        display.setFilename(writeFuzzInput(data, size));
    } catch (const EInOutError &) {
    }
    // Every query is safe in whatever state the load left.
    fuzzCheck(display.MatrixWidth() >= 1 && display.MatrixHeight() >= 1,
              "the display has a matrix");
    fuzzCheck(display.FirstChar() >= 0 && display.LastChar() <= 255, "the display has a range");
    for (const int code : {-1, 0, 65, 255, 256})
        fuzzCheck(display.litDots(code).size() ==
                      std::size_t(display.MatrixWidth()) * std::size_t(display.MatrixHeight()),
                  "a glyph has all its dots");
    display.renderImage();
}
