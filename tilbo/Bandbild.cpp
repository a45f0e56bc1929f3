/*
 * Keeps each slot of the band either as a pointer to its piece's picture or as a bitmap of its
 * own, and turns both into pixels on demand. Drawing calls go through FuerSlots, where Eigen
 * renders a slot once and keeps the result; later changes to the piece no longer show there.
 * SetzeTeil, Reset or a fill with the background colour brings a slot back to the pointer state.
 * Zeichne renders either state for Kopieren, SlotBild and Eigen.
 */
#include "tilbo/Bandbild.h"

#include "tilbo/Farben.h"
#include "tilbo/Zeichnen.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace tilbo {

void Bandbild::Reset(int slots, gfx::Color fill) {
    grund_ = fill;
    slots_.assign(slots, Teil{});
}

void Bandbild::SetzeTeil(int k, const gfx::Bitmap* bild) {
    if (k >= 0 && k < Slots()) slots_[k] = Teil{bild};
}

// `k` must be a valid slot and `ziel` a picture with 3 bytes per pixel that has room for the
// slot's whole width; only the height is cut to fit.
void Bandbild::Zeichne(int k, gfx::Bitmap& ziel, int links) const {
    assert(links >= 0 && links + kPlatz <= ziel.Width());
    const int h = std::min(kBandHoehe, ziel.Height());
    if (const auto* eigen = std::get_if<gfx::Bitmap>(&slots_[k])) {
        for (int y = 0; y < h; ++y)
            std::memcpy(ziel.Row(y) + 3 * links, eigen->Row(y), 3 * kPlatz);
        return;
    }
    std::uint8_t zeile[3 * kPlatz];
    for (int x = 0; x < kPlatz; ++x) {
        zeile[3 * x] = grund_.B();
        zeile[3 * x + 1] = grund_.G();
        zeile[3 * x + 2] = grund_.R();
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(ziel.Row(y) + 3 * links, zeile, sizeof zeile);
    const gfx::Bitmap* bild = std::get<Teil>(slots_[k]).bild;
    if (!bild) return;
    // Centred; a picture wider than the slot is cut to it.
    const int ox = (kPlatz - bild->Width()) / 2, oy = (kBandHoehe - bild->Height()) / 2;
    // A picture 10 pixels wider than the slot gives ox = -5, so its columns from 5 up to kPlatz +
    // 5 are cut out first. Drawn whole, it would run into the neighbouring slots of a wide `ziel`.
    if (ox >= 0) {
        tilbo::ZeichneTransparent(ziel, links + ox, oy, *bild, grund_);
    } else {
        tilbo::ZeichneTransparent(ziel, links, oy,
                                  bild->Copy({-ox, 0, -ox + kPlatz, bild->Height()}), grund_);
    }
}

gfx::Bitmap& Bandbild::Eigen(int k) {
    if (auto* eigen = std::get_if<gfx::Bitmap>(&slots_[k])) return *eigen;
    gfx::Bitmap b(kPlatz, kBandHoehe, gfx::PixelFormat::Bgr24, grund_);
    // Rendered before the assignment, because Zeichne still needs the piece pointer that the new
    // bitmap replaces.
    Zeichne(k, b, 0);
    slots_[k] = std::move(b);
    return std::get<gfx::Bitmap>(slots_[k]);
}

gfx::Bitmap Bandbild::SlotBild(int k) const {
    gfx::Bitmap b(kPlatz, kBandHoehe, gfx::PixelFormat::Bgr24, grund_);
    Zeichne(k, b, 0);
    return b;
}

gfx::Color Bandbild::Pixel(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= kBandHoehe) return gfx::Color::Black();
    const int k = x / kPlatz;
    if (const auto* eigen = std::get_if<gfx::Bitmap>(&slots_[k]))
        return eigen->Pixel(x % kPlatz, y);
    const gfx::Bitmap* bild = std::get<Teil>(slots_[k]).bild;
    if (!bild) return grund_;
    // The same centring as in Zeichne, so that a pixel asked for here agrees with the one drawn.
    const int px = x % kPlatz - (kPlatz - bild->Width()) / 2;
    const int py = y - (kBandHoehe - bild->Height()) / 2;
    if (!bild->Contains(px, py)) return grund_;
    const gfx::Color c = bild->Pixel(px, py);
    return c == grund_ ? grund_ : c;
}

