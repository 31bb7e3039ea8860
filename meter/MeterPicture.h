#pragma once

#include <QImage>
#include <QString>

// Reads a background or mask picture. A Windows bitmap (a file starting
// with "BM") goes through the platform's bitmap reader and keeps its rules;
// any other format Qt reads comes with its alpha channel. EInOutError when
// the file cannot be opened, EInvalidGraphic when it holds no picture.
QImage loadMeterPicture(const QString &fileName);

// The mask as it covers the needle: a picture with alpha by its alpha,
// any other see-through where it has its bottom-left pixel's colour.
QImage meterMask(const QImage &picture);
