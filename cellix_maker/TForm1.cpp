/*
 * Runs the window that loads a picture, crops it to whole honeycomb cells, cuts the cells and
 * saves them as a puzzle. Loading fills quelle_ and derives the fitted preview source vorlage_;
 * the ticked size class sets m_, vmaske computes the crop fit_ from it, and sliders and arrow
 * buttons then change fit_. Cutting replaces vorlage_ with the crop, so a reset starts again from
 * quelle_. bereit_ holds back crop work while no picture is ready, and vmaskeLaeuft_ and
 * pfeilLaeuft_ tame the slider callbacks while code moves the sliders.
 */
#include "cellix_maker/TForm1.h"

#include "cellix_maker/Einpassen.h"
#include "cellix_maker/Maske.h"
#include "cellix_maker/Pfeile.h"
#include "cellix_maker/Texte.h"
#include "common/ControlTable.h"
#include "common/Looks.h"
#include "common/MakerSave.h"
#include "common/WindowFrame.h"
#include "common/WindowPlace.h"
#include "honeycomb/CellGrid.h"
#include "honeycomb/CelxWriter.h"
#include "honeycomb/Hexagon.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/gfx/Resample.h"
#include "resources/Resources.h"
#include "resources/cellix_maker/CellixMakerArt.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <utility>

