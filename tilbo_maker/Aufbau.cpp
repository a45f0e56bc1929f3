/*
 * Describes the maker's main window as data: one table row per control, with its parent, place,
 * look, font, colour, caption and starting state. The small functions ahead of the table are the
 * looks; a row names one through Look, and the more special label looks build on the simpler ones.
 * Where controls line up, their places are computed from shared constants, so they move together
 * when a measure changes. TForm1::Aufbau hands the table out as a read-only span and touches no
 * control itself.
 */
#include "common/ControlTable.h"
#include "common/Looks.h"
#include "common/WindowFrame.h"
#include "resources/Resources.h"
#include "resources/tilbo_maker/TilboMakerArt.h"
#include "tilbo_maker/Masze.h"
#include "tilbo_maker/TForm1.h"
#include "tilbo_maker/Texte.h"

#include <string>

namespace tilbo_maker {
namespace {

using common::Look;
using common::Place;
using gfx::Color;

// Sets height, weight and colour and leaves the rest, such as the face, at the defaults of
// gfx::Font. The notice on Panel2 asks for Arial by name and so does not go through here.
gfx::Font Schrift(int hoehe, bool fett, Color farbe = Color::Black()) {
    gfx::Font f;
    f.height = hoehe;
    f.bold = fett;
    f.color = farbe;
    return f;
}

// Spelled out because a string_view does not turn into a std::string implicitly.
std::string S(std::string_view v) {
    return std::string(v);
}

// Puts the right edge of the right-hand arrows flush with the right edge of the buttons, while the
// left-hand arrows start at kKnopfLinks.
constexpr int kPfeilRechts = kKnopfLinks + kKnopfBreite - kPfeilSeite;
// Counted from the panel's own left edge, hence the two margins taken off the window width. That
// leaves 22 px for the button and 6 px to the panel's right edge; the next constant steps left by
// another 22 px and a gap of 2.
constexpr int kAusLinks = kBreite - 2 * kRand - 22 - 6; // in the title panel
constexpr int kMiniLinks = kAusLinks - 22 - 2;

// The window's looks. Every caption is centred in its height; a label with
// a width of its own keeps it.
void Beschriftung(ui::Label& l) {
    // Every label look in the table starts from these settings and then changes what differs, so
    // an edit here reaches all the labels.
    l.SetShowAccelChar(false);
    l.SetTransparent(true);
    l.SetLayout(ui::TextLayout::Center);
}

// The size heading lies on a box of the window colour over the frame line.
void Ueberschrift(ui::Label& l) {
    Beschriftung(l);
    // Has to follow Beschriftung, which makes the label transparent; in the other order the frame
    // line would show through the heading.
    l.SetTransparent(false);
}

void Zeile(ui::Label& l) {
    Beschriftung(l);
    // A box that shrank to its text would leave no room for the right-hand or centred alignment
    // that Rechtsbuendig and Mittig set on top of this.
    l.SetAutoSize(false);
}

void Rechtsbuendig(ui::Label& l) {
    Zeile(l);
    l.SetAlignment(ui::Alignment::Right);
}

void Mittig(ui::Label& l) {
    Zeile(l);
    l.SetAlignment(ui::Alignment::Center);
}

// The player's framed buttons: white bold text on its lavender blue.
void Knopf(common::TRButton& b) {
    // Shared by Laden, neu and speich so that they stay alike. The white bold text is not set here
    // but comes from the font in their rows.
    b.SetColor(kPanel);
    b.SetFlat(true);
    b.SetRahmen(true);
    b.SetParentColorR(false);
    b.SetRahmenFarbe(kKnopfRahmen);
    b.SetNotEnabledColor(kKnopfAus);
    b.SetAnheben(false);
    b.SetKomplettAnheben(false);
}

// A look receives nothing but its control, so this wrapper supplies the filter and the extension
// that the shared dialog setup also needs.
void PuxSpeichern(ui::SaveDialog& d) {
    common::PuzzleSaveDialog(d, kPuxFilter, kPuxExt);
}

} // namespace

// The table is built on the first call and kept in static storage, so the returned span stays
// valid. Rows refer to controls by pointer to member and are therefore not tied to one form
// object. Designated initialisers must keep the order in which Row declares its fields, or the
// code will not compile. The size arrows start disabled; Label8, Label9, beispiel and Panel2 start
// hidden, so other code has to enable or show them.
std::span<const TForm1::Row> TForm1::Aufbau() {
    static const gfx::Font titel = Schrift(16, true, Color::White());
    static const gfx::Font firma = Schrift(11, false, kTitelzeile);
    static const gfx::Font knopf = Schrift(11, true, Color::White());
    static const gfx::Font grau = Schrift(11, true, kGrau);
    static const gfx::Font zahl = Schrift(11, true, kZahlen);
    static const gfx::Font moment = gfx::Font::Arial(19, true, kMoment);
    // Loaded here for its size: Panel3 takes its width and height from it, so the panel follows
    // when the picture is exchanged.
    const gfx::Bitmap about = resources::Bitmap(resources::kTilboMakerAbout);
    // The 3 px added to the top are taken off the height again, so the label still ends at the
    // window's lower margin.
    constexpr Place kBildlabel{kBildflaeche.left, kStatusY + 3, kBildflaeche.Width(),
                               kHoehe - kRand - kStatusY - 3};
    // Half of the space left over goes on each side: in an area 500 px wide, the 150 px notice
    // would start (500 - 150) / 2 = 175 px in.
    constexpr Place kMoment{kBildflaeche.left + (kBildflaeche.Width() - 150) / 2,
                            kBildflaeche.top + (kBildflaeche.Height() - 30) / 2, 150, 30};
    // clang-format off
    static const Row tabelle[] = {
        {.name = "hig", .control = &TForm1::hig, .place = Place{0, 0, kBreite, kHoehe}},
        {.name = "Panel1", .control = &TForm1::Panel1, .look = Look<common::WithoutBevel>, .colour = kPanel, .font = gfx::Font{}, .place = Place{kRand, kRand, kBreite - 2 * kRand, kPanelHoehe}},
        {.name = "ic", .control = &TForm1::ic, .parent = &TForm1::Panel1, .picture = resources::kTilboMakerIcon, .look = Look<common::AutoSized>, .place = Place{2, 1}},
        {.name = "Label1", .control = &TForm1::Label1, .parent = &TForm1::Panel1, .look = Look<Zeile>, .font = titel, .place = Place{36, 0, 200, kPanelHoehe}},
        {.name = "Label5", .control = &TForm1::Label5, .parent = &TForm1::Panel1, .look = Look<Rechtsbuendig>, .font = firma, .place = Place{kMiniLinks - 310, 0, 300, kPanelHoehe}},
        {.name = "mini", .control = &TForm1::mini, .parent = &TForm1::Panel1, .place = Place{kMiniLinks, 6}, .hint = "Minimieren"},
        {.name = "aus", .control = &TForm1::aus, .parent = &TForm1::Panel1, .place = Place{kAusLinks, 6}, .hint = "Beenden"},
        {.name = "bild", .control = &TForm1::bild, .look = Look<common::AutoSized>, .place = Place{0, 0}, .cursor = ui::Cursor::SizeAll},
        {.name = "Label2", .control = &TForm1::Label2, .look = Look<Mittig>, .font = zahl, .place = kBildlabel},

        // The button column; its labels are centred on it once they know their size.
        {.name = "Laden", .control = &TForm1::Laden, .look = Look<Knopf>, .font = knopf, .caption = S(kBildLaden), .place = Place{kKnopfLinks, 60, kKnopfBreite, kKnopfHoehe}},
        {.name = "Labelk", .control = &TForm1::Labelk, .look = Look<Ueberschrift>, .colour = kFenster, .font = grau, .caption = S(kPuzzlegroesse), .place = Place{0, 97}},
        {.name = "kleinw", .control = &TForm1::kleinw, .picture = resources::kTilboMakerKleinwUp, .pictureDown = resources::kTilboMakerKleinwDown, .look = Look<common::WithDisabledFrame>, .place = Place{kKnopfLinks, 118}, .enabled = false},
        {.name = "Labelw", .control = &TForm1::Labelw, .look = Look<Beschriftung>, .font = grau, .caption = S(kSpalten), .place = Place{0, 124}},
        {.name = "grossw", .control = &TForm1::grossw, .picture = resources::kTilboMakerGrosswUp, .pictureDown = resources::kTilboMakerGrosswDown, .look = Look<common::WithDisabledFrame>, .place = Place{kPfeilRechts, 118}, .enabled = false},
        {.name = "kleins", .control = &TForm1::kleins, .picture = resources::kTilboMakerKleinsUp, .pictureDown = resources::kTilboMakerKleinsDown, .look = Look<common::WithDisabledFrame>, .place = Place{kKnopfLinks, 152}, .enabled = false},
        {.name = "Labels", .control = &TForm1::Labels, .look = Look<Beschriftung>, .font = grau, .caption = S(kZeilen), .place = Place{0, 158}},
        {.name = "grosss", .control = &TForm1::grosss, .picture = resources::kTilboMakerGrosssUp, .pictureDown = resources::kTilboMakerGrosssDown, .look = Look<common::WithDisabledFrame>, .place = Place{kPfeilRechts, 152}, .enabled = false},
        {.name = "Label9", .control = &TForm1::Label9, .look = Look<Beschriftung>, .font = zahl, .place = Place{0, 188}, .visible = false},
        {.name = "Label8", .control = &TForm1::Label8, .look = Look<Beschriftung>, .font = zahl, .place = Place{0, 206}, .visible = false},
        {.name = "neu", .control = &TForm1::neu, .look = Look<Knopf>, .font = knopf, .caption = S(kNeuMischen), .place = Place{kKnopfLinks, 228, kKnopfBreite, kKnopfHoehe}},

        {.name = "Check1", .control = &TForm1::Check1, .look = Look<common::TickedOptionBox>, .place = Place{kBoxLinks, 290, 12, 12}},
        {.name = "Label3", .control = &TForm1::Label3, .look = Look<Beschriftung>, .font = grau, .caption = S(kMitLoesung), .place = Place{kBoxLinks + 12, 289}},
        {.name = "Check2", .control = &TForm1::Check2, .look = Look<common::TickedOptionBox>, .place = Place{kBoxLinks, 314, 12, 12}},
        {.name = "Label4", .control = &TForm1::Label4, .look = Look<Beschriftung>, .font = grau, .caption = S(kMitDrehen), .place = Place{kBoxLinks + 12, 313}},
        {.name = "speich", .control = &TForm1::speich, .look = Look<Knopf>, .font = knopf, .caption = S(kSpeichern), .place = Place{kKnopfLinks, 344, kKnopfBreite, kKnopfHoehe}},
        {.name = "Check3", .control = &TForm1::Check3, .look = Look<common::TickedOptionBox>, .place = Place{kBoxLinks, 388, 12, 12}},
        {.name = "Label6", .control = &TForm1::Label6, .look = Look<Beschriftung>, .font = grau, .caption = S(kBeenden), .place = Place{kBoxLinks + 12, 387}},
        {.name = "beispiel", .control = &TForm1::beispiel, .look = Look<common::AutoSized>, .place = Place{0, kBeispielOben}, .visible = false},

        {.name = "Panel2", .control = &TForm1::Panel2, .look = Look<common::WithoutBevel>, .colour = kFenster, .font = moment, .caption = S(kMomentBitte), .place = kMoment, .visible = false},
        // The about picture covers the icon while the pointer rests on it.
        {.name = "Panel3", .control = &TForm1::Panel3, .look = Look<common::AboutPanelLook>, .place = Place{kRand + 2, kRand + 1, about.Width(), about.Height()}},
        {.name = "Image1", .control = &TForm1::Image1, .parent = &TForm1::Panel3, .picture = resources::kTilboMakerAbout, .look = Look<common::AboutPictureLook>},
        {.name = "opd", .control = &TForm1::opd, .look = Look<common::OpenPictures>},
        {.name = "sd1", .control = &TForm1::sd1, .look = Look<PuxSpeichern>},
    };
    // clang-format on
    return tabelle;
}

} // namespace tilbo_maker
