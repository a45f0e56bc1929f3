#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Point.h"
#include "tilbo/Geometrie.h"

#include <variant>
#include <vector>

namespace tilbo {

// The off-screen picture of the whole band: kPlatz * slots wide and
// kBandHoehe high, slot k at x = kPlatz * k; every call takes band
// coordinates and may cross slot borders.
//
// A slot that shows nothing but its piece centred on the background is kept
// as a reference to the piece's picture and drawn when it is looked at; only
// slots that were drawn into otherwise (a taken piece's dotted trace) hold
// pixels of their own. Dealing a large puzzle therefore neither fills nor
// draws a band many times the screen's width, and a piece turned in its slot
// is shown turned without redrawing.
class Bandbild {
  public:
    void Reset(int slots, gfx::Color fill);
    int Slots() const { return static_cast<int>(slots_.size()); }
    int Width() const { return kPlatz * Slots(); }
    int Height() const { return kBandHoehe; }
    gfx::Color Grund() const { return grund_; }

    // Slot `k` shows `bild` centred on the background (the picture must
    // outlive the band or the next Reset). Null: the slot shows background.
    void SetzeTeil(int k, const gfx::Bitmap* bild);

    gfx::Color Pixel(int x, int y) const;
    void FillSlot(int k, gfx::Color c);
    void ZeichneTransparent(int x, int y, const gfx::Bitmap& src, gfx::Color key);
    void higru(const gfx::Bitmap& bild, int i, int j, gfx::Color farbe, gfx::Color grund);
    // The background becomes `neu` (with the same rule as for pictures).
    void umfaerben(gfx::Color alt, gfx::Color neu);
    void punktefaerben(gfx::Color alt, gfx::Color punktfarbe);

    // Copies the band into `view` at (-pos, 0): view pixel (x, y) shows band
    // pixel (pos + x, y). Parts of `view` beyond the band stay as they are.
    void Kopieren(gfx::Bitmap& view, int pos) const;

    // The pixels of slot `k`.
    gfx::Bitmap SlotBild(int k) const;

  private:
    struct Teil {
        const gfx::Bitmap* bild = nullptr;
    };
    using Slot = std::variant<Teil, gfx::Bitmap>;

    // Renders slot `k` into `ziel` with its left edge at x = `links`.
    void Zeichne(int k, gfx::Bitmap& ziel, int links) const;
    // Gives slot `k` pixels of its own.
    gfx::Bitmap& Eigen(int k);
    // Calls f(slot bitmap, x offset of the slot) for every slot the span [x, x + w) touches.
    template <typename F> void FuerSlots(int x, int w, F&& f);

    std::vector<Slot> slots_;
    gfx::Color grund_ = kGrundfarbe;
};

} // namespace tilbo
