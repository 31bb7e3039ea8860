#pragma once

#include "PictureCodec.h"

// The picture codec from the module installed with the converter, at a fixed
// place relative to the converter's own binary (never a path from the input
// or the environment); null with the reason when it cannot be loaded.
const TPictureCodec *loadPictureModule(QString &error);
