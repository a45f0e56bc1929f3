#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Point.h"
#include "tilbo/Geometrie.h"

#include <vector>

namespace tilbo {

// The off-screen picture of the whole band: kPlatz * slots wide and
// kBandHoehe high, slot k at x = kPlatz * k. Kept as one bitmap per slot,
// since a large puzzle's band is wider than any single bitmap may be; every
// call takes band coordinates and may cross slot borders.
class Bandbild {
public:
    void Reset(int slots, gfx::Color fill);
    int Slots() const { return static_cast<int>(slots_.size()); }
    int Width() const { return kPlatz * Slots(); }
    int Height() const { return kBandHoehe; }

    gfx::Color Pixel(int x, int y) const;
    void FillSlot(int k, gfx::Color c);
    void ZeichneTransparent(int x, int y, const gfx::Bitmap& src, gfx::Color key);
    void higru(const gfx::Bitmap& bild, int i, int j, gfx::Color farbe, gfx::Color grund);
    void umfaerben(gfx::Color alt, gfx::Color neu);
    void punktefaerben(gfx::Color alt, gfx::Color punktfarbe);

    // Copies the band into `view` at (-pos, 0): view pixel (x, y) shows band
    // pixel (pos + x, y). Parts of `view` beyond the band stay as they are.
    void Kopieren(gfx::Bitmap& view, int pos) const;

    const gfx::Bitmap& Slot(int k) const { return slots_[k]; }

private:
    // Calls f(slot, x offset of the slot) for every slot the span [x, x + w) touches.
    template <typename F> void FuerSlots(int x, int w, F&& f);

    std::vector<gfx::Bitmap> slots_;
};

} // namespace tilbo
