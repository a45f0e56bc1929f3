/*
 * Runs the player window of a bar puzzle: it loads a file, lets the user drag bars onto the board
 * and shows at the end whether the picture is right. LadenClick() ends the running game and passes
 * a readable file to ApplyDocument(), which sets up pictures, grid and layout and may resume a
 * kept game. A drag goes through the balken handlers, then to naechste() and at last EndDisplay(),
 * or back by GlideHome(). The rules live in spiel_, the pixels in schild, and verlauf_ holds the
 * steps from which both can be rebuilt.
 */
#include "strapix/TForm1.h"

#include "bar_puzzle/StpxFile.h"
#include "common/Border.h"
#include "common/ClockText.h"
#include "common/ControlTable.h"
#include "common/Looks.h"
#include "common/ResumeQuestion.h"
#include "common/ScreenFit.h"
#include "common/Startup.h"
#include "common/WindowFrame.h"
#include "platform/base/FileIo.h"
#include "resources/Resources.h"
#include "resources/strapix/StrapixArt.h"
#include "strapix/Ablegeregel.h"
#include "strapix/Brettbild.h"
#include "strapix/Gleiten.h"
#include "strapix/Masze.h"
#include "strapix/Resttext.h"
#include "strapix/TForm2.h"
#include "strapix/TForm3.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace strapix {
namespace {

using gfx::Color;

constexpr int a = Masze::a;
constexpr Color kWindowColor = resources::kStrapixWindow;
constexpr Color kLight = resources::kStrapixLight;
constexpr Color kShadow = resources::kStrapixShadow;
constexpr Color kBoardFrame = resources::kStrapixOlive;
constexpr Color kBarFrame = Color::FromRgb(0x828250);
constexpr Color kClockInk = Color::FromRgb(0x400000);
const std::string kTitle = "Strapix";
const std::string kFilter = "Strapix (*.stpx)|*.stpx";
const std::string kFehler = "FEHLER";

// The window's looks: a caption on the button strip and the puzzle dialog.
void TextButton(common::TPictBtn& b) {
    common::DressTextButton(b, resources::Bitmap(resources::kButtonUp),
                            resources::Bitmap(resources::kButtonDown),
                            gfx::Font::Arial(13, true, Color::White()), "");
}

void StpxOeffnen(ui::OpenDialog& d) {
    d.SetFilter(kFilter);
    d.SetDefaultExt("stpx");
    d.SetOptions(ui::kOptFileMustExist | ui::kOptPathMustExist | ui::kOptHideReadOnly);
}

using Row = common::ControlRow<TForm1>;
using common::Look;

// The controls in the order they are made; FormCreate places them once the
// work area is known.
std::span<const Row> Aufbau() {
    // The static table below is filled on the first call and reads the about picture then, so the
    // pictures must be registered before the first TForm1 is made. A parent such as Panel1 has its
    // row before the control placed on it.
    const gfx::Bitmap about = resources::Bitmap(resources::kAbout);
    const gfx::Font uhr = gfx::Font::Arial(12, false, kClockInk);
    // clang-format off
    static const Row rows[] = {
        {.name = "hig", .control = &TForm1::hig},
        {.name = "Label1", .control = &TForm1::Label1, .look = Look<common::BlackTitleLook>},
        {.name = "ic", .control = &TForm1::ic, .picture = resources::kIcon, .look = Look<common::BlackTitleIconLook>},
        {.name = "Label3", .control = &TForm1::Label3, .look = Look<common::SeeThrough>, .font = gfx::Font::Arial(11, false, Color::White()), .caption = "Version 1.0"},
        {.name = "schild", .control = &TForm1::schild, .look = Look<common::AutoSized>},
        {.name = "Version", .control = &TForm1::Version, .picture = resources::kVersion, .look = Look<common::KeyedAtTopLeft>},
        {.name = "anf", .control = &TForm1::anf, .picture = resources::kAnf, .look = Look<common::KeyedAtTopLeft>, .visible = false},
        {.name = "zusatz", .control = &TForm1::zusatz, .look = Look<common::AutoSized>, .visible = false},
        {.name = "stern", .control = &TForm1::stern, .look = Look<common::SeeThroughPicture>, .visible = false},
        {.name = "loesung", .control = &TForm1::loesung, .look = Look<common::AutoSized>, .visible = false},
        {.name = "loesungGitter", .control = &TForm1::loesungGitter, .look = Look<common::AutoSized>, .visible = false},
        {.name = "Label2", .control = &TForm1::Label2, .look = Look<common::SeeThrough>, .font = gfx::Font::Arial(13, true, kClockInk), .caption = "00:00:00", .visible = false},
        {.name = "Label4", .control = &TForm1::Label4, .look = Look<common::SeeThrough>, .font = uhr, .visible = false},

        {.name = "zt", .control = &TForm1::zt, .picture = resources::kClockUp, .pictureDown = resources::kClockDown, .look = Look<common::LatchingOver>},
        {.name = "mini", .control = &TForm1::mini},
        {.name = "aus", .control = &TForm1::aus},
        {.name = "Laden", .control = &TForm1::Laden, .look = Look<TextButton>, .caption = "Puzzle laden"},
        {.name = "hinter", .control = &TForm1::hinter, .look = Look<TextButton>, .caption = "Hintergrund", .visible = false},
        {.name = "next", .control = &TForm1::next, .look = Look<TextButton>, .caption = "Teil wechseln", .visible = false},
        {.name = "LSG", .control = &TForm1::LSG, .look = Look<TextButton>, .caption = "Lösung sehen", .visible = false},

        {.name = "Panel1", .control = &TForm1::Panel1, .look = Look<common::WithoutBevel>, .visible = false},
        {.name = "balken", .control = &TForm1::balken, .parent = &TForm1::Panel1, .cursor = ui::Cursor::HandPoint},
        {.name = "Panel2", .control = &TForm1::Panel2, .look = Look<common::AboutPanelLook>, .place = common::Place{0, 0, about.Width(), about.Height()}},
        {.name = "Image1", .control = &TForm1::Image1, .parent = &TForm1::Panel2, .picture = resources::kAbout, .look = Look<common::AboutPictureLook>},

        {.name = "od1", .control = &TForm1::od1, .look = Look<StpxOeffnen>},
        {.name = "cd1", .control = &TForm1::cd1},
        {.name = "Timer1", .control = &TForm1::Timer1, .look = Look<common::Stopped>},
        {.name = "Timer2", .control = &TForm1::Timer2, .look = Look<common::Stopped>},
        {.name = "Label5", .control = &TForm1::Label5, .look = Look<common::SeeThrough>, .font = uhr, .visible = false},
        {.name = "Label6", .control = &TForm1::Label6, .look = Look<common::SeeThrough>, .font = gfx::Font::Arial(12, true, kClockInk), .visible = false},
    };
    // clang-format on
    return rows;
}

} // namespace

