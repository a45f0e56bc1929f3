/*
 * Runs the puzzle's main window: it builds the controls, lays them out, and turns mouse, timer and
 * file events into calls on `puzzle_`. Opening a file goes through starten, which keeps the old
 * game, loads the new one and may resume a kept one. A piece is dragged as the picture `teil`,
 * from a mouse press through nachziehen to bandMouseUp, which places it or lets Timer1 fly it
 * back. `sperre_`, `ziehen_` and `feiert_` hold off input during set-up, drag and celebration, and
 * `ladung_` shows a waiting call that another file has been opened.
 */
#include "tilbo/TPzzl.h"

#include "common/ControlTable.h"
#include "common/FormBorder.h"
#include "common/Looks.h"
#include "common/ScreenFit.h"
#include "common/Startup.h"
#include "common/ResumeQuestion.h"
#include "common/WindowFrame.h"
#include "common/WindowPlace.h"
#include "platform/base/FileIo.h"
#include "platform/base/XdgFolders.h"
#include "platform/gfx/StepTowards.h"
#include "resources/Resources.h"
#include "resources/tilbo/TilboArt.h"
#include "tilbo/Einstellungen.h"
#include "tilbo/Geometrie.h"
#include "tilbo/Masze.h"
#include "tilbo/TForm2.h"
#include "tilbo/Zeittext.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <system_error>

namespace tilbo {
namespace {

using gfx::Color;

constexpr Color kPanel = Color::FromRgb(0x8080FF);
constexpr Color kPanelRot = Color::FromRgb(0xFF0000);
constexpr Color kLicht = Color::FromRgb(0xAAAAFF);
constexpr Color kSchatten = Color::FromRgb(0x777799);
constexpr Color kZahlen = Color::FromRgb(0x6575AB);
constexpr Color kTitelzeile = Color::FromRgb(0xFFFF80);
constexpr Color kHinweis = Color::FromRgb(0x000080);
const std::string kTitel = common::kTitleTilbo;
const std::string kUngueltig = "Die zu öffnende Datei ist ungültig!  ";
const std::string kLadefehler = "Fehler beim Laden.  ";
const std::string kHinweistext =
    "Nur im oberen Band können die Teile durch Klick mit der rechten Maustaste gedreht werden.";

gfx::Font Schrift(int hoehe, bool fett, Color farbe) {
    gfx::Font f;
    f.height = hoehe;
    f.bold = fett;
    f.color = farbe;
    return f;
}

// Label7 blinks between these two.
const gfx::Font kKlein = Schrift(gfx::Font::PointsToPixels(8), false, kTitelzeile);
const gfx::Font kGross = Schrift(gfx::Font::PointsToPixels(12), true, kTitelzeile);

// The window's looks. A picture leaves out the colour of its bottom-left
// pixel; the star is drawn small.
void Bild(ui::Image& b) {
    b.SetAutoSize(true);
    b.SetPicture(b.Picture().ToBgr24());
    // An empty picture has no bottom row, and Height() - 1 would ask for row -1.
    if (!b.Picture().IsEmpty()) {
        b.SetTransparent(true);
        b.SetTransparentColor(b.Picture().Pixel(0, b.Picture().Height() - 1));
    }
}

// Automatic sizing goes off after Bild so that later SetBounds calls scale the picture; the star's
// growing in Geschafft rests on this.
void Gestreckt(ui::Image& b) {
    Bild(b);
    b.SetAutoSize(false);
    b.SetStretch(true);
}

void Knopf(common::TRButton& b) {
    b.SetBounds(0, 0, Masze::kKnopfBreite, 28);
    b.SetColor(kPanel);
    b.SetFont(Schrift(11, true, Color::White()));
    b.SetFlat(true);
    b.SetRahmen(true);
    b.SetParentColorR(false);
    b.SetRahmenFarbe(Color::FromRgb(0x30389C));
    b.SetNotEnabledColor(Color::FromRgb(0xBCBFD8));
    b.SetAnheben(false);
    b.SetKomplettAnheben(false);
}

void Zahl(ui::Label& l) {
    l.SetTransparent(true);
    l.SetFont(Schrift(11, true, kZahlen));
}

void Hinweis(ui::Label& l) {
    l.SetAutoSize(false);
    l.SetWordWrap(true);
    l.SetTransparent(true);
    l.SetFont(Schrift(11, false, kHinweis));
}

void Bandschieber(common::TSlider& s) {
    s.SetWaagerecht(true);
    s.SetSchieberfarbe(Color::FromRgb(0x9496C5));
    s.SetRandfarbe(Color::FromRgb(0x9293C0));
    s.SetFarbe(kGrundfarbe);
    s.SetMin(0);
}

void Rahmenknopf(common::TPictBtn& b) {
    b.SetPictType(common::TPicts::pbOver);
    b.SetAllowUp(false);
}

// One tick is one second of `sekunden_`. The timer starts switched off and runs from UhrAn on.
void Sekundentakt(ui::Timer& t) {
    t.SetEnabled(false);
    t.SetInterval(1000);
}

void PuxOeffnen(ui::OpenDialog& d) {
    d.SetTitle("* Puzzle öffnen *");
    d.SetFilter("Puzzle (*.pux)|*.pux");
    d.SetDefaultExt("pux");
    d.SetOptions(ui::kOptFileMustExist | ui::kOptPathMustExist | ui::kOptHideReadOnly);
}

using Row = common::ControlRow<TPzzl, Bildflaeche>;
using common::Look;
using common::Place;

// The controls in the order they are made; FormCreate places most of them
// once the work area is known.
std::span<const Row> Aufbau() {
    // The rows are static because the returned span only refers to them; they are built at the
    // first call and last until the program ends.
    const ui::Cursor hand = ui::Cursor::HandPoint;
    // clang-format off
    static const Row rows[] = {
        {.name = "Label5", .control = &TPzzl::Label5, .look = Look<Zahl>, .visible = false},
        {.name = "Label4", .control = &TPzzl::Label4, .look = Look<Zahl>, .visible = false},
        {.name = "Label3", .control = &TPzzl::Label3, .look = Look<Zahl>, .caption = Uhrtext(0), .visible = false},
        {.name = "Zeit", .control = &TPzzl::Zeit, .look = Look<Zahl>, .visible = false},
        {.name = "Bestzeit", .control = &TPzzl::Bestzeit, .look = Look<Zahl>, .visible = false},
        {.name = "RButton3", .control = &TPzzl::RButton3, .look = Look<Knopf>, .caption = "Untergrund", .visible = false},
        {.name = "pu", .control = &TPzzl::pu},
        {.name = "vorlage", .control = &TPzzl::vorlage, .visible = false},
        {.name = "rbutton1", .control = &TPzzl::rbutton1, .look = Look<Knopf>, .caption = "Puzzle laden"},
        {.name = "rbutton2", .control = &TPzzl::rbutton2, .look = Look<Knopf>, .caption = "Lösung ansehen", .visible = false},
        {.name = "band", .control = &TPzzl::band, .visible = false},
        {.name = "Slider1", .control = &TPzzl::Slider1, .look = Look<Bandschieber>, .cursor = hand, .visible = false},
        {.name = "teil", .control = &TPzzl::teil, .look = Look<common::SeeThroughPicture>, .visible = false},
        {.name = "stern", .control = &TPzzl::stern, .picture = resources::kTilboStern, .look = Look<Gestreckt>, .place = Place{0, 0, 22, 22}, .visible = false},
        {.name = "Label6", .control = &TPzzl::Label6, .look = Look<Hinweis>, .caption = kHinweistext, .place = Place{0, 0, 97, 65}, .visible = false},
        {.name = "gesch2", .control = &TPzzl::gesch2, .picture = resources::kTilboGesch2, .look = Look<Bild>, .visible = false},
        {.name = "geschafft", .control = &TPzzl::geschafft, .picture = resources::kTilboGeschafft, .look = Look<Bild>, .visible = false},
        {.name = "pnr", .control = &TPzzl::pnr, .picture = resources::kTilboPfeilRechts, .look = Look<Bild>, .cursor = hand, .visible = false},
        {.name = "pnl", .control = &TPzzl::pnl, .picture = resources::kTilboPfeilLinks, .look = Look<Bild>, .cursor = hand, .visible = false},

        // The title panel and what lies on it.
        {.name = "Panel1", .control = &TPzzl::Panel1, .look = Look<common::WithoutBevel>, .colour = kPanel, .place = Place{6, 6, 294, Masze::kPanelHoehe}},
        {.name = "Label1", .control = &TPzzl::Label1, .parent = &TPzzl::Panel1, .look = Look<common::SeeThrough>, .font = Schrift(16, true, Color::White()), .place = Place{36, 0}},
        {.name = "Image1", .control = &TPzzl::Image1, .parent = &TPzzl::Panel1, .picture = resources::kTilboInfo, .look = Look<Bild>, .place = Place{2, 0}, .hint = "Info"},
        {.name = "Label7", .control = &TPzzl::Label7, .parent = &TPzzl::Panel1, .look = Look<common::SeeThrough>, .font = kKlein, .caption = "gedrehte Teile", .visible = false},
        {.name = "uhrod", .control = &TPzzl::uhrod, .parent = &TPzzl::Panel1, .picture = resources::kTilboUhrOd, .look = Look<Bild>},
        {.name = "uhroh", .control = &TPzzl::uhroh, .parent = &TPzzl::Panel1, .picture = resources::kTilboUhrOh, .look = Look<Bild>, .hint = "Zeit", .visible = false},
        {.name = "uhrud", .control = &TPzzl::uhrud, .parent = &TPzzl::Panel1, .picture = resources::kTilboUhrUd, .look = Look<Bild>, .visible = false},
        {.name = "uhruh", .control = &TPzzl::uhruh, .parent = &TPzzl::Panel1, .picture = resources::kTilboUhrUh, .look = Look<Bild>, .hint = "Zeit", .visible = false},
        {.name = "mini", .control = &TPzzl::mini, .parent = &TPzzl::Panel1, .picture = resources::kTilboMini, .pictureDown = resources::kTilboMiniDown, .look = Look<Rahmenknopf>, .hint = "Minimieren"},
        {.name = "aus", .control = &TPzzl::aus, .parent = &TPzzl::Panel1, .picture = resources::kTilboAus, .pictureDown = resources::kTilboAusDown, .look = Look<Rahmenknopf>, .hint = "Beenden"},

        {.name = "Timer1", .control = &TPzzl::Timer1, .look = Look<common::Stopped>},
        {.name = "Timer2", .control = &TPzzl::Timer2, .look = Look<common::Stopped>},
        {.name = "Timer3", .control = &TPzzl::Timer3, .look = Look<Sekundentakt>},
        {.name = "od", .control = &TPzzl::od, .look = Look<PuxOeffnen>},
        {.name = "cd", .control = &TPzzl::cd},
    };
    // clang-format on
    return rows;
}

int Rechts(const ui::Control& c) {
    return c.Left() + c.Width();
}
int Unten(const ui::Control& c) {
    return c.Top() + c.Height();
}

// Follows the link Linux keeps to the running program. If it cannot be read, the current folder
// stands in.
std::string OrdnerDesProgramms() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}

} // namespace

