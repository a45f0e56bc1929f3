#pragma once

#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/RowAverager.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace codecs {

// The fitted size for the size a file states.
using FitRule = std::function<gfx::Size(int width, int height)>;

// Fits a picture as it is decoded: the result equals area-averaging the
// whole decoded picture into the fitted size, with its transparent parts on
// white where its alpha says something (not all opaque, not all zero), but
// a reduction holds only the fitted picture's sums. Enlargements collect
// the picture whole, as they are small.
class FitSink : public RowSink {
  public:
    // `alwaysOnWhite`: every pixel with alpha is put on white, even where
    // all alpha is zero (as the dialog's preview shows pictures).
    explicit FitSink(FitRule rule, bool alwaysOnWhite = false)
        : rule_(std::move(rule)), alwaysOnWhite_(alwaysOnWhite) {}

    base::Result<void> Begin(gfx::Size decoded, gfx::Size stated, bool alpha) override;
    void Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) override;
    void UniformRow(int y, const std::uint8_t* pixel) override;

    // The fitted picture (24 bits, upright) and the size the file states
    // (upright too).
    base::Result<gfx::Bitmap> Finish();
    gfx::Size Stated() const { return stated_; }

  private:
    // Until a pixel with alpha other than 0 comes, the colours count as
    // they are (all-zero alpha means no alpha); from then on on white.
    bool SwitchToWhite(const std::uint8_t* pixels, int count);
    const std::uint8_t* OnWhite(const std::uint8_t* pixels, int count);

    // The sums, made with the first row: making them clears the fitted
    // picture, which is then not in the way of a reader that hands its
    // rows to another thread (RowsOnThread) before the first one.
    gfx::RowAverager& Sums();

    FitRule rule_;
    gfx::Size stated_, fit_;
    bool alpha_ = false;
    bool alwaysOnWhite_ = false;
    bool onWhite_ = false;
    struct Reduction {
        gfx::Size decoded;
        gfx::RowOrder order;
    };
    std::optional<Reduction> reduce_;
    std::optional<gfx::RowAverager> averager_;
    BitmapSink whole_;
    std::vector<std::uint8_t> flat_;
};

} // namespace codecs
