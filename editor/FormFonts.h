#pragma once

#include <QFont>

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
