#pragma once

#include "platform/base/ByteWriter.h"
#include "platform/gfx/Bitmap.h"
#include "resources/landscape/Landscape.h"
#include "tilbo/Geometrie.h"
#include "tilbo/PuxSchreiber.h"
#include "tilbo/Tl.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tilbo::test {

using Codes = std::array<std::uint8_t, 4>;
inline constexpr Codes kGlatt{kGerade, kGerade, kGerade, kGerade};

// How a test BMP is laid out.
struct BmpArt {
    int bits = 24;
    bool kern = false;      // 12-byte core header
    bool bitfields = false; // BI_BITFIELDS with 565 / 8-8-8 masks
    bool obenNachUnten = false;
    bool falscheDateigroesse = false;       // a file-header size that must not matter
    std::uint32_t kompression = 0xffffffff; // forced compression field
    int farbenImKopf = 0;                   // clrUsed (palette depths)
};

// A BMP of `b` at the given depth. Palette depths take the picture's colours
// in order of appearance, so they must fit.
inline std::vector<std::uint8_t> Bmp(const gfx::Bitmap& b, BmpArt art = {}) {
    const int w = b.Width(), h = b.Height(), bits = art.bits;
    std::vector<gfx::Color> palette;
    std::map<std::uint32_t, int> index;
    if (bits <= 8) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const gfx::Color c = b.Pixel(x, y);
                if (index.emplace(c.Rgb(), static_cast<int>(palette.size())).second)
                    palette.push_back(c);
            }
        const std::size_t n = art.farbenImKopf ? art.farbenImKopf : (1u << bits);
        palette.resize(n);
    }
    const std::size_t zeile = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
    const std::size_t info = art.kern ? 12 : 40;
    const std::size_t masken = art.bitfields ? 12 : 0;
    const std::size_t eintrag = art.kern ? 3 : 4;
    const std::size_t offset = 14 + info + masken + palette.size() * eintrag;
    base::ByteWriter o;
    o.U8('B');
    o.U8('M');
    o.U32(art.falscheDateigroesse ? 7u : static_cast<std::uint32_t>(offset + zeile * h));
    o.U32(0);
    o.U32(static_cast<std::uint32_t>(offset));
    if (art.kern) {
        o.U32(12);
        o.U16(static_cast<std::uint16_t>(w));
        o.U16(static_cast<std::uint16_t>(h));
        o.U16(1);
        o.U16(static_cast<std::uint16_t>(bits));
    } else {
        o.U32(40);
        o.I32(w);
        o.I32(art.obenNachUnten ? -h : h);
        o.U16(1);
        o.U16(static_cast<std::uint16_t>(bits));
        o.U32(art.kompression != 0xffffffff ? art.kompression : art.bitfields ? 3 : 0);
        o.U32(art.bitfields ? 0 : static_cast<std::uint32_t>(zeile * h));
        o.I32(0);
        o.I32(0);
        o.U32(static_cast<std::uint32_t>(art.farbenImKopf));
        o.U32(0);
    }
    if (art.bitfields) {
        if (bits == 16) {
            o.U32(0xF800);
            o.U32(0x07E0);
            o.U32(0x001F);
        } else {
            o.U32(0x00FF0000);
            o.U32(0x0000FF00);
            o.U32(0x000000FF);
        }
    }
    for (const gfx::Color c : palette) {
        o.U8(c.B());
        o.U8(c.G());
        o.U8(c.R());
        if (!art.kern) o.U8(0);
    }
    for (int i = 0; i < h; ++i) {
        const int y = art.obenNachUnten ? i : h - 1 - i;
        std::vector<std::uint8_t> z(zeile, 0);
        for (int x = 0; x < w; ++x) {
            const gfx::Color c = b.Pixel(x, y);
            if (bits <= 8) {
                const int v = index.at(c.Rgb());
                const int bit = x * bits;
                z[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
            } else if (bits == 16) {
                const std::uint16_t v =
                    art.bitfields ? static_cast<std::uint16_t>((c.R() >> 3) << 11 |
                                                               (c.G() >> 2) << 5 | c.B() >> 3)
                                  : static_cast<std::uint16_t>((c.R() >> 3) << 10 |
                                                               (c.G() >> 3) << 5 | c.B() >> 3);
                z[2 * x] = static_cast<std::uint8_t>(v);
                z[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
            } else {
                const int bpp = bits / 8;
                z[bpp * x] = c.B();
                z[bpp * x + 1] = c.G();
                z[bpp * x + 2] = c.R();
            }
        }
        o.Bytes(z);
    }
    return o.Take();
}

// A piece picture sized by its codes: `farbe` inside, background around knobs
// is not needed for reading, so the picture is filled whole.
inline gfx::Bitmap Vollbild(const Codes& bu, gfx::Color farbe) {
    return gfx::Bitmap(SollBreite(bu), SollHoehe(bu), gfx::PixelFormat::Bgr24, farbe);
}

struct Teilplan {
    std::vector<std::uint8_t> bmp;
    Codes bu = kGlatt;
};

// Inflated content put together field by field, to build broken files.
struct Inhaltplan {
    std::string version = "Version 1.3";
    std::int32_t laenge = -1; // -1: the version text's length
    std::int32_t xmax = 0;
    std::int32_t ymax = 0;
    std::uint8_t mitloesung = 1;
    std::uint8_t mitdrehen = 0;
    std::vector<Teilplan> teile; // column by column
    std::string marke = "AUS";
    std::vector<std::uint8_t> danach;

    std::vector<std::uint8_t> Bauen() const {
        base::ByteWriter o;
        o.I32(laenge >= 0 ? laenge : static_cast<std::int32_t>(version.size()));
        o.Text(version);
        o.I32(xmax);
        o.I32(ymax);
        o.U8(mitloesung);
        o.U8(mitdrehen);
        for (const auto& t : teile) {
            o.Bytes(t.bmp);
            o.Bytes(t.bu);
        }
        o.Text(marke);
        o.Bytes(danach);
        return o.Take();
    }
};

// A valid content of `spalten` x `zeilen` straight-edged 76 x 76 pieces,
// piece j in a colour of its own.
inline Inhaltplan GlattePlatte(int spalten, int zeilen) {
    Inhaltplan p;
    p.xmax = spalten - 1;
    p.ymax = zeilen - 1;
    for (int j = 0; j < spalten * zeilen; ++j)
        p.teile.push_back(
            {Bmp(Vollbild(kGlatt, gfx::Color(static_cast<std::uint8_t>(10 * j), 40, 200))),
             kGlatt});
    return p;
}

// A puzzle cut from the drawn landscape by the writer.
inline tilbo::PuxEntwurf Landschaft(int spalten, int zeilen, std::uint32_t saat,
                                    std::uint8_t mitdrehen = 0) {
    auto e = tilbo::Zerschneiden(
        landscape::Landscape(landscape::Evening(), kZelle * spalten, kZelle * zeilen),
        tilbo::ZufallsKanten(spalten, zeilen, saat));
    e.mitdrehen = mitdrehen;
    return e;
}

} // namespace tilbo::test
