#include "GraphicObjects.h"

#include <algorithm>

QPen solidPen(TColor color, int width)
{
    return QPen(toQColor(color), std::max(width, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void TGraphicsObject::Changed() const
{
    if (OnChange)
        OnChange();
}

void TPen::setColor(TColor color)
{
    FColor = color;
    Changed();
}

void TPen::setWidth(int width)
{
    FWidth = width;
    Changed();
}

void TPen::Assign(const TPen &source)
{
    FColor = source.FColor;
    FWidth = source.FWidth;
    Changed();
}

void TBrush::setColor(TColor color)
{
    FColor = color;
    Changed();
}

void TBrush::Assign(const TBrush &source)
{
    FColor = source.FColor;
    Changed();
}
