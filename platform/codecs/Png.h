#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <string>

namespace codecs {

// Writes a PNG (for screenshots and looking at test output).
base::Result<void> WritePng(const gfx::Bitmap& bitmap, const std::string& path);

} // namespace codecs
