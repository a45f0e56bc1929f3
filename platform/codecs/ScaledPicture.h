#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Point.h"

namespace codecs {

// A picture decoded for a fit: possibly smaller than the file's picture
// (JPEG decodes by DCT scaling), together with the size the file states.
// Callers compute the fitted size and their size checks from `fullSize`
// and area-average `bitmap` into it.
struct ScaledPicture {
    gfx::Bitmap bitmap;
    gfx::Size fullSize;
};

} // namespace codecs