namespace cellix_maker {
namespace {

using gfx::Color;

constexpr int kBreite = 900;
constexpr int kHoehe = 800;
constexpr int kTitelHoehe = 38;
// 762 + 38 reaches the window height of 800, so mstatus can centre its text in the strip with
// kTitelHoehe.
constexpr int kStatusY = 762;
// The panel runs from 750 to 900; 760 + 130 = 890 leaves ten pixels on both sides of a button.
constexpr int kKnopfLinks = 760;
constexpr int kKnopfBreite = 130;
constexpr int kKnopfHoehe = 30;

constexpr Color kFenster = resources::kMakerTitle;    // 0x005000
constexpr Color kFlaeche = resources::kMakerPanel;    // 0xE3EDD1
constexpr Color kStreifen = Color::FromRgb(0xD3DDC1); // status line, lower right box, cells
constexpr Color kRahmen = Color::FromRgb(0x408040);
constexpr Color kLimone = Color::FromRgb(0x00FF00);
constexpr Color kGrau = Color::FromRgb(0x808080);
constexpr Color kKnopf = Color::FromRgb(0x94C99A);
constexpr Color kKnopfRahmen = Color::FromRgb(0x004040);
constexpr Color kKnopfAus = Color::FromRgb(0xF0F0F0);
constexpr Color kMoment = Color::FromRgb(0xFF0000);

std::string S(std::string_view v) {
    return std::string(v);
}

// The window's looks: the centred title, a label, a framed button and a
// slider.
void Titel(ui::Label& l) {
    // Without auto-sizing the label keeps its full 892 pixels, so the whole title bar can serve as
    // a drag handle.
    l.SetAutoSize(false);
    l.SetShowAccelChar(false);
    l.SetLayout(ui::TextLayout::Center);
}

void Beschriftung(ui::Label& l) {
    l.SetTransparent(true);
    l.SetShowAccelChar(false);
}

// The cell size heading sits on a box of the panel colour.
void Ueberschrift(ui::Label& l) {
    l.SetShowAccelChar(false);
}

void Knopf(common::TRButton& b) {
    b.SetColor(kKnopf);
    b.SetFlat(true);
    b.SetRahmen(true);
    b.SetFont(gfx::Font::Arial(13, true));
    b.SetNotEnabledColor(kKnopfAus);
    b.SetRahmenFarbe(kKnopfRahmen);
    b.SetParentColorR(false);
}

// The load button's frame takes the window's colour.
void KnopfImFenster(common::TRButton& b) {
    Knopf(b);
    // Has to follow Knopf, which switches the parent colour off.
    b.SetParentColorR(true);
}

void Schieber(common::TSlider& s) {
    s.SetSchieberfarbe(Color::White());
    s.SetRandfarbe(Color::FromRgb(0x666666));
    s.SetFarbe(Color::FromRgb(0xEFEFEF));
    // Sliders start locked; vmaske unlocks them once a crop leaves room to move.
    s.SetAktiv(false);
}

void CelxSpeichern(ui::SaveDialog& d) {
    common::PuzzleSaveDialog(d, kCelxFilter, kCelxExt);
}

using Row = common::ControlRow<TForm1>;
using common::Look;
using common::Place;

constexpr Place Knopfplatz(int top) {
    return {kKnopfLinks, top, kKnopfBreite, kKnopfHoehe};
}
// Option labels start 12 pixels further right and one pixel higher than their box: the box at 795,
// 155 goes with the label at 807, 154.
constexpr Place Boxplatz(int left, int top) {
    return {left, top, 12, 12};
}

// The controls in the order they are made, where they sit.
std::span<const Row> Aufbau() {
    // The table is static, so the returned span stays valid after the call, and its rows keep the
    // values of the first call. Panel2 stands before Image1, which names it as its parent. Rows
    // without a place are positioned later, by FormCreate or when their content is known.
    const gfx::Bitmap about = resources::Bitmap(resources::kMakerAbout);
    const gfx::Font grau = gfx::Font::Arial(12, false, kGrau);
    const gfx::Font fett = gfx::Font::Arial(12, true);
    const gfx::Font zeile = gfx::Font::Arial(13, true);
    // clang-format off
    static const Row rows[] = {
        {.name = "hig", .control = &TForm1::hig, .place = Place{0, 0, kBreite, kHoehe}},
        {.name = "Label1", .control = &TForm1::Label1, .look = Look<Titel>, .colour = kFenster, .font = gfx::Font::Arial(19, false, kLimone), .place = Place{4, 0, 892, kTitelHoehe}},
        {.name = "ic", .control = &TForm1::ic, .picture = resources::kMakerIcon, .look = Look<common::AutoSized>, .place = Place{5, 5}},
        {.name = "Label5", .control = &TForm1::Label5, .look = Look<Beschriftung>, .font = gfx::Font::Arial(11, false, kLimone), .caption = S(kFirma) + S(kVersion)},
        // Nothing to show until a picture is loaded; it must not cover the icon.
        {.name = "bild", .control = &TForm1::bild, .look = Look<common::AutoSized>, .place = Place{0, 0, 0, 0}},
        {.name = "Label2", .control = &TForm1::Label2, .look = Look<Beschriftung>, .font = gfx::Font::Arial(13, false)},

        {.name = "wabgr", .control = &TForm1::wabgr, .look = Look<Ueberschrift>, .colour = kFlaeche, .font = gfx::Font::Arial(12, false, kRahmen), .caption = S(kWabengroesse)},
        {.name = "Check1", .control = &TForm1::Check1, .look = Look<common::OptionBox>, .place = Boxplatz(795, 155)},
        {.name = "Check2", .control = &TForm1::Check2, .look = Look<common::OptionBox>, .place = Boxplatz(795, 177)},
        {.name = "Check3", .control = &TForm1::Check3, .look = Look<common::OptionBox>, .place = Boxplatz(795, 199)},
        {.name = "Check4", .control = &TForm1::Check4, .look = Look<common::OptionBox>, .place = Boxplatz(795, 221)},
        {.name = "Labelc1", .control = &TForm1::Labelc1, .look = Look<Beschriftung>, .font = grau, .caption = S(kKlassenNamen[0]), .place = Place{807, 154}},
        {.name = "Labelc2", .control = &TForm1::Labelc2, .look = Look<Beschriftung>, .font = grau, .caption = S(kKlassenNamen[1]), .place = Place{807, 176}},
        {.name = "Labelc3", .control = &TForm1::Labelc3, .look = Look<Beschriftung>, .font = grau, .caption = S(kKlassenNamen[2]), .place = Place{807, 198}},
        {.name = "Labelc4", .control = &TForm1::Labelc4, .look = Look<Beschriftung>, .font = grau, .caption = S(kKlassenNamen[3]), .place = Place{807, 220}},
        {.name = "beispiel", .control = &TForm1::beispiel, .look = Look<common::AutoSized>},

        {.name = "Labelk", .control = &TForm1::Labelk, .look = Look<Beschriftung>, .font = grau, .caption = S(kBildgroesse)},
        {.name = "Label3", .control = &TForm1::Label3, .look = Look<Beschriftung>, .font = grau, .caption = S(kWaagerecht)},
        {.name = "Slider1", .control = &TForm1::Slider1, .look = Look<Schieber>, .place = Place{773, 433, 104, 10}},
        {.name = "Label4", .control = &TForm1::Label4, .look = Look<Beschriftung>, .font = grau, .caption = S(kSenkrecht)},
        {.name = "Slider2", .control = &TForm1::Slider2, .look = Look<Schieber>, .place = Place{773, 463, 104, 10}},

        {.name = "Check8", .control = &TForm1::Check8, .look = Look<common::TickedOptionBox>, .place = Boxplatz(760, 570)},
        {.name = "Label11", .control = &TForm1::Label11, .look = Look<Beschriftung>, .font = fett, .caption = S(kUmrandung), .place = Place{772, 569}},
        {.name = "Check7", .control = &TForm1::Check7, .look = Look<common::TickedOptionBox>, .place = Boxplatz(760, 595)},
        {.name = "Label10", .control = &TForm1::Label10, .look = Look<Beschriftung>, .font = fett, .caption = S(kKorrektur), .place = Place{772, 594}},
        {.name = "Check6", .control = &TForm1::Check6, .look = Look<common::OptionBox>, .place = Boxplatz(760, 620)},
        {.name = "Label7", .control = &TForm1::Label7, .look = Look<Beschriftung>, .font = fett, .caption = S(kDauerbild), .place = Place{772, 619}},
        {.name = "Check5", .control = &TForm1::Check5, .look = Look<common::TickedOptionBox>, .place = Boxplatz(760, 687)},
        {.name = "Label6", .control = &TForm1::Label6, .look = Look<Beschriftung>, .font = fett, .caption = S(kBeenden), .place = Place{772, 686}},
        {.name = "Label8", .control = &TForm1::Label8, .look = Look<Beschriftung>, .font = zeile, .visible = false},
        {.name = "Label9", .control = &TForm1::Label9, .look = Look<Beschriftung>, .font = zeile, .visible = false},

        {.name = "Laden", .control = &TForm1::Laden, .look = Look<KnopfImFenster>, .caption = S(kLaden), .place = Knopfplatz(46)},
        {.name = "farb", .control = &TForm1::farb, .look = Look<Knopf>, .caption = S(kMaskenfarbe), .place = Knopfplatz(86), .enabled = false},
        {.name = "Erstellen", .control = &TForm1::Erstellen, .look = Look<Knopf>, .caption = S(kErstellen), .place = Knopfplatz(485), .enabled = false},
        {.name = "zur", .control = &TForm1::zur, .look = Look<Knopf>, .caption = S(kZuruecksetzen), .place = Knopfplatz(525), .enabled = false},
        {.name = "speich", .control = &TForm1::speich, .look = Look<Knopf>, .caption = S(kSpeichern), .place = Knopfplatz(645), .enabled = false},

        {.name = "kleinw", .control = &TForm1::kleinw, .picture = resources::kMakerKleinwUp, .pictureDown = resources::kMakerKleinwDown, .look = Look<common::WithDisabledFrame>, .place = Place{760, 363}, .enabled = false},
        {.name = "kleins", .control = &TForm1::kleins, .picture = resources::kMakerKleinsUp, .pictureDown = resources::kMakerKleinsDown, .look = Look<common::WithDisabledFrame>, .place = Place{864, 363}, .enabled = false},
        {.name = "grossw", .control = &TForm1::grossw, .picture = resources::kMakerGrosswUp, .pictureDown = resources::kMakerGrosswDown, .look = Look<common::WithDisabledFrame>, .place = Place{760, 390}, .enabled = false},
        {.name = "grosss", .control = &TForm1::grosss, .picture = resources::kMakerGrosssUp, .pictureDown = resources::kMakerGrosssDown, .look = Look<common::WithDisabledFrame>, .place = Place{864, 390}, .enabled = false},

        {.name = "min", .control = &TForm1::min, .place = Place{850, 8}},
        {.name = "aus", .control = &TForm1::aus, .place = Place{874, 8}},
        {.name = "Panel1", .control = &TForm1::Panel1, .colour = kFlaeche, .font = gfx::Font::Arial(19, true, kMoment), .caption = S(kMomentBitte), .place = Place{300, 404, 149, 29}, .visible = false},
        // The about picture covers the icon while the pointer rests on it.
        {.name = "Panel2", .control = &TForm1::Panel2, .look = Look<common::AboutPanelLook>, .place = Place{5, 5, about.Width(), about.Height()}},
        {.name = "Image1", .control = &TForm1::Image1, .parent = &TForm1::Panel2, .picture = resources::kMakerAbout, .look = Look<common::AboutPictureLook>},

        {.name = "opd", .control = &TForm1::opd, .look = Look<common::OpenPictures>},
        {.name = "sd1", .control = &TForm1::sd1, .look = Look<CelxSpeichern>},
        {.name = "cd1", .control = &TForm1::cd1},
    };
    // clang-format on
    return rows;
}

} // namespace

TForm1::TForm1() {
    SetName("Form1");
    SetFont(gfx::Font::Arial(13, true));
    SetColor(kFenster);

    // Creates the controls behind the member pointers; everything below dereferences them, so
    // nothing that touches a control may move above this call.
    common::BuildControls(*this, Aufbau());
    // Index i means the same size class in klassen_, klassenLabels_, verfuegbar_, kKlassenNamen
    // and kWabengroessen. A change of order in one of them has to be made in all.
    klassen_ = {Check1, Check2, Check3, Check4};
    klassenLabels_ = {Labelc1, Labelc2, Labelc3, Labelc4};
    common::AttachFrameButtons(*min, *aus, *this, resources::CellixMakerFrameColors(),
                               resources::CellixMakerCloseColors());

    // The frame: the title, the version and the window background drag the
    // window; the about picture.
    common::AddDragSource(*Label1, *this);
    common::AddDragSource(*Label5, *this);
    common::AddDragSource(*hig, *this);
    OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        common::TitleDrag(*this, b);
    };
    common::AttachAbout(*ic, *Panel2, *Image1);

