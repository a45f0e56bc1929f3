#include "tilbo/Zeichnen.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tilbo {
namespace {

// Branch-free: picture content makes a per-channel test unpredictable.
inline bool Gleich(const std::uint8_t* p, gfx::Color c) {
    return ((p[0] ^ c.B()) | (p[1] ^ c.G()) | (p[2] ^ c.R())) == 0;
}

void Setze(std::uint8_t* p, gfx::Color c) {
    p[0] = c.B();
    p[1] = c.G();
    p[2] = c.R();
}

// Whether none of the 16 pixels (48 bytes) at `p` has colour `key`.
// Without SSE2 the caller's narrower tests do the work.
#if defined(__SSE2__)
struct Sechzehn {
    __m128i muster[3];
    explicit Sechzehn(gfx::Color key) {
        alignas(16) std::uint8_t b[48];
        for (int i = 0; i < 48; i += 3) {
            b[i] = key.B();
            b[i + 1] = key.G();
            b[i + 2] = key.R();
        }
        for (int i = 0; i < 3; ++i)
            muster[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(b + 16 * i));
    }
    bool OhneKey(const std::uint8_t* p) const {
        std::uint64_t m = 0;
        for (int i = 0; i < 3; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            m |= static_cast<std::uint64_t>(
                     static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, muster[i]))))
                 << (16 * i);
        }
        // A pixel is the key when all three of its bytes match.
        return (m & (m >> 1) & (m >> 2) & 0x249249249249ull) == 0;
    }
};
#else
struct Sechzehn {
    explicit Sechzehn(gfx::Color) {}
    bool OhneKey(const std::uint8_t*) const { return false; }
};
#endif

// The part of `src` placed at (x, y) that lies inside `dst`, in src coordinates.
struct Ausschnitt {
    int x0, y0, x1, y1;
    bool Leer() const { return x0 >= x1 || y0 >= y1; }
};

Ausschnitt Schneiden(const gfx::Bitmap& dst, int x, int y, const gfx::Bitmap& src) {
    return {std::max(0, -x), std::max(0, -y), std::min(src.Width(), dst.Width() - x),
            std::min(src.Height(), dst.Height() - y)};
}

} // namespace

void ZeichneTransparent(gfx::Bitmap& dst, int x, int y, const gfx::Bitmap& src, gfx::Color key) {
    assert(dst.Format() == gfx::PixelFormat::Bgr24 && src.Format() == gfx::PixelFormat::Bgr24);
    const Ausschnitt a = Schneiden(dst, x, y, src);
    if (a.Leer()) return;
    const std::uint32_t k = key.B() | std::uint32_t(key.G()) << 8 | std::uint32_t(key.R()) << 16;
    const Sechzehn sechzehn(key);
    for (int sy = a.y0; sy < a.y1; ++sy) {
        const std::uint8_t* s = src.Row(sy);
        std::uint8_t* d = dst.Row(y + sy) + 3 * (x + a.x0); // pixel a.x0 of src
        // Pixels before the last of the row can be read four bytes at a
        // time: the fourth byte still lies in the picture.
        const int schnell = a.x1 - 1;
        auto istKey = [&](int sx) {
            if (sx < schnell) {
                std::uint32_t v;
                std::memcpy(&v, s + 3 * sx, 4);
                return (v & 0xFFFFFF) == k;
            }
            return Gleich(s + 3 * sx, key);
        };
        // Whether none of the four pixels from sx on is the key (needs sx + 4 <= schnell).
        auto vierOhneKey = [&](int sx) {
            std::uint32_t w[3];
            std::memcpy(w, s + 3 * sx, 12);
            const std::uint32_t p0 = w[0] & 0xFFFFFF, p1 = (w[0] >> 24) | (w[1] & 0xFFFF) << 8,
                                p2 = (w[1] >> 16) | (w[2] & 0xFF) << 16, p3 = w[2] >> 8;
            return ((p0 == k) | (p1 == k) | (p2 == k) | (p3 == k)) == 0;
        };
        // Copy the runs between key pixels whole.
        for (int sx = a.x0; sx < a.x1;) {
            while (sx < a.x1 && istKey(sx))
                ++sx;
            const int anfang = sx;
            while (sx + 16 <= a.x1 && sechzehn.OhneKey(s + 3 * sx))
                sx += 16;
            while (sx + 4 <= schnell && vierOhneKey(sx))
                sx += 4;
            while (sx < a.x1 && !istKey(sx))
                ++sx;
            std::memcpy(d + 3 * (anfang - a.x0), s + 3 * anfang,
                        static_cast<std::size_t>(sx - anfang) * 3);
        }
    }
}

void higru(const gfx::Bitmap& bild, gfx::Bitmap& ziel, int i, int j, gfx::Color farbe,
           gfx::Color grund) {
    assert(ziel.Format() == gfx::PixelFormat::Bgr24 && bild.Format() == gfx::PixelFormat::Bgr24);
    const Ausschnitt a = Schneiden(ziel, i, j, bild);
    if (a.Leer()) return;
    for (int y = a.y0; y < a.y1; ++y) {
        const std::uint8_t* s = bild.Row(y) + 3 * a.x0;
        std::uint8_t* d = ziel.Row(j + y) + 3 * (i + a.x0);
        for (int x = a.x0; x < a.x1; ++x, s += 3, d += 3) {
            if (Gleich(s, grund)) continue;
            Setze(d, (x & 1) && (y & 1) ? farbe : grund);
        }
    }
}

} // namespace tilbo
