#pragma once

#include "PictureCodec.h"

// The picture codec of this build: the PNG sheet writer and the sheet
// reader, both on Qt Gui.
const TPictureCodec &builtPictureCodec();
