#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

// The forms' fonts by the faces they were designed with; where a face is
// missing the style hint picks a look-alike.

// The dialogs' own font: a plain sans serif, 11 pixels high.
inline QFont formFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

inline QFont arialFont(int pixelSize, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A look-alike face may be wider than the one the layout was made for: the
// label's text shrinks until it fits its width instead of being cut off.
inline void fitTextToWidth(QLabel *label)
{
    QFont font = label->font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontMetrics(font).height());
    while (font.pixelSize() > 6 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}