    // Loading and resetting share LadenClick; the argument decides whether a file is asked for.
    Laden->OnClick = [this] { LadenClick(LadenArt::Neu); };
    farb->OnClick = [this] { farbClick(); };
    Erstellen->OnClick = [this] { ErstellenClick(); };
    zur->OnClick = [this] { zurClick(); };
    speich->OnClick = [this] { speichClick(); };
    for (int i = 0; i < kKlassen; ++i) {
        // i is captured by value, since the loop variable is gone when the handler runs.
        klassen_[i]->OnChange = [this, i] { CheckChange(i); };
        common::TCheck* box = klassen_[i];
        // A click on the caption switches the box, whose OnChange then does the work, so both ways
        // end in CheckChange.
        klassenLabels_[i]->OnClick = [box] { box->schalten(); };
    }
    const std::pair<ui::Label*, common::TCheck*> beschriftet[] = {
        {Label6, Check5}, {Label7, Check6}, {Label10, Check7}, {Label11, Check8}};
    for (auto [label, box] : beschriftet)
        label->OnClick = [box] { box->schalten(); };
    Slider1->OnPosition = [this] { SliderPosition(Slider1); };
    Slider2->OnPosition = [this] { SliderPosition(Slider2); };
    // Turns a member function into a mouse handler for the left button. Handler and form are
    // captured by value, because the returned lambda outlives this call.
    auto press = [](void (TForm1::*handler)(), TForm1* f) {
        return [handler, f](ui::MouseButton b, ui::ShiftState, int, int) {
            if (b == ui::MouseButton::Left) (f->*handler)();
        };
    };
    grossw->OnMouseDown = press(&TForm1::grosswMouseDown, this);
    kleinw->OnMouseDown = press(&TForm1::kleinwMouseDown, this);
    grosss->OnMouseDown = press(&TForm1::grosssMouseDown, this);
    kleins->OnMouseDown = press(&TForm1::kleinsMouseDown, this);

