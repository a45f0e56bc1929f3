#include "tilbo/Farben.h"

#include <algorithm>
#include <array>

namespace tilbo {
namespace {

constexpr int kSchritt = 45;

// Channels R, G, B; `heller` settles at 255 and pushes the excess on,
// `dunkler` settles at 0 and pulls the shortfall from the others.
struct Kanaele {
    std::array<int, 3> v{};
    std::array<bool, 3> verbraucht{};
    bool hell = true;

    bool Ueber(int k) const { return hell ? v[k] >= 255 : v[k] <= 0; }

    void Setzen(int k) {
        if (!Ueber(k)) return;
        int p = hell ? v[k] - 255 : -v[k];
        v[k] = hell ? 255 : 0;
        verbraucht[k] = true;
        // The other two channels in the order they receive the excess.
        static constexpr int kFolge[3][2] = {{1, 2}, {2, 0}, {1, 0}};
        const int a = kFolge[k][0], b = kFolge[k][1];
        if (!verbraucht[a] && !verbraucht[b]) p /= 2;
        for (int o : {a, b}) {
            if (verbraucht[o]) continue;
            v[o] += hell ? p : -p;
            Setzen(o);
        }
    }

    gfx::Color Ergebnis() const {
        auto c = [](int x) { return static_cast<std::uint8_t>(std::clamp(x, 0, 255)); };
        return gfx::Color(c(v[0]), c(v[1]), c(v[2]));
    }
};

gfx::Color Verschieben(gfx::Color c, bool hell) {
    Kanaele k;
    k.hell = hell;
    const int roh[3] = {c.R(), c.G(), c.B()};
    for (int i = 0; i < 3; ++i)
        k.v[i] = hell ? std::max(roh[i], 30) + kSchritt : std::min(roh[i], 230) - kSchritt;
    for (int i = 0; i < 3; ++i)
        k.Setzen(i);
    return k.Ergebnis();
}

} // namespace

gfx::Color heller(gfx::Color c) {
    return Verschieben(c, true);
}
gfx::Color dunkler(gfx::Color c) {
    return Verschieben(c, false);
}

gfx::Color PunktfarbeFuer(gfx::Color c) {
    return (c.R() + c.G() + c.B()) / 3 >= 80 ? dunkler(c) : heller(c);
}

void umfaerben(gfx::Bitmap& bild, gfx::Color alt, gfx::Color neu) {
    if (alt == neu) return;
    const int bpp = bild.BytesPerPixel();
    // One pass: a pixel of `neu` whose flipped red equals `alt` must stay
    // visible, which two passes would undo.
    for (int y = 0; y < bild.Height(); ++y) {
        std::uint8_t* p = bild.Row(y);
        for (int x = 0; x < bild.Width(); ++x, p += bpp) {
            if (p[0] == neu.B() && p[1] == neu.G() && p[2] == neu.R()) {
                p[2] ^= 1;
            } else if (p[0] == alt.B() && p[1] == alt.G() && p[2] == alt.R()) {
                p[0] = neu.B();
                p[1] = neu.G();
                p[2] = neu.R();
            }
        }
    }
}

void punktefaerben(gfx::Bitmap& bild, gfx::Color alt, gfx::Color punktfarbe) {
    const int bpp = bild.BytesPerPixel();
    for (int y = 0; y < bild.Height(); ++y) {
        std::uint8_t* p = bild.Row(y);
        for (int x = 0; x < bild.Width(); ++x, p += bpp) {
            if (p[0] == alt.B() && p[1] == alt.G() && p[2] == alt.R()) {
                p[0] = punktfarbe.B();
                p[1] = punktfarbe.G();
                p[2] = punktfarbe.R();
            }
        }
    }
}

} // namespace tilbo
