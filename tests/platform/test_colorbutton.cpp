#include "ColorButton.h"
#include "ScriptedPrompts.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TColor swatchCentre(TColorButton &button)
{
    QImage image(button.size(), QImage::Format_RGB32);
    button.render(&image);
    return fromQRgb(image.pixel(button.width() / 2, button.height() / 2));
}

} // namespace

TEST(ColorButton, ShowsItsColourAsASwatch)
{
    TColorButton button;
    button.resize(69, 25);
    EXPECT_EQ(swatchCentre(button), clWhite);
    button.setColor(clTeal);
    EXPECT_EQ(swatchCentre(button), clTeal);
}

// The click reaches its handler only after the dialog, with the choice
// already in Color, and also when the dialog was cancelled.
TEST(ColorButton, FiresItsClickAfterTheDialogCloses)
{
    ScriptedPrompts script;
    TColorButton button;
    button.setColor(clLime);
    std::vector<TColor> seenByHandler;
    QObject::connect(&button, &TColorButton::colorClicked,
                     [&] { seenByHandler.push_back(button.Color()); });

    script.answerColor(clPurple);
    button.click();
    script.cancelColor();
    button.click();

    EXPECT_EQ(seenByHandler, (std::vector<TColor>{clPurple, clPurple}));
    EXPECT_EQ(script.colorPresets, (std::deque<TColor>{clLime, clPurple}));
}
