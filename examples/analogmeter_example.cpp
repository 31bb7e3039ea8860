// A needle gauge over a dial picture, under a hub picture, driven by a slider.
#include "ExampleMain.h"

#include <AnalogMeter.h>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Needle gauge"));
    auto *layout = new QVBoxLayout(&window);

    auto *meter = new TAnalogMeter;
    meter->setFixedSize(240, 140);
    // Pictures with alpha: the hub covers the needle's end, the rest of it lets the needle show.
    const QString folder = QApplication::applicationDirPath();
    meter->setBackGroundFile(folder + QStringLiteral("/dial.png"));
    meter->setMaskFile(folder + QStringLiteral("/hub.png"));
    meter->Origo = QPoint(120, 128);
    meter->setNeedleLength(100);
    meter->setNeedleWidth(3);
    meter->setNeedleColor(Dotsmith::clRed);
    meter->setAntialiased(true);
    // Limits 0..100 from the left (180 degrees) clockwise over the top to the right.
    meter->setMinAngle(180);
    meter->setMaxAngle(0);
    layout->addWidget(meter, 0, Qt::AlignHCenter);

    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 120);
    layout->addWidget(slider);
    auto *status = new QLabel;
    layout->addWidget(status);

    QObject::connect(slider, &QSlider::valueChanged, meter,
                     [meter](int value) { meter->setValue(value); });
    QObject::connect(meter, &TAnalogMeter::valueChanged, status, [status](int value) {
        status->setText(QStringLiteral("Value %1").arg(value));
    });
    QObject::connect(meter, &TAnalogMeter::limitExceeded, status, [status] {
        status->setText(status->text() + QStringLiteral(" (over the limit)"));
    });
    slider->setValue(65);
    return runExample(application, window);
}