    OnCreate = [this] { FormCreate(); };
}

TForm1::~TForm1() = default;

// --- start ---

void TForm1::FormCreate() {
    // Starts in the empty state: no class available, nothing ticked, sliders and arrows locked.
    grau();
    SetCaption(ui::App().Title());
    const gfx::Rect wa = ui::App().WorkAreaFor(this);
    const gfx::Point at = common::CentredPlace(wa, {kBreite, kHoehe});
    SetBounds(at.x, at.y, kBreite, kHoehe);
    Label1->SetCaption(std::string(8, ' ') + ui::App().Title());
    // Ends ten pixels left of the minimise button at 850; a label 60 wide would start at 780.
    Label5->SetLeft(min->Left() - 10 - Label5->Width());
    Label5->SetTop((kTitelHoehe - Label5->Height()) / 2);
    Zentrieren(wabgr, 126);
    Zentrieren(Labelk, 385);
    Zentrieren(Label3, 418);
    Zentrieren(Label4, 448);
    // Needs the position of wabgr set above, because the frame of the class box is drawn relative
    // to it.
    ZeichneHintergrund();

    // Sets the colour in schnitt_ and on the button together, so both agree from the start.
    machfarbe(honeycomb::CellCutting::kStartfarbe);
    fbeisp();
    l6(false);
    mstatus(kStatusLaden);
}

