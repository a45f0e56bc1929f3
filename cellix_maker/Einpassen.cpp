#include "cellix_maker/Einpassen.h"

#include <cmath>

namespace cellix_maker {

gfx::Size Einpassen(int w, int v) {
    if (w <= 0 || v <= 0) return {0, 0};
    const float r = static_cast<float>(v) / static_cast<float>(w);
    // nearbyint rounds an exact half to the even neighbour.
    auto hoch = [&] {
        if (v <= kHochHoehe) return gfx::Size{w, v};
        return gfx::Size{static_cast<int>(std::nearbyint(double(kHochHoehe) / double(r))),
                         kHochHoehe};
    };
    if (w > v) {
        const gfx::Size quer =
            w <= kQuerBreite
                ? gfx::Size{w, v}
                : gfx::Size{kQuerBreite,
                            static_cast<int>(std::nearbyint(double(kQuerBreite) * double(r)))};
        // A nearly square landscape picture 738 wide would be taller than the
        // picture area and cover the title and the status line: it is fitted
        // by its height like a portrait.
        if (quer.height > kHochHoehe) return hoch();
        return quer;
    }
    return hoch();
}

} // namespace cellix_maker
