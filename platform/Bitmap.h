#pragma once

#include <QImage>
#include <QString>

// Reads a Windows bitmap (BMP) file and nothing else: EInOutError when the
// file cannot be opened, EInvalidGraphic when it holds no valid bitmap.
// Pictures come without alpha, as the platform blits bitmaps; one-bit
// pictures keep their depth.
QImage loadBitmapFile(const QString &fileName);

// The picture with every pixel of its transparent colour made see-through:
// the colour of the bottom-left pixel, or white for a one-bit picture.
QImage withAutoTransparency(const QImage &picture);