TPzzl::TPzzl(std::string startdatei, TForm2& form2)
    : form2_(form2), startdatei_(std::move(startdatei)), zufall_(UhrZufall()) {
    SetName("Pzzl");
    SetColor(kGrundfarbe);

    // The handlers below are attached through the control members, so the controls have to exist
    // first.
    common::BuildControls(*this, Aufbau());
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };

    // The frame: drag by the title, minimise, close.
    for (ui::Control* c : {static_cast<ui::Control*>(Panel1), static_cast<ui::Control*>(Label1),
                           static_cast<ui::Control*>(Label7)})
        common::AddDragSource(*c, *this);
    mini->OnClick = [] { common::MinimiseAll(); };
    aus->OnClick = [this] { Close(); };
    Image1->OnClick = [this] { Image1Click(); };

    // The clock label's button: four pictures on one another.
    uhrod->OnMouseMove = [this](ui::ShiftState, int, int) { uhroh->Show(); };
    uhrud->OnMouseMove = [this](ui::ShiftState, int, int) { uhruh->Show(); };
    // The press switches the clock on: the lowered picture `uhrud` stays as the sign of it and
    // Label3 appears. Label3's visibility is also what FormDestroy stores as the clock setting.
    uhroh->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) {
        uhrud->Show();
        uhruh->Show();
        Label3->Show();
        set3();
    };
    // The release on the lowered button switches the clock display off and hides both lowered
    // pictures. Time goes on being counted, since only the label is hidden.
    uhruh->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) {
        uhruh->Hide();
        uhrud->Hide();
        Label3->Hide();
        set3();
    };
    uhrud->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) {
        uhruh->Hide();
        uhrud->Hide();
        Label3->Hide();
    };
    // Moves over the bare panel or window put away the hover pictures of the clock button, as no
    // handler here reacts to the pointer leaving them.
    Panel1->OnMouseMove = [this](ui::ShiftState, int, int) { FormMouseMove(); };
    OnMouseMove = [this](ui::ShiftState, int, int) { FormMouseMove(); };
    OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { FormMouseUp(); };

    rbutton1->OnClick = [this] { rbutton1Click(); };
    rbutton2->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        if (b == ui::MouseButton::Left) rbutton2MouseDown();
    };
    rbutton2->OnMouseUp = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        if (b == ui::MouseButton::Left) rbutton2MouseUp();
    };
    RButton3->OnClick = [this] { RButton3Click(); };

    band->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) {
        bandMouseDown(b, x, y);
    };
    pu->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) {
        puMouseDown(b, x, y);
    };
    for (ui::Control* c : {static_cast<ui::Control*>(band), static_cast<ui::Control*>(pu)}) {
        // Coordinates come relative to the control that got the press, so they are converted to
        // the window's, in which `teil` moves.
        c->OnMouseMove = [this, c](ui::ShiftState, int x, int y) {
            bandMouseMove(c->ClientToForm({x, y}));
        };
        c->OnMouseUp = [this](ui::MouseButton b, ui::ShiftState, int, int) { bandMouseUp(b); };
    }
    Slider1->OnPosition = [this] { Slider1Position(); };
    pnr->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { Pfeil(pnr, true, 1); };
    pnr->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { Pfeil(pnr, false, 1); };
    pnl->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { Pfeil(pnl, true, -1); };
    pnl->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { Pfeil(pnl, false, -1); };
    // Ends the loop in Geschafft early, which tests `stopp_` on each round.
    auto sternMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { stopp_ = true; };
    stern->OnMouseDown = sternMouseDown;
    geschafft->OnMouseDown = sternMouseDown;
    gesch2->OnMouseDown = sternMouseDown;

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnDestroy = [this] { FormDestroy(); };
    OnClose = [this](ui::CloseAction&) { Behalten(); };
    OnSessionEnd = [this] { Behalten(); };
    OnDropFiles = [this](const std::vector<std::string>& files) { wmdropfiles(files); };
}