TForm1::TForm1() {
    SetName("Form1");
    common::BuildControls(*this, Aufbau());
    common::AttachFrameButtons(*mini, *aus, *this, resources::StrapixFrameColors(),
                               resources::StrapixCloseColors());
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // Timer2 serves two animations. This one blinks the frame round the waiting bar; EndDisplay()
    // swaps in Timer2Timer() for the closing star and ApplyDocument() swaps lauf() back.
    Timer2->OnTimer = [this] { lauf(); };

    // The frame: title drag and the about picture on the icon.
    common::AddDragSource(*Label1, *this);
    common::AttachAbout(*ic, *Panel2, *Image1);

    balken->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) {
        balkenMouseDown(b, x, y);
    };
    balken->OnMouseMove = [this](ui::ShiftState, int x, int y) { balkenMouseMove(x, y); };
    balken->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { balkenMouseUp(); };
    Laden->OnClick = [this] { LadenClick(false); };
    next->OnClick = [this] { nextClick(); };
    hinter->OnClick = [this] { hinterClick(); };
    LSG->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { LSGMouseDown(); };
    LSG->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { LSGMouseUp(); };
    zt->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        if (b == ui::MouseButton::Left) Label2->SetVisible(zt->Down());
    };
    zt->OnClick = [this] { Label2->SetVisible(zt->Down()); };

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    OnSessionEnd = [this] { Behalten(); };

    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    uhr_.Reset();
    SetCaption(kTitle);
    // higru() below sizes the window from the picture in schild, so the empty board and the work
    // area have to be set before it.
    SLD();
    workArea_ = ui::App().WorkAreaFor(this);
    Label1->SetHeight(Masze::kTitleHeight);
    SetColor(kWindowColor);
    schild->SetLeft(Masze::kBoard.x);
    schild->SetTop(Masze::kBoard.y);
    hig->SetBounds(0, 0, hig->Width(), hig->Height());
    aus->SetTop(3 * a + 1);
    mini->SetTop(3 * a + 1);
    zt->SetTop(3 * a + 1);
    Label1->SetBounds(2 * a, 2 * a, Label1->Width(), Masze::kTitleHeight);
    Label1->SetCaption(std::string(11, ' ') + ui::App().Title());
    // From here each top follows from the control above. With buttons 28 high this gives 50 for
    // Laden, 173 for Label2 and 199 for home_.y, the same as Masze::kHomeTop, which Masze::For()
    // uses for the smallest window height. Change both together.
    Laden->SetTop(Label1->Top() + Label1->Height() + 10);
    hintergrund_ = kWindowColor;
    higru();
    Version->SetLeft(schild->Left() + 45);
    Version->SetTop(schild->Top() + 100);
    cd1->SetCustomColors({kWindowColor});
    ic->SetLeft(2 * a + 2);
    ic->SetTop(2 * a + 2);
    hinter->SetTop(Laden->Top() + Laden->Height() + 2);
    next->SetTop(hinter->Top() + hinter->Height() + 2);
    LSG->SetTop(next->Top() + next->Height() + 2);
    Label2->SetTop(LSG->Top() + LSG->Height() + 5);
    home_.y = Label2->Top() + Masze::kClockHeight + 10;
    Panel1->SetTop(home_.y);
    balken->SetLeft(0);
    balken->SetTop(0);
    Label3->SetTop(17);
    Panel2->SetLeft(2 * a);
    Panel2->SetTop(2 * a);
}

