/*
 * Runs the builder window: a picture is loaded, fitted to the square work area, optionally
 * trimmed, masked to whole grid cells and cut into bars that can be edited and saved. LadenClick
 * sits at the centre: the load button, Escape while trimming and a confirmed trim all lead there,
 * and it calls rechnen for the grid and its mask. quelle_ holds the picture to fit again, vorlage_
 * the fitted one without mask or bars, fit_ the margins and mass_ the cell size. Modes are read
 * from the controls: a visible Panel3 means trimming, an enabled neu means bars can be edited.
 */
#include "strapix_builder/TForm1.h"

#include "bar_puzzle/Cutting.h"
#include "bar_puzzle/Intake.h"
#include "bar_puzzle/Outlines.h"
#include "bar_puzzle/StatusTexts.h"
#include "bar_puzzle/StpxFile.h"
#include "common/Border.h"
#include "common/ControlTable.h"
#include "common/Looks.h"
#include "common/WindowFrame.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/gfx/Resample.h"
#include "resources/Resources.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"
#include "strapix_builder/Maske.h"
#include "strapix_builder/Maskenfarbe.h"
#include "strapix_builder/Masze.h"
#include "strapix_builder/Raender.h"
#include "strapix_builder/Texte.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

namespace strapix_builder {
namespace {

using gfx::Color;

constexpr Color kFensterFarbe = resources::kBuilderWindowColor;
// Also serves as a state: LabelgClick accepts a click while Labelg has exactly this colour, which
// makelg sets and takes away.
constexpr Color kAktiv = Color::FromRgb(0x2020D0);  // grid unit label and sample box
constexpr Color kPassiv = Color::FromRgb(0x444444); // sample box while the unit is fixed
constexpr Color kGrau = Color::FromRgb(0x808080);   // unavailable labels
constexpr Color kRahmen = Color::FromRgb(0x909090); // frame round the fitting options
constexpr Color kLicht = Color::FromRgb(0xC0C0C0);
constexpr Color kSchatten = Color::FromRgb(0x808080);
constexpr Color kWarnrot = Color::FromRgb(0xC00000);
// Pause between two steps while an arrow is held, which gives four to five grid sizes a second.
constexpr int kSchrittMs = 220;
constexpr int kAnzeigeMitte = 180; // the sample box stays centred on this line

std::string S(std::string_view v) {
    return std::string(v);
}

// The window's looks: a caption on the button strip, an arrow, the label
// of an option, the help beside the trimming.
void TextButton(common::TPictBtn& b) {
    common::DressTextButton(b, resources::Bitmap(resources::kBuilderKnopfUp),
                            resources::Bitmap(resources::kBuilderKnopfDown),
                            gfx::Font::Arial(13, true, Color::White()), "");
    b.SetDisabledFont(Color::FromRgb(0x707070));
}

// The trim button shows its own strip until a picture is loaded.
void TrimButton(common::TPictBtn& b) {
    TextButton(b);
    b.SetPictUp(resources::Bitmap(resources::kBuilderSg));
}

void ArrowButton(common::TPictBtn& b) {
    b.SetPictType(common::TPicts::pbAll);
    b.SetTransparency(true);
}

void CheckLabel(ui::Label& l) {
    l.SetTransparent(true);
    l.SetFont(gfx::Font::Arial(12, false));
}

void WrappedCheckLabel(ui::Label& l) {
    CheckLabel(l);
    l.SetWordWrap(true);
}

void Liste(ui::ListBox& l, gfx::Color ink) {
    l.SetBorderStyle(ui::BorderStyle::None);
    l.SetFont(gfx::Font::Arial(11, false, ink));
}

void HilfeListe(ui::ListBox& l) {
    Liste(l, Color::Black());
    for (std::string_view line : kHilfeZuschnitt)
        l.AddItem(S(line));
}

void WarnListe(ui::ListBox& l) {
    Liste(l, kWarnrot);
    for (std::string_view line : kWarnung)
        l.AddItem(S(line));
}

void Eingesenkt(ui::Panel& p) {
    p.SetBevelOuter(ui::Bevel::Lowered);
}

void StpxSpeichern(ui::SaveDialog& d) {
    common::PuzzleSaveDialog(d, kStpxFilter, kStpxExt);
}

using Row = common::ControlRow<TForm1>;
using common::Look;

// The controls in the order they are made; FormCreate places most of them
// once the work area is known.
std::span<const Row> Aufbau() {
    // The table is static, so the returned span stays valid after the call. Its fonts and picture
    // sizes are taken on the first call, which therefore has to come after the resources are
    // registered. Rows are made from top to bottom, so a row that names a parent stands below that
    // parent's own row, as Bild does below Panel1.
    const gfx::Bitmap about = resources::Bitmap(resources::kBuilderAbout);
    const gfx::Font normal = gfx::Font::Arial(12, false);
    // clang-format off
    static const Row rows[] = {
        {.name = "hig", .control = &TForm1::hig},
        {.name = "Label1", .control = &TForm1::Label1, .look = Look<common::BlackTitleLook>},
        {.name = "Image1", .control = &TForm1::Image1, .picture = resources::kBuilderIcon, .look = Look<common::BlackTitleIconLook>},
        {.name = "Label4", .control = &TForm1::Label4, .look = Look<common::SeeThrough>, .font = gfx::Font::Arial(12, false, Color::White()), .caption = S(kVersion)},
        {.name = "anzeige", .control = &TForm1::anzeige, .look = Look<common::AutoSized>},
        {.name = "Labelg", .control = &TForm1::Labelg, .look = Look<common::SeeThrough>, .font = gfx::Font::Arial(13, true, kGrau)},
        {.name = "pf", .control = &TForm1::pf, .look = Look<common::AutoSized>},

        {.name = "Labelo", .control = &TForm1::Labelo, .look = Look<CheckLabel>, .caption = S(kBeschneiden)},
        {.name = "Labelu", .control = &TForm1::Labelu, .look = Look<CheckLabel>, .caption = S(kEinpassen)},
        {.name = "Label6", .control = &TForm1::Label6, .look = Look<CheckLabel>, .caption = S(kLRSchneiden)},
        {.name = "Label7", .control = &TForm1::Label7, .look = Look<CheckLabel>, .caption = S(kOUSchneiden)},
        {.name = "Label5", .control = &TForm1::Label5, .look = Look<CheckLabel>, .caption = S(kGitterErlauben)},
        {.name = "Label8", .control = &TForm1::Label8, .look = Look<CheckLabel>, .caption = S(kOriginalDaneben)},
        {.name = "Label9", .control = &TForm1::Label9, .look = Look<WrappedCheckLabel>, .caption = S(kNachSpeichernSchliessen), .place = common::Place{0, 0, 100}},
        {.name = "Check1", .control = &TForm1::Check1, .look = Look<common::OptionBox>},
        {.name = "Check2", .control = &TForm1::Check2, .look = Look<common::OptionBox>},
        {.name = "Check4", .control = &TForm1::Check4, .look = Look<common::OptionBox>},
        {.name = "Check5", .control = &TForm1::Check5, .look = Look<common::OptionBox>},
        {.name = "Check3", .control = &TForm1::Check3, .look = Look<common::OptionBox>, .enabled = false},
        {.name = "Check6", .control = &TForm1::Check6, .look = Look<common::OptionBox>, .enabled = false},
        {.name = "Check7", .control = &TForm1::Check7, .look = Look<common::TickedOptionBox>, .enabled = false},

        {.name = "Label2", .control = &TForm1::Label2, .colour = Color::White(), .font = normal, .visible = false},
        {.name = "Label3", .control = &TForm1::Label3, .colour = Color::White(), .font = normal, .visible = false},
        {.name = "status", .control = &TForm1::status, .look = Look<common::SeeThrough>, .font = normal},
        {.name = "Panel1", .control = &TForm1::Panel1, .look = Look<common::WithoutBevel>},
        {.name = "Bild", .control = &TForm1::Bild, .parent = &TForm1::Panel1, .look = Look<common::AutoSized>},

        {.name = "Laden", .control = &TForm1::Laden, .look = Look<TextButton>, .caption = S(kBildLaden)},
        {.name = "farbb", .control = &TForm1::farbb, .look = Look<TextButton>, .caption = S(kMaskenfarbe), .enabled = false},
        {.name = "pfnl", .control = &TForm1::pfnl, .picture = resources::kBuilderPfeilLinksUp, .pictureDown = resources::kBuilderPfeilLinksDown, .look = Look<ArrowButton>, .enabled = false},
        {.name = "pfnr", .control = &TForm1::pfnr, .picture = resources::kBuilderPfeilRechtsUp, .pictureDown = resources::kBuilderPfeilRechtsDown, .look = Look<ArrowButton>, .enabled = false},
        {.name = "schneiden", .control = &TForm1::schneiden, .look = Look<TrimButton>, .caption = S(kVerkleinern), .enabled = false},
        {.name = "erstellen", .control = &TForm1::erstellen, .look = Look<TextButton>, .caption = S(kTeileErstellen), .enabled = false},
        {.name = "neu", .control = &TForm1::neu, .look = Look<TextButton>, .caption = S(kTeileAendern), .enabled = false},
        {.name = "speich", .control = &TForm1::speich, .look = Look<TextButton>, .caption = S(kSpeichern), .enabled = false},
        {.name = "mini", .control = &TForm1::mini},
        {.name = "aus", .control = &TForm1::aus},

        // The help of the trim dialog lies over the fitting options.
        {.name = "Panel3", .control = &TForm1::Panel3, .look = Look<Eingesenkt>, .visible = false},
        {.name = "ListBox1", .control = &TForm1::ListBox1, .parent = &TForm1::Panel3, .look = Look<HilfeListe>},
        {.name = "Panel4", .control = &TForm1::Panel4, .look = Look<common::WithoutBevel>},
        {.name = "ListBox2", .control = &TForm1::ListBox2, .parent = &TForm1::Panel4, .look = Look<WarnListe>},
        {.name = "Panel2", .control = &TForm1::Panel2, .font = gfx::Font::Arial(21, true, Color::FromRgb(0xB70000)), .caption = S(kMomentBitte), .visible = false},
        {.name = "Panel5", .control = &TForm1::Panel5, .look = Look<common::AboutPanelLook>, .place = common::Place{0, 0, about.Width(), about.Height()}},
        {.name = "Image2", .control = &TForm1::Image2, .parent = &TForm1::Panel5, .picture = resources::kBuilderAbout, .look = Look<common::AboutPictureLook>},

        {.name = "opd", .control = &TForm1::opd, .look = Look<common::OpenPictures>},
        {.name = "fd", .control = &TForm1::fd},
        {.name = "sd1", .control = &TForm1::sd1, .look = Look<StpxSpeichern>},
        {.name = "Timer1", .control = &TForm1::Timer1, .look = Look<common::Stopped>},
    };
    // clang-format on
    return rows;
}

// Maps the window library's buttons to the puzzle's own type; whatever is neither left nor right
// counts as the middle button.
bar_puzzle::MouseButton Button(ui::MouseButton b) {
    return b == ui::MouseButton::Left    ? bar_puzzle::MouseButton::Left
           : b == ui::MouseButton::Right ? bar_puzzle::MouseButton::Right
                                         : bar_puzzle::MouseButton::Middle;
}

} // namespace

TForm1::TForm1() : random_(std::make_unique<bar_puzzle::ClockRandom>()) {
    SetName("Form1");
    SetFont(gfx::Font::Arial(13, true));
    SetKeyPreview(true);

    // Creates the controls behind the member pointers, so it has to run before the first use of
    // one of them below.
    common::BuildControls(*this, Aufbau());
    // The untinted strips are kept because ftob colours the button anew for each mask colour;
    // starting from the tinted ones would lay one colour over another.
    farbUp_ = farbb->PictUp();
    farbDown_ = farbb->PictDown();
    common::AttachFrameButtons(*mini, *aus, *this, resources::StrapixBuilderFrameColors(),
                               resources::StrapixBuilderCloseColors());

    Timer1->OnTimer = [this] {
        // An arrow ignores a release over its transparent corners; the
        // repeat still ends once the arrow no longer holds the mouse.
        const ui::Control* held = ui::App().CaptureControl();
        if (held != pfnl && held != pfnr) {
            ArrowUp();
            pfnl->SetDown(false);
            pfnr->SetDown(false);
            return;
        }
        Timer1Timer();
    };

    // The frame: title and version drag the window; the about picture.
    common::AddDragSource(*Label1, *this);
    common::AddDragSource(*Label4, *this);
    common::AttachAbout(*Image1, *Panel5, *Image2);

    Laden->OnClick = [this] { LadenClick(LadenSender::Laden); };
    farbb->OnClick = [this] { farbbClick(); };
    schneiden->OnClick = [this] { schneidenClick(); };
    erstellen->OnClick = [this] { erstellenClick(); };
    neu->OnClick = [this] { neuClick(); };
    speich->OnClick = [this] { speichClick(); };
    // The arrows act on press and release instead of on a click, because holding one down repeats
    // the step through Timer1.
    pfnl->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { ArrowDown(false); };
    pfnr->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { ArrowDown(true); };
    pfnl->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { ArrowUp(); };
    pfnr->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { ArrowUp(); };
    Labelg->OnClick = [this] { LabelgClick(); };

    // These four boxes exclude one another through CheckChange. The other three are plain options
    // that are read when they are needed, so they have no handler here.
    for (common::TCheck* c : {Check1, Check2, Check4, Check5})
        c->OnChange = [this, c] { CheckChange(c); };
    const std::pair<ui::Label*, common::TCheck*> labelled[] = {
        {Labelo, Check1}, {Labelu, Check2}, {Label6, Check4}, {Label7, Check5},
        {Label5, Check3}, {Label8, Check6}, {Label9, Check7}};
    for (auto [label, box] : labelled)
        label->OnClick = [box] { box->schalten(); };

    Bild->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) {
        BildMouseDown(b, x, y);
    };
    Bild->OnMouseMove = [this](ui::ShiftState s, int x, int y) { BildMouseMove(s, x, y); };
    Bild->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { BildMouseUp(); };

