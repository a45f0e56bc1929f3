#pragma once

#include "honeycomb/CellGrid.h"
#include "honeycomb/Teil.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

#include <cstddef>
#include <string>
#include <vector>

namespace honeycomb {

enum class CellScope {
    RingOnly, // repaint the tint only (after the mask colour changed)
    Complete, // tint, inverted cell outlines, and the cell list rebuilt
};

// The maker's cutting of the cropped picture into cells, and the preview
// that shows it: the border strip blended half with the mask colour, each
// cell's outline inverted.
class CellCutting {
  public:
    static constexpr gfx::Color kStartfarbe = gfx::Color::FromRgb(0x00FFFF);

    gfx::Color Maskenfarbe() const { return maskenfarbe_; }
    // White is transparent in the cell picture, so it becomes 0xFFFFFE.
    void SetMaskenfarbe(gfx::Color c);

    const gfx::Bitmap& Zellbild() const { return zellbild_; }
    const std::vector<Teil>& Teile() const { return teile_; }

    // Makes Zellbild the border cell whose square lies at (i, j) of Vorlage:
    // white outside the hexagon; inside, each channel (picture + mask) div 2,
    // or the mask colour where the square leaves the picture.
    void drauf(const gfx::Bitmap& Vorlage, const CellSize& m, int i, int j);

    // Tints every ring position of `g` onto `bild` from Vorlage (so another
    // colour replaces the old tint). Complete also inverts the outline of
    // every grid cell on `bild` and lists the cells anew.
    void Waben(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const CellGrid& g, CellScope umfang);

    // The whole cutting; `bild` holds a copy of Vorlage (the crop) beforehand.
    void makewaben(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const CellGrid& g);

  private:
    gfx::Color maskenfarbe_ = kStartfarbe;
    gfx::Bitmap zellbild_;
    std::vector<Teil> teile_;
};

// The cell count label: " " + n + " Teile ".
std::string TeileText(std::size_t n);

} // namespace honeycomb
