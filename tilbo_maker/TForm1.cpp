/*
 * Turns a picture file into a puzzle file through one window. Loading fills quelle_, grenzen_,
 * ausschnitt_, plan_ and vorlage_, and Bedienbar(true) then opens the handlers that read them,
 * which check bereit_ first. A change of grid, seed or crop updates the state and then redraws the
 * preview from it; the example piece is cut anew last, after a drag only when the button is
 * released. Saving cuts from quelle_, so the preview is for display only. plan_ must have the same
 * grid as ausschnitt_ whenever either is drawn or saved.
 */
#include "tilbo_maker/TForm1.h"

#include "common/Border.h"
#include "common/MakerSave.h"
#include "common/WindowFrame.h"
#include "common/WindowPlace.h"
#include "platform/codecs/OpenPictureFilter.h"
#include "platform/gfx/Resample.h"
#include "resources/Resources.h"
#include "resources/tilbo/TilboArt.h"
#include "resources/tilbo_maker/TilboMakerArt.h"
#include "tilbo_maker/Bildladen.h"
#include "tilbo_maker/Masze.h"
#include "tilbo_maker/Puzzledatei.h"
#include "tilbo_maker/Texte.h"
#include "tilbo_maker/Vorschau.h"

#include <chrono>
#include <random>
#include <string>
#include <type_traits>
#include <utility>

namespace tilbo_maker {
namespace {

using gfx::Color;

std::string S(std::string_view v) {
    return std::string(v);
}

// Keeps the low 31 bits of the clock's tick count, so the starting seed differs from one run to
// the next.
std::uint32_t UhrSaat() {
    const auto t = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(t & 0x7fffffff);
}

} // namespace

TForm1::TForm1() : saat_(UhrSaat()) {
    SetName("Form1");
    SetColor(kFenster);
    // Has to come first: the lines below dereference the control members that the table fills.
    common::BuildControls(*this, Aufbau());
    common::AttachFrameButtons(*mini, *aus, *this, resources::TilboFrameColors(),
                               resources::TilboCloseColors());
    common::AttachAbout(*ic, *Panel3, *Image1);
    // The casts give the list one element type, since mixed pointer types could not be deduced.
    for (ui::Control* c : {static_cast<ui::Control*>(Panel1), static_cast<ui::Control*>(Label1),
                           static_cast<ui::Control*>(Label5)})
        common::AddDragSource(*c, *this);

    Laden->OnClick = [this] { LadenClick(); };
    neu->OnClick = [this] { neuClick(); };
    speich->OnClick = [this] { speichClick(); };
    const std::pair<ui::Label*, common::TCheck*> beschriftet[] = {
        {Label3, Check1}, {Label4, Check2}, {Label6, Check3}};
    for (auto [label, box] : beschriftet)
        label->OnClick = [box] { box->schalten(); };
    const std::tuple<common::TPictBtn*, int, int> pfeile[] = {
        {kleinw, -1, 0}, {grossw, 1, 0}, {kleins, 0, -1}, {grosss, 0, 1}};
    for (auto [knopf, ds, dz] : pfeile)
        knopf->OnMouseDown = [this, ds, dz](ui::MouseButton b, ui::ShiftState, int, int) {
            // Acts on the press itself; Groesse checks the limits again, so a step too far changes
            // nothing.
            if (b == ui::MouseButton::Left) Groesse(ds, dz);
        };
    bild->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) {
        bildMouseDown(b, x, y);
    };
    bild->OnMouseMove = [this](ui::ShiftState s, int x, int y) { bildMouseMove(s, x, y); };
    // The example follows the crop once it is let go.
    bild->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) {
        if (bereit_) fbeisp();
    };

    OnCreate = [this] { FormCreate(); };
}

TForm1::~TForm1() = default;

// Labels know their size once loaded: then they are centred on the column.
void TForm1::Ausrichten() {
    for (ui::Control* c : Spaltenmitte())
        Zentrieren(c);
}

