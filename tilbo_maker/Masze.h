#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

namespace tilbo_maker {

// The window's measures (Masze, as in the other programs) and colours: the
// player's lavender.
inline constexpr int kBreite = 900;
inline constexpr int kHoehe = 680;
inline constexpr int kRand = 6;                   // the bevelled frame
inline constexpr int kPanelHoehe = 34;            // the title panel
inline constexpr int kTrennX = 720;               // picture area | button column
inline constexpr int kStatusY = kHoehe - 42;      // groove above the status line
inline constexpr int kOben = kRand + kPanelHoehe; // groove under the title panel
inline constexpr int kKnopfBreite = 112;
inline constexpr int kKnopfHoehe = 28;
inline constexpr int kSpalteLinks = kTrennX + 7;
inline constexpr int kSpalteBreite = kBreite - kRand - kSpalteLinks;
inline constexpr int kKnopfLinks = kSpalteLinks + (kSpalteBreite - kKnopfBreite) / 2;
inline constexpr int kPfeilSeite = 26;
inline constexpr int kBoxLinks = kSpalteLinks + 7;
// The example piece, centred in a square as large as the largest piece.
inline constexpr int kBeispielOben = 430;
inline constexpr int kBeispielSeite = 76 + 2 * 24;

// The picture area, inside the grooves, and the largest preview in it.
inline constexpr gfx::Rect kBildflaeche{kRand + 3, kOben + 7, kTrennX - 3, kStatusY - 3};
inline constexpr gfx::Size kVorschauPlatz{kBildflaeche.Width() - 18, kBildflaeche.Height() - 18};

inline constexpr gfx::Color kFenster = gfx::Color::FromRgb(0xCDCEE4);
inline constexpr gfx::Color kPanel = gfx::Color::FromRgb(0x8080FF);
inline constexpr gfx::Color kLicht = gfx::Color::FromRgb(0xAAAAFF);
inline constexpr gfx::Color kSchatten = gfx::Color::FromRgb(0x777799);
inline constexpr gfx::Color kZahlen = gfx::Color::FromRgb(0x6575AB);
inline constexpr gfx::Color kTitelzeile = gfx::Color::FromRgb(0xFFFF80);
inline constexpr gfx::Color kGrau = gfx::Color::FromRgb(0x808080);
inline constexpr gfx::Color kKnopfRahmen = gfx::Color::FromRgb(0x30389C);
inline constexpr gfx::Color kKnopfAus = gfx::Color::FromRgb(0xBCBFD8);
inline constexpr gfx::Color kMoment = gfx::Color::FromRgb(0xFF0000);

} // namespace tilbo_maker