TPzzl::~TPzzl() = default;

// ---------------------------------------------------------------- window

void TPzzl::FormCreate() {
    SetCaption(ui::App().Title());
    SetColor(kGrundfarbe);
    Label1->SetCaption(ui::App().Title());
    // Label7 stands 10 pixels to the right of the title, so the title's text has to be set first.
    Label7->SetLeft(Rechts(*Label1) + 10);
    SetAcceptFiles(true);
    Panel1->SetBounds(6, 6, Panel1->Width(), Masze::kPanelHoehe);
    band->SetBounds(Panel1->Left(), Unten(*Panel1) + 6, band->Width(), kBandHoehe);
    aus->SetTop((Masze::kPanelHoehe - aus->Height()) / 2);
    Label1->SetTop((Masze::kPanelHoehe - Label1->Height()) / 2);
    Image1->SetTop((Masze::kPanelHoehe - Image1->Height()) / 2);
    l7();
    mini->SetTop(aus->Top());
    uhrod->SetTop(aus->Top());
    programmordner_ = OrdnerDesProgramms();
    einstellungen_ = Einstellungen::KonfigurationsPfad(base::XdgConfigHome());
    // Settings left in the documents folder by earlier versions move over once.
    const std::string dokumente = ui::App().DocumentsFolder();
    const std::string lesen =
        dokumente.empty() ? einstellungen_
                          : Einstellungen::Umziehen(Einstellungen::Pfad(dokumente), einstellungen_);
    titelbild_ = form2_.Bild();
    puzzle_.brettbild = titelbild_;
    // `pu` is given the address of the board picture, not a picture of its own, so SetBild is
    // called again whenever `brettbild` has been replaced.
    pu->SetBild(&puzzle_.brettbild);
    Slider1->SetLeft(Panel1->Left() + 33);
    pu->SetLeft(18);
    // masze needs the board's size from SetBild, and mitte the window size that masze sets.
    masze();
    pnr->SetLeft(16);
    mitte();
    cd->SetCustomColors({kGrundfarbe});
    set3();
    const Einstellungen e = Einstellungen::Lesen(lesen, programmordner_);
    ordner_ = e.ordner;
    if (e.uhr) {
        uhrud->Show();
        Label3->Show();
    }
}

void TPzzl::FormShow() {
    // The window may be shown more than once, while the start file is opened on the first showing
    // only.
    if (gezeigt_) return;
    gezeigt_ = true;
    if (startdatei_.empty()) return;
    // Opened once the window is on screen, so that a rotation notice shows.
    auto* anfang = Make<ui::Timer>();
    anfang->SetInterval(1);
    anfang->OnTimer = [this, anfang] {
        // Switched off before starten, which can handle messages while it runs and would otherwise
        // get this tick again.
        anfang->SetEnabled(false);
        starten(startdatei_);
    };
}

void TPzzl::FormActivate() {
    if (form2_.Visible()) form2_.Close();
}

void TPzzl::FormDestroy() {
    // Timers stop before the pieces go, because their handlers reach into `puzzle_`.
    Timer1->SetInterval(0);
    Timer2->SetInterval(0);
    Timer3->SetEnabled(false);
    puzzle_.frei();
    // A configuration folder that cannot be written only loses the settings.
    Einstellungen{ordner_, Label3->Visible()}.Ablegen(einstellungen_);
}

void TPzzl::FormMouseMove() {
    uhroh->Hide();
    uhruh->Hide();
}

void TPzzl::FormMouseUp() {
    ui::App().SetScreenCursor(ui::Cursor::Default);
    // Held for a refused right press, which no release frees by itself.
    if (ui::App().CaptureControl() == this) ui::App().ReleaseCapture();
}