void TForm1::FormShow() {
    // The start file is opened on the first show only; a later show must not load it again over a
    // running game.
    if (shown_) return;
    shown_ = true;
    const auto path = common::PlayerStartFile(ui::App().Arguments(), ".stpx");
    if (!path) return;
    od1->SetFileName(*path);
    LadenClick(true);
}

void TForm1::FormClose(ui::CloseAction&) {
    Behalten();
    for (ui::Form* f : ui::App().Forms())
        if (auto* hidden = dynamic_cast<TForm3*>(f)) hidden->Close();
}

TForm2* TForm1::Side() {
    // Looked up on first use, because Start() creates TForm2 after this form. Until one is found
    // the result is null and the next call searches again, so callers test it.
    if (!form2_)
        for (ui::Form* f : ui::App().Forms())
            if ((form2_ = dynamic_cast<TForm2*>(f))) break;
    return form2_;
}

void TForm1::LadenClick(bool fromCommandLine) {
    if (!fromCommandLine && !od1->Execute()) return;
    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    // A file of another kind is told by its magic, unread.
    const bar_puzzle::StpxFile file = bar_puzzle::ReadStpxFile(od1->FileName());
    // Has to come before the resets below, as it packs the clock, verlauf_ and the current bar of
    // the running game. It gets the new bytes because nothing is written when ablage_ recognises
    // the same puzzle in them.
    Behalten(file.bytes);
    ablage_.reset();
    // The running game ends here even when the file cannot be read, so no
    // side window or clock of it outlives the empty board.
    Timer1->SetInterval(0);
    uhr_.Reset();
    verlauf_.clear();
    LSG->SetDown(false);
    if (Side()) Side()->Hide();
    stern->Hide();
    Label5->Hide();
    Label6->Hide();
    if (file.outcome == bar_puzzle::StpxOutcome::WrongMagic) {
        wieder();
        ui::App().SetScreenCursor(ui::Cursor::Default);
        ui::App().ProcessMessages();
        ui::App().MessageBox("Falsche Version", kFehler, ui::MessageIcon::Error);
        return;
    }
    if (file.outcome != bar_puzzle::StpxOutcome::Ok) {
        OpenFailure();
        return;
    }
    common::PuzzleIdAhead id(file.bytes);
    // The window the puzzle needs is known before its picture is decoded.
    const auto window = [this](const bar_puzzle::Document& bars, gfx::Size picture) {
        return Masze::For(picture, bars.Mass, workArea_, {anf->Width(), anf->Height()},
                          LongestBar(bars.Steine))
            .window;
    };
    bar_puzzle::StpxLoad load =
        bar_puzzle::ReadStpx(file.bytes, [&](const bar_puzzle::Document& bars, gfx::Size p) {
            const gfx::Rect w = window(bars, p);
            return common::PasstAufBildschirm({w.Width(), w.Height()}, workArea_);
        });
    if (load.outcome == bar_puzzle::StpxOutcome::Refused) {
        const gfx::Rect w = window(load.document, load.pictureSize);
        OpenFailure(common::ZuGrossText({w.Width(), w.Height()}));
        return;
    }
    if (load.outcome != bar_puzzle::StpxOutcome::Ok) {
        OpenFailure();
        return;
    }
    ApplyDocument(std::move(load.document), id);
}

