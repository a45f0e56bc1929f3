#include "cellix_maker/Einpassen.h"

#include <cmath>

namespace cellix_maker {

gfx::Size Einpassen(int w, int v) {
    if (w <= 0 || v <= 0) return {0, 0};
    const float r = static_cast<float>(v) / static_cast<float>(w);
    // nearbyint rounds an exact half to the even neighbour.
    if (w > v) {
        if (w <= kQuerBreite) return {w, v};
        return {kQuerBreite, static_cast<int>(std::nearbyint(double(kQuerBreite) * double(r)))};
    }
    if (v <= kHochHoehe) return {w, v};
    return {static_cast<int>(std::nearbyint(double(kHochHoehe) / double(r))), kHochHoehe};
}

} // namespace cellix_maker