void TForm1::ZeichneHintergrund() {
    // The static parts of the window are painted once into one picture. hig shows it, and weg and
    // mitte later paint straight into it.
    gfx::Bitmap b(kBreite, kHoehe, gfx::PixelFormat::Bgr24, kFlaeche);
    gfx::Canvas c(b);
    c.SetPen({kFenster, 4, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.SetBrush({kFlaeche, gfx::BrushStyle::Clear});
    // The pen is 4 wide, hence the line centred 2 pixels inside the border.
    c.Rectangle(2, 2, 899, 799);
    c.MoveTo(kArbeitsBreite, 2);
    c.LineTo(kArbeitsBreite, kHoehe);
    c.SetPen({kFenster, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.MoveTo(0, kStatusY);
    c.LineTo(kArbeitsBreite, kStatusY);
    c.SetBrush({kStreifen, gfx::BrushStyle::Solid});
    // Fills the connected kFlaeche area around the seed, here the status strip. The frame, the
    // line at 750 and the line at kStatusY must already be drawn, or the fill would spread into
    // the picture area.
    c.FloodFill(kArbeitsBreite / 2, kStatusY + 10, kFlaeche, gfx::FillStyle::Surface);
    c.Rectangle(751, 723, 897, 797);
    c.SetPen({kRahmen, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    // A clear brush from here on, so that the class box gets a frame without painting over the
    // panel.
    c.SetBrush({kFlaeche, gfx::BrushStyle::Clear});
    // With wabgr at 126 and Check4 at 221, 12 high, the frame runs from 131 to 353. Its upper line
    // passes behind the heading, whose own background interrupts it.
    c.Rectangle(Laden->Left(), wabgr->Top() + 5, Laden->Left() + Laden->Width(),
                Check4->Top() + Check4->Height() + 120);
    hig->SetPicture(std::move(b));
}

// --- small routines ---

void TForm1::Zentrieren(ui::Control* c, int top) {
    // Centres under the load button by the current width, so caption, font or picture must be set
    // before. A control 56 wide lands at 760 + (130 - 56) / 2 = 797.
    c->SetLeft(Laden->Left() + (Laden->Width() - c->Width()) / 2);
    c->SetTop(top);
}

void TForm1::mstatus(std::string_view txt) {
    // The caption comes first, because the position below is computed from the width it gives the
    // label.
    Label2->SetCaption(S(txt));
    Label2->SetLeft((kArbeitsBreite - Label2->Width()) / 2);
    Label2->SetTop(kStatusY + (kTitelHoehe - Label2->Height()) / 2);
}

void TForm1::weg() {
    gfx::Canvas& c = hig->Canvas();
    c.SetBrush({kFlaeche, gfx::BrushStyle::Solid});
    // Wipes the picture area including the thin frame drawn by mitte. The rectangle stops short of
    // the divider, whose 4 pixel line begins at 748, and of the status line at 762.
    c.FillRect({4, kTitelHoehe, 748, 760});
}

void TForm1::mitte() {
    // The picture has to be set before, since its size decides the position. The largest fitted
    // height, 700, gives top 38 + 31 - 20 = 49 and bottom 749, still above the status line; a
    // width of 738 gives left 7.
    const int w = bild->Width(), h = bild->Height();
    bild->SetTop(kTitelHoehe + (kHoehe - kTitelHoehe - h) / 2 - 20);
    bild->SetLeft((kArbeitsBreite - w) / 2 + 1);
    gfx::Canvas& c = hig->Canvas();
    c.SetBrush({kFenster, gfx::BrushStyle::Solid});
    const gfx::Rect r = bild->BoundsRect();
    // One pixel outside the picture on each side, painted into the background. For the largest
    // sizes it still lies inside the area that weg clears.
    c.FrameRect({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
}

void TForm1::makemass(int wie) {
    // Changes the cell size alone; fit_ still belongs to the old size until vmaske has run.
    m_ = honeycomb::CellSize::makemass(wie);
}

void TForm1::machfarbe(gfx::Color f) {
    schnitt_.SetMaskenfarbe(f);
    // Read back from schnitt_, so the button shows the colour the cells are really drawn with.
    const gfx::Color c = schnitt_.Maskenfarbe();
    farb->SetColor(c);
    gfx::Font font = farb->Font();
    font.color = WeisseSchrift(c) ? Color::White() : Color::Black();
    farb->SetFont(font);
    farb->Invalidate();
}

void TForm1::makeenabled() {
    for (int i = 0; i < kKlassen; ++i) {
        klassen_[i]->SetEnabled(verfuegbar_[i]);
        klassenLabels_[i]->SetFontColor(verfuegbar_[i] ? Color::Black() : kGrau);
    }
    // Moves a tick from an unavailable class to the next lower one. Going from high to low lets it
    // fall through several: with just the first two classes available, a tick on Check4 passes to
    // Check3 and then to Check2.
    if (!verfuegbar_[3] && Check4->Checked()) Check3->SetChecked(true);
    if (!verfuegbar_[2] && Check3->Checked()) Check2->SetChecked(true);
    if (!verfuegbar_[1] && Check2->Checked()) Check1->SetChecked(true);
    // The one case in which no box stays ticked; CheckChange lets it pass because verfuegbar_[0]
    // is false.
    if (!verfuegbar_[0]) Check1->SetChecked(false);
}

void TForm1::grau() {
    // Cleared before makeenabled, which reads the array to lock the boxes and to drop the last
    // tick.
    verfuegbar_.fill(false);
    makeenabled();
    labels();
}

void TForm1::labels() {
    // Locks everything that changes the crop. ErstellenClick relies on it too, because after
    // cutting the crop must no longer move.
    for (ui::Label* l : klassenLabels_)
        l->SetFontColor(kGrau);
    Label3->SetFontColor(kGrau);
    Label4->SetFontColor(kGrau);
    Labelk->SetFontColor(kGrau);
    Slider1->SetAktiv(false);
    Slider2->SetAktiv(false);
    for (common::TPictBtn* b : {kleinw, kleins, grossw, grosss})
        b->SetEnabled(false);
}

void TForm1::l6(bool b) {
    // These options are written into the puzzle or used when saving, so they are open just while
    // there are cut cells.
    for (common::TCheck* c : {Check5, Check6, Check7, Check8})
        c->SetEnabled(b);
    for (ui::Label* l : {Label6, Label7, Label10, Label11})
        l->SetFontColor(b ? Color::Black() : kGrau);
}

void TForm1::einstellen() {
    const Pfeile p = Pfeile::einstellen(fit_, m_, fitted_);
    kleinw->SetEnabled(p.kleinw);
    grossw->SetEnabled(p.grossw);
    kleins->SetEnabled(p.kleins);
    grosss->SetEnabled(p.grosss);
    // After the four buttons, because eins reads their enabled state.
    Labelk->SetFontColor(eins() ? Color::Black() : kGrau);
}

bool TForm1::eins() const {
    return kleinw->Enabled() || grossw->Enabled() || kleins->Enabled() || grosss->Enabled();
}

bool TForm1::mindest2() const {
    // With fewer than two available classes there is nothing to choose, and LadenClick shows a
    // different status text.
    return std::count(verfuegbar_.begin(), verfuegbar_.end(), true) >= 2;
}

void TForm1::wenn() {
    mstatus(WennText(Slider1->Aktiv() || Slider2->Aktiv()));
}

void TForm1::l8() {
    Label8->SetCaption(PixelText(fit_.breite, fit_.hoehe));
    Zentrieren(Label8, 740);
    Label8->Show();
}

void TForm1::l9() {
    Label9->SetCaption(honeycomb::TeileText(schnitt_.Teile().size()));
    // The count comes from the cells last cut, so makewaben has to run before.
    Zentrieren(Label9, kStatusY);
    Label9->Show();
}

void TForm1::fbeisp() {
    // The sample cell for the empty state; vmaske replaces it with one in the chosen size.
    beispiel->SetPicture(resources::Bitmap(resources::kMakerW56));
    Zentrieren(beispiel, Check4->Top() + Check4->Height() + 32);
}

// --- crop and preview ---

void TForm1::vmaske() {
    // Ticks also change while a picture is being loaded; without a ready picture there is nothing
    // to crop.
    if (!bereit_) return;
    // Setting Max and Position can call SliderPosition, which would overwrite the margins just
    // computed with values from a half updated slider.
    vmaskeLaeuft_ = true;
    fit_ = honeycomb::GridFit::Berechnen(fitted_.width, fitted_.height, m_);
    // Max comes before Position, since the new position may lie beyond the old range.
    Slider1->SetMax(fitted_.width - fit_.breite);
    Slider1->SetPosition(fit_.randLinks);
    // Asks the margins and not Max, because the slider keeps a Max above Min even when there is no
    // room to move.
    Slider1->SetAktiv(fit_.randLinks > 0 || fit_.randRechts > 0);
    Slider2->SetMax(fitted_.height - fit_.hoehe);
    Slider2->SetPosition(fit_.randOben);
    Slider2->SetAktiv(fit_.randOben > 0 || fit_.randUnten > 0);
    vmaskeLaeuft_ = false;
    einstellen();

    // Draws one empty cell in the chosen size as the sample beside the options.
    gfx::Bitmap zelle(m_.s, m_.s, gfx::PixelFormat::Bgr24, kFlaeche);
    gfx::Canvas c(zelle);
    c.SetPen({kRahmen, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.SetBrush({kStreifen, gfx::BrushStyle::Solid});
    honeycomb::Sechseck(c, m_, 0, 0);
    beispiel->SetPicture(std::move(zelle));
    // Centres the cell in a band 100 high that starts ten pixels below Check4. A size of 56 gives
    // an offset of 10 + 22 = 32, the same place fbeisp uses.
    Zentrieren(beispiel, Check4->Top() + Check4->Height() + 10 + (100 - m_.s) / 2);

    Label3->SetFontColor(Slider1->Aktiv() ? Color::Black() : kGrau);
    Label4->SetFontColor(Slider2->Aktiv() ? Color::Black() : kGrau);
    // A freshly computed crop has nothing to reset; PfeilEnde and ErstellenClick enable the button
    // again.
    zur->SetEnabled(false);
    l8();
    maske();
}

void TForm1::maske() {
    // Drawn anew from the untouched vorlage_ each time, so repeated tinting never adds up.
    cellix_maker::maske(bild->MutablePicture(), vorlage_, fit_, schnitt_.Maskenfarbe());
    bild->Repaint();
}

void TForm1::SliderPosition(common::TSlider* slider) {
    // Ignores the callbacks vmaske causes, and a slider without a ready picture.
    if (vmaskeLaeuft_ || !bereit_) return;
    // The slider keeps Max above Min, so a crop as wide as the picture still
    // has a position 1; the margins never leave the picture.
    if (slider == Slider1) {
        const int frei = fitted_.width - fit_.breite;
        // Both margins together make up the free width. With a picture 738 wide and a crop of 672,
        // frei is 66; position 20 leaves 20 on the left and 46 on the right. With frei = 0 a
        // position of 1 is clamped to 0.
        fit_.randLinks = std::clamp(slider->Position(), 0, std::max(frei, 0));
        fit_.randRechts = frei - fit_.randLinks;
    } else {
        const int frei = fitted_.height - fit_.hoehe;
        fit_.randOben = std::clamp(slider->Position(), 0, std::max(frei, 0));
        fit_.randUnten = frei - fit_.randOben;
    }
    // An arrow step may move the slider several times; PfeilEnde then draws the preview once.
    if (!pfeilLaeuft_) maske();
}

void TForm1::PfeilStart() {
    // Remembered past the step: a later reset then keeps the chosen size class instead of picking
    // the start class.
    pfeilBenutzt_ = true;
    pfeilLaeuft_ = true;
}

void TForm1::PfeilEnde() {
    pfeilLaeuft_ = false;
    // A crop narrower or lower than the picture can be moved at once.
    Slider1->SetAktiv(fit_.randLinks > 0 || fit_.randRechts > 0);
    Slider2->SetAktiv(fit_.randOben > 0 || fit_.randUnten > 0);
    Label3->SetFontColor(Slider1->Aktiv() ? Color::Black() : kGrau);
    Label4->SetFontColor(Slider2->Aktiv() ? Color::Black() : kGrau);
    // Runs when margins and crop size agree again; before this point an arrow step may hold
    // intermediate margins.
    maske();
    // Sets all four arrows from the new crop, since one step can open or close others: a wider
    // crop may become narrow enough to reduce no longer only by its own button.
    einstellen();
    zur->SetEnabled(true);
    l8();
}

void TForm1::grosswMouseDown() {
    // The crop may grow just while a whole cell still fits beside it.
    if (!bereit_ || fitted_.width - fit_.breite < m_.s) return;
    PfeilStart();
    // Columns and width change before the slider moves, because SliderPosition computes the free
    // width from fit_.breite.
    ++fit_.spalten;
    fit_.breite += m_.s;
    const int pos = Slider1->Position();
    if (pos - m_.h < 0) {
        // Through another position, so that the margins follow the new width.
        Slider1->SetPosition(m_.s - m_.h);
        Slider1->SetPosition(0);
    } else {
        Slider1->SetPosition(pos - m_.h);
    }
    // The range shrinks after the move, as the old position may lie beyond the new Max.
    Slider1->SetMax(fitted_.width - fit_.breite);
    // Called directly as well, so the margins match the new width even if the slider did not
    // report a change; it also clamps a position that is now too far right.
    SliderPosition(Slider1);
    if (fitted_.width - fit_.breite <= m_.s) {
        grossw->SetDown(false);
        grossw->SetEnabled(false);
    }
    PfeilEnde();
}

void TForm1::kleinwMouseDown() {
    // Three columns are the least: from 4 a step leads to 3, from 3 nothing happens.
    if (!bereit_ || fit_.spalten <= 3) return;
    PfeilStart();
    --fit_.spalten;
    fit_.breite -= m_.s;
    // The range grows first, so that the position moved right by m_.h fits into it.
    Slider1->SetMax(fitted_.width - fit_.breite);
    Slider1->SetPosition(fit_.randLinks + m_.h);
    SliderPosition(Slider1);
    if (fit_.spalten < 4) {
        kleinw->SetDown(false);
        kleinw->SetEnabled(false);
    }
    PfeilEnde();
}

void TForm1::grosssMouseDown() {
    // Rows are counted by their pitch m_.p, not by the cell height, since neighbouring rows
    // interlock.
    if (!bereit_ || fitted_.height - fit_.hoehe < m_.p) return;
    PfeilStart();
    ++fit_.zeilen;
    fit_.hoehe += m_.p;
    const int pos = Slider2->Position();
    // The new row is shared between top and bottom: with a pitch of 48 the upper edge moves up by
    // 24. If there is less room above, the crop starts at 0 and grows downwards.
    if (pos - m_.p / 2 < 0) {
        // A detour over Max, so that the step to 0 is a real change even when the slider already
        // stood there.
        Slider2->SetPosition(Slider2->Max());
        Slider2->SetPosition(0);
    } else {
        Slider2->SetPosition(pos - m_.p / 2);
    }
    Slider2->SetMax(fitted_.height - fit_.hoehe);
    SliderPosition(Slider2);
    if (fitted_.height - fit_.hoehe < m_.p) {
        grosss->SetDown(false);
        grosss->SetEnabled(false);
    }
    PfeilEnde();
}

void TForm1::kleinsMouseDown() {
    // Four rows are the least.
    if (!bereit_ || fit_.zeilen <= 4) return;
    PfeilStart();
    --fit_.zeilen;
    fit_.hoehe -= m_.p;
    Slider2->SetMax(fitted_.height - fit_.hoehe);
    // Half the pitch is taken from the top, the rest from the bottom, so the crop shrinks towards
    // its middle.
    Slider2->SetPosition(m_.p / 2 + fit_.randOben);
    SliderPosition(Slider2);
    if (fit_.zeilen < 5) {
        kleins->SetDown(false);
        kleins->SetEnabled(false);
    }
    PfeilEnde();
}

// --- size classes ---

void TForm1::CheckChange(int klasse) {
    common::TCheck* box = klassen_[klasse];
    if (box->Checked()) {
        // Each untick runs this handler again for the other box. By then `box` is ticked, so the
        // nested call finds one tick and does nothing more.
        for (common::TCheck* c : klassen_)
            if (c != box) c->SetChecked(false);
        // Choosing a different class makes cutting possible again.
        if (klasse != zuletzt_) Erstellen->SetEnabled(true);
        wenn();
        zuletzt_ = klasse;
    }
    const bool keiner = std::none_of(klassen_.begin(), klassen_.end(),
                                     [](const common::TCheck* c) { return c->Checked(); });
    // Unticking is refused, with one exception: class 0 may be cleared when it is unavailable,
    // which is how makeenabled reaches the state without a tick.
    if (keiner && (klasse != 0 || verfuegbar_[0])) {
        // The boxes act as radio buttons: one always stays ticked. The
        // re-tick runs this handler again, which sizes the crop.
        box->SetChecked(true);
        // The nested call has already set size and crop.
        return;
    }
    if (box->Checked()) {
        // The size comes first, since vmaske computes the crop from m_; while loading, vmaske
        // returns at once.
        makemass(honeycomb::kWabengroessen[klasse]);
        vmaske();
    }
}

// --- loading ---

void TForm1::LadenClick(LadenArt art) {
    // Cancelling the dialog leaves the present picture and crop untouched.
    if (art == LadenArt::Neu && !opd->Execute()) return;

    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    // From here until vmaske at the end, ticking boxes must not compute a crop from the old
    // picture.
    bereit_ = false;
    weg();
    Label8->Hide();
    Label9->Hide();
    // Locking speich also tells farbClick that there are no cut cells any more.
    for (common::TRButton* b : {farb, zur, speich})
        b->SetEnabled(false);
    Slider1->SetAktiv(false);
    Slider2->SetAktiv(false);
    Panel1->Show();
    // Paints the waiting panel now, because the reading below blocks the window.
    Update();

    if (art == LadenArt::Neu) {
        // Fitted while it is read: memory follows the fitted size, not the
        // picture (large JPEG pictures also decode at a fraction of their size).
        auto geladen = codecs::LoadPictureOnWhite(opd->FileName(), {kQuerBreite, Einpassen});
        if (!geladen.ok()) {
            Fehlgeschlagen(kFehlerBeimLaden);
            return;
        }
        // Replaced after a successful read alone. A reset skips the reading and uses the picture
        // kept here.
        quelle_ = std::move(*geladen);
    }
    if (quelle_.bitmap.IsEmpty()) {
        Fehlgeschlagen(kFehlerBeimLaden);
        return;
    }

    // Uses the full size and not that of the bitmap, which may already have been reduced while
    // reading.
    fitted_ = Einpassen(quelle_.fullSize.width, quelle_.fullSize.height);
    l6(false);

    // A reset after arrow steps keeps the ticked class and its size; otherwise the start class is
    // chosen anew.
    const bool behalten = art == LadenArt::Zuruecksetzen && pfeilBenutzt_;
    if (!behalten) {
        makemass(honeycomb::kWabengroessen[kKlassen - 1]);
        // All classes count as available for a moment, so the ticks below can be set freely;
        // Startwahl then gives the real availability.
        verfuegbar_.fill(true);
        Check4->SetChecked(true);
        for (common::TCheck* c : {Check1, Check2, Check3})
            c->SetChecked(false);
        const Klassenwahl wahl = Startwahl(fitted_);
        verfuegbar_ = wahl.verfuegbar;
        // Leaves before the preview is built, so bereit_ stays false.
        if (!wahl.Moeglich()) {
            Fehlgeschlagen(kZuKlein);
            return;
        }
        if (verfuegbar_[kNormal]) Check3->SetChecked(true);
    }

    // Cleared after `behalten` has been read: a second reset without arrow steps in between goes
    // back to the start class.
    pfeilBenutzt_ = false;
    // Unlocks the boxes ErstellenClick had locked and moves the tick down if its class is
    // unavailable.
    makeenabled();
    // Takes the size from the box that is ticked in the end, as the ticks may have moved several
    // times.
    for (int i = 0; i < kKlassen; ++i)
        if (klassen_[i]->Checked()) makemass(honeycomb::kWabengroessen[i]);
    Slider1->SetAktiv(true);
    Slider2->SetAktiv(true);

    // The preview: the picture area-averaged into the fitted size.
    vorlage_ = gfx::Halftone(quelle_.bitmap, fitted_.width, fitted_.height);
    bild->SetPicture(vorlage_);
    mitte();

    // Must be set before vmaske, which otherwise returns without doing anything.
    bereit_ = true;
    vmaske();

    // After vmaske, because eins asks the arrow buttons that it has just set.
    if (mindest2())
        mstatus(FestlegenText(true, eins()));
    else
        mstatus(FestlegenText(false, false));
    farb->SetEnabled(true);
    Erstellen->SetEnabled(true);
    Panel1->Hide();
    ui::App().SetScreenCursor(ui::Cursor::Default);
}

void TForm1::Fehlgeschlagen(std::string_view meldung) {
    bereit_ = false;
    // Cursor and waiting panel are put back before the message box, which holds up this function
    // until it is closed.
    ui::App().SetScreenCursor(ui::Cursor::Default);
    Panel1->Hide();
    grau();
    // Back to the empty state: nothing is left to save, so neither are the options.
    l6(false);
    Erstellen->SetEnabled(false);
    mstatus(kFehler);
    if (!bild->Picture().IsEmpty()) {
        // Paints the old preview over in the panel colour, so no picture stays visible that can no
        // longer be used.
        bild->MutablePicture().Fill(kFlaeche);
        bild->Invalidate();
    }
    fbeisp();
    // Shows the empty state behind the message box instead of the half finished one.
    Update();
    ui::App().MessageBox(S(meldung), S(kFehler), ui::MessageIcon::Error);
    mstatus(kStatusLaden);
}

void TForm1::zurClick() {
    // Empties the view first, so the old picture does not stand on the cleared background during
    // the reset.
    bild->SetPicture(gfx::Bitmap());
    weg();
    LadenClick(LadenArt::Zuruecksetzen);
}

// --- mask colour, cells, saving ---

void TForm1::farbClick() {
    cd1->SetColor(schnitt_.Maskenfarbe());
    if (!cd1->Execute()) return;
    machfarbe(cd1->Color());
    // speich is enabled just while cut cells are shown. Then the ring alone is drawn in the new
    // colour; before cutting, the whole preview is tinted again.
    if (speich->Enabled()) {
        schnitt_.Waben(bild->MutablePicture(), vorlage_,
                       honeycomb::CellGrid(m_, fit_.spalten, fit_.zeilen),
                       honeycomb::CellScope::RingOnly);
        bild->Repaint();
    } else if (bereit_) {
        maske();
    }
}

void TForm1::ErstellenClick() {
    if (!bereit_) return;
    weg();
    // vorlage_ becomes the crop itself: randLinks 33 and breite 672 keep columns 33 to 704. From
    // here on the margins in fit_ no longer fit vorlage_, so the size controls are locked below
    // and Erstellen must not run twice.
    vorlage_ = vorlage_.Copy(
        {fit_.randLinks, fit_.randOben, fit_.randLinks + fit_.breite, fit_.randOben + fit_.hoehe});
    // The view gets the crop too, and mitte frames it in its new size.
    bild->SetPicture(vorlage_);
    mitte();
    for (common::TCheck* c : klassen_)
        c->SetEnabled(false);
    labels();
    // Draws the cells into the shown picture and collects them in schnitt_; vorlage_ serves as the
    // source.
    schnitt_.makewaben(bild->MutablePicture(), vorlage_,
                       honeycomb::CellGrid(m_, fit_.spalten, fit_.zeilen));
    bild->Repaint();
    l9();
    Erstellen->SetEnabled(false);
    // Opens saving and at the same time switches farbClick to redrawing the ring.
    speich->SetEnabled(true);
    l6(true);
    zur->SetEnabled(true);
    mstatus(kStatusFertig);
}

void TForm1::speichClick() {
    if (!sd1->Execute()) return;
    honeycomb::CelxDocument doc;
    // Size, cells and picture all date from the last cut; the locked controls keep them matching.
    doc.Wabengroesse = m_.s;
    doc.Teile = schnitt_.Teile();
    doc.dauerbildAn = Check6->Checked();
    doc.korrekturAn = Check7->Checked();
    doc.umrandungAn = Check8->Checked();
    // The plain crop is saved, not the shown picture with the cells drawn into it.
    doc.Bild = vorlage_;
    // A read-only target is refused by the save itself; the cells then stay
    // as they are for another try.
    const bool geschrieben = honeycomb::SaveCelx(sd1->FileName(), doc).ok();
    // The helper gets the outcome and the state of Check5; the status line changes just when it
    // returns true.
    if (common::NachDemSpeichern(*this, geschrieben, Check5->Checked())) mstatus(kStatusLaden);
}

} // namespace cellix_maker
