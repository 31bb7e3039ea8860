// The code that "Copy as code" put onto the clipboard, compiled into a
// program that has the gauge widget and nothing of the configurator.
#include "AnalogMeter.h"
#include "CopiedCodeCase.h"

#include <QDir>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(CopiedCode, SetsANewMeterToTheValuesOfTheBoxes)
{
    QWidget window;
    auto *meter = new TAnalogMeter(&window);
    meter->resize(200, 150);
    window.show();

#include "copied_code.inc"

    const QDir pictures(QStringLiteral(COPIED_PICTURES));
    EXPECT_EQ(meter->BackGroundFile(),
              pictures.absoluteFilePath(QString::fromUtf8(copiedCase::background)));
    EXPECT_EQ(meter->MaskFile(), pictures.absoluteFilePath(copiedCase::mask));
    EXPECT_EQ(meter->NeedleColor(), copiedCase::needleColor);
    EXPECT_EQ(meter->NeedleLength(), 120);
    EXPECT_EQ(meter->NeedleWidth(), 4);
    EXPECT_EQ(meter->MaxValue(), 0);
    EXPECT_EQ(meter->MinValue(), -100);
    EXPECT_EQ(meter->MaxAngle(), -45.5);
    EXPECT_EQ(meter->MinAngle(), 225);
    EXPECT_EQ(meter->Origo, QPoint(60, 70));
    EXPECT_DOUBLE_EQ(meter->Scale(), 2.705);
}

} // namespace
