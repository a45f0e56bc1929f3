#include "resources/tilbo_maker/TilboMakerArt.h"
#include "tilbo_maker/Layout.h"
#include "tilbo_maker/TForm1.h"
#include "tilbo_maker/Texte.h"

namespace tilbo_maker {
namespace {

using gfx::Color;
using ui::Alignment;

gfx::Font Schrift(int hoehe, bool fett, Color farbe = Color::Black()) {
    gfx::Font f;
    f.height = hoehe;
    f.bold = fett;
    f.color = farbe;
    return f;
}

constexpr int kPfeilRechts = kKnopfLinks + kKnopfBreite - kPfeilSeite;
constexpr int kAusLinks = kBreite - 2 * kRand - 22 - 6; // in the title panel
constexpr int kMiniLinks = kAusLinks - 22 - 2;

} // namespace

std::span<const Steuerelement> TForm1::Aufbau() {
    static const gfx::Font titel = Schrift(16, true, Color::White());
    static const gfx::Font firma = Schrift(11, false, kTitelzeile);
    static const gfx::Font knopf = Schrift(11, true, Color::White());
    static const gfx::Font grau = Schrift(11, true, kGrau);
    static const gfx::Font zahl = Schrift(11, true, kZahlen);
    static const gfx::Font moment = gfx::Font::Arial(19, true, kMoment);
    // clang-format off
    static const Steuerelement tabelle[] = {
        // name      member            left, top, width, height                  text            font    background parent          place         alignment        visible
        {"hig",     &TForm1::hig,     {0, 0, kBreite, kHoehe}},
        {"Panel1",  &TForm1::Panel1,  {kRand, kRand, kBreite - 2 * kRand, kPanelHoehe}, {},      {},     kPanel},
        {"ic",      &TForm1::ic,      {2, 1},                                   resources::kTilboMakerIcon, {}, {}, Eltern::Titel},
        {"Label1",  &TForm1::Label1,  {36, 0, 200, kPanelHoehe},                "",             titel,  {},      Eltern::Titel},
        {"Label5",  &TForm1::Label5,  {kMiniLinks - 310, 0, 300, kPanelHoehe},  "",             firma,  {},      Eltern::Titel,  Lage::Frei,   Alignment::Right},
        {"mini",    &TForm1::mini,    {kMiniLinks, 6},                          {},             {},     {},      Eltern::Titel},
        {"aus",     &TForm1::aus,     {kAusLinks, 6},                           {},             {},     {},      Eltern::Titel},
        {"bild",    &TForm1::bild,    {0, 0}},
        {"Label2",  &TForm1::Label2,  {kBildflaeche.left, kStatusY + 3, kBildflaeche.Width(), kHoehe - kRand - kStatusY - 3},
                                                                                "",             zahl,   {},      Eltern::Fenster, Lage::Frei,  Alignment::Center},

        {"Laden",   &TForm1::Laden,   {kKnopfLinks, 60, kKnopfBreite, kKnopfHoehe}, kBildLaden, knopf},
        {"Labelk",  &TForm1::Labelk,  {0, 97},                                  kPuzzlegroesse, grau,   kFenster, Eltern::Fenster, Lage::Spalte},
        {"kleinw",  &TForm1::kleinw,  {kKnopfLinks, 118},                       "kleinw"},
        {"Labelw",  &TForm1::Labelw,  {0, 124},                                 kSpalten,       grau,   {},      Eltern::Fenster, Lage::Spalte},
        {"grossw",  &TForm1::grossw,  {kPfeilRechts, 118},                      "grossw"},
        {"kleins",  &TForm1::kleins,  {kKnopfLinks, 152},                       "kleins"},
        {"Labels",  &TForm1::Labels,  {0, 158},                                 kZeilen,        grau,   {},      Eltern::Fenster, Lage::Spalte},
        {"grosss",  &TForm1::grosss,  {kPfeilRechts, 152},                      "grosss"},
        {"Label9",  &TForm1::Label9,  {0, 188},                                 "",             zahl,   {},      Eltern::Fenster, Lage::Spalte, Alignment::Left, false},
        {"Label8",  &TForm1::Label8,  {0, 206},                                 "",             zahl,   {},      Eltern::Fenster, Lage::Spalte, Alignment::Left, false},
        {"neu",     &TForm1::neu,     {kKnopfLinks, 228, kKnopfBreite, kKnopfHoehe}, kNeuMischen, knopf},

        {"Check1",  &TForm1::Check1,  {kBoxLinks, 290, 12, 12}},
        {"Label3",  &TForm1::Label3,  {kBoxLinks + 12, 289},                    kMitLoesung,    grau},
        {"Check2",  &TForm1::Check2,  {kBoxLinks, 314, 12, 12}},
        {"Label4",  &TForm1::Label4,  {kBoxLinks + 12, 313},                    kMitDrehen,     grau},
        {"speich",  &TForm1::speich,  {kKnopfLinks, 344, kKnopfBreite, kKnopfHoehe}, kSpeichern, knopf},
        {"Check3",  &TForm1::Check3,  {kBoxLinks, 388, 12, 12}},
        {"Label6",  &TForm1::Label6,  {kBoxLinks + 12, 387},                    kBeenden,       grau},
        {"beispiel", &TForm1::beispiel, {0, kBeispielOben},                    "",             {},     {},      Eltern::Fenster, Lage::Spalte, Alignment::Left, false},

        {"Panel2",  &TForm1::Panel2,  {kBildflaeche.left + (kBildflaeche.Width() - 150) / 2, kBildflaeche.top + (kBildflaeche.Height() - 30) / 2, 150, 30},
                                                                                kMomentBitte,   moment, kFenster, Eltern::Fenster, Lage::Frei, Alignment::Center, false},
    };
    // clang-format on
    return tabelle;
}

} // namespace tilbo_maker
