#pragma once

#include "platform/gfx/Bitmap.h"

#include <string>

namespace test_support {

// A picture with something to look at: colour ramps across and down and a
// chequered band of 25-pixel squares, so scaling, fitting, tinting and
// cutting all show.
gfx::Bitmap TestPicture(int w, int h);

// Writes `bm` as PNG to `name` in the scratch folder `folder` (an expected
// failure if it cannot) and returns the path.
std::string WritePicture(const std::string& folder, const std::string& name, const gfx::Bitmap& bm);

} // namespace test_support