void TForm1::ApplyDocument(bar_puzzle::Document doc, common::PuzzleIdAhead& datei) {
    const Masze fits = Masze::For({doc.picture.Width(), doc.picture.Height()}, doc.Mass, workArea_,
                                  {anf->Width(), anf->Height()}, LongestBar(doc.Steine));
    // Checked before any member changes; OpenFailure() then puts the empty board back.
    if (!fits.Drawable()) {
        OpenFailure();
        return;
    }
    hintergrund_ = kWindowColor;
    // EndDisplay() of the last game may have left the star's handler on Timer2 and LSG disabled.
    Timer2->OnTimer = [this] { lauf(); };
    LSG->SetEnabled(true);
    mass_ = doc.Mass;
    LSG->Show();
    hinter->Show();
    Version->Hide();
    gitter_ = doc.Gitter;
    daneben_ = doc.Daneben;
    dragging_ = false;

    // Bars are cut from this picture and EndDisplay() compares the board with it, so it stays free
    // of grid lines and has the board's pixel format. The grid goes on a copy that is only for
    // looking at.
    loesung->SetPicture(doc.picture.ToBgr24());
    gfx::Bitmap withGrid = loesung->Picture();
    if (gitter_) DrawDashedGrid(withGrid, mass_);
    loesungGitter->SetPicture(std::move(withGrid));
    const gfx::Bitmap& picture = loesung->Picture();
    schild->SetPicture(
        gfx::Bitmap(picture.Width(), picture.Height(), gfx::PixelFormat::Bgr24, kWindowColor));
    // Whole cells only: 330 pixels at mass 33 give 10 columns, and 340 still give 10.
    spiel_ =
        strapix::Spiel(std::move(doc.Steine), picture.Width() / mass_, picture.Height() / mass_);
    loesung->SetLeft(schild->Left());
    loesung->SetTop(schild->Top());
    loesungGitter->SetLeft(schild->Left());
    loesungGitter->SetTop(schild->Top());
    // Comes after schild, mass_ and spiel_ are set, since the layout is computed from the board
    // size, the cell size and the longest bar.
    higru();

    spiel_.Deal(random_);
    // drauf() gives Panel1 and balken their size and place, from which umrand() builds the frame,
    // so the order matters.
    drauf();
    l4();
    umrand();
    anf->Show();
    zusatz->Show();
    next->Show();
    // The grid must be on the board before Weiterspielen() copies it as the base for the replay.
    makegitter();
    next->SetEnabled(true);
    hinter->SetEnabled(true);

    if (Side()) Side()->TakePicture(loesungGitter->Picture(), picture.Width() + 30, Height());

    ui::App().SetScreenCursor(ui::Cursor::Default);
    ui::App().ProcessMessages();
    LSG->SetSnap(daneben_);
    Timer2->SetInterval(300);
    // ablage_ has been empty since LadenClick() reset it, so if the window closes during
    // ProcessMessages() above, Behalten() does nothing. Weiterspielen() needs it filled.
    ablage_.emplace(common::Player::Strapix, datei.Get());
    Weiterspielen();
}

