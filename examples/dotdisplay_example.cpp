// A dot-matrix panel that shows what is typed below it.
#include "ExampleMain.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <dotsmith/DotDisplay.h>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);

    // The display sizes itself from its properties at each paint; a fixed
    // policy lets the layout follow it instead of squeezing it.
    auto *display = new TDotDisplay;
    display->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    display->setDotMatrix(DotDisplayTypes::mat7x9);
    display->setPixelSize(DotDisplayTypes::pix3x3);
    display->setPixelShape(DotDisplayTypes::spRound);
    display->setNoOfChars(12);
    display->setTextLines(2);
    display->setBackGround(0x202020);
    display->setPixelOff(0x303030);
    display->setPixelOn(Dotsmith::clLime);
    layout->addWidget(display, 0, Qt::AlignHCenter);

    auto *text = new QLineEdit;
    text->setPlaceholderText(QStringLiteral("Type here"));
    layout->addWidget(text);

    QObject::connect(text, &QLineEdit::textChanged, display, &TDotDisplay::setCaption);
    QObject::connect(display, &TDotDisplay::captionChanged, &window, &QWidget::setWindowTitle);
    text->setText(QStringLiteral("Dot-matrix  display"));
    return runExample(application, window);
}