void TPzzl::FormPaint() {
    common::border(*this, kLicht, kSchatten, true, 3);
    gfx::Canvas& c = Canvas();
    const int W = ClientWidth(), P = Unten(*Panel1), S = Unten(*Slider1);
    const bool mitBand = band->Visible();
    auto linie = [&c](int x0, int y0, int x1, int y1) {
        c.MoveTo(x0, y0);
        c.LineTo(x1, y1);
    };
    const int l = pu->Left(), t = pu->Top(), r = Rechts(*pu), b = Unten(*pu);
    c.SetPen({kLicht, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int i = 0; i <= 3; ++i) {
        // Each line starts one pixel further left and ends one further right, which slants the
        // ends. The light lines cover rows P to P + 3 and the dark ones P + 3 to P + 6, so in the
        // shared row the dark colour, drawn later, wins.
        linie(6 - i, P + i, W - 6 + i, P + i);
        if (mitBand) linie(6 - i, S + 10 + i, W - 6 + i, S + 10 + i);
    }
    // No frame around a board that a failed load took away.
    const bool mitBrett = pu->Visible();
    for (int i = 0; mitBrett && i <= 2; ++i) {
        c.MoveTo(r + i, t - i);
        c.LineTo(r + i, b + i);
        c.LineTo(l - i - 1, b + i);
    }
    c.SetPen({kSchatten, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int i = 0; i <= 3; ++i) {
        linie(3 + i, P + 3 + i, W - 3 - i, P + 3 + i);
        if (mitBand) linie(3 + i, S + 13 + i, W - 3 - i, S + 13 + i);
    }
    // Light to the right and below, dark to the left and above make the board look sunken.
    for (int i = 0; mitBrett && i <= 2; ++i) {
        c.MoveTo(l - i - 1, b + i);
        c.LineTo(l - i - 1, t - i - 1);
        c.LineTo(r + i + 1, t - i - 1);
    }
}

// Everything here follows from the board's size and from which controls are visible, so visibility
// has to be changed before the call. The positions build on each other: the slider on the band,
// the board on the slider, and the buttons on one another.
void TPzzl::masze() {
    const bool mitBand = band->Visible();
    const gfx::Size client = Masze::Client({pu->Width(), pu->Height()}, mitBand);
    const int W = client.width, h = client.height;
    SetBounds(Left(), Top(), W, h);
    const int links = Masze::KnopfLinks(Rechts(*pu), W);
    for (ui::Control* c : std::initializer_list<ui::Control*>{rbutton1, rbutton2, RButton3, Label3,
                                                              Label4, Label5, Label6})
        c->SetLeft(links);
    Panel1->SetWidth(W - 12);
    for (ui::Image* b : {geschafft, gesch2})
        b->SetBounds((Panel1->Width() - b->Width()) / 2,
                     band->Top() + (kBandHoehe - b->Height()) / 2, b->Width(), b->Height());
    aus->SetLeft(Panel1->Width() - aus->Width() - 6);
    mini->SetLeft(aus->Left() - mini->Width() - 2);
    uhrod->SetLeft(mini->Left() - uhrod->Width() - 2);
    for (ui::Image* u : {uhroh, uhrud, uhruh})
        u->SetBounds(uhrod->Left(), uhrod->Top(), uhrod->Width(), uhrod->Height());
    band->SetWidth(Panel1->Width());
    // A resized band picture starts empty: the dealt pieces come into view
    // only once the rotation notice is over.
    if (band->Picture().Width() != band->Width() || band->Picture().Height() != kBandHoehe)
        band->SetPicture(
            gfx::Bitmap(band->Width(), kBandHoehe, gfx::PixelFormat::Bgr24, puzzle_.grundfarbe));
    // 33 pixels stay free at each end, matching the left edge set in FormCreate.
    Slider1->SetWidth(Panel1->Width() - 66);
    Slider1->SetTop(Unten(*band) + 2);
    pu->SetTop(Masze::BrettOben(mitBand, Unten(*Slider1), h, pu->Height(), Unten(*Panel1)));
    rbutton1->SetTop(mitBand ? Unten(*Slider1) + 28 : pu->Top());
    // The solution covers the board exactly, so a press on the button only has to show it.
    vorlage->SetBounds(pu->Left(), pu->Top(), vorlage->Width(), vorlage->Height());
    rbutton2->SetTop(Unten(*rbutton1) + 10);
    RButton3->SetTop(Unten(rbutton2->Visible() ? *rbutton2 : *rbutton1) + 10);
    // `pnl` stands at the right end and `pnr` at the left one, although `pnr` scrolls towards
    // higher positions and `pnl` back.
    pnl->SetLeft(W - pnl->Width() - 16);
    pnl->SetTop(Slider1->Top() - 5);
    pnr->SetTop(pnl->Top());
    // With turning on, the count of turned pieces takes the bottom line and the piece count the
    // one above; otherwise the piece count sits at the bottom.
    if (puzzle_.mitdrehen) {
        Label5->SetTop(h - 11 - Label5->Height());
        Label4->SetTop(Label5->Top() - 5 - Label4->Height());
    } else {
        Label4->SetTop(h - 11 - Label4->Height());
    }
    Invalidate();
}

void TPzzl::mitte() {
    const gfx::Rect wa = ui::App().WorkAreaFor(this);
    const gfx::Point at = common::CentredPlace(wa, {Width(), Height()});
    SetBounds(at.x, at.y, Width(), Height());
}

void TPzzl::set3() {
    // Label3 hangs below RButton3, or below rbutton1 while that is hidden, and both times hang
    // below Label3. So this runs again after RButton3 is shown or hidden and after masze has moved
    // the buttons.
    Label3->SetTop(Unten(RButton3->Visible() ? *RButton3 : *rbutton1) + 6);
    // A finished puzzle's times stand below the clock's place.
    Zeit->SetBounds(rbutton1->Left(), Unten(*Label3) + 8, Zeit->Width(), Zeit->Height());
    Bestzeit->SetBounds(rbutton1->Left(), Unten(*Zeit) + 4, Bestzeit->Width(), Bestzeit->Height());
}

void TPzzl::l7() {
    // Needed after each font change, since the label's height changes with it.
    Label7->SetTop((Panel1->Height() - Label7->Height()) / 2);
}

void TPzzl::make3() {
    Label3->SetCaption(Uhrtext(sekunden_));
}

void TPzzl::sternm() {
    // The star is centred at whatever size it has, so each size change in Geschafft is followed by
    // this call.
    stern->SetBounds(pu->Left() + (pu->Width() - stern->Width()) / 2,
                     pu->Top() + (pu->Height() - stern->Height()) / 2, stern->Width(),
                     stern->Height());
    Label6->SetBounds(pu->Left() + (pu->Width() - Label6->Width()) / 2,
                      pu->Top() + (pu->Height() - Label6->Height()) / 2, Label6->Width(),
                      Label6->Height());
}

// ---------------------------------------------------------------- loading

void TPzzl::starten(const std::string& s) {
    // Messages are handled during loading, so another file may be opened before this call is done.
    // That call counts `ladung_` up: if this one holds 4 and finds 5, it gives up and leaves the
    // window to the newer one.
    const unsigned meine = ++ladung_;
    // The game being left is kept before anything of it is reset.
    const auto datei = base::ReadFile(s);
    // The new file's bytes go along so that Behalten can tell whether the same puzzle is opened
    // again; a file that could not be read is passed as empty.
    Behalten(datei.ok() ? std::span<const std::uint8_t>(*datei) : std::span<const std::uint8_t>());
    // Only now, as Behalten has just used it for the old puzzle.
    ablage_.reset();
    gewonnen_ = false;
    Zeit->Hide();
    Bestzeit->Hide();
    Timer3->SetEnabled(false);
    // Stops a celebration that may still be running further up the call chain, when the file was
    // dropped during it.
    stopp_ = true;
    // Whatever the previous puzzle had under way ends here.
    Timer1->SetInterval(0);
    Timer2->SetInterval(0);
    ziehen_ = false;
    aktteil_.reset();
    ui::App().ReleaseCapture();
    stern->Hide();
    Slider1->SetAktiv(false);
    Slider1->SetCursor(ui::Cursor::Default);
    Label7->Hide();
    sekunden_ = 0;
    make3();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{Label4, Label5, Label6, geschafft, gesch2, teil})
        c->Hide();
    pnl->SetEnabled(false);
    pnr->SetEnabled(false);
    {
        // Absolute, so that the stored folder still holds when the program
        // is next started from elsewhere.
        std::error_code ec;
        const std::filesystem::path voll = std::filesystem::absolute(s, ec);
        ordner_ = (ec ? std::filesystem::path(s) : voll).parent_path().string();
    }
    const bool ok = laden(s);
    if (meine != ladung_ || IsClosing()) return;
    std::optional<Spielstand> stand;
    if (ok && datei.ok()) {
        // The store is made from the file's content and only after a good load, so Behalten has
        // nothing to do for a file that failed.
        ablage_.emplace(common::Player::Tilbo, *datei);
        stand = Weiterspielen(s);
        if (meine != ladung_ || IsClosing()) return;
    }
    const bool drehen = ok && puzzle_.mitdrehen;
    Label7->SetVisible(drehen);
    if (drehen) {
        Drehhinweis();
        if (meine != ladung_ || IsClosing()) return;
    }
    // Setting the slider below would reach Slider1Position, which starts the clock. `sperre_`
    // keeps that out, and the band is therefore copied by direct calls.
    sperre_ = true;
    Panel1->SetColor(kPanel);
    Label7->SetFont(kKlein);
    l7();
    Label5->SetVisible(drehen);
    Label6->SetVisible(drehen);
    if (ok) {
        Bandkopieren();
        Slider1->SetAktiv(true);
        Slider1->SetCursor(ui::Cursor::HandPoint);
        // Geschafft leaves the star at whatever size its loop ended with.
        stern->SetBounds(stern->Left(), stern->Top(), 22, 22);
        sternm();
    }
    if (stand) {
        // The labels a press in the band or a new background put away.
        const auto hat = [&](std::initializer_list<Zug::Art> arten) {
            return std::any_of(stand->verlauf.begin(), stand->verlauf.end(), [&](const Zug& z) {
                return std::find(arten.begin(), arten.end(), z.art) != arten.end();
            });
        };
        const bool imBand = hat({Zug::Art::Nehmen, Zug::Art::Drehen});
        if (imBand) {
            Label5->Hide();
            if (puzzle_.mitdrehen) Label4->SetTop(Label5->Top());
        }
        if (imBand || hat({Zug::Art::Untergrund})) Label6->Hide();
        // The kept position is cut to this window's range: 900 with a maximum of 750 becomes 750.
        Slider1->SetPosition(std::min(stand->pos, Slider1->Max()));
        Bandkopieren();
        sekunden_ = stand->sekunden;
        make3();
        // A resumed game has begun already, so its clock runs without waiting for the first move.
        UhrAn();
    }
    sperre_ = false;
}

void TPzzl::Behalten(std::span<const std::uint8_t> neu) {
    if (!ablage_) return;
    // Opening the very puzzle that is being played stores nothing, so Weiterspielen then offers
    // only what was kept before.
    if (ablage_->GleichesPuzzle(neu)) return;
    // A game has begun once the clock runs: the first piece taken, the band
    // scrolled or the solution looked at.
    const bool begonnen = Timer3->Enabled() || sekunden_ > 0 || !puzzle_.verlauf.empty();
    // `gewonnen_` is tested besides prf because a piece lifted after the finish makes prf false
    // again.
    if (!puzzle_.geladen || gewonnen_ || !begonnen || puzzle_.prf()) return;
    // A piece in hand needs no care here: the moves then end with its taking, and Nachspielen puts
    // it back at the end.
    ablage_->SpielBehalten(Kodieren(StandVon(puzzle_, sekunden_, Slider1->Position())));
}

std::optional<Spielstand> TPzzl::Weiterspielen(const std::string& s) {
    const auto daten = ablage_->Spiel();
    if (!daten) return std::nullopt;
    // The kept game is tried on a deal of its own before anything is asked.
    std::optional<Spielstand> stand = Dekodieren(*daten);
    // `puzzle_` keeps its own deal while `probe` is tried, so a record that does not fit, or a no
    // to the question, leaves a fresh game in place. The question comes last in the chain and is
    // asked only if the whole replay worked.
    Puzzle probe;
    if (!stand || probe.laden(s, Austeilung(*stand)).status != LadeStatus::Geladen ||
        !Nachspielen(*stand, probe) || !common::AskToResume(kTitel)) {
        ablage_->SpielVergessen();
        return std::nullopt;
    }
    // `pu` and `vorlage` are set again because both pictures have been replaced. The band view is
    // only cleared, as its pieces are to appear after the turning notice.
    puzzle_ = std::move(probe);
    pu->SetBild(&puzzle_.brettbild);
    vorlage->SetBild(&puzzle_.loesung);
    band->MutablePicture().Fill(puzzle_.grundfarbe);
    Label5->SetCaption(puzzle_.Drehtext());
    pu->Invalidate();
    return stand;
}

void TPzzl::ZeitZeigen() {
    const common::WinLines z = common::ZeitEintragen(ablage_, sekunden_, zeittext);
    Zeit->SetCaption(z.zeit);
    Bestzeit->SetCaption(z.bestzeit);
    Zeit->Show();
    Bestzeit->Show();
    set3();
}

void TPzzl::Drehhinweis() {
    const unsigned meine = ladung_;
    const std::initializer_list<ui::Control*> knoepfe{rbutton1, rbutton2, RButton3, pnl, pnr};
    for (ui::Control* c : knoepfe)
        c->SetEnabled(false);
    // The panel stays red when this returns; starten puts colour and font back.
    Panel1->SetColor(kPanelRot);
    ui::Application& app = ui::App();
    const std::int64_t start = app.Now();
    std::int64_t naechster = start;
    bool gross = false;
    // Runs for 3 seconds and changes the font at once and then about every 200 ms. Messages are
    // handled in between, so the window stays alive and a close or a dropped file can come in at
    // this point.
    while (app.Now() - start < 3000) {
        if (app.Now() >= naechster) {
            gross = !gross;
            Label7->SetFont(gross ? kGross : kKlein);
            l7();
            naechster = app.Now() + 200;
        }
        app.ProcessMessages();
        if (IsClosing()) return;
        // A file dropped meanwhile was opened; it set up the buttons itself.
        if (meine != ladung_) break;
    }
    for (ui::Control* c : knoepfe)
        c->SetEnabled(true);
}

bool TPzzl::laden(const std::string& s) {
    ui::Application& app = ui::App();
    app.SetScreenCursor(ui::Cursor::HourGlass);
    stopp_ = true;
    geschafft->Hide();
    gesch2->Hide();
    for (ui::Control* c : std::initializer_list<ui::Control*>{band, Slider1, pnl, pnr})
        c->Hide();
    // The window a puzzle needs is known from its header, before any piece.
    const gfx::Rect wa = app.WorkAreaFor(this);
    const auto fenster = [](int spalten, int zeilen) {
        return Masze::Client({kZelle * spalten, kZelle * zeilen}, true);
    };
    // The size is worked out with the band, which is hidden at this moment but shown for every
    // loaded puzzle.
    const LadeAusgang ausgang = puzzle_.laden(s, zufall_, [&](int spalten, int zeilen) {
        return common::PasstAufBildschirm(fenster(spalten, zeilen), wa);
    });
    // Needed whatever the outcome, since loading has replaced the board picture even when it
    // failed.
    pu->SetBild(&puzzle_.brettbild);
    bool ok = false;
    switch (ausgang.status) {
    case LadeStatus::Ungueltig:
        app.SetScreenCursor(ui::Cursor::Default);
        puzzle_.brettbild = titelbild_;
        pu->SetBild(&puzzle_.brettbild);
        // A load error before may have hidden the board; the title picture
        // belongs on it. The buttons of the puzzle before have nothing to act on.
        pu->Show();
        rbutton2->Hide();
        RButton3->Hide();
        masze();
        mitte();
        app.ProcessMessages();
        app.MessageBox(kUngueltig, kTitel, ui::MessageIcon::Warning);
        break;
    case LadeStatus::Ladefehler:
        ladefehler();
        break;
    case LadeStatus::ZuGross:
        ladefehler(common::ZuGrossText(fenster(ausgang.spalten, ausgang.zeilen)) + "  ");
        break;
    case LadeStatus::Geladen: {
        ok = true;
        band->MutablePicture().Fill(puzzle_.grundfarbe);
        rbutton2->SetVisible(puzzle_.mitloesung != 0);
        Label4->SetCaption(puzzle_.Teiletext());
        Label5->SetCaption(puzzle_.Drehtext());
        // Shown before masze, which leaves room for the band only when it is visible.
        for (ui::Control* c : std::initializer_list<ui::Control*>{band, Slider1, pnl, pnr})
            c->Show();
        masze();
        vorlage->SetBild(&puzzle_.loesung);
        vorlage->SetBounds(pu->Left(), pu->Top(), vorlage->Width(), vorlage->Height());
        sperre_ = true;
        Slider1->SetPosition(0);
        // The furthest position shows the end of the band at the right edge: a band of 1200 in a
        // view of 800 scrolls to 400.
        Slider1->SetMax(puzzle_.bandbild.Width() - band->Width());
        sperre_ = false;
        mitte();
        pnl->SetEnabled(true);
        pnr->SetEnabled(true);
        pu->Show();
        RButton3->Show();
        Label4->Show();
        app.SetScreenCursor(ui::Cursor::Default);
        break;
    }
    }
    // Comes after the switch because it looks at whether RButton3 is visible.
    set3();
    Invalidate();
    return ok;
}

void TPzzl::ladefehler() {
    ladefehler(kLadefehler);
}

void TPzzl::ladefehler(const std::string& text) {
    Timer1->SetInterval(0);
    Timer2->SetInterval(0);
    Timer3->SetEnabled(false);
    // All these are hidden before masze, which then sizes the window without the band. The hidden
    // board still has the size of the empty 152 x 152 picture, and the window is measured by that.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{Label4, Label5, Label6, geschafft, gesch2, pu, stern,
                                             band, Slider1, pnl, pnr, rbutton2, RButton3})
        c->Hide();
    masze();
    mitte();
    set3();
    ui::App().SetScreenCursor(ui::Cursor::Default);
    ui::App().MessageBox(text, kTitel, ui::MessageIcon::Warning);
}

