#pragma once

#include "honeycomb/CellGrid.h"
#include "honeycomb/CellSize.h"
#include "honeycomb/Hexagon.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

#include <vector>

namespace cellix {

// Black is the transparent colour of every cell picture; no picture pixel
// may be black, so this is what pure black becomes.
inline constexpr gfx::Color kSchwarzErsatz = gfx::Color::FromRgb(0x010000);

// The player's drawing of cells onto the board and into cell pictures.
// Board coordinates throughout; everything is clipped to the target.
class Wabenmaler {
  public:
    explicit Wabenmaler(const honeycomb::CellSize& m) : m_(m), sechseck_(m) {}

    const honeycomb::CellSize& Mass() const { return m_; }

    // The hexagon of the square at (X, Y) on `Wb`, inside in `cb`, outline in
    // `cp`. With `trans` everything else of `Wb` is black first, so the
    // picture can be drawn with black left out.
    void makewabe(gfx::Bitmap& Wb, int X, int Y, gfx::Color cb, gfx::Color cp, bool trans) const;
    // `bm` becomes the s x s cell of `loesung` whose square lies at (i, j):
    // black outside the hexagon, `hintergrund` where the square leaves the
    // picture.
    void drauf(gfx::Bitmap& bm, const gfx::Bitmap& loesung, int i, int j,
               gfx::Color hintergrund) const;
    // An empty slot: the plain hexagon in `hintergrund` on black.
    void makeschieber(gfx::Bitmap& bm, gfx::Color hintergrund) const;
    // The ring around the grid: with `d` each ring cell shows the picture
    // under it, otherwise the plain hexagon in `farbe`. `leerWabe` is the
    // s x s scratch picture.
    void umrandung(gfx::Bitmap& board, const gfx::Bitmap& loesung,
                   const honeycomb::CellGrid& gitter, bool d, gfx::Color farbe,
                   gfx::Color hintergrund, gfx::Bitmap& leerWabe) const;
    // Inverts the hexagon outline of a cell picture.
    void makerahmen(gfx::Bitmap& bm) const;
    // Outline and dot grid in `farbe` on the field of every square listed.
    void findfehler(gfx::Bitmap& board, const std::vector<gfx::Point>& quadrate,
                    gfx::Color farbe) const;
    // The dots of one field: odd board columns of odd board rows inside the
    // hexagon of the square at (x, y).
    void muster(gfx::Bitmap& board, int x, int y, gfx::Color farbe) const;
    // `leerWabe` (black left out) on every empty field.
    void faerben(gfx::Bitmap& board, const honeycomb::CellGrid& gitter,
                 const std::vector<int>& Felder, const gfx::Bitmap& leerWabe) const;

    // Draws `bm` at (x, y) with black left out.
    static void malen(gfx::Bitmap& board, const gfx::Bitmap& bm, int x, int y);
    // The faded picture: each channel (picture + 2 x background) div 3.
    static void Dauerbild(gfx::Bitmap& board, const gfx::Bitmap& src, gfx::Color hintergrund);
    // Pure black becomes kSchwarzErsatz.
    static void weg0(gfx::Bitmap& bm);

  private:
    honeycomb::CellSize m_;
    honeycomb::Hexagon sechseck_;
};

} // namespace cellix
