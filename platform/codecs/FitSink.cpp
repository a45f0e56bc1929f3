/*
 * Feeds decoded rows into running sums of the fitted size or, when the fit does not reduce, into a
 * whole bitmap that Finish scales. Begin picks the path by filling reduce_, and Pixels, UniformRow
 * and Finish branch on it, so Begin comes first and Finish last. On the reducing path alpha is
 * settled as rows arrive: they are added as they are until one holds a nonzero alpha, and blended
 * onto white from that one on.
 */
#include "platform/codecs/FitSink.h"

#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/Orientation.h"
#include "platform/gfx/Resample.h"

namespace codecs {
namespace {

// The 127 makes the division round to nearest: black at a = 128 gives (0 + 32385 + 127) / 255 =
// 127.
std::uint8_t Blend(unsigned c, unsigned a) {
    return static_cast<std::uint8_t>((c * a + 255 * (255 - a) + 127) / 255);
}

} // namespace

base::Result<void> FitSink::Begin(gfx::Size decoded, gfx::Size stated, bool alpha) {
    if (stated.width <= 0 || stated.height <= 0) stated = decoded;
    // The fit is that of the upright picture; the rows come as stored and
    // are averaged into the fit turned back, which is exact: area averaging
    // and mirroring or turning by quarters commute.
    const bool sideways = orientation >= 5 && orientation <= 8;
    // Its own inverse, so it serves both ways: with orientation 6 a stated 400x300 goes to the
    // rule as 300x400, and a fit of 150x200 comes back as 200x150 for the stored rows.
    auto turned = [sideways](gfx::Size s) { return sideways ? gfx::Size{s.height, s.width} : s; };
    stated_ = turned(stated);
    const gfx::Size upright = rule_ ? rule_(stated_.width, stated_.height) : stated_;
    fit_ = turned(upright);
    if (fit_.width <= 0 || fit_.height <= 0 || !gfx::Bitmap::SizeAllowed(fit_.width, fit_.height))
        return base::Fail("picture cannot be fitted");
    alpha_ = alpha;
    onWhite_ = alpha && alwaysOnWhite_;
    SetLayout(decoded.width, alpha);
    // On this path reduce_ stays unset, which is what sends the rows to whole_.
    if (!gfx::RowAverager::Reduces(decoded.width, decoded.height, fit_.width, fit_.height))
        return whole_.Begin(decoded, stated, alpha);
    if (decoded.width <= 0 || decoded.height <= 0 ||
        !gfx::Bitmap::SizeAllowed(decoded.width, decoded.height))
        return base::Fail("picture empty or too large");
    reduce_ = Reduction{decoded, rowOrder};
    return {};
}

gfx::RowAverager& FitSink::Sums() {
    if (!averager_) {
        averager_.emplace(reduce_->decoded.width, reduce_->decoded.height, fit_.width, fit_.height,
                          reduce_->order);
        averager_->TrackWeight(alpha_ && !onWhite_);
    }
    return *averager_;
}

bool FitSink::SwitchToWhite(const std::uint8_t* pixels, int count) {
    if (!alpha_ || onWhite_) return false;
    for (int i = 0; i < count; ++i)
        if (pixels[4 * i + 3] != 0) {
            // What came so far had alpha 0 throughout: on white, it is white.
            Sums().WhitenAdded();
            Sums().TrackWeight(false);
            onWhite_ = true;
            return true;
        }
    return false;
}

const std::uint8_t* FitSink::OnWhite(const std::uint8_t* pixels, int count) {
    flat_.resize(static_cast<std::size_t>(count) * 3);
    std::uint8_t* d = flat_.data();
    for (int i = 0; i < count; ++i, pixels += 4, d += 3) {
        const unsigned a = pixels[3];
        d[0] = Blend(pixels[0], a);
        d[1] = Blend(pixels[1], a);
        d[2] = Blend(pixels[2], a);
    }
    return flat_.data();
}

void FitSink::Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) {
    if (!reduce_) return whole_.Pixels(y, firstX, step, count, pixels);
    if (count <= 0) return;
    // Comes before the adding, so the batch with the first nonzero alpha is itself blended onto
    // white.
    SwitchToWhite(pixels, count);
    if (onWhite_)
        Sums().AddPixels(y, firstX, step, count, OnWhite(pixels, count), 3);
    else
        Sums().AddPixels(y, firstX, step, count, pixels, bytesPerPixel_);
}

void FitSink::UniformRow(int y, const std::uint8_t* pixel) {
    if (!reduce_) return whole_.UniformRow(y, pixel);
    SwitchToWhite(pixel, 1);
    if (onWhite_) {
        const std::uint8_t* p = OnWhite(pixel, 1);
        Sums().AddUniformRow(y, p[0], p[1], p[2]);
    } else {
        Sums().AddUniformRow(y, pixel[0], pixel[1], pixel[2]);
    }
}

base::Result<gfx::Bitmap> FitSink::Finish() {
    gfx::Bitmap fitted;
    if (reduce_) {
        // Sums() makes the averager even if no row came, so averager_ can be dereferenced on the
        // next line.
        fitted = Sums().Result();
        if (!averager_->Ok()) return base::Fail("rows came out of their order");
    } else {
        gfx::Bitmap& pic = whole_.Picture();
        if (pic.IsEmpty()) return base::Fail("empty picture");
        if (alwaysOnWhite_ || HasRealAlpha(pic)) pic = FlattenOnto(pic, gfx::Color::White());
        fitted = gfx::Halftone(pic, fit_.width, fit_.height);
    }
    if (orientation == 1) return fitted;
    return Orient(fitted, orientation);
}

} // namespace codecs