// ---------------------------------------------------------------- buttons, clock, drop

void TPzzl::rbutton1Click() {
    if (sperre_) return;
    od->SetInitialDir(ordner_);
    if (od->Execute()) starten(od->FileName());
}

void TPzzl::rbutton2MouseDown() {
    if (sperre_ || !puzzle_.geladen) return;
    Label6->Hide();
    vorlage->Show();
    // Looking at the solution starts the clock, so it counts as playing.
    UhrAn();
}

void TPzzl::rbutton2MouseUp() {
    vorlage->Hide();
}

void TPzzl::RButton3Click() {
    if (sperre_ || !puzzle_.geladen) return;
    cd->SetColor(puzzle_.grundfarbe);
    if (!cd->Execute()) return;
    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    Label6->Hide();
    const gfx::Color c = cd->Color();
    // Untergrund changes the puzzle's own pictures. The band view in the window is a copy, so it
    // is filled and copied afresh. The clock is not started, but the entry in `verlauf` is enough
    // for Behalten to see a game begun.
    puzzle_.Untergrund(c);
    // The band view shows the band picture, recoloured with it.
    band->MutablePicture().Fill(c);
    Bandkopieren();
    pu->Invalidate();
    ui::App().SetScreenCursor(ui::Cursor::Default);
}

