#pragma once

#include "FontFile.h"

#include <QByteArray>
#include <QString>
#include <cstddef>

// Reads a whole file of at most limit bytes, inflating it first when it is
// gzip-compressed (by its content, not its name); the inflated bytes are
// held to the same limit, so a small bomb stops there. Ok, or why not with
// the reason for the user in why.
TFontReadStatus readBoundedFile(const QString &fileName, std::size_t limit, QByteArray &bytes,
                                QString &why);

// Inflates gzip data (one member or several in a row) into at most limit
// bytes: TooLarge beyond, CutShort or InvalidHeader when damaged.
TFontReadStatus gunzipBounded(const QByteArray &packed, std::size_t limit, QByteArray &bytes,
                              QString &why);
