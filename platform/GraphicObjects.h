#pragma once

#include "TColor.h"

#include <QBrush>
#include <QPen>
#include <functional>

// A solid line with the platform's round ends; widths below 1 draw one pixel.
QPen solidPen(TColor color, int width);

// Pen and brush objects that tell their owner about every change, so a
// component can react whether the object was replaced or edited in place.
class TGraphicsObject {
public:
    std::function<void()> OnChange;

protected:
    void Changed() const;
};

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return FColor; }
    void setColor(TColor color);
    int Width() const { return FWidth; }
    void setWidth(int width);
    // Copies the attributes and reports one change.
    void Assign(const TPen &source);

private:
    TColor FColor = Dotsmith::clBlack;
    int FWidth = 1;
};

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return FColor; }
    void setColor(TColor color);
    // Copies the attributes and reports one change.
    void Assign(const TBrush &source);

    QBrush toQBrush() const { return QBrush(toQColor(FColor)); }

private:
    TColor FColor = Dotsmith::clWhite;
};