void Bandbild::FillSlot(int k, gfx::Color c) {
    if (k < 0 || k >= Slots()) return;
    // Plain background needs no pixels, so the slot's bitmap is given up.
    if (c == grund_) {
        slots_[k] = Teil{};
        return;
    }
    Eigen(k).Fill(c);
}

template <typename F> void Bandbild::FuerSlots(int x, int w, F&& f) {
    const int von = std::max(0, x < 0 ? 0 : x / kPlatz);
    // Division rounds towards zero, so a span ending at -5 would seem to touch slot 0; -1 makes
    // the loop run not at all.
    const int bis = std::min(Slots() - 1, x + w - 1 < 0 ? -1 : (x + w - 1) / kPlatz);
    for (int k = von; k <= bis; ++k)
        f(Eigen(k), kPlatz * k);
}

void Bandbild::ZeichneTransparent(int x, int y, const gfx::Bitmap& src, gfx::Color key) {
    FuerSlots(x, src.Width(), [&](gfx::Bitmap& slot, int ox) {
        tilbo::ZeichneTransparent(slot, x - ox, y, src, key);
    });
}

void Bandbild::higru(const gfx::Bitmap& bild, int i, int j, gfx::Color farbe, gfx::Color grund) {
    FuerSlots(i, bild.Width(), [&](gfx::Bitmap& slot, int ox) {
        tilbo::higru(bild, slot, i - ox, j, farbe, grund);
    });
}

void Bandbild::umfaerben(gfx::Color alt, gfx::Color neu) {
    if (alt == neu) return;
    // Slots that only show their piece follow the piece's own picture,
    // which is recoloured by its owner.
    for (auto& s : slots_)
        if (auto* eigen = std::get_if<gfx::Bitmap>(&s)) tilbo::umfaerben(*eigen, alt, neu);
    // Pointer slots are drawn with grund_ as the transparent colour. Their pictures must therefore
    // get the same `neu`, or the old background would show as a box around the piece.
    if (grund_ == alt) grund_ = neu;
}

void Bandbild::punktefaerben(gfx::Color alt, gfx::Color punktfarbe) {
    for (auto& s : slots_)
        if (auto* eigen = std::get_if<gfx::Bitmap>(&s))
            tilbo::punktefaerben(*eigen, alt, punktfarbe);
}

void Bandbild::Kopieren(gfx::Bitmap& view, int pos) const {
    assert(view.Format() == gfx::PixelFormat::Bgr24);
    const int von = std::max(0, pos) / kPlatz;
    const int bis = std::min(Width(), pos + view.Width());
    for (int k = von; k < Slots() && kPlatz * k < bis; ++k) {
        // Only the part of the slot inside [pos, bis) may be touched.
        const int links = kPlatz * k - pos;
        // Zeichne writes a whole slot width, so a slot cut by the view's edge goes through a
        // bitmap of its own first.
        if (links >= 0 && links + kPlatz <= view.Width()) {
            Zeichne(k, view, links);
        } else {
            gfx::Bitmap b(kPlatz, kBandHoehe, gfx::PixelFormat::Bgr24, grund_);
            Zeichne(k, b, 0);
            // Columns a to e - 1 of the slot are visible. In a slot with links = -30, a is 30, and
            // column 30 lands at view x = 0.
            const int a = std::max(0, -links), e = std::min(kPlatz, view.Width() - links);
            const int h = std::min(view.Height(), kBandHoehe);
            for (int y = 0; y < h && a < e; ++y)
                std::memcpy(view.Row(y) + 3 * (links + a), b.Row(y) + 3 * a,
                            static_cast<std::size_t>(e - a) * 3);
        }
    }
}

} // namespace tilbo
