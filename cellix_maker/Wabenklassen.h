#pragma once

#include "honeycomb/CellSize.h"
#include "platform/gfx/Point.h"

#include <array>
#include <optional>

namespace cellix_maker {

// The four cell size classes, in the order of their boxes Check1..Check4.
inline constexpr int kKlassen = static_cast<int>(honeycomb::kWabengroessen.size());
inline constexpr int kNormal = 2; // " normal", s = 84, chosen when it is available

// Whether cells of size s fit a fitted picture: at least 3 cells wide and
// 4 rows high (B >= 3s, H >= 4h + 5q + 7).
bool Verfuegbar(gfx::Size bild, int s);

// Which classes a freshly loaded picture offers and which one is ticked.
struct Klassenwahl {
    std::array<bool, kKlassen> verfuegbar{};
    int gewaehlt = -1; // index into kWabengroessen; -1: too small even for the smallest

    bool Moeglich() const { return gewaehlt >= 0; }
    // At least two classes to choose from.
    bool mindest2() const;
};

// From the largest class down, every class the picture is too small for is
// unavailable, until one fits; " normal" is then chosen when it is available,
// else the largest that fits.
Klassenwahl Startwahl(gfx::Size bild);

} // namespace cellix_maker