void TPzzl::Image1Click() {
    form2_.SetBounds(Left() + 3, Top() + 3, form2_.Width(), form2_.Height());
    form2_.Show();
}

void TPzzl::Timer3Timer() {
    ++sekunden_;
    make3();
}

void TPzzl::UhrAn() {
    Timer3->SetEnabled(true);
}

void TPzzl::wmdropfiles(const std::vector<std::string>& files) {
    if (files.size() == 1) {
        starten(files.front());
        return;
    }
    ui::App().MessageBox(common::kTilboOneFileOnly, kTitel, ui::MessageIcon::Warning);
}

// ---------------------------------------------------------------- play

void TPzzl::Bandkopieren() {
    gfx::Bitmap& view = band->MutablePicture();
    if (view.IsEmpty()) return;
    // The view shows the part of the long band picture that starts at the slider's position.
    const int pos = Slider1->Position();
    // What lies beyond the last slot shows the background.
    if (puzzle_.bandbild.Width() - pos < view.Width() || pos < 0) view.Fill(puzzle_.grundfarbe);
    puzzle_.bandbild.Kopieren(view, pos);
    band->Invalidate();
}

void TPzzl::Slider1Position() {
    // During a drag the view stays still and is brought up to date once the piece is placed or
    // back. Timer2Timer does no drawing of its own; its slider steps reach the view through this
    // handler.
    if (sperre_ || ziehen_) return;
    if (band->Visible()) UhrAn();
    Bandkopieren();
}

