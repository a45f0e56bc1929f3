#pragma once

#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

namespace tilbo_maker {

// The part of a picture that becomes the puzzle. The picture is scaled to
// just cover c x r cells of 76 pixels (its "fitted" size) and the crop, exactly
// that many cells, lies somewhere on it.
class Ausschnitt {
  public:
    Ausschnitt() = default;
    // Centred on a picture of `bild` pixels (its full size).
    Ausschnitt(gfx::Size bild, int spalten, int zeilen);

    // Another grid on the same picture; the crop keeps its centre where the
    // picture's edges allow.
    void SetGitter(int spalten, int zeilen);
    // Moves the crop's top-left corner there, stopped at the picture's edges.
    void SetEcke(gfx::Point ecke);

    int Spalten() const { return spalten_; }
    int Zeilen() const { return zeilen_; }
    gfx::Size Bild() const { return bild_; }
    gfx::Size Eingepasst() const { return eingepasst_; }
    gfx::Size Groesse() const;
    gfx::Point Ecke() const { return ecke_; }
    // In the fitted picture.
    gfx::Rect Rechteck() const;

    // The crop in a preview that shows the whole picture at `vorschau` size.
    gfx::Rect InVorschau(gfx::Size vorschau) const;
    // A movement of the pointer over that preview, in pixels of the fitted picture.
    gfx::Point AusVorschau(gfx::Point bewegung, gfx::Size vorschau) const;

  private:
    void Einpassen();

    gfx::Size bild_;
    int spalten_ = 0;
    int zeilen_ = 0;
    gfx::Size eingepasst_;
    gfx::Point ecke_;
};

} // namespace tilbo_maker
