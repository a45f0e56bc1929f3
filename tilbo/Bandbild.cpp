#include "tilbo/Bandbild.h"

#include "tilbo/Farben.h"
#include "tilbo/Zeichnen.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace tilbo {

void Bandbild::Reset(int slots, gfx::Color fill) {
    slots_.clear();
    slots_.reserve(slots);
    for (int k = 0; k < slots; ++k)
        slots_.emplace_back(kPlatz, kBandHoehe, gfx::PixelFormat::Bgr24, fill);
}

gfx::Color Bandbild::Pixel(int x, int y) const {
    if (x < 0 || x >= Width()) return gfx::Color::Black();
    return slots_[x / kPlatz].Pixel(x % kPlatz, y);
}

void Bandbild::FillSlot(int k, gfx::Color c) {
    if (k >= 0 && k < Slots()) slots_[k].Fill(c);
}

template <typename F> void Bandbild::FuerSlots(int x, int w, F&& f) {
    const int von = std::max(0, x < 0 ? -1 : x / kPlatz);
    const int bis = std::min(Slots() - 1, (x + w - 1) / kPlatz);
    for (int k = von; k <= bis; ++k) f(slots_[k], kPlatz * k);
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
    for (auto& s : slots_) tilbo::umfaerben(s, alt, neu);
}

void Bandbild::punktefaerben(gfx::Color alt, gfx::Color punktfarbe) {
    for (auto& s : slots_) tilbo::punktefaerben(s, alt, punktfarbe);
}

void Bandbild::Kopieren(gfx::Bitmap& view, int pos) const {
    assert(view.Format() == gfx::PixelFormat::Bgr24);
    const int h = std::min(view.Height(), kBandHoehe);
    const int von = std::max(0, pos);
    const int bis = std::min(Width(), pos + view.Width());
    for (int bx = von; bx < bis;) {
        const int k = bx / kPlatz;
        const int sx = bx - kPlatz * k;
        const int n = std::min(kPlatz - sx, bis - bx);
        for (int y = 0; y < h; ++y)
            std::memcpy(view.Row(y) + 3 * (bx - pos), slots_[k].Row(y) + 3 * sx,
                        static_cast<std::size_t>(n) * 3);
        bx += n;
    }
}

} // namespace tilbo