void TPzzl::Pfeil(ui::Image* pfeil, bool gedrueckt, int richtung) {
    // The arrow moves one pixel down and right while pressed and back on release. Releasing does
    // not stop the scrolling, which runs on to its target.
    const int d = gedrueckt ? 1 : -1;
    pfeil->SetBounds(pfeil->Left() + d, pfeil->Top() + d, pfeil->Width(), pfeil->Height());
    if (!gedrueckt || sperre_) return;
    const int pos = Slider1->Position();
    // Rounds down to a slot edge. From two and a half slots in, forward goes to the edge of slot 3
    // and back to the edge of slot 1, each within the slider's range.
    const int slot = pos / kPlatz * kPlatz;
    scrollziel_ = richtung > 0 ? std::min(slot + kPlatz, Slider1->Max())
                               : std::max(slot - kPlatz, Slider1->Min());
    scrollschritt_ = richtung > 0 ? 10 : -10;
    Timer2->SetInterval(10);
}

void TPzzl::Timer2Timer() {
    // Steps of 10 may pass the target, so the last one is shortened: from 200 towards 205 it goes
    // to 205, not 210.
    int v = Slider1->Position() + scrollschritt_;
    if ((scrollschritt_ > 0 && v > scrollziel_) || (scrollschritt_ < 0 && v < scrollziel_))
        v = scrollziel_;
    const int gewollt = v;
    Slider1->SetPosition(v);
    // Read back because the slider may hold another value than the one asked for.
    v = Slider1->Position();
    if (v == scrollziel_) {
        const auto leer = [this](int k) {
            return k >= 0 && k < static_cast<int>(puzzle_.plaetze.size()) && puzzle_.plaetze[k] < 0;
        };
        // Keep going past empty slots at the leading edge, never past the ends.
        if (scrollschritt_ > 0) {
            // Scrolling forward, the slot tested is the last whole one in view: at slot 4 with
            // room for 7 slots that is slot 10. Scrolling back it is the first, slot 4.
            if (leer(v / kPlatz + band->Width() / kPlatz - 1) && v < Slider1->Max())
                scrollziel_ = std::min(scrollziel_ + kPlatz, Slider1->Max());
        } else if (leer(v / kPlatz) && v > 0) {
            scrollziel_ = std::max(scrollziel_ - kPlatz, Slider1->Min());
        }
    }
    // A position the slider does not take ends the scrolling too.
    if (v == scrollziel_ || v != gewollt) Timer2->SetInterval(0);
}

void TPzzl::bandMouseDown(ui::MouseButton button, int X, int Y) {
    // A second button pressed during a drag neither turns nor takes a piece.
    if (!puzzle_.geladen || ziehen_) return;
    const int pos = Slider1->Position();
    // Slots are counted along the whole band, not the visible part. A small negative sum would be
    // rounded to slot 0, hence the test for it below.
    const int k = (X + pos) / kPlatz;
    if (X + pos < 0 || !puzzle_.SlotBelegt(k) || sperre_) return;
    if (band->Picture().Pixel(X, Y) == puzzle_.grundfarbe) return;
    Label5->Hide();
    if (puzzle_.mitdrehen) Label4->SetTop(Label5->Top());
    aktteil_ = puzzle_.findteil(k);
    if (!aktteil_) return;
    aktplatz_ = k;
    Label6->Hide();
    const int bandRechts = Rechts(*band);
    const auto links = [&](int w) { return band->Left() + kPlatz * k - pos + (kPlatz - w) / 2; };
    if (button == ui::MouseButton::Right && puzzle_.mitdrehen) {
        UhrAn();
        const int w = puzzle_.Stueck(*aktteil_).b.Width();
        const int x = links(w);
        // A piece cut off by the edge of the band is not turned, nor is it taken further down; the
        // pointer shows that until the release.
        if (band->Left() <= x && x + w <= bandRechts) {
            puzzle_.ImBandDrehen(k);
            Bandkopieren();
        } else {
            ui::App().SetScreenCursor(ui::Cursor::No);
            // The release comes to the window wherever the pointer goes
            // meanwhile, and puts the pointer back.
            ui::App().SetCapture(this);
        }
        return;
    }
    if (button != ui::MouseButton::Left) return;
    UhrAn();
    // 0 marks a piece from the band. bandMouseUp and Timer1Timer read it to tell where the piece
    // belongs, and nachziehen as the upper limit of the drag.
    obergrenze_ = 0;
    maketeil(*aktteil_);
    const int w = teil->Width(), h = teil->Height();
    const int x = links(w);
    if (band->Left() <= x && x + w <= bandRechts) {
        const int y = band->Top() + (kBandHoehe - h) / 2;
        // The place the piece flies back to when the drop is refused.
        herkunft_ = {x, y};
        teil->SetTag(x + y * 65536);
        teil->SetBounds(x, y, w, h);
        teil->Show();
        puzzle_.AusBandNehmen(k);
        Bandkopieren();
        shandle(band->ClientToForm({X, Y}));
    } else {
        teil->Hide();
        ui::App().SetScreenCursor(ui::Cursor::No);
        // The release then comes to the window, which puts the pointer back.
        ui::App().SetCapture(this);
    }
}

void TPzzl::maketeil(gfx::Point ort) {
    // The present background is left out when drawing, so the piece shows its own shape. Callers
    // use `teil`'s size only after this.
    const Tl& t = puzzle_.Stueck(ort);
    teil->SetPicture(t.b);
    teil->SetTransparentColor(puzzle_.grundfarbe);
    teil->SetTransparent(true);
}

void TPzzl::shandle(gfx::Point fenster) {
    // Keeps the spot where the piece was gripped: pressed at (300, 200) with the piece at (280,
    // 190) it is (20, 10), and a move to (350, 260) puts the piece at (330, 250).
    versatz_ = fenster - gfx::Point{teil->Left(), teil->Top()};
    ziehen_ = true;
    ui::App().SetScreenCursor(ui::Cursor::HandPoint);
    // The press captured the band or the board: moves and the release keep
    // coming there wherever the pointer goes.
}

void TPzzl::bandMouseMove(gfx::Point fenster) {
    if (ziehen_) nachziehen(fenster);
}

void TPzzl::nachziehen(gfx::Point p) {
    const int bandRechts = Rechts(*band);
    // The piece stays within the width of the band and, at the bottom, 6 pixels off the window's
    // edge.
    int left = p.x - versatz_.x;
    if (left < band->Left())
        left = band->Left();
    else if (left + teil->Width() > bandRechts)
        left = bandRechts - teil->Width();
    // A piece from the board stays out of the band; once the band is gone
    // after the finish the board reaches up to where the band was.
    const int oben = band->Top() + (band->Visible() ? obergrenze_ : 0);
    int top = p.y - versatz_.y;
    if (top < oben)
        top = oben;
    else if (top + teil->Height() > ClientHeight() - 6)
        top = ClientHeight() - 6 - teil->Height();
    teil->SetBounds(left, top, teil->Width(), teil->Height());
}