    // Placing the controls waits for FormCreate, since it depends on the work area of the screen
    // the window is on.
    OnCreate = [this] { FormCreate(); };
    OnKeyUp = [this](ui::Key& key, ui::ShiftState) { FormKeyUp(key); };
}

TForm1::~TForm1() = default;

// Lays out the window once and sets the state without a picture. The order matters: the window's
// own size comes first, then the title row, the work area and the button column, because later
// positions are computed from earlier ones. The drawing on hig comes last, when the controls it
// surrounds have their places.
void TForm1::FormCreate() {
    pf->SetPicture(resources::Bitmap(resources::kBuilderPg));
    schneiden->SetCaption(S(kVerkleinern));
    maskenfarbe_ = kStartMaskenfarbe;
    ftob();
    workArea_ = ui::App().WorkAreaFor(this);

    SetCaption(ui::App().Title());
    Label1->SetCaption(std::string(11, ' ') + ui::App().Title());
    SetColor(kFensterFarbe);
    const Masze f = Masze::For(workArea_);
    SetBounds(f.rect.left, f.rect.top, f.rect.Width(), f.rect.Height());
    hig->SetBounds(0, 0, Width(), Height());
    // hig is a picture as large as the window and lies behind the other controls; the frame lines,
    // the black picture border and the cleared work area are all painted into it. It is made after
    // SetBounds because it takes the window's final size.
    hig->SetPicture(gfx::Bitmap(Width(), Height(), gfx::PixelFormat::Bgr24, kFensterFarbe));

    aus->SetLeft(Width() - aus->Width() - 12);
    aus->SetTop(13);
    mini->SetLeft(aus->Left() - mini->Width() - 2);
    mini->SetTop(13);
    Label1->SetBounds(8, 8, Width() - 16, aus->Height() + 10);
    Image1->SetLeft(Label1->Left() + 2);
    Image1->SetTop(Label1->Top() + 2);

    const int titel = Label1->Height();
    Panel1->SetBounds(15, titel + 15, Panel1->Width(), Panel1->Height());
    // A work area of 1920 x 1080 gives a 900 x 750 window and min(648, 648) = 648. At 800 x 600
    // the height decides with min(498, 548) = 498, at 700 x 700 the width with min(598, 448) =
    // 448.
    flaeche_ = f.Flaeche;
    Bild->SetPicture(gfx::Bitmap(flaeche_, flaeche_, gfx::PixelFormat::Bgr24, kFensterFarbe));
    Panel1->SetBounds(Panel1->Left(), Panel1->Top(), flaeche_, flaeche_);
    Panel1->SetColor(kFensterFarbe);

    // At the full width of 900 the button column starts at 900 - 112 - 35 = 753.
    const int x0 = Width() - Masze::kKnopfBreite - 35;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             Laden, farbb, schneiden, erstellen, neu, speich, Check1, Check2, Check4, Check5,
             Check3, Check6, Check7, anzeige})
        c->SetLeft(x0);
    // The tops hang on one another, so a change to one moves what is derived from it: Laden 66,
    // farbb 116, the arrows 167, schneiden 217, Check1 272, Check2 297, erstellen 371, neu 427,
    // speich 527. Check4 and Check5, at 322 and 347, have to fit between Check2 and erstellen.
    Laden->SetTop(66);
    farbb->SetTop(Laden->Top() + 50);
    pfnl->SetBounds(x0 + 2, farbb->Top() + 51, pfnl->Width(), pfnl->Height());
    pfnr->SetBounds(x0 + Masze::kKnopfBreite - pfnr->Width() - 2, pfnl->Top(), pfnr->Width(),
                    pfnr->Height());
    const int pfnlRight = pfnl->Left() + pfnl->Width();
    Labelg->SetLeft(pfnlRight + 10);
    Labelg->SetTop(pfnl->Top() + 5);
    pf->SetLeft(pfnlRight + 42);
    pf->SetTop(pfnl->Top() + 3);
    schneiden->SetTop(farbb->Top() + 101);
    Check1->SetTop(schneiden->Top() + 55);
    Check2->SetTop(Check1->Top() + 25);
    Check4->SetTop(Check2->Top() + 25);
    Check5->SetTop(Check4->Top() + 25);
    erstellen->SetTop(Check2->Top() + 74);
    neu->SetTop(erstellen->Top() + 56);
    Check3->SetTop(neu->Top() + 45);
    Check6->SetTop(Check3->Top() + 25);
    speich->SetTop(neu->Top() + 100);
    Check7->SetTop(speich->Top() + speich->Height() + 15);
    const std::pair<ui::Label*, common::TCheck*> labelled[] = {
        {Labelo, Check1}, {Labelu, Check2}, {Label6, Check4}, {Label7, Check5},
        {Label5, Check3}, {Label8, Check6}, {Label9, Check7}};
    // Runs after the boxes have their places, because a label takes its position from its box.
    for (auto [label, box] : labelled) {
        label->SetLeft(box->Left() + box->Width());
        label->SetTop(box->Top() - 1);
    }
    // The warning's height follows from the list's line height: four lines and 3 pixels above and
    // below. Its top depends on Label9, whose wrapped text can take several lines.
    Panel4->SetBounds(x0 - 20, Label9->Top() + Label9->Height() + 5, 154,
                      4 * ListBox2->ItemHeight() + 6);
    ListBox2->SetBounds(13, 3, 154 - 13, Panel4->Height() - 6);
    Panel3->SetBounds(x0 - 20, schneiden->Top() + schneiden->Height() + 1, 154, 170);
    ListBox1->SetBounds(13, 6, 154 - 13 - 2, 170 - 12);
    // Centres the waiting message over the work area. In a 900 x 750 window with a title 32 high
    // it lands at (648 - 155) / 2 + 23 = 269 across and 32 + (750 - 32 - 32 - 40) / 2 = 355 down.
    Panel2->SetBounds((flaeche_ - 155) / 2 + 23, titel + (Height() - titel - 32 - 40) / 2, 155, 32);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{Panel3, ListBox1, Panel4, ListBox2, Panel2})
        c->SetColor(kFensterFarbe);

    Label2->SetTop(Height() - 60);
    Label3->SetTop(Label2->Top() + 22);
    status->SetTop(Height() - 30);
    Mstatus(kStatusLaden);
    Label4->SetTop(16);
    // The version text is placed from the right, against mini, so mini must already have its
    // position.
    Label4->SetLeft(mini->Left() - Label4->Width() - 11);
    Panel5->SetLeft(8);
    Panel5->SetTop(8);

    // From here on the window is in its state without a picture: the fitting and saving options
    // are off and the sample box has its passive colour.
    makece(false);
    SaveOptions(false);
    lg();
    anz(kPassiv);

    gfx::Canvas& c = hig->Canvas();
    c.SetPen({kRahmen, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    // A clear brush draws the outline alone and leaves the background inside it as it is.
    c.SetBrush({kFensterFarbe, gfx::BrushStyle::Clear});
    c.Rectangle(Check1->Left() - 10, Check1->Top() - 10,
                erstellen->Left() + erstellen->Width() + 10,
                erstellen->Top() + erstellen->Height() + 10);
    rahmen();
}

// Paints the raised edges that divide the title, work area, status line and button column. The
// lines are derived from flaeche_ and the window height: for 648 and 750 the vertical ones lie at
// x = 678 to 681 and the horizontal ones at y = 708 to 711. ClearWorkArea relies on these places,
// so both have to change together.
void TForm1::rahmen() {
    gfx::Canvas& c = hig->Canvas();
    common::border(c, kLicht, kSchatten, true, 4);
    const int titelUnten = Label1->Top() + Label1->Height();
    const int h = Height();
    const int f = flaeche_;
    auto line = [&c](gfx::Color color, int x1, int y1, int x2, int y2) {
        c.SetPen({color, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    line(kLicht, f + 30, titelUnten, f + 30, h - 8);
    line(kLicht, f + 31, titelUnten, f + 31, h - 8);
    line(kLicht, 8, h - 40, f + 30, h - 40);
    line(kLicht, 7, h - 39, f + 30, h - 39);
    line(kSchatten, f + 32, titelUnten, f + 32, h - 7);
    line(kSchatten, f + 33, titelUnten, f + 33, h - 6);
    line(kSchatten, 8, h - 42, f + 30, h - 42);
    line(kSchatten, 8, h - 41, f + 31, h - 41);
}

void TForm1::Mstatus(std::string_view txt) {
    // The caption goes in first because the centring reads the label's width. In a work area of
    // 648 a text 200 wide starts at 224; one 700 wide would start at -26 and is put at 8.
    status->SetCaption(S(txt));
    // On a small screen the longest texts are wider than the work area:
    // they then start at its left edge instead of before the window's.
    status->SetLeft(std::max(8, (flaeche_ - status->Width()) / 2));
}

// Wipes the old picture's black border from hig before a picture of another size is shown. The
// area ends at the dividing lines of rahmen: in a window 750 high it stops at 702, above the line
// at 708, so those lines need no repainting.
void TForm1::ClearWorkArea() {
    gfx::Canvas& c = hig->Canvas();
    c.SetBrush({kFensterFarbe, gfx::BrushStyle::Solid});
    c.FillRect({8, Label1->Top() + Label1->Height(), flaeche_ + 30, Height() - 48});
}

void TForm1::FormKeyUp(ui::Key& key) {
    // Escape matters just while the trim help is open. The Masze sender then reloads without a
    // file dialog, which drops the borders set so far and brings back the picture as it was before
    // trimming.
    if (key != ui::kKeyEscape || !Panel3->Visible()) return;
    key = 0;
    LadenClick(LadenSender::Masze);
}

// --- picture intake ---

void TForm1::LadenClick(LadenSender sender) {
    // Only the load button asks for a file. Cancelling returns before anything is touched, so the
    // current picture and its bars stay as they are.
    if (sender == LadenSender::Laden && !opd->Execute()) return;

    // ESC may come while a border is still held: the reload ends that drag,
    // so the pointer is freed and no edge stays marked for the next dialog.
    ui::App().SetConfinement(std::nullopt);
    zuschnitt_.Vergessen();
    // While this is set, the next trim press or plain move over the picture does nothing but clear
    // it. Opening the trim dialog and the failure paths clear it as well.
    ignore_ = true;
    schneiden->SetPictUp(resources::Bitmap(resources::kBuilderSg));
    // Has to be off before rechnen runs below, or rechnen would leave the new picture without its
    // mask.
    stepping_ = false;
    Label2->Hide();
    for (common::TPictBtn* b : {erstellen, farbb, schneiden, speich, neu})
        b->SetEnabled(false);
    // Stays false until the picture is complete, so that farbbClick and erstellenClick do not work
    // on a half-loaded one if loading fails.
    geladen_ = false;
    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    Bild->SetPicture(gfx::Bitmap());
    Panel2->Show();
    ClearWorkArea();
    Repaint();

    if (sender == LadenSender::Laden) {
        // Fitted while it is read: memory follows the work area, not the
        // picture (large JPEG pictures also decode at a fraction of their size).
        const int flaeche = flaeche_;
        auto loaded = codecs::LoadPictureOnWhite(
            opd->FileName(),
            {flaeche, [flaeche](int w, int h) { return bar_puzzle::FitSize(w, h, flaeche); }});
        if (!loaded.ok()) {
            nicht();
            ui::App().MessageBox(S(kFehlerBeimLaden), S(kFehler), ui::MessageIcon::Error);
            return;
        }
        // Fit and size checks go by the size the file states, so that a
        // picture decoded smaller gets exactly the fit of its full size.
        quelleSize_ = loaded->fullSize;
        // quelle_ and quelleSize_ outlive this call: Escape and a confirmed trim come back here
        // without a file and fit this picture again.
        quelle_ = std::move(loaded->bitmap);
    }

    fitted_ = bar_puzzle::FitSize(quelleSize_.width, quelleSize_.height, flaeche_);
    if (quelleSize_.width < bar_puzzle::kMinPictureSide ||
        quelleSize_.height < bar_puzzle::kMinPictureSide) {
        // A picture that is too small ends here with the smallest unit and the controls switched
        // off. geladen_ remains false.
        mass_ = bar_puzzle::kMinMass;
        lg();
        nicht();
        ui::App().MessageBox(S(kZuKleinMeldung), S(kFehler), ui::MessageIcon::Error);
        ignore_ = false;
        return;
    }
    // A new file gets a unit chosen for its size. After Escape or a trim the unit the user has set
    // is kept, and just the fit is computed again.
    if (sender == LadenSender::Laden) {
        makece(false);
        mass_ = bar_puzzle::StartMass(quelleSize_.width, quelleSize_.height);
        pfnl->SetEnabled(mass_ > bar_puzzle::kMinMass);
        pfnr->SetEnabled(true);
        lg();
    }
    Check7->SetEnabled(false);
    Label9->SetFontColor(kGrau);

    // vorlage_ stays free of mask and bars, while Bild shows the version that is painted over.
    // Mask and bars can thus be redrawn at any time from vorlage_.
    vorlage_ = gfx::Halftone(quelle_, fitted_.width, fitted_.height);
    Bild->SetPicture(vorlage_);

    // mitte reads the size of Bild, so the new picture has to be in place. rechnen follows with
    // fitted_ and mass_ both settled.
    mitte();
    Label3->Hide();
    anz(kAktiv);
    rechnen();

    farbb->SetEnabled(true);
    Panel2->Hide();
    geladen_ = true;
    ui::App().SetScreenCursor(ui::Cursor::Default);
    // Comes after rechnen, which sets the margins and ticks Check1 when there are some. Margins
    // without a chosen way of fitting keep the button off; a picture that divides evenly needs no
    // choice.
    erstellen->SetEnabled(HasCells() &&
                          (Option() != bar_puzzle::FitOption::Keine || !fit_.HasMargins()));
    schneiden->SetEnabled(true);
    l2();
    Label2->SetColor(Color::White());
    Label2->SetFontColor(Color::Black());
    Label2->Show();
    Panel3->Hide();
    schneiden->SetCaption(S(kVerkleinern));
    schneiden->SetPictUp(resources::Bitmap(resources::kBuilderSr));
    // Drawn after mitte because the border follows Panel1, and after ClearWorkArea, which would
    // wipe it.
    schwarz();
    // After a confirmed trim the unit is locked: the arrows go off, Labelg turns grey and no
    // longer reacts, and the sample box loses its active colour. After a load or Escape it can be
    // changed.
    makelg(sender != LadenSender::Schneiden);

    Check3->SetChecked(true);
    Check3->SetEnabled(false);
    Check6->SetChecked(false);
    Check6->SetEnabled(false);
    Label5->SetFontColor(kGrau);
    Label8->SetFontColor(kGrau);
    mkm();
    Repaint();
}

void TForm1::nicht() {
    Bild->SetPicture(gfx::Bitmap());
    Mstatus(kStatusLaden);
    // Nothing of the previous picture stays usable: no grid unit steps, no
    // trim dialog, no count or save options of a document that is gone.
    Label3->Hide();
    makelg(false);
    Panel3->Hide();
    zuschnitt_.Vergessen();
    ui::App().SetConfinement(std::nullopt);
    schneiden->SetCaption(S(kVerkleinern));
    SaveOptions(false);
    nicht2();
}

// The part of the reset that zuklein also needs when a larger unit makes the picture too small.
// The picture and the arrows stay, so the user can step back to a smaller unit.
void TForm1::nicht2() {
    ui::App().SetScreenCursor(ui::Cursor::Default);
    ignore_ = false;
    Panel2->Hide();
    for (common::TPictBtn* b : {erstellen, speich, neu})
        b->SetEnabled(false);
    makece(false);
    Repaint();
}

// Recomputes the grid for the current unit. The layout is reset with it, because bars belong to
// one number of columns and rows. With 21 columns of 30 on a width of 648, 18 pixels are left over
// for the side margins; such a remainder turns the fitting options on with Check1 as the default.
void TForm1::rechnen() {
    fit_ = bar_puzzle::rechnen(mass_, fitted_.width, fitted_.height);
    layout_.Reset(mass_, fit_.Spalten, fit_.Zeilen);
    if (fit_.HasMargins()) {
        makece(true);
        Check1->SetChecked(true);
    } else {
        makece(false);
        erstellen->SetEnabled(HasCells());
    }
    // While an arrow is stepping, Timer1Timer first checks the size and then draws the mask
    // itself.
    if (!stepping_) maske();
}

// A very wide or very tall picture may not hold one whole cell at all; such
// a grid would give a puzzle without bars.
bool TForm1::HasCells() const {
    return fit_.Spalten >= 1 && fit_.Zeilen >= 1;
}

gfx::Size TForm1::BildSize() const {
    return {Bild->Picture().Width(), Bild->Picture().Height()};
}

void TForm1::maske() {
    // The mask is drawn from vorlage_ and the current margins, so a moved margin uncovers the
    // picture again instead of leaving old mask behind.
    strapix_builder::maske(Bild->MutablePicture(), vorlage_, fit_, maskenfarbe_);
    Bild->Invalidate();
    l2();
    Bild->Update();
}

void TForm1::l2() {
    // Shows what the margins leave: 648 x 486 with 9 left and right and 3 above and below reads
    // 630 x 480. The caption is set before the label is centred under Laden, since its width
    // depends on the text.
    const gfx::Size innen = Innen(fit_, {Bild->Picture().Width(), vorlage_.Height()});
    Label2->SetCaption(" " + std::to_string(innen.width) + " x " + std::to_string(innen.height) +
                       " ");
    Label2->SetLeft(Laden->Left() + (Laden->Width() - Label2->Width()) / 2);
}

void TForm1::mkm() {
    // "Teile erstellen" stays off: the user is told why.
    if (!HasCells()) {
        Mstatus(kStatusKeinTeil);
        return;
    }
    // Without margins the bars can be made at once; otherwise the status refers to the mask.
    const int sum = fit_.randLinks + fit_.randRechts + fit_.randOben + fit_.randUnten;
    Mstatus(sum <= 0 ? kStatusGenerieren : kStatusMaske);
}

// Checks that five cells fit each way, which at a unit of 30 means 150 x 150 pixels inside the
// margins. b tells the two callers apart: true while trimming, where the button then offers to
// confirm, false after a change of unit, where it offers to open the trim dialog. Since
// schneidenClick reads the caption as its state, these captions decide what the next click does.
void TForm1::zuklein(bool b) {
    const bool ok = GrossGenug(fit_, BildSize(), mass_);
    schneiden->SetEnabled(ok);
    if (ok) {
        Mstatus(kStatusZuschnitt);
        schneiden->SetCaption(S(b ? kBestaetigen : kVerkleinern));
        Label2->SetColor(Color::White());
        Label2->SetFontColor(Color::Black());
        return;
    }
    Mstatus(kStatusZuKlein);
    schneiden->SetCaption(S(kZuKlein));
    Label2->SetColor(Color::FromRgb(0xFF0000));
    Label2->SetFontColor(Color::White());
    // After a change of unit rechnen may just have switched the options and erstellen on; this
    // takes them back. While trimming they are left alone, as the borders can still be moved.
    if (!b) nicht2();
}

// Fits Panel1 round the picture and centres it. A picture of 648 x 486 in a 750 high window with a
// title of 32 goes to x = 20 and y = 34 + (750 - 40 - 32 - 486) / 2 = 130.
void TForm1::mitte() {
    const int titel = Label1->Height();
    Panel1->SetBounds(20 + (flaeche_ - Bild->Width()) / 2,
                      titel + 2 + (Height() - 40 - titel - Bild->Height()) / 2, Bild->Width(),
                      Bild->Height());
}

void TForm1::schwarz() {
    gfx::Canvas& c = hig->Canvas();
    c.SetBrush({Color::Black(), gfx::BrushStyle::Solid});
    const gfx::Rect r = Panel1->BoundsRect();
    // The border lies one pixel outside Panel1 and is painted on hig, so it does not cover the
    // picture but has to be wiped and redrawn when the panel changes.
    c.FrameRect({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
}

void TForm1::ftob() {
    const FarbKnopf k = FaerbeKnopf(farbUp_, farbDown_, farbb->Width(), maskenfarbe_);
    farbb->SetPictUp(k.up);
    farbb->SetPictDown(k.down);
    gfx::Font f = farbb->Font();
    // The caption switches between white and black with the mask colour, so that it can be read on
    // the tinted button.
    f.color = WeisseSchrift(maskenfarbe_) ? Color::White() : Color::Black();
    farbb->SetFont(f);
}

void TForm1::farbbClick() {
    fd->SetColor(maskenfarbe_);
    if (!fd->Execute()) return;
    maskenfarbe_ = fd->Color();
    ftob();
    farbb->Repaint();
    // Without a loaded picture the colour is just remembered; the next load draws its mask with
    // it.
    if (geladen_) maske();
}

// Switches the fitting options. Trimming left and right is offered only if there is a side margin,
// top and bottom only if there is one there, so fit_ has to be current before a call with true.
// Side margins of 9 and none above or below enable Check4 and leave Check5 off. BildMouseMove
// takes an enabled Check1 as the sign that the mask can be dragged.
void TForm1::makece(bool W) {
    Check1->SetEnabled(W);
    Check2->SetEnabled(W);
    Check4->SetEnabled(W && (fit_.randLinks > 0 || fit_.randRechts > 0));
    Check5->SetEnabled(W && (fit_.randOben > 0 || fit_.randUnten > 0));
    if (!W)
        for (common::TCheck* c : {Check1, Check2, Check4, Check5})
            c->SetChecked(false);
    Labelo->SetFontColor(W ? Color::Black() : kGrau);
    Labelu->SetFontColor(W ? Color::Black() : kGrau);
    Label6->SetFontColor(Check4->Enabled() ? Color::Black() : kGrau);
    Label7->SetFontColor(Check5->Enabled() ? Color::Black() : kGrau);
}

void TForm1::CheckChange(common::TCheck* box) {
    // Ticking one box clears the other three. Clearing the last one is allowed and leaves
    // erstellen off until a box is ticked again.
    if (box->Checked())
        for (common::TCheck* c : {Check1, Check2, Check4, Check5})
            if (c != box) c->SetChecked(false);
    erstellen->SetEnabled(HasCells() && (Check1->Checked() || Check2->Checked() ||
                                         Check4->Checked() || Check5->Checked()));
}

void TForm1::schneidenClick() {
    // The caption holds the dialog's state: the first one opens trimming, kBestaetigen accepts it,
    // and with the text for a picture that is too small a click does nothing. A changed caption
    // must therefore be changed here too.
    if (schneiden->Caption() == kVerkleinern) {
        makelg(false);
        schneiden->SetPictUp(resources::Bitmap(resources::kBuilderSr));
        Panel3->Show();
        Panel3->BringToFront();
        schneiden->SetCaption(S(kBestaetigen));
        // From now on fit_ holds the trim borders instead of the grid's margins. The reload after
        // confirming or Escape runs rechnen, which computes the real margins again.
        fit_.randLinks = fit_.randRechts = fit_.randOben = fit_.randUnten = 0;
        Bild->SetPicture(vorlage_);
        l2(); // no borders yet: the whole picture
        Mstatus(kStatusZuschnitt);
        ignore_ = false;
        return;
    }
    if (schneiden->Caption() != kBestaetigen) return;
    mkm();
    const bool trimmed =
        fit_.randLinks > 0 || fit_.randRechts > 0 || fit_.randOben > 0 || fit_.randUnten > 0;
    if (trimmed) {
        const gfx::Size bild = BildSize();
        const gfx::Size innen = Innen(fit_, bild);
        gfx::Bitmap kept(innen.width, innen.height);
        // The kept part starts one pixel inside the borders, as the cut does.
        const gfx::Rect src{fit_.randLinks + 1, fit_.randOben + 1, bild.width - fit_.randRechts,
                            bild.height - fit_.randUnten};
        // With borders of 100 left, 48 right, 0 above and 86 below on 648 x 486, kept is 500 x
        // 400. The source runs from (101, 1) to (600, 400), so 499 x 399 pixels are scaled to that
        // size.
        gfx::HalftoneScale(vorlage_, src.Intersected(vorlage_.Bounds()), kept, kept.Bounds());
        vorlage_ = kept;
        // The trimmed picture replaces the source, so a later Escape returns to this state and not
        // to the file's full picture.
        quelle_ = kept;
        quelleSize_ = innen;
    }
    // Runs without a trim as well: the reload closes the help and puts back the grid mask that
    // opening the dialog removed.
    LadenClick(LadenSender::Schneiden);
    // Has to follow the reload, which sets the other strip near its end.
    if (trimmed) schneiden->SetPictUp(resources::Bitmap(resources::kBuilderSg));
}

// A press either sets a trim border or edits the bars, depending on Panel3. last_ is noted in both
// cases as the starting point for a drag.
void TForm1::BildMouseDown(ui::MouseButton button, int x, int y) {
    last_ = {x, y};
    if (Panel3->Visible()) {
        trimButton_ = button == ui::MouseButton::Right ? TrimButton::Right : TrimButton::Left;
        if (button == ui::MouseButton::Middle) return;
        TrimPress(x, y, true);
        return;
    }
    if (!neu->Enabled()) return;
    // The puzzle decides what the click means. The picture is redrawn only if the bars changed,
    // while a status text can also come without a change.
    const bar_puzzle::EditOutcome outcome =
        layout_.anders(x, y, Button(button), Bild->Picture(), vorlage_);
    if (outcome.kind == bar_puzzle::EditOutcome::Changed) ShowBars();
    if (!outcome.status.empty()) Mstatus(outcome.status);
}

void TForm1::TrimPress(int x, int y, bool realPress) {
    if (ignore_) {
        ignore_ = false;
        return;
    }
    // Keeps the pointer inside the picture while a border is held. The panel's place within the
    // window is shifted by the window's position to give screen coordinates. Moves pass false, as
    // the press has already set this up; BildMouseUp or a reload lifts it.
    if (realPress) ui::App().SetConfinement(Panel1->FormRect().Translated(Left(), Top()));
    zuschnitt_.Setzen(fit_, trimButton_, {x, y}, BildSize());
    // The mask is drawn with the new border before zuklein judges the size and sets caption and
    // colours.
    maske();
    zuklein(true);
}

void TForm1::BildMouseMove(ui::ShiftState shift, int x, int y) {
    const bool left = shift.Has(ui::ShiftState::kLeft);
    if (Panel3->Visible()) {
        // While trimming, either button may drag, and trimButton_ still tells which one began.
        if (!left && !shift.Has(ui::ShiftState::kRight)) return;
        last_ = {x, y};
        TrimPress(x, y, false);
        return;
    }
    if (ignore_) {
        ignore_ = false;
        return;
    }
    // Dragging moves the mask just while there are margins. Once the bars are made makece(false)
    // has disabled Check1, so the grid stays put.
    if (!left || !Check1->Enabled()) return;
    Verschieben(fit_, x - last_.x, y - last_.y, fitted_, mass_);
    // Updated after each step so that the next one measures just the new distance: from x = 100 to
    // 107 is 7. It also advances when the mask rests against an edge, so moving back takes effect
    // at once.
    last_ = {x, y};
    maske();
}

void TForm1::BildMouseUp() {
    if (!Panel3->Visible()) return;
    ui::App().SetConfinement(std::nullopt);
    // Read before Loslassen, so the answer does not depend on what that call leaves in these
    // flags. A release without a moved border needs no new mask.
    const bool any = zuschnitt_.LinksBewegt() || zuschnitt_.RechtsBewegt() ||
                     zuschnitt_.ObenBewegt() || zuschnitt_.UntenBewegt();
    zuschnitt_.Loslassen(fit_, BildSize());
    if (any) {
        maske();
        zuklein(true);
    }
}

// --- grid unit ---

void TForm1::lg() {
    Labelg->SetCaption(S(kMassWort) + std::to_string(mass_));
}

void TForm1::makelg(bool b) {
    // An arrow stays off at its own limit even when the unit may be changed.
    pfnl->SetEnabled(b && mass_ > bar_puzzle::kMinMass);
    pfnr->SetEnabled(b && mass_ < bar_puzzle::kMaxMass);
    Labelg->SetFontColor(b ? kAktiv : kGrau);
    pf->SetPicture(resources::Bitmap(b ? resources::kBuilderPb : resources::kBuilderPg));
    if (!b) anz(kPassiv);
}

void TForm1::anz(gfx::Color pn) {
    // One row more than the unit, so that the upper and lower edges are exactly one unit apart. A
    // unit of 50 gives a box 51 high with its top at 180 - 25 = 155.
    gfx::Bitmap box(Masze::kKnopfBreite, mass_ + 1, gfx::PixelFormat::Bgr24, kFensterFarbe);
    gfx::Canvas c(box);
    c.SetPen({pn, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.SetBrush({kFensterFarbe, gfx::BrushStyle::Solid});
    c.Rectangle(box.Bounds());
    anzeige->SetPicture(std::move(box));
    anzeige->SetTop(kAnzeigeMitte - anzeige->Height() / 2);
}

void TForm1::ArrowDown(bool larger) {
    larger_ = larger;
    // The interval is set before the first step because Timer1Timer clears it on reaching a limit;
    // set afterwards, it would start the repeat again.
    Timer1->SetInterval(kSchrittMs);
    Timer1->SetEnabled(true);
    Timer1Timer();
}

void TForm1::ArrowUp() {
    // Lets the next rechnen draw the mask itself again.
    stepping_ = false;
    Timer1->SetInterval(0);
}

void TForm1::Timer1Timer() {
    if (larger_) {
        // A step away from one limit leaves room to go back, so the opposite arrow comes on first.
        pfnl->SetEnabled(true);
        if (mass_ < bar_puzzle::kMaxMass) ++mass_;
        // At the largest unit the repeat stops and the arrow goes up and off, even if the mouse is
        // still held. The branch below does the same at the smallest one.
        if (mass_ >= bar_puzzle::kMaxMass) {
            Timer1->SetInterval(0);
            pfnr->SetDown(false);
            pfnr->SetEnabled(false);
        }
    } else {
        pfnr->SetEnabled(true);
        if (mass_ > bar_puzzle::kMinMass) --mass_;
        if (mass_ <= bar_puzzle::kMinMass) {
            Timer1->SetInterval(0);
            pfnl->SetDown(false);
            pfnl->SetEnabled(false);
        }
    }
    stepping_ = true;
    // The order counts: rechnen sets margins and options, zuklein may then take them back and
    // decides whether schneiden is enabled, and the branch below goes by that. mkm follows zuklein
    // to replace its trimming status with the one that suits the grid.
    rechnen();
    lg();
    zuklein(false);
    anz(kAktiv);
    if (schneiden->Enabled()) {
        maske();
        mkm();
    } else {
        // No mask to shift: the status keeps saying why nothing can be made,
        // and the red size label shows the new, too small area.
        Bild->SetPicture(vorlage_);
        l2();
    }
}

void TForm1::LabelgClick() {
    if (Labelg->Font().color != kAktiv) return;
    // Starts one below the target and lets an upward step do the rest, so the click gives 50 and
    // refreshes grid, mask, label and arrows as an arrow would.
    mass_ = 49;
    larger_ = true;
    pfnr->SetEnabled(true);
    Timer1Timer();
}

// --- bars ---

bar_puzzle::FitOption TForm1::Option() const {
    // Turns the boxes into the option for the cut; without a tick the result is Keine, which
    // LadenClick accepts only for a fit without margins.
    if (Check5->Checked()) return bar_puzzle::FitOption::OUSchneiden;
    if (Check4->Checked()) return bar_puzzle::FitOption::LRSchneiden;
    if (Check1->Checked()) return bar_puzzle::FitOption::Beschneiden;
    if (Check2->Checked()) return bar_puzzle::FitOption::Einpassen;
    return bar_puzzle::FitOption::Keine;
}

void TForm1::erstellenClick() {
    // The trim dialog's help covers this button; its borders are no margins.
    if (Panel3->Visible() || !geladen_ || !HasCells()) return;
    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    schneiden->SetPictUp(resources::Bitmap(resources::kBuilderSg));
    schneiden->SetEnabled(false);
    makelg(false);

    // Cuts before makece(false) below, because that clears the boxes Option() reads.
    gfx::Bitmap b = bar_puzzle::CutToGrid(vorlage_, fit_, mass_, Option());
    makece(false);
    ClearWorkArea();
    farbb->SetEnabled(false);
    erstellen->SetEnabled(false);

    // The cut can change the picture's size, so the panel is centred again and gets a new border
    // on the cleared area.
    Bild->SetPicture(std::move(b));
    mitte();
    schwarz();
    Repaint();
    // Shows the cut picture for a moment before the bars are drawn on it.
    ui::App().Sleep(300);

    layout_.SetMuster(12);
    // From here on vorlage_ is the cut picture: the bars are drawn from it and speichClick stores
    // it. It has to be set before neuteile, which already draws.
    vorlage_ = Bild->Picture();
    neuteile();

    speich->SetEnabled(true);
    // Also opens the bars for editing, since BildMouseDown goes by this button.
    neu->SetEnabled(true);
    SaveOptions(true);
    Mstatus(bar_puzzle::kStatusAendern);
    ui::App().SetScreenCursor(ui::Cursor::Default);
    Bild->Repaint();
}

void TForm1::SaveOptions(bool available) {
    for (common::TCheck* c : {Check7, Check3, Check6})
        c->SetEnabled(available);
    for (ui::Label* l : {Label9, Label5, Label8})
        l->SetFontColor(available ? Color::Black() : kGrau);
}

void TForm1::neuClick() {
    // Puts the picture back without bars before the next pattern is laid out.
    Bild->SetPicture(vorlage_);
    layout_.NaechstesMuster();
    neuteile();
}

void TForm1::neuteile() {
    // The layout is made first, because both the drawing and the count shown in Label3 read its
    // bars.
    layout_.neuteile(*random_);
    ShowBars();
    l3();
}

void TForm1::ShowBars() {
    bar_puzzle::ShowLayout(Bild->MutablePicture(), vorlage_, layout_.Steine(), mass_);
    Bild->Invalidate();
}

void TForm1::l3() {
    Label3->SetCaption(" " + std::to_string(layout_.Steine().size()) + S(kTeile));
    // Centred on Label2, so it relies on l2 having placed that label.
    Label3->SetLeft(Label2->Left() + (Label2->Width() - Label3->Width()) / 2);
    Label3->Show();
}

void TForm1::speichClick() {
    if (sd1->Execute()) {
        bar_puzzle::Document doc;
        doc.Mass = mass_;
        doc.Steine = layout_.Steine();
        doc.Gitter = Check3->Checked();
        doc.Daneben = Check6->Checked();
        doc.picture = vorlage_;
        const std::string path = sd1->FileName();
        if (!bar_puzzle::SaveStpx(path, doc).ok()) { // also refuses a read-only file
            // Nothing is lost: the bars stay as they are for another try.
            ui::App().MessageBox(S(kFehlerBeimSpeichern), S(kFehler), ui::MessageIcon::Error);
            // Leaves before the closing below, so the window stays open after a failed save even
            // if Check7 is ticked.
            return;
        }
        Mstatus(kStatusLaden);
    }
    if (Check7->Checked()) Close();
}

} // namespace strapix_builder