void TForm1::Behalten(std::span<const std::uint8_t> neu) {
    if (!ablage_) return;
    if (ablage_->GleichesPuzzle(neu)) return;
    // A game has begun with the first drag (which starts the clock).
    const bool begonnen = Timer1->Interval() != 0 || spiel_.Placed() > 0;
    // Choosing only a background starts no clock and places no bar, so it does not count as a
    // begun game. Finished and empty games are not kept either.
    if (!begonnen || spiel_.Finished() || spiel_.Total() == 0) return;
    ablage_->SpielBehalten(
        Kodieren(Spielstand{uhr_.Seconds(), spiel_.Current(), hintergrund_, verlauf_}));
}

void TForm1::Weiterspielen() {
    const auto daten = ablage_->Spiel();
    if (!daten) return;
    const auto stand = Dekodieren(*daten, spiel_.Total());
    // The replay works on copies, because a step that does not fit leaves game and board half
    // done. The fresh game in spiel_ and schild stays usable if the replay fails or the user
    // declines.
    strapix::Spiel spiel = spiel_;
    gfx::Bitmap brett = schild->Picture();
    // The question comes last, so the user is asked only about a game that has already been
    // rebuilt. Unreadable, unfitting and declined games are all dropped from ablage_.
    if (!stand ||
        !Nachspielen(*stand, {loesung->Picture(), mass_, gitter_, kWindowColor}, spiel, brett) ||
        !common::AskToResume(ui::App().Title())) {
        ablage_->SpielVergessen();
        return;
    }
    spiel_ = std::move(spiel);
    schild->SetPicture(std::move(brett));
    verlauf_ = stand->verlauf;
    hintergrund_ = stand->hintergrund;
    boardPen_ = ContrastPen(hintergrund_);
    uhr_.Set(stand->sekunden);
    l2();
    // The game goes on as after its first drag: no hint, no blinking frame.
    Timer2->SetInterval(0);
    anf->Hide();
    zusatz->Hide();
    drauf();
    Panel1->Show();
    l4();
    next->SetEnabled(spiel_.Remaining() >= 2);
    Timer1->SetInterval(1000);
}

void TForm1::ZeitZeigen() {
    const common::WinLines z = common::ZeitEintragen(
        ablage_, uhr_.Seconds(), [](std::int64_t t) { return common::ClockText(t); });
    Label5->SetCaption(z.zeit);
    Label6->SetCaption(z.bestzeit);
    // The bar is gone by now, so the two lines are stacked from its home height, four pixels
    // apart.
    int top = home_.y;
    for (ui::Label* l : {Label5, Label6}) {
        l->SetLeft(Laden->Left() + (Laden->Width() - l->Width()) / 2);
        l->SetTop(top);
        top += l->Height() + 4;
        l->Show();
    }
}

void TForm1::OpenFailure(const std::string& text) {
    ui::App().SetScreenCursor(ui::Cursor::Default);
    // Set before wieder(), whose higru() call lays out the window with mass_.
    mass_ = Masze::kEmptyMass;
    wieder();
    Label4->Hide();
    ui::App().MessageBox(text, kFehler, ui::MessageIcon::Error);
}

void TForm1::wieder() {
    Timer1->SetInterval(0);
    Timer2->SetInterval(0);
    SLD();
    Panel1->Hide();
    anf->Hide();
    LSG->Hide();
    hinter->Hide();
    zusatz->Hide();
    next->Hide();
    Version->Show();
    Label2->SetVisible(zt->Down());
    zt->SetDown(false);
    Label4->Hide();
    Label5->Hide();
    Label6->Hide();
    // An empty game before higru(): the longest bar is then 0, and l4() hides the count.
    spiel_ = strapix::Spiel();
    dragging_ = false;
    higru();
}

void TForm1::SLD() {
    schild->SetPicture(resources::Bitmap(resources::kSld));
}