void TPzzl::bandMouseUp(ui::MouseButton button) {
    // Only the left button, which holds the piece, lets it go.
    if (ziehen_ && button != ui::MouseButton::Left) return;
    ui::App().SetScreenCursor(ui::Cursor::Default);
    if (!ziehen_) return;
    // Cleared before the drop is worked out, so that Slider1Position works again and a further
    // release does nothing.
    ziehen_ = false;
    if (!aktteil_) return;
    const Tl& p = puzzle_.Stueck(*aktteil_);
    const gfx::Point pos{teil->Left() - pu->Left(), teil->Top() - pu->Top()};
    if (const auto zelle = puzzle_.Ablageziel(*aktteil_, pos)) {
        teil->SetBounds(zelle->x * kZelle + pu->Left() - p.w0, zelle->y * kZelle + pu->Top() - p.w1,
                        teil->Width(), teil->Height());
        // Only a piece from the band frees its slot. One from the board gave its slot up when it
        // was first placed.
        puzzle_.Ablegen(*aktteil_, *zelle,
                        obergrenze_ == 0 ? std::optional<int>(aktplatz_) : std::nullopt);
        teil->Hide();
        pu->Invalidate();
        // The slider may have moved meanwhile (a scroll under way when the
        // piece was taken): the band view follows it now.
        Bandkopieren();
        if (puzzle_.prf()) Geschafft();
        return;
    }
    // The drop is refused: the piece flies back, and `sperre_` holds off other input until
    // Timer1Timer has put it away.
    sperre_ = true;
    // At most 15 ticks whatever the distance: 300 pixels give steps of 21. The added 1 keeps a
    // short way from getting a step of 0, which would never arrive.
    schritt_ = {std::abs(teil->Left() - herkunft_.x) / 15 + 1,
                std::abs(teil->Top() - herkunft_.y) / 15 + 1};
    Timer1->SetInterval(15);
}

void TPzzl::Timer1Timer() {
    const gfx::Point neu = gfx::StepTowards({teil->Left(), teil->Top()}, herkunft_, schritt_);
    teil->SetBounds(neu.x, neu.y, teil->Width(), teil->Height());
    if (teil->Left() != herkunft_.x || teil->Top() != herkunft_.y) return;
    Timer1->SetInterval(0);
    teil->Hide();
    if (aktteil_) {
        const Tl& p = puzzle_.Stueck(*aktteil_);
        // The cell is worked out from the place reached, which puMouseDown computed from the cell,
        // so the division comes out even. Ablegen records the return as an ordinary move, as a
        // replay needs it.
        if (obergrenze_ != 0) {
            const gfx::Point zelle{(teil->Left() + p.w0 - pu->Left()) / kZelle,
                                   (teil->Top() + p.w1 - pu->Top()) / kZelle};
            puzzle_.Ablegen(*aktteil_, zelle, std::nullopt);
            pu->Invalidate();
        } else {
            puzzle_.InsBandZurueck(*aktteil_, aktplatz_);
            Bandkopieren();
        }
    }
    sperre_ = false;
}

void TPzzl::puMouseDown(ui::MouseButton button, int X, int Y) {
    // `feiert_` is needed because Geschafft handles messages while it runs, so presses can arrive
    // during the celebration.
    if (!puzzle_.geladen || sperre_ || feiert_ || button != ui::MouseButton::Left) return;
    const auto zelle = puzzle_.Anfassen(X, Y);
    if (!zelle) return;
    const auto ort = puzzle_.Abheben(*zelle);
    if (!ort) return;
    aktteil_ = ort;
    maketeil(*ort);
    // A value other than 0 marks a piece from the board; this one also keeps the drag below the
    // band.
    obergrenze_ = band->Height() + 29;
    const Tl& t = puzzle_.Stueck(*ort);
    herkunft_ = {zelle->x * kZelle + pu->Left() - t.w0, zelle->y * kZelle + pu->Top() - t.w1};
    teil->SetBounds(herkunft_.x, herkunft_.y, teil->Width(), teil->Height());
    teil->SetTag(herkunft_.x + herkunft_.y * 65536);
    teil->Show();
    shandle(pu->ClientToForm({X, Y}));
    pu->Invalidate();
}

void TPzzl::Geschafft() {
    // Runs inside the mouse release that placed the last piece and handles messages itself, so a
    // new file or a close can arrive before it ends.
    const unsigned meine = ladung_;
    feiert_ = true;
    // The clock is stopped first so that the time recorded no longer changes.
    Timer3->SetEnabled(false);
    if (!gewonnen_) {
        // Only the first completion counts; a piece lifted and put back
        // after it finishes nothing new.
        gewonnen_ = true;
        if (ablage_) ablage_->SpielVergessen();
        ZeitZeigen();
    }
    rbutton2->Hide();
    RButton3->Hide();
    geschafft->Show();
    rbutton1->SetEnabled(false);
    set3();
    Slider1->SetAktiv(false);
    pnl->SetEnabled(false);
    pnr->SetEnabled(false);

    ui::Application& app = ui::App();
    const std::int64_t start = app.Now();
    // Loading leaves `stopp_` true, and the loop would end at once.
    stopp_ = false;
    stern->Show();
    int schritt = 10;
    std::int64_t wachsen = start + 25, tauschen = start + 200;
    while (!stopp_ && app.Now() - start <= 4000) {
        const std::int64_t jetzt = app.Now();
        if (jetzt >= wachsen) {
            // About every 25 ms the star grows by 10 until it reaches 152, then shrinks to 12 and
            // grows again. From 22 the first growth takes 13 steps, about a third of a second.
            const int s = stern->Width() + schritt;
            stern->SetBounds(stern->Left(), stern->Top(), s, s);
            if (s >= 152)
                schritt = -10;
            else if (s <= 12)
                schritt = 10;
            sternm();
            wachsen = jetzt + 25;
        }
        if (jetzt >= tauschen) {
            const bool gelb = geschafft->Visible();
            gesch2->SetVisible(gelb);
            geschafft->SetVisible(!gelb);
            tauschen = jetzt + 200;
        }
        app.ProcessMessages();
        if (IsClosing()) break;
        if (meine != ladung_) break;
    }
    // Reset on every way out of the loop, or the board would stay locked.
    feiert_ = false;
    if (IsClosing()) return;
    // Switched off above, and starten does not switch it on in every case, so this comes before
    // the test for a newer file.
    rbutton1->SetEnabled(true);
    // A puzzle opened meanwhile keeps its own band and buttons.
    if (meine != ladung_) return;
    geschafft->Hide();
    gesch2->Hide();
    stern->Hide();
    // With band and slider hidden, masze lays the window out anew without them. The finished board
    // stays, and its pieces can still be lifted.
    for (ui::Control* c : std::initializer_list<ui::Control*>{band, pnl, pnr, Slider1})
        c->Hide();
    masze();
    set3();
}

} // namespace tilbo
