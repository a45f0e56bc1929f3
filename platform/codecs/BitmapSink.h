#pragma once

#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

namespace codecs {

// Collects the decoded picture whole: 32 bits where it has alpha.
class BitmapSink : public RowSink {
  public:
    base::Result<void> Begin(gfx::Size decoded, gfx::Size stated, bool alpha) override;
    void Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) override;

    gfx::Bitmap& Picture() { return bitmap_; }
    gfx::Size Stated() const { return stated_; }

  private:
    gfx::Bitmap bitmap_;
    gfx::Size stated_;
};

} // namespace codecs