void TForm1::higru() {
    const Masze l = Masze::For({schild->Width(), schild->Height()}, mass_, workArea_,
                               {anf->Width(), anf->Height()}, LongestBar(spiel_.Steine()));
    SetBounds(l.window.left, l.window.top, l.window.Width(), l.window.Height());
    // Setting a new picture drops the old frame, so rahmen() and the board outline are drawn again
    // on each layout.
    hig->SetPicture(gfx::Bitmap(Width(), Height(), gfx::PixelFormat::Bgr24, kWindowColor));
    hig->SetBounds(0, 0, Width(), Height());
    // Laden has to be in place before l2() and l4() centre their labels on it.
    for (common::TPictBtn* b : {Laden, hinter, next, LSG})
        b->SetLeft(l.buttonLeft);
    Label1->SetWidth(Width() - 4 * a);
    aus->SetLeft(l.closeLeft);
    mini->SetLeft(l.minimiseLeft);
    zt->SetLeft(l.clockButtonLeft);
    Label3->SetLeft(zt->Left() - 10 - Label3->Width());
    l2();
    Label4->SetTop(l.remainingTop);
    l4();
    anf->SetLeft(l.hint.x);
    anf->SetTop(l.hint.y);
    Panel1->SetTop(home_.y);
    rahmen();
    gfx::Canvas& c = hig->Canvas();
    c.SetBrush({kWindowColor, gfx::BrushStyle::Clear});
    c.SetPen({kBoardFrame, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.Rectangle(schild->Left() - 1, schild->Top() - 1, schild->Left() + schild->Width() + 1,
                schild->Top() + schild->Height() + 1);
}

void TForm1::rahmen() {
    gfx::Canvas& c = hig->Canvas();
    common::border(c, kLight, kShadow, true, a);
    // The same sum as divider in Masze::For() and to be changed with it. A board 330 wide gives
    // 408: light lines at 408 and 409, dark ones at 410 and 411.
    const int divider = schild->Width() + 2 * a + 70;
    const int top = Label1->Top() + Label1->Height();
    c.SetPen({kLight, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int x : {divider, divider + 1}) {
        c.MoveTo(x, top);
        c.LineTo(x, Height() - 2 * a);
    }
    c.SetPen({kShadow, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int x : {divider + 2, divider + 3}) {
        c.MoveTo(x, top);
        c.LineTo(x, Height() - a);
    }
}

void TForm1::l2() {
    Label2->SetCaption(uhr_.Text());
    Label2->SetLeft(Laden->Left() + (Laden->Width() - Label2->Width()) / 2);
}

void TForm1::l4() {
    const int r = spiel_.Remaining();
    Label4->SetVisible(r > 0);
    Label4->SetCaption(Resttext(r, spiel_.Total()));
    Label4->SetLeft(Laden->Left() + (Laden->Width() - Label4->Width()) / 2);
}

void TForm1::drauf() {
    // CurrentStein() indexes the bar list and must not be called on an empty one.
    if (spiel_.Total() == 0) return;
    const bar_puzzle::Stein& s = spiel_.CurrentStein();
    const int w = s.L * mass_;
    // Home depends on the bar's length. With Laden 112 wide and cells of 33, three cells start 6
    // pixels inside the button, four cells start 10 pixels left of it.
    home_.x = Laden->Left() + (Laden->Width() - w) / 2;
    Panel1->SetBounds(home_.x, home_.y, w, mass_);
    balken->SetBounds(0, 0, w, mass_);
    balken->SetPicture(Balkenbild(loesung->Picture(), s, mass_, hintergrund_));
}

void TForm1::umrand() {
    const int w = balken->Width() + 8, h = balken->Height() + 8;
    gfx::Bitmap frame(w, h, gfx::PixelFormat::Bgr24, kWindowColor);
    gfx::Canvas c(frame);
    c.SetBrush({kWindowColor, gfx::BrushStyle::Solid});
    c.SetPen({kBarFrame, 2, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.Rectangle(1, 1, w, h);
    zusatz->SetPicture(std::move(frame));
    zusatz->SetLeft(Panel1->Left() - 4);
    zusatz->SetTop(Panel1->Top() - 4);
    Panel1->Show();
}

void TForm1::makegitter() {
    boardPen_ = ContrastPen(hintergrund_);
    if (!gitter_) return;
    gfx::Canvas& c = schild->Canvas();
    // DrawDottedGrid() takes the dot colour from the pen and the gap colour from the brush, so
    // both are set first.
    c.SetBrush({kWindowColor, gfx::BrushStyle::Solid});
    c.SetPen({boardPen_, 1, gfx::PenStyle::Dot, gfx::PenMode::Copy});
    DrawDottedGrid(c, mass_);
}

void TForm1::balkenMouseDown(ui::MouseButton button, int x, int y) {
    // GlideHome() handles messages while it runs, so a press can arrive while a bar is still
    // sliding; gliding_ keeps it from being grabbed then.
    if (dragging_ || gliding_ || button != ui::MouseButton::Left) return;
    ui::App().SetPointerVisible(false);
    const int bw = balken->Width(), bh = balken->Height();
    const int titleBottom = Label1->Top() + Label1->Height();
    // The pointer is confined so that the bar cannot leave the area inside the frame and below the
    // title. Adding the grab point turns bar limits into pointer limits: grabbed at x = 10 in a
    // window at 100, the pointer stops at 118, where the bar's left edge is 8 inside the window.
    ui::App().SetConfinement(gfx::Rect{Left() + 2 * a + x, Top() + titleBottom + y,
                                       Left() + Width() - bw - 2 * a + x,
                                       Top() + Height() - bh - 2 * a + y});
    Timer2->SetInterval(0);
    zusatz->Hide();
    anf->Hide();
    balken->SetMouseCapture(true);
    dragging_ = true;
    grab_ = {x, y};
    Timer1->SetInterval(1000);
}

void TForm1::balkenMouseMove(int x, int y) {
    if (!dragging_) return;
    // x and y are relative to balken, which moves along with Panel1. Grabbed at 10 and now at 14,
    // the panel shifts by 4 and the pointer is over 10 again.
    Panel1->SetBounds(Panel1->Left() + x - grab_.x, Panel1->Top() + y - grab_.y, Panel1->Width(),
                      Panel1->Height());
}

void TForm1::balkenMouseUp() {
    // Any button ends the drag, a right release during a left drag too.
    if (!dragging_) return;
    // Lifted first and in every case, or the pointer would stay hidden and locked in.
    ui::App().SetConfinement(std::nullopt);
    ui::App().SetPointerVisible(true);
    // The drag ends here in every case, so the next bar can be picked up.
    dragging_ = false;
    balken->SetMouseCapture(false);

    const gfx::Rect bar = Panel1->BoundsRect();
    const gfx::Rect board = schild->BoundsRect();
    const auto cell = Ablegeregel(mass_).Cell(bar, board);
    const int stein = spiel_.Current();
    // Refused when the bar lies too far off the board or would run past the grid. Covered cells do
    // not matter here; an overlap goes through and can show up only in the final comparison.
    if (cell && spiel_.Place(*cell)) {
        // Must match the drawing below in bar and cell, or a resumed game would show another
        // board.
        verlauf_.push_back({Brettschritt::Art::Legen, stein, *cell, {}});
        schild->Canvas().Draw(cell->x * mass_, cell->y * mass_, balken->Picture());
        Panel1->Hide();
        schild->Invalidate();
        naechste();
        l4();
        return;
    }
    GlideHome();
}

void TForm1::GlideHome() {
    gliding_ = true;
    // Each round re-reads home_ and moves at most 5 pixels per axis. From 40 and 12 pixels away,
    // the short axis arrives after 3 rounds and the long one after 8. A closing form ends the loop
    // early.
    while (!IsClosing()) {
        const gfx::Point now{Panel1->Left(), Panel1->Top()};
        if (now == home_) break;
        const gfx::Point step = GleitSchritt(now, home_);
        Panel1->SetBounds(step.x, step.y, Panel1->Width(), Panel1->Height());
        ui::App().ProcessMessages();
        ui::App().Sleep(6);
    }
    gliding_ = false;
}

void TForm1::naechste() {
    if (spiel_.Remaining() < 2) next->SetEnabled(false);
    if (!spiel_.Finished()) {
        Panel1->SetBounds(home_.x, home_.y, Panel1->Width(), Panel1->Height());
        spiel_.Deal(random_);
        drauf();
        Panel1->Show();
        return;
    }
    EndDisplay();
}

void TForm1::EndDisplay() {
    Timer1->SetInterval(0);
    Label4->Hide();
    Panel1->SetBounds(home_.x, home_.y, Panel1->Width(), Panel1->Height());
    // The waiting loop below handles messages, so buttons that would change or replace the game
    // are locked until it ends.
    hinter->SetEnabled(false);
    Laden->SetEnabled(false);
    Timer2->OnTimer = [this] { Timer2Timer(); };

    // The verdict compares pixels, not bar numbers, so two bars with the same picture may change
    // places.
    const bool won = schild->Picture() == loesung->Picture();
    // The game is over either way and must not be offered for resuming.
    if (ablage_) ablage_->SpielVergessen();
    if (won) ZeitZeigen();
    LSG->SetEnabled(false);
    if (won) {
        LSG->SetDown(false);
        stern->SetPicture(resources::Bitmap(resources::kGut));
        if (Side()) Side()->Hide();
    } else {
        stern->SetPicture(resources::Bitmap(resources::kNog));
    }
    stern->SetTransparentColor(stern->Picture().Pixel(0, 0));
    stern->SetLeft(schild->Left() + (schild->Width() - stern->Width()) / 2);
    stern->SetTop(schild->Top() + (schild->Height() - stern->Height()) / 2);
    stern->Show();

    // Timer2Timer() toggles the star on counts 9 down to 2 and stops at 1. That is eight toggles,
    // an even number, so the star ends visible; nine ticks of 120 ms take about a second.
    blink_ = 9;
    ui::App().ProcessMessages();
    ui::App().Sleep(350);
    Timer2->SetInterval(120);
    // The loop has to handle messages, since the timer ticks that end it arrive that way.
    while (Timer2->Running() && !IsClosing()) {
        ui::App().ProcessMessages();
        if (Timer2->Running()) ui::App().Sleep(1);
    }
    if (IsClosing()) return;
    ui::App().Sleep(2000);
    stern->Hide();

    // Only open cells take a new background, so with none left the button stays off.
    hinter->SetEnabled(spiel_.Belegt().AnyEmpty());
    Laden->SetEnabled(true);
    LSG->SetEnabled(!won);
}

void TForm1::Timer2Timer() {
    if (blink_-- != 1)
        stern->SetVisible(!stern->Visible());
    else
        Timer2->SetInterval(0);
}

void TForm1::lauf() {
    zusatz->SetVisible(!zusatz->Visible());
}

void TForm1::Timer1Timer() {
    uhr_.Tick();
    l2();
}

void TForm1::nextClick() {
    if (spiel_.Finished()) return;
    spiel_.NextBar();
    drauf();
    umrand();
}

void TForm1::hinterClick() {
    cd1->SetColor(hintergrund_);
    if (!cd1->Execute()) return;
    hintergrund_ = cd1->Color();
    // Only the last of several colours in a row leaves its mark on the board.
    if (!verlauf_.empty() && verlauf_.back().art == Brettschritt::Art::Hintergrund)
        verlauf_.pop_back();
    // Recorded so that a resumed game repaints the open cells at the same point between the bars.
    verlauf_.push_back({Brettschritt::Art::Hintergrund, 0, {}, hintergrund_});
    anf->Hide();
    boardPen_ = ContrastPen(hintergrund_);
    RefillEmptyCells(schild->MutablePicture(), spiel_.Belegt(), mass_, gitter_, hintergrund_,
                     boardPen_);
    // RefillEmptyCells() writes straight into the bitmap, so the control has to be told to
    // repaint.
    schild->Invalidate();
}

void TForm1::LSGMouseDown() {
    // Two ways to show the solution: with daneben_ set, the state of LSG switches the side window;
    // otherwise the picture lies over the board while the button is held.
    if (daneben_) {
        if (Side()) Side()->SetVisible(LSG->Down());
        return;
    }
    (gitter_ ? loesungGitter : loesung)->Show();
    anf->Hide();
}

void TForm1::LSGMouseUp() {
    if (daneben_) {
        if (Side()) Side()->SetVisible(LSG->Down());
        return;
    }
    loesung->Hide();
    loesungGitter->Hide();
}

} // namespace strapix