void TForm1::Zentrieren(ui::Control* c) {
    c->SetLeft(kSpalteLinks + (kSpalteBreite - c->Width()) / 2);
}

// --- start ---

void TForm1::FormCreate() {
    SetCaption(ui::App().Title());
    const gfx::Rect wa = ui::App().WorkAreaFor(this);
    const gfx::Point at = common::CentredPlace(wa, {kBreite, kHoehe});
    SetBounds(at.x, at.y, kBreite, kHoehe);
    // Set once here from the work area; LadenClick uses it as the outer limit for each picture.
    fenster_ = Grenzen::Fenster({wa.Width(), wa.Height()});
    Label1->SetCaption(ui::App().Title());
    Label5->SetCaption(S(kFirma) + S(kVersion));
    Ausrichten();
    ZeichneHintergrund();
    Bedienbar(false);
    mstatus(kStatusLaden);
}

void TForm1::ZeichneHintergrund() {
    gfx::Bitmap b(kBreite, kHoehe, gfx::PixelFormat::Bgr24, kFenster);
    gfx::Canvas c(b);
    common::border(c, kLicht, kSchatten, true, 3);
    // Grooves: under the title panel, between picture and buttons, above
    // the status line; and a frame around the size and shape section.
    auto linie = [&c](gfx::Color farbe, int x0, int y0, int x1, int y1) {
        c.SetPen({farbe, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(x0, y0);
        c.LineTo(x1, y1);
    };
    // Each groove as the player draws the one under its title: three lit
    // lines, then four shaded ones over the last of them.
    for (int i = 0; i < 4; ++i) {
        linie(kLicht, kRand, kOben + i, kBreite - kRand, kOben + i);
        linie(kLicht, kTrennX + i, kOben + 7, kTrennX + i, kHoehe - kRand);
        linie(kLicht, kRand, kStatusY + i, kTrennX, kStatusY + i);
    }
    // A loop of its own, so that the shared line ends up shaded: under the title the lit lines are
    // 40 to 43 and the shaded ones 43 to 46. In one common loop the last lit line would cover the
    // first shaded one.
    for (int i = 0; i < 4; ++i) {
        linie(kSchatten, kRand, kOben + 3 + i, kBreite - kRand, kOben + 3 + i);
        linie(kSchatten, kTrennX + 3 + i, kOben + 7, kTrennX + 3 + i, kHoehe - kRand);
        linie(kSchatten, kRand, kStatusY + 3 + i, kTrennX, kStatusY + 3 + i);
    }
    c.SetPen({kSchatten, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    // With a clear brush the rectangle is only an outline; its top edge runs at half the height of
    // Labelk.
    c.SetBrush({kFenster, gfx::BrushStyle::Clear});
    c.Rectangle(kKnopfLinks - 12, Labelk->Top() + Labelk->Height() / 2,
                kKnopfLinks + kKnopfBreite + 12, neu->Top() + neu->Height() + 12);
    hig->SetPicture(std::move(b));
}

// --- small routines ---

void TForm1::SetSaat(std::uint32_t saat) {
    // Kept even without a picture, so the next one loaded is cut with this seed.
    saat_ = saat;
    if (!bereit_) return;
    plan_ = tilbo::ZufallsKanten(ausschnitt_.Spalten(), ausschnitt_.Zeilen(), saat_);
    zeichnen();
    fbeisp();
}

void TForm1::mstatus(std::string_view txt) {
    Label2->SetCaption(S(txt));
}

void TForm1::mitte() {
    const gfx::Size g{vorlage_.Width(), vorlage_.Height()};
    // The control gets exactly the preview's size, so mouse positions in it are preview pixels, as
    // bildMouseMove expects.
    bild->SetBounds(kBildflaeche.left + (kBildflaeche.Width() - g.width) / 2,
                    kBildflaeche.top + (kBildflaeche.Height() - g.height) / 2, g.width, g.height);
}

// The preview: tint outside the crop, the cut lines inverted inside it.
void TForm1::zeichnen() {
    const gfx::Size v{vorlage_.Width(), vorlage_.Height()};
    gfx::Bitmap b;
    // Starts from the untouched vorlage_ each time, so tint and inverted lines do not pile up from
    // one redraw to the next.
    Vorschau(b, vorlage_, ausschnitt_.InVorschau(v), plan_, kFenster);
    bild->SetPicture(std::move(b));
    bild->Repaint();
}

// The size buttons as far as the limits allow, the labels that go with them.
void TForm1::einstellen() {
    const int c = ausschnitt_.Spalten(), r = ausschnitt_.Zeilen();
    // Each button asks whether the grid after its step is allowed: at 2 columns c - 1 is 1, below
    // kMindest, and kleinw goes grey.
    kleinw->SetEnabled(bereit_ && grenzen_.Erlaubt(c - 1, r));
    grossw->SetEnabled(bereit_ && grenzen_.Erlaubt(c + 1, r));
    kleins->SetEnabled(bereit_ && grenzen_.Erlaubt(c, r - 1));
    grosss->SetEnabled(bereit_ && grenzen_.Erlaubt(c, r + 1));
    Labelw->SetFontColor(kleinw->Enabled() || grossw->Enabled() ? kZahlen : kGrau);
    Labels->SetFontColor(kleins->Enabled() || grosss->Enabled() ? kZahlen : kGrau);
    Labelk->SetFontColor(bereit_ ? kZahlen : kGrau);
}

// Everything that needs a picture, usable or not.
void TForm1::Bedienbar(bool b) {
    // Set before einstellen() is called below, which reads it.
    bereit_ = b;
    for (common::TRButton* k : {neu, speich})
        k->SetEnabled(b);
    for (common::TCheck* c : {Check1, Check2, Check3})
        c->SetEnabled(b);
    for (ui::Label* l : {Label3, Label4, Label6})
        l->SetFontColor(b ? gfx::Color::Black() : kGrau);
    Label8->SetVisible(b);
    Label9->SetVisible(b);
    beispiel->SetVisible(b);
    einstellen();
}

void TForm1::fbeisp() {
    beispiel->SetPicture(Beispielteil(quelle_.bitmap, ausschnitt_, plan_));
    Zentrieren(beispiel);
    // The piece's height depends on its knobs: one 100 pixels high in the square of 124 starts at
    // 430 + 12 = 442.
    beispiel->SetTop(kBeispielOben + (kBeispielSeite - beispiel->Height()) / 2);
}

void TForm1::Beschriften() {
    Label9->SetCaption(TeileText(ausschnitt_.Spalten(), ausschnitt_.Zeilen()));
    // Follows the caption, because centring reads the width that the new text gives the label.
    Zentrieren(Label9);
    const gfx::Size g = ausschnitt_.Groesse();
    Label8->SetCaption(PixelText(g.width, g.height));
    Zentrieren(Label8);
}

// --- loading ---

void TForm1::LadenClick() {
    if (!opd->Execute()) return;

    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    // Locks the handlers while the old picture is being replaced; a failed load leaves them
    // locked.
    Bedienbar(false);
    bild->SetPicture(gfx::Bitmap());
    bild->SetBounds(0, 0, 0, 0);
    Panel2->Show();
    // Shows Panel2 and the emptied picture now, as the decoding below holds up the message loop.
    Update();

    auto geladen = BildLaden(opd->FileName(), fenster_);
    if (!geladen.ok()) {
        Fehlgeschlagen(kFehlerBeimLaden);
        return;
    }
    const gfx::Size voll = geladen->fullSize;
    // Judged by the full size: the decoded bitmap may be smaller and would allow too few cells.
    const Grenzen grenzen = Grenzen::Bild(voll, fenster_);
    if (!grenzen.Moeglich()) {
        Fehlgeschlagen(kZuKlein);
        return;
    }
    quelle_ = std::move(*geladen);
    grenzen_ = grenzen;
    const gfx::Size start = grenzen_.Start(voll);
    ausschnitt_ = Ausschnitt(voll, start.width, start.height);
    // Cut for the same grid as the crop; Groesse and SetSaat keep the two in step in the same way.
    plan_ = tilbo::ZufallsKanten(start.width, start.height, saat_);

    const gfx::Size v = VorschauGroesse(voll, kVorschauPlatz);
    vorlage_ = gfx::Halftone(quelle_.bitmap, v.width, v.height);
    bild->SetPicture(vorlage_);
    mitte();
    // Comes after grenzen_ and ausschnitt_ are set, because it enables the size buttons from both.
    Bedienbar(true);
    Beschriften();
    zeichnen();
    fbeisp();
    mstatus(kStatusBereit);
    Panel2->Hide();
    ui::App().SetScreenCursor(ui::Cursor::Default);
}

void TForm1::Fehlgeschlagen(std::string_view meldung) {
    // Cursor and panel are put back before the message box, which waits for the user; the prompt
    // to load returns once it is closed.
    ui::App().SetScreenCursor(ui::Cursor::Default);
    Panel2->Hide();
    Bedienbar(false);
    mstatus(kFehler);
    Update();
    ui::App().MessageBox(S(meldung), S(kFehler), ui::MessageIcon::Error);
    mstatus(kStatusLaden);
}

// --- size, shapes, crop ---

void TForm1::Groesse(int dSpalten, int dZeilen) {
    const int c = ausschnitt_.Spalten() + dSpalten, r = ausschnitt_.Zeilen() + dZeilen;
    if (!bereit_ || !grenzen_.Erlaubt(c, r)) return;
    ausschnitt_.SetGitter(c, r);
    // The seed stays the same, but the plan must be made again because its size follows the grid.
    plan_ = tilbo::ZufallsKanten(c, r, saat_);
    Beschriften();
    einstellen();
    zeichnen();
    fbeisp();
}

void TForm1::neuClick() {
    if (!bereit_) return;
    // The next seed is the generator's first number from the present one, so a starting seed fixes
    // the whole series of clicks.
    std::mt19937 gen(saat_);
    SetSaat(gen());
}

void TForm1::bildMouseDown(ui::MouseButton b, int x, int y) {
    if (b != ui::MouseButton::Left || !bereit_) return;
    griff_ = {x, y};
    griffEcke_ = ausschnitt_.Ecke();
}

void TForm1::bildMouseMove(ui::ShiftState s, int x, int y) {
    if (!s.Has(ui::ShiftState::kLeft) || !bereit_) return;
    const gfx::Size v{vorlage_.Width(), vorlage_.Height()};
    const gfx::Point alt = ausschnitt_.Ecke();
    // Adds the whole movement since the press to the corner held then, so rounding does not add up
    // over many small moves. From a grip at (100, 50) to (130, 50) the movement is (30, 0), or 60
    // fitted pixels where the preview is half the fitted size.
    ausschnitt_.SetEcke(griffEcke_ + ausschnitt_.AusVorschau(gfx::Point{x, y} - griff_, v));
    // Skips the redraw when the crop has not moved, for instance while it is held against an edge.
    if (ausschnitt_.Ecke() != alt) zeichnen();
}

// --- saving ---

void TForm1::speichClick() {
    if (!bereit_ || !sd1->Execute()) return;
    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    const bool geschrieben =
        SpeicherePux(sd1->FileName(), Entwurf(quelle_.bitmap, ausschnitt_, plan_, Check1->Checked(),
                                              Check2->Checked()))
            .ok();
    ui::App().SetScreenCursor(ui::Cursor::Default);
    if (common::NachDemSpeichern(*this, geschrieben, Check3->Checked())) mstatus(kStatusLaden);
}

} // namespace tilbo_maker
