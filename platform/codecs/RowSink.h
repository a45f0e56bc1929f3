#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/RowOrder.h"

#include <cstdint>
#include <vector>

namespace codecs {

// Where a reader puts the pixels it decodes, as they come: a whole picture
// in memory, or sums of a fitted one. Pixels are B, G, R (and A where the
// picture has alpha); every pixel comes once, rows in any order.
class RowSink {
  public:
    virtual ~RowSink() = default;

    // Once, before any pixel: the size the reader decodes at (smaller than
    // `stated`, the size the file states, where the reader reduces).
    virtual base::Result<void> Begin(gfx::Size decoded, gfx::Size stated, bool alpha) = 0;
    // `count` pixels of row y at x = firstX, firstX + step, ...
    virtual void Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) = 0;

    void Row(int y, const std::uint8_t* pixels) { Pixels(y, 0, 1, width_, pixels); }
    // A whole row of one colour (B, G, R, A).
    virtual void UniformRow(int y, const std::uint8_t* pixel);

    // The largest side a fit keeps (0: all), for readers that can decode
    // smaller than the file states.
    int keepSide = 0;
    // How the file says the stored rows are to be turned (EXIF and TIFF
    // count, 1: as stored); set before Begin by whoever reads it.
    int orientation = 1;
    // In which order the rows will come; set before Begin by readers that
    // know it (a fit sums rows in order faster).
    gfx::RowOrder rowOrder = gfx::RowOrder::Any;

  protected:
    void SetLayout(int width, bool alpha) {
        width_ = width;
        bytesPerPixel_ = alpha ? 4 : 3;
    }
    int width_ = 0;
    int bytesPerPixel_ = 3;

  private:
    std::vector<std::uint8_t> uniform_;
};

} // namespace codecs
