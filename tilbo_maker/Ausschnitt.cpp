/*
 * Keeps a crop of whole cells inside a picture scaled to just cover it. Einpassen finds the scaled
 * size, and each new corner passes through SetEcke, which holds the crop inside the scaled
 * picture. InVorschau and AusVorschau convert between that scale and the preview's.
 */
#include "tilbo_maker/Ausschnitt.h"

#include "tilbo/Geometrie.h"

#include <algorithm>
#include <cstdint>

namespace tilbo_maker {
namespace {

using tilbo::kZelle;

// round(a * b / c) for positive values, halves up.
int Runden(std::int64_t a, std::int64_t b, std::int64_t c) {
    // Doubling both parts lets the half be added in integers: 5 * 1 / 2 gives (10 + 2) / 4 = 3.
    return static_cast<int>((2 * a * b + c) / (2 * c));
}

// The same for a signed movement.
int RundenMitVorzeichen(std::int64_t a, std::int64_t b, std::int64_t c) {
    return a < 0 ? -Runden(-a, b, c) : Runden(a, b, c);
}

} // namespace

Ausschnitt::Ausschnitt(gfx::Size bild, int spalten, int zeilen)
    : bild_(bild), spalten_(spalten), zeilen_(zeilen) {
    Einpassen();
    const gfx::Size g = Groesse();
    SetEcke({(eingepasst_.width - g.width) / 2, (eingepasst_.height - g.height) / 2});
}

gfx::Size Ausschnitt::Groesse() const {
    return {kZelle * spalten_, kZelle * zeilen_};
}

gfx::Rect Ausschnitt::Rechteck() const {
    const gfx::Size g = Groesse();
    return gfx::Rect::FromXywh(ecke_.x, ecke_.y, g.width, g.height);
}

void Ausschnitt::Einpassen() {
    // The side that needs the larger scale is fitted exactly; the other
    // covers its cells, rounded to the nearest pixel.
    const gfx::Size g = Groesse();
    const std::int64_t w = std::max(bild_.width, 1), h = std::max(bild_.height, 1);
    // Compares the two scales without dividing. Four columns and three rows need 304 x 228; for an
    // 800 x 800 picture 243200 >= 182400, so the width decides and the fit is 304 x 304.
    if (std::int64_t{g.width} * h >= std::int64_t{g.height} * w)
        eingepasst_ = {g.width, std::max(g.height, Runden(h, g.width, w))};
    else
        eingepasst_ = {std::max(g.width, Runden(w, g.height, h)), g.height};
}

void Ausschnitt::SetGitter(int spalten, int zeilen) {
    // Both old sizes must be read before the grid changes, or the crop's centre could not be
    // carried over.
    const gfx::Size alt = Groesse();
    const gfx::Size altEingepasst = eingepasst_;
    // The centre as a share of the fitted picture, doubled to stay in integers.
    const std::int64_t mx = 2 * ecke_.x + alt.width, my = 2 * ecke_.y + alt.height;
    spalten_ = spalten;
    zeilen_ = zeilen;
    Einpassen();
    const gfx::Size g = Groesse();
    const int cx = Runden(mx, eingepasst_.width, 2 * std::int64_t{altEingepasst.width});
    const int cy = Runden(my, eingepasst_.height, 2 * std::int64_t{altEingepasst.height});
    SetEcke({cx - g.width / 2, cy - g.height / 2});
}

void Ausschnitt::SetEcke(gfx::Point ecke) {
    const gfx::Size g = Groesse();
    // Einpassen makes the fitted picture at least as large as the crop, so the upper bounds cannot
    // fall below zero, as std::clamp requires.
    ecke_ = {std::clamp(ecke.x, 0, eingepasst_.width - g.width),
             std::clamp(ecke.y, 0, eingepasst_.height - g.height)};
}

gfx::Rect Ausschnitt::InVorschau(gfx::Size vorschau) const {
    const gfx::Rect r = Rechteck();
    return {Runden(r.left, vorschau.width, eingepasst_.width),
            Runden(r.top, vorschau.height, eingepasst_.height),
            Runden(r.right, vorschau.width, eingepasst_.width),
            Runden(r.bottom, vorschau.height, eingepasst_.height)};
}

// Movements can be negative, hence the signed rounding: with a preview half the fitted size, -3
// becomes -6.
gfx::Point Ausschnitt::AusVorschau(gfx::Point bewegung, gfx::Size vorschau) const {
    return {RundenMitVorzeichen(bewegung.x, eingepasst_.width, std::max(vorschau.width, 1)),
            RundenMitVorzeichen(bewegung.y, eingepasst_.height, std::max(vorschau.height, 1))};
}

} // namespace tilbo_maker
