#include "ColorButton.h"

#include "Prompts.h"

#include <QPainter>

namespace {
// Room between the button's edge and the swatch, for the bevel and focus frame.
constexpr int swatchMargin = 5;
} // namespace

TColorButton::TColorButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TColorButton::pickColor);
}

void TColorButton::setColor(TColor color)
{
    if (FColor == color)
        return;
    FColor = color;
    update();
}

void TColorButton::pickColor()
{
    TColor chosen = FColor;
    if (prompts().chooseColor(chosen))
        setColor(chosen);
    emit colorClicked();
}

void TColorButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(swatchMargin, swatchMargin, -swatchMargin, -swatchMargin);
    painter.fillRect(swatch, toQColor(FColor));
    painter.setPen(isEnabled() ? Qt::black : Qt::gray);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
