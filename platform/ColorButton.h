#pragma once

#include "TColor.h"

#include <QPushButton>

// A push button showing a colour swatch. Clicking it opens the colour dialog
// (through the prompts); a confirmed choice becomes Color, and colorClicked
// fires once the dialog has closed, whether or not a colour was chosen.
class TColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);

    TColor Color() const { return FColor; }
    void setColor(TColor color);

signals:
    void colorClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void pickColor();

    TColor FColor = clWhite;
};
