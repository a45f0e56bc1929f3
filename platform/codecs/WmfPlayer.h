#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/CairoLib.h"
#include "platform/gfx/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace codecs {

// A rectangle in pixels of 96 per inch.
struct WmfFrame {
    double left = 0, top = 0, width = 0, height = 0;
    // The longer side of the window that frames the picture, in the
    // records' units; 0 when what is drawn frames it.
    int windowUnits = 0;
};

// Plays the records of a Windows Metafile as the platform's drawing
// interface would on a device of 96 pixels per inch: mapping modes with
// window and viewport, objects, save and restore, clipping, shapes, text
// and pictures. The records were checked to lie inside `file`; `records`
// is where the first one starts. A placeable header gives the frame the
// window is mapped onto; without one the picture is the window the records
// set, or else what they draw.
class WmfPlayer {
  public:
    struct Placeable {
        int left, top, right, bottom, unitsPerInch;
    };

    WmfPlayer(std::span<const std::uint8_t> file, std::size_t records,
              std::optional<Placeable> placeable);

    // The picture's frame; empty when there is none.
    WmfFrame Frame() const;
    // Draws the frame into a `width` x `height` picture on white. Fails when
    // the records are too many to draw in reasonable time.
    base::Result<gfx::Bitmap> Draw(const CairoLib& cairo, const WmfFrame& frame, int width,
                                   int height) const;

  private:
    std::span<const std::uint8_t> file_;
    std::size_t records_;
    std::optional<Placeable> placeable_;
};

} // namespace codecs
