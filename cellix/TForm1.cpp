/*
 * Runs the player window: it loads a puzzle, lets cells be dragged from three slots to the board,
 * and keeps or resumes an unfinished game. spiel_ holds the fields, Bild's picture the painted
 * board. The cell placed last floats above the board in letzteWabe until the next placement or the
 * end paints it in. A drag lives in zug_ from press to release. Timer1 counts the seconds; Timer2
 * moves cells gliding home and blinks the closing picture. anpassen lays the window out from
 * Bild's picture, spiel_ and spielLaeuft_, so these are set before it is called.
 */
#include "cellix/TForm1.h"

#include "cellix/Texte.h"
#include "cellix/Wabenmaler.h"
#include "common/ControlTable.h"
#include "common/Looks.h"
#include "common/ResumeQuestion.h"
#include "common/ScreenFit.h"
#include "common/Startup.h"
#include "common/WindowFrame.h"
#include "common/WindowPlace.h"
#include "honeycomb/CelxFormat.h"
#include "honeycomb/CelxReader.h"
#include "platform/base/FileIo.h"
#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>

namespace cellix {
namespace {

using gfx::Color;

constexpr Color kFenster = resources::kCellixTitle;
// Each load starts the board in this colour, and the steps of a kept game are replayed from it.
// With another value, a game kept earlier would come back with different empty fields up to its
// first background step.
constexpr Color kStartfarbe = resources::kCellixPanel;
constexpr Color kRingfarbe = Color::FromRgb(0xB0C0A0);
constexpr Color kFachRand = Color::FromRgb(0x88AA88);
constexpr Color kKnopf = Color::FromRgb(0x94C99A);
constexpr Color kKnopfRahmen = Color::FromRgb(0x004040);
constexpr Color kKnopfAus = Color::FromRgb(0xE4E4E4);
constexpr Color kSchrift = Color::FromRgb(0x004040);
const std::string kHinweis = "Mit der linken Maustaste schieben";
const std::string kFehlerTitel = "FEHLER (Cellix)";

// The window's looks: the centred title, a framed button with a caption, a
// colour button of the marking group, the marking button.
void Titel(ui::Label& l) {
    l.SetAutoSize(false);
    l.SetLayout(ui::TextLayout::Center);
    l.SetShowAccelChar(false);
}

void Endbild(ui::Image& i) {
    i.SetAutoSize(true);
    i.SetTransparent(true);
    i.SetTransparentColor(resources::kCellixEndKey);
}

void Textknopf(common::TRButton& b) {
    b.SetBounds(0, 0, Masze::kKnopfBreite, Masze::kKnopfHoehe);
    b.SetColor(kKnopf);
    b.SetFont(gfx::Font::Arial(12, true, Color::Black()));
    b.SetRahmenFarbe(kKnopfRahmen);
    b.SetParentColorR(false);
    b.SetNotEnabledColor(kKnopfAus);
}

void Farbknopf(common::TRButton& b) {
    b.SetBounds(0, 0, 25, 25);
    b.SetRahmenFarbe(kKnopfRahmen);
    b.SetParentColorR(false);
    // The shared group index lets one of the five colours be down at a time.
    b.SetGroupIndex(1);
    b.SetKomplettAnheben(true);
}

void Markierknopf(common::TPictBtn& b) {
    b.SetPictType(common::TPicts::pbOne);
    b.SetSnap(true);
}

void CelxOeffnen(ui::OpenDialog& d) {
    d.SetFilter("Cellix|*.celx");
    d.SetDefaultExt("celx");
    d.SetOptions(ui::kOptFileMustExist | ui::kOptPathMustExist);
}

using Row = common::ControlRow<TForm1>;
using common::Look;

// The controls in the order they are made; FormCreate places them once the
// work area is known.
std::span<const Row> Aufbau() {
    // Read here for its size, which becomes the panel's. The rows are filled on the first call, so
    // the pictures must be registered by then.
    const gfx::Bitmap about = resources::Bitmap(resources::kCellixAbout);
    const gfx::Font schrift = gfx::Font::Arial(12, true, kSchrift);
    // clang-format off
    static const Row rows[] = {
        {.name = "hig", .control = &TForm1::hig, .look = Look<common::AutoSized>},
        {.name = "Label1", .control = &TForm1::Label1, .look = Look<Titel>, .colour = kFenster, .font = gfx::Font::Arial(19, false, Color::White())},
        {.name = "Label5", .control = &TForm1::Label5, .look = Look<common::SeeThrough>, .font = gfx::Font::Arial(11, false, Color::White())},
        {.name = "ic", .control = &TForm1::ic, .picture = resources::kCellixIcon, .look = Look<common::AutoSized>},
        {.name = "Bild", .control = &TForm1::Bild, .look = Look<common::AutoSized>},
        {.name = "endbild", .control = &TForm1::endbild, .look = Look<Endbild>, .visible = false},
        {.name = "Label2", .control = &TForm1::Label2, .look = Look<common::SeeThrough>, .font = schrift, .visible = false},
        {.name = "Labelz", .control = &TForm1::Labelz, .look = Look<common::SeeThrough>, .font = schrift, .caption = ClockText(0), .visible = false},

        {.name = "Laden", .control = &TForm1::Laden, .look = Look<Textknopf>, .caption = "Puzzle laden"},
        {.name = "grund", .control = &TForm1::grund, .look = Look<Textknopf>, .caption = "Hintergrund", .visible = false},
        {.name = "sehen", .control = &TForm1::sehen, .look = Look<Textknopf>, .caption = "Lösung sehen", .visible = false},
        {.name = "fehl", .control = &TForm1::fehl, .look = Look<Textknopf>, .colour = kFenster, .font = gfx::Font::Arial(12, true, Color::White()), .caption = "Fehler zeigen", .visible = false},
        {.name = "Rot", .control = &TForm1::Rot, .look = Look<Farbknopf>, .colour = Color::FromRgb(0xFF1010), .visible = false},
        {.name = "Weiss", .control = &TForm1::Weiss, .look = Look<Farbknopf>, .colour = Color::FromRgb(0x5D5D5D), .visible = false},
        {.name = "Gruen", .control = &TForm1::Gruen, .look = Look<Farbknopf>, .colour = Color::FromRgb(0x00BB00), .visible = false},
        {.name = "Blau", .control = &TForm1::Blau, .look = Look<Farbknopf>, .colour = Color::FromRgb(0x335BFB), .visible = false},
        {.name = "Orange", .control = &TForm1::Orange, .look = Look<Farbknopf>, .colour = Color::FromRgb(0xFFFF00), .visible = false},

        {.name = "jn", .control = &TForm1::jn, .picture = resources::kCellixMarkUp, .pictureDown = resources::kCellixMarkDown, .look = Look<Markierknopf>, .visible = false},
        {.name = "zt", .control = &TForm1::zt, .picture = resources::kCellixZeitUp, .pictureDown = resources::kCellixZeitDown, .look = Look<common::LatchingOver>, .hint = "Zeit anzeigen"},
        {.name = "min", .control = &TForm1::min, .hint = "Minimieren"},
        {.name = "aus", .control = &TForm1::aus, .hint = "Beenden"},
        {.name = "Panel1", .control = &TForm1::Panel1, .look = Look<common::AboutPanelLook>, .place = common::Place{0, 0, about.Width(), about.Height()}},
        {.name = "Image1", .control = &TForm1::Image1, .parent = &TForm1::Panel1, .picture = resources::kCellixAbout, .look = Look<common::AboutPictureLook>},

        {.name = "od1", .control = &TForm1::od1, .look = Look<CelxOeffnen>},
        {.name = "cd1", .control = &TForm1::cd1},
        {.name = "Timer1", .control = &TForm1::Timer1, .look = Look<common::Stopped>},
        {.name = "Timer2", .control = &TForm1::Timer2, .look = Look<common::Stopped>},
    };
    // clang-format on
    return rows;
}

} // namespace

TForm1::TForm1() {
    SetName("Form1");
    common::BuildControls(*this, Aufbau());
    common::AttachFrameButtons(*min, *aus, *this, resources::CellixFrameColors(),
                               resources::CellixCloseColors());
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };

    // The frame: title drag and the about picture on the icon.
    common::AddDragSource(*Label1, *this);
    common::AddDragSource(*Label5, *this);
    common::AttachAbout(*ic, *Panel1, *Image1);

    Laden->OnClick = [this] { LadenClick(Absender::Knopf); };
    grund->OnClick = [this] { grundClick(); };
    // The solution covers the board only while the left button is held. It is brought to the front
    // because letzteWabe would otherwise lie on top of it.
    sehen->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        if (b != ui::MouseButton::Left) return;
        Loesung->Show();
        Loesung->BringToFront();
    };
    sehen->OnMouseUp = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        if (b == ui::MouseButton::Left) Loesung->Hide();
    };
    fehl->OnClick = [this] { fehlClick(); };
    for (common::TRButton* b : {Rot, Weiss, Gruen, Blau, Orange})
        b->OnClick = [this, b] { FarbeClick(*b); };
    jn->OnClick = [this] { jnClick(); };
    // Looked at on press and on release alike, so the clock label follows the button's state
    // whichever of the two changes it.
    zt->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) {
        Labelz->SetVisible(zt->Down());
    };
    zt->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) {
        Labelz->SetVisible(zt->Down());
    };

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](ui::CloseAction&) { Behalten(); };
    OnSessionEnd = [this] { Behalten(); };
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    SetCaption(ui::App().Title());
    // Colour and pressed button start out in agreement; from then on FarbeClick keeps them so.
    Markierfarbe_ = Rot->Color();
    Rot->SetDown(true);
    Hintergrundfarbe_ = kStartfarbe;
    Label5->SetCaption("Version 1.0");

    Loesung = Make<ui::Image>();
    Loesung->SetParent(this);
    Loesung->SetAutoSize(true);
    Loesung->Hide();
    letzteWabe = Make<ui::Image>();
    letzteWabe->SetParent(this);
    letzteWabe->SetAutoSize(true);
    letzteWabe->SetTransparent(true);
    // Black marks what lies outside the hexagon, for drawing and for the hit test in WabeDown. For
    // this reason grundClick replaces black when it is chosen as background.
    letzteWabe->SetTransparentColor(Color::Black());
    letzteWabe->Hide();
    letzteWabe->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) {
        WabeDown(b, x, y);
    };
    letzteWabe->OnMouseMove = [this](ui::ShiftState, int x, int y) { WabeMove(x, y); };
    letzteWabe->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { WabeUp(); };
    for (int i = 0; i < 3; ++i) {
        ui::Image* s = Make<ui::Image>();
        s->SetParent(this);
        s->SetAutoSize(true);
        s->SetTransparent(true);
        s->SetTransparentColor(Color::Black());
        s->SetTag(i);
        s->SetHint(kHinweis);
        s->SetShowHint(true);
        s->Hide();
        // i is captured by value, so each picture's handlers keep their own slot number.
        s->OnMouseDown = [this, i](ui::MouseButton b, ui::ShiftState, int x, int y) {
            SchieberDown(i, b, x, y);
        };
        s->OnMouseMove = [this, i](ui::ShiftState, int x, int y) { SchieberMove(i, x, y); };
        s->OnMouseUp = [this, i](ui::MouseButton, ui::ShiftState, int, int) { SchieberUp(i); };
        Schieber[i] = s;
    }
    for (ui::Label** l : {&Zeit, &Bestzeit}) {
        *l = Make<ui::Label>();
        (*l)->SetParent(this);
        (*l)->SetTransparent(true);
        (*l)->SetFont(gfx::Font::Arial(12, true, kSchrift));
        (*l)->Hide();
    }

    SetColor(Label1->Color());
    hig->SetLeft(0);
    hig->SetTop(0);
    // Has to come before anpassen, which takes the window's size from the picture in Bild.
    ori();
    Bild->SetLeft(Masze::kBildLinks);
    Label1->SetBounds(Masze::kRand, Masze::kRand, Label1->Width(), Masze::kTitelHoehe);
    Label1->SetCaption(std::string(7, ' ') + ui::App().Title());
    for (common::TPictBtn* b : {aus, min, zt})
        b->SetTop(Masze::kRahmenKnopfTop);
    ic->SetLeft(11);
    ic->SetTop(11);
    Label5->SetTop((Masze::kTitelHoehe - Label5->Height()) / 2 + Masze::kRand);
    Panel1->SetLeft(3);
    Panel1->SetTop(3);
    anpassen();
    cd1->SetCustomColors({kStartfarbe});
    zufall_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void TForm1::FormShow() {
    // The window may be shown more than once, but the puzzle from the command line is opened the
    // first time only.
    if (shown_) return;
    shown_ = true;
    const auto path = common::PlayerStartFile(ui::App().Arguments(), ".celx");
    if (!path) return;
    // LadenClick takes the path from the dialog's file name; with Absender::Fenster it skips the
    // dialog itself.
    od1->SetFileName(*path);
    LadenClick(Absender::Fenster);
}

void TForm1::LadenClick(Absender Sender) {
    // Cancelling the dialog returns before anything is changed, so a running game goes on.
    if (Sender == Absender::Knopf && !od1->Execute()) return;
    const auto datei = base::ReadFile(od1->FileName());
    // Must run before the lines below clear the steps, slots and time that it stores. It gets the
    // new file's bytes to compare with the open puzzle, or none if the file could not be read.
    Behalten(datei.ok() ? std::span<const std::uint8_t>(*datei) : std::span<const std::uint8_t>());
    std::optional<common::PuzzleIdAhead> id;
    if (datei.ok()) id.emplace(*datei);
    // Without ablage_ Behalten does nothing, so the half-cleared state between here and the end of
    // loading cannot be stored as a game.
    ablage_.reset();
    verlauf_.clear();
    schieberIndex_ = {-1, -1, -1};
    letzteIndex_ = -1;
    Zeit->Hide();
    Bestzeit->Hide();

    zufall_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // An interval of 0 stops the clock. SchieberDown starts it with the first press on a cell, and
    // Behalten reads 0 together with a full count as a game not begun.
    Timer1->SetInterval(0);
    Spielzeit_ = 0;
    feldNr_ = -1;
    fehl->Hide();
    endbild->Hide();
    letzteWabe->Hide();
    farbene(false);
    // A glide left over from the old game would move a picture of the new one, and for letzteWabe
    // it would also write its old number into a field on landing.
    gleiten_.clear();
    blinken_ = false;
    Timer2->SetInterval(0);

    // The window the puzzle needs is known before its picture is decoded.
    const auto fenster = [](const honeycomb::CelxDocument& cells, gfx::Size bild) {
        // Measured with the slot row, since that is the window the running game will need.
        const Masze a = Masze::Berechnen(bild, cells.Wabengroesse, true);
        return gfx::Size{a.breite, a.hoehe};
    };
    const gfx::Rect wa = ui::App().WorkAreaFor(this);
    const honeycomb::CelxSizeCheck passt = [&](const honeycomb::CelxDocument& cells,
                                               gfx::Size bild) {
        return common::PasstAufBildschirm(fenster(cells, bild), wa);
    };
    // The bytes read above are the file; read again only where the file
    // would be refused unread or could not be read.
    honeycomb::CelxLoad load = datei.ok() && datei->size() <= honeycomb::kCelxMaxFileSize
                                   ? honeycomb::ReadCelx(*datei, passt)
                                   : honeycomb::LoadCelx(od1->FileName(), passt);
    if (load.fault == honeycomb::CelxFault::Refused) {
        Fehler(common::ZuGrossText(fenster(load.document, load.bildGroesse)));
        return;
    }
    if (!load.ok()) {
        Fehler(honeycomb::FaultText(load.fault));
        return;
    }
    honeycomb::CelxDocument& doc = load.document;
    // The window is laid out for the maker's cell sizes; a hand-made file
    // with another would put buttons, count and clock outside it.
    if (std::find(honeycomb::kWabengroessen.begin(), honeycomb::kWabengroessen.end(),
                  doc.Wabengroesse) == honeycomb::kWabengroessen.end()) {
        Fehler(honeycomb::FaultText(honeycomb::CelxFault::Unreadable));
        return;
    }
    Hintergrundfarbe_ = kStartfarbe;
    const honeycomb::CellSize m = honeycomb::CellSize::makemass(doc.Wabengroesse);
    leerWabe_.Reset(m.s, m.s);
    dauerbildAn_ = doc.dauerbildAn;
    korrekturAn_ = doc.korrekturAn;
    umrandungAn_ = doc.umrandungAn;
    sehen->SetVisible(!dauerbildAn_);

    // The board is made as Bgr24 and Ende compares it with the solution bitmap to bitmap, so the
    // solution is brought to the same format. Its size is read below before the picture is moved
    // away.
    gfx::Bitmap loesung =
        doc.Bild.Format() == gfx::PixelFormat::Bgr24 ? std::move(doc.Bild) : doc.Bild.ToBgr24();
    Wabenmaler::weg0(loesung);
    const int w = loesung.Width(), h = loesung.Height();
    Loesung->SetPicture(std::move(loesung));
    spiel_ = cellix::Spiel(m, std::move(doc.Teile), w, h);
    Bild->SetPicture(gfx::Bitmap(w, h, gfx::PixelFormat::Bgr24, Hintergrundfarbe_));

    // The flag and the board's picture come before anpassen, which then allows for the slot row.
    // The slots come after it: SchieberX needs the new lage_, and anpassen replaces hig's picture,
    // which would wipe out the slot outlines drawn in the loop.
    spielLaeuft_ = true;
    anpassen();
    Loesung->SetLeft(Bild->Left());
    Loesung->SetTop(Bild->Top());

    const Wabenmaler maler(m);
    for (int i = 0; i < 3; ++i) {
        ui::Image* s = Schieber[i];
        gfx::Bitmap leer;
        maler.makeschieber(leer, Hintergrundfarbe_);
        s->SetPicture(std::move(leer));
        // abz is false because no placement made room for these first cells.
        naechste(i, false);
        schieberX_[i] = lage_.SchieberX(i);
        maler.makewabe(hig->MutablePicture(), schieberX_[i], Masze::kSchieberY, kStartfarbe,
                       kFachRand, false);
        s->SetLeft(schieberX_[i]);
        s->SetTop(Masze::kSchieberY);
        s->Show();
    }
    hig->Invalidate();
    letzteKopie_.Reset(m.s, m.s, Color::Black());
    letzteWabe->SetPicture(gfx::Bitmap(m.s, m.s, gfx::PixelFormat::Bgr24, Color::Black()));

    jn->SetVisible(korrekturAn_);
    // Set before umrandung below, which picks the ring's colour by whether grund is visible.
    grund->SetVisible(sehen->Visible());
    if (!sehen->Visible()) Wabenmaler::Dauerbild(Brett(), Loesung->Picture(), Hintergrundfarbe_);
    umrandung(umrandungAn_);
    Bild->Invalidate();

    // The first count is shown without a prefix; l2 then puts "noch " back for the calls that
    // follow.
    vorsatz_.clear();
    lz();
    l2();
    Label2->Show();

    // jn goes below the lowest visible button, so it moves up under Laden when grund and sehen are
    // hidden.
    common::TRButton* unten = Laden;
    for (common::TRButton* b : {grund, sehen})
        if (b->Visible()) unten = b;
    jn->SetLeft(Laden->Left());
    jn->SetTop(unten->Top() + unten->Height() + 1);
    // Without the file's bytes there is no id and no ablage_; the game can be played but is not
    // kept.
    if (!id) return;
    ablage_.emplace(common::Player::Cellix, id->Get());
    // Comes last because it replaces parts of a fresh game that is already complete. If nothing is
    // resumed, that fresh game simply stays.
    Weiterspielen();
}

void TForm1::Behalten(std::span<const std::uint8_t> neu) {
    if (!ablage_) return;
    // If the file about to be loaded is the puzzle already open, the running game is not written.
    if (ablage_->GleichesPuzzle(neu)) return;
    // A game has begun with the first press on a cell (which starts the clock).
    if (!spielLaeuft_ || (Timer1->Interval() == 0 && spiel_.rest() == spiel_.Anzahl())) return;
    Spielstand st;
    st.sekunden = Spielzeit_;
    st.hintergrund = Hintergrundfarbe_;
    st.markierung = jn->Visible() && jn->Down();
    st.verlauf = verlauf_;
    // letzteWabe is visible as long as the last cell is not painted in. While it is dragged or
    // gliding back, letzteFeld_ still names the field it came from, so it is stored there.
    if (letzteWabe->Visible()) {
        st.letzteTeil = letzteIndex_;
        st.letzteFeld = letzteFeld_;
    }
    // A slot's index is cleared only once its cell has been dropped on a free field, so a cell
    // still in the hand is stored in its slot.
    st.schieber = schieberIndex_;
    ablage_->SpielBehalten(Kodieren(st));
}

// Cuts with the current background colour, so Hintergrundfarbe_ has to be right before the call.
gfx::Bitmap TForm1::Zelle(int teil) const {
    const honeycomb::Teil& t = spiel_.Teile()[teil];
    gfx::Bitmap bm;
    Wabenmaler(spiel_.Mass()).drauf(bm, Loesung->Picture(), t.X, t.Y, Hintergrundfarbe_);
    return bm;
}

void TForm1::Weiterspielen() {
    const auto daten = ablage_->Spiel();
    if (!daten) return;
    const auto stand = Dekodieren(*daten, spiel_.Anzahl());
    // The kept game is tried on a copy, so the fresh deal survives a record that does not fit or a
    // player who declines. The question is asked last, and only for a usable record. Either way of
    // failing removes the stored game.
    cellix::Spiel spiel = spiel_;
    if (!stand || !Fortsetzen(*stand, spiel) || !common::AskToResume(ui::App().Title())) {
        ablage_->SpielVergessen();
        return;
    }
    spiel_ = std::move(spiel);
    // Replays while Hintergrundfarbe_ is still the start colour, as it was when the first step was
    // recorded. The kept colour takes over only afterwards; the other way round, fields and cells
    // from before the first change would get the wrong one.
    Nachmalen(*stand, spiel_, Loesung->Picture(), Hintergrundfarbe_, Brett());
    Bild->Invalidate();
    verlauf_ = stand->verlauf;
    Hintergrundfarbe_ = stand->hintergrund;
    const Wabenmaler maler(spiel_.Mass());
    // leerWabe_ is a blank field in the current colour, which the load left at the start colour.
    maler.makewabe(leerWabe_, 0, 0, Hintergrundfarbe_, Hintergrundfarbe_, true);
    for (int i = 0; i < 3; ++i) {
        schieberIndex_[i] = stand->schieber[i];
        // LadenClick has already dealt and shown all three slots, so one that was empty in the
        // kept game has to be hidden again.
        Schieber[i]->SetVisible(stand->schieber[i] >= 0);
        if (stand->schieber[i] < 0) continue;
        Schieber[i]->SetPicture(Zelle(stand->schieber[i]));
        schieberTeil_[i] = spiel_.Teile()[stand->schieber[i]].W;
    }
    if (korrekturAn_) jn->SetDown(stand->markierung);
    if (stand->letzteTeil >= 0) {
        letzteIndex_ = stand->letzteTeil;
        letzteFeld_ = stand->letzteFeld;
        letzteNr_ = spiel_.Teile()[letzteIndex_].W;
        // letzteKopie_ stays without the marking frame, which is drawn into letzteWabe's picture
        // alone. malen paints from the copy, so the frame does not get onto the board.
        letzteKopie_ = Zelle(letzteIndex_);
        letzteWabe->SetPicture(letzteKopie_);
        if (jn->Visible() && jn->Down()) maler.makerahmen(letzteWabe->MutablePicture());
        LetzteZeigen(FeldPos(spiel_.Lage(letzteFeld_)));
    }
    Spielzeit_ = stand->sekunden;
    lz();
    vorsatz_ = "noch ";
    l2();
    // A resumed game counts as begun, so its clock runs at once and does not wait for a press.
    Timer1->SetInterval(1000);
}

void TForm1::ZeitZeigen() {
    const common::WinLines z =
        common::ZeitEintragen(ablage_, Spielzeit_, [](std::int64_t t) { return ClockText(t); });
    Zeit->SetCaption(z.zeit);
    Bestzeit->SetCaption(z.bestzeit);
    int top = Laden->Top() + Laden->Height() + 12;
    for (ui::Label* l : {Zeit, Bestzeit}) {
        l->SetLeft(Laden->Left() + (Laden->Width() - l->Width()) / 2);
        l->SetTop(top);
        top += l->Height() + 4;
        l->Show();
    }
}

// Takes the window back to the title picture without a game. The title picture, the empty spiel_
// and spielLaeuft_ are set before anpassen, which reads all three. The message comes last, so the
// window behind it is already in order.
void TForm1::Fehler(std::string_view text) {
    fehl->Hide();
    letzteWabe->Hide();
    endbild->Hide();
    jn->Hide();
    zug_.reset();
    // A drag may have been under way; without this the pointer would stay caged and hidden.
    ui::App().SetConfinement(std::nullopt);
    ui::App().SetPointerVisible(true);
    Timer1->SetInterval(0);
    for (ui::Image* s : Schieber)
        s->Hide();
    spielLaeuft_ = false;
    spiel_ = cellix::Spiel();
    ablage_.reset();
    ori();
    sehen->Hide();
    grund->Hide();
    // No game, so no count of cells left either.
    Label2->Hide();
    Hintergrundfarbe_ = kStartfarbe;
    anpassen();
    ui::App().MessageBox(std::string(text), kFehlerTitel, ui::MessageIcon::Error);
}

void TForm1::ori() {
    Bild->SetPicture(resources::Bitmap(resources::kCellixStart));
}

// Sizes and centres the window for what Bild now shows and gives hig a new picture, so anything
// drawn on the old one is lost. The slots, Loesung and the top of jn are not placed here;
// LadenClick does that after the call.
void TForm1::anpassen() {
    lage_ = Masze::Berechnen({Bild->Picture().Width(), Bild->Picture().Height()}, spiel_.Mass().s,
                             spielLaeuft_);
    const gfx::Rect wa = ui::App().WorkAreaFor(this);
    const gfx::Point at = common::CentredPlace(wa, {lage_.breite, lage_.hoehe});
    SetBounds(at.x, at.y, lage_.breite, lage_.hoehe);
    hig->SetPicture(lage_.Hintergrund());
    aus->SetLeft(lage_.ausLeft);
    min->SetLeft(lage_.minLeft);
    zt->SetLeft(lage_.ztLeft);
    Label1->SetWidth(lage_.label1Breite);
    Label5->SetLeft(zt->Left() - 5 - Label5->Width());
    Bild->SetLeft(lage_.bild.left);
    Bild->SetTop(lage_.bild.top);
    Laden->SetLeft(lage_.laden.x);
    Laden->SetTop(lage_.laden.y);
    grund->SetLeft(Laden->Left());
    grund->SetTop(lage_.grundTop);
    sehen->SetLeft(Laden->Left());
    sehen->SetTop(lage_.sehenTop);
    jn->SetLeft(Laden->Left());
    // fehl shares grund's place; Ende hides grund before it shows fehl.
    fehl->SetBounds(grund->Left(), grund->Top(), grund->Width(), grund->Height());
    Labelz->SetTop(lage_.labelzTop);
    lz();
    Label2->SetTop(lage_.label2Top);
    int x = grund->Left();
    // The row starts where fehl lies, one pixel below Laden. fehlClick shows the colours and hides
    // fehl, so they take its place.
    for (common::TRButton* b : {Rot, Weiss, Gruen, Blau, Orange}) {
        b->SetLeft(x);
        b->SetTop(Laden->Top() + Laden->Height() + 1);
        x += b->Width() + 1;
    }
}

void TForm1::l2() {
    Label2->SetCaption(RestText(vorsatz_, spiel_.rest()));
    vorsatz_ = "noch ";
    // Centred after the caption is set, since the label's width depends on the text; lz follows
    // the same order.
    Label2->SetLeft(Laden->Left() + (Laden->Width() - Label2->Width()) / 2);
}

void TForm1::lz() {
    Labelz->SetCaption(ClockText(Spielzeit_));
    Labelz->SetLeft(Laden->Left() + (Laden->Width() - Labelz->Width()) / 2);
}

void TForm1::umrandung(bool d) {
    // Callers settle grund's visibility first: LadenClick sets it just before, and Ende hides
    // grund only after its call.
    const gfx::Color farbe = grund->Visible() ? kRingfarbe : kStartfarbe;
    Wabenmaler(spiel_.Mass())
        .umrandung(Brett(), Loesung->Picture(), spiel_.Gitter(), d, farbe, Hintergrundfarbe_,
                   leerWabe_);
    Bild->Invalidate();
}

void TForm1::naechste(int slot, bool abz) {
    const Gabe g = spiel_.naechste(zufall_, abz);
    if (g.was == Austeilen::Ausgeteilt) {
        const honeycomb::Teil& t = spiel_.Teile()[g.teil];
        ui::Image* s = Schieber[slot];
        gfx::Bitmap bm;
        Wabenmaler(spiel_.Mass()).drauf(bm, Loesung->Picture(), t.X, t.Y, Hintergrundfarbe_);
        s->SetPicture(std::move(bm));
        s->SetShowHint(true);
        s->Show();
        schieberTeil_[slot] = t.W;
        schieberIndex_[slot] = g.teil;
        return;
    }
    // Ende processes messages and comes back only after the closing animation, so this call can
    // last for seconds. With Leer nothing is done: SchieberUp has already hidden the slot and
    // cleared its index.
    if (g.was == Austeilen::Ende) Ende();
}

// Finds the field from where letzteWabe lies relative to Bild, so the cell must be at rest on its
// field. SchieberDown therefore refuses a new drag while it glides, and Ende paints before
// anpassen moves the board.
void TForm1::malen() {
    Wabenmaler::malen(Brett(), letzteKopie_, letzteWabe->Left() - Bild->Left(),
                      letzteWabe->Top() - Bild->Top());
    Bild->Invalidate();
}

void TForm1::farbene(bool b) {
    for (common::TRButton* k : {Rot, Weiss, Gruen, Blau, Orange})
        k->SetVisible(b);
}

gfx::Point TForm1::FeldPos(Ziel z) const {
    return BrettEcke() + spiel_.Quadrat(z);
}

// The limits are for the picture's top-left corner in window coordinates; adding the grip and the
// window's position turns them into screen positions of the pointer. The 1 is added because right
// and bottom are exclusive. With the window at 100, a grip of 20 and limits 8 and 300, the pointer
// can go from 128 to 420.
void TForm1::Einsperren(gfx::Point griff, int links, int oben, int rechts, int unten) {
    ui::App().SetConfinement(gfx::Rect{Left() + links + griff.x, Top() + oben + griff.y,
                                       Left() + rechts + griff.x + 1, Top() + unten + griff.y + 1});
}

void TForm1::SchieberDown(int slot, ui::MouseButton button, int x, int y) {
    if (button != ui::MouseButton::Left || !spielLaeuft_ || zug_) return;
    ui::Image* img = Schieber[slot];
    // Black is outside the hexagon.
    if (img->Picture().Pixel(x, y) == Color::Black()) return;
    // While the cell placed last glides back, its field is not yet taken
    // again; a cell gliding home meanwhile goes on gliding.
    if (GleitetHeim(letzteWabe)) return;
    // A cell still gliding home is taken where it is.
    std::erase_if(gleiten_, [img](const Gleitbahn& g) { return g.img == img; });
    img->BringToFront();
    img->SetShowHint(false);
    // The cell jumps 2 pixels right and down as if lifted. The grip is taken 2 smaller to match,
    // so the first move does not shift the cell against the pointer.
    img->SetLeft(img->Left() + 2);
    img->SetTop(img->Top() + 2);
    const gfx::Point griff{x - 2, y - 2};
    zug_ = Zug{img, griff};
    const int s = spiel_.Mass().s;
    Einsperren(griff, 8, 48, lage_.E + 2 - s, Height() - 7 - s);
    ui::App().SetPointerVisible(false);
    // The clock starts with the first press on a cell, not with loading.
    if (Timer1->Interval() == 0) Timer1->SetInterval(1000);
    aktTeil_ = schieberTeil_[slot];
    aktIndex_ = schieberIndex_[slot];
}

void TForm1::Ziehen(ui::Image& img, int x, int y) {
    if (!zug_ || zug_->img != &img) return;
    // (x, y) is relative to the image; the image keeps its grip on the pointer.
    const gfx::Point zeiger{img.Left() + x, img.Top() + y};
    // With the picture at 100 and a grip of 10, a move reported at x = 25 means the pointer is at
    // 125 and the picture goes to 115.
    img.SetLeft(zeiger.x - zug_->griff.x);
    img.SetTop(zeiger.y - zug_->griff.y);
}

void TForm1::SchieberMove(int slot, int x, int y) {
    Ziehen(*Schieber[slot], x, y);
}

void TForm1::SchieberUp(int slot) {
    ui::Image* img = Schieber[slot];
    if (!zug_ || zug_->img != img) return;
    zug_.reset();
    ui::App().SetPointerVisible(true);
    if (!spielLaeuft_) {
        zurueck(slot);
        return;
    }
    const Ziel z = spiel_.fach(img->Left(), img->Top(), BrettEcke());
    feldNr_ = spiel_.holfeld(z);
    // A drop outside the grid gives field -1, which belegt reports as taken, so it goes home like
    // a drop on an occupied field.
    if (z.zeile < 0 || spiel_.belegt(feldNr_)) {
        zurueck(slot);
        return;
    }
    // The previous cell is painted in and recorded now, because the lines below overwrite
    // letzteWabe, letzteKopie_, letzteIndex_ and letzteFeld_, which malen and the step still need.
    if (letzteWabe->Visible()) {
        malen();
        verlauf_.push_back({Wabenschritt::Art::Malen, letzteIndex_, letzteFeld_, {}});
        letzteWabe->Hide();
    }
    const gfx::Point pos = FeldPos(z);
    letzteWabe->SetPicture(img->Picture());
    letzteKopie_ = img->Picture();
    img->Hide();
    spiel_.setzen(feldNr_, aktTeil_);
    letzteFeld_ = feldNr_;
    letzteNr_ = aktTeil_;
    letzteIndex_ = aktIndex_;
    schieberIndex_[slot] = -1;
    if (jn->Visible() && jn->Down()) {
        Wabenmaler(spiel_.Mass()).makerahmen(letzteWabe->MutablePicture());
        letzteWabe->Invalidate();
    }
    // The hidden picture goes back to its slot before naechste can show it with a new cell.
    img->SetLeft(schieberX_[slot]);
    img->SetTop(Masze::kSchieberY);
    LetzteZeigen(pos);
    ui::App().SetConfinement(std::nullopt);
    // Comes after the new cell is in place and the pointer is free: for the last cell naechste
    // runs Ende, which paints letzteWabe where it lies and then processes messages.
    naechste(slot, true);
    l2();
}

void TForm1::LetzteZeigen(gfx::Point pos) {
    letzteWabe->SetLeft(pos.x);
    letzteWabe->SetTop(pos.y);
    letzteWabe->Show();
    letzteWabe->BringToFront();
    // Remembered as the place zurueck2 lets the cell glide back to after a refused move.
    letzteX_ = pos.x;
    letzteY_ = pos.y;
}

void TForm1::WabeDown(ui::MouseButton button, int x, int y) {
    if (!korrekturAn_ || button != ui::MouseButton::Left || !spielLaeuft_ || zug_ ||
        GleitetHeim(letzteWabe))
        return;
    if (letzteWabe->Picture().Pixel(x, y) == Color::Black()) return;
    const gfx::Point griff{x, y};
    zug_ = Zug{letzteWabe, griff};
    aktTeil_ = letzteNr_;
    const int s = spiel_.Mass().s;
    const gfx::Rect b = Bild->BoundsRect();
    // The cell may go 10 pixels beyond the board on each side.
    Einsperren(griff, b.left - 10, b.top - 10, b.right - s + 10, b.bottom - s + 10);
    ui::App().SetPointerVisible(false);
    // The field is freed during the drag, so the cell can also be dropped where it was. A refused
    // drop fills it again when the glide lands.
    spiel_.leeren(letzteFeld_);
}

void TForm1::WabeMove(int x, int y) {
    Ziehen(*letzteWabe, x, y);
}

void TForm1::WabeUp() {
    if (!zug_ || zug_->img != letzteWabe) return;
    zug_.reset();
    ui::App().SetPointerVisible(true);
    ui::App().SetConfinement(std::nullopt);
    const Ziel z = spiel_.fach(letzteWabe->Left(), letzteWabe->Top(), BrettEcke());
    feldNr_ = spiel_.holfeld(z);
    // A drop above the board has row -1 and so field -1, which counts as taken.
    if (spiel_.belegt(feldNr_)) {
        zurueck2();
        // Waits until the cell is home, because its field is empty in spiel_ until then. Closing
        // the window ends the wait as well.
        while (GleitetHeim(letzteWabe) && !IsClosing())
            ui::App().ProcessMessages();
        return;
    }
    // WabeDown has already emptied the old field. This is a move and not a new placement, so
    // naechste is not called and the count of cells left stays.
    spiel_.setzen(feldNr_, letzteNr_);
    letzteFeld_ = feldNr_;
    const gfx::Point pos = FeldPos(z);
    letzteWabe->SetLeft(pos.x);
    letzteWabe->SetTop(pos.y);
    letzteX_ = pos.x;
    letzteY_ = pos.y;
}

void TForm1::zurueck(int slot) {
    ui::App().SetConfinement(std::nullopt);
    zug_.reset();
    Gleite(*Schieber[slot], {schieberX_[slot], Masze::kSchieberY});
}

void TForm1::zurueck2() {
    ui::App().SetConfinement(std::nullopt);
    zug_.reset();
    Gleite(*letzteWabe, {letzteX_, letzteY_});
}

void TForm1::Gleite(ui::Image& img, gfx::Point ziel) {
    // One glide per picture; a second entry would move it twice per tick, towards two targets.
    std::erase_if(gleiten_, [&img](const Gleitbahn& g) { return g.img == &img; });
    gleiten_.push_back({&img, Gleiten({img.Left(), img.Top()}, ziel)});
    blinken_ = false;
    // A tick every 15 ms with a tenth of the way each: from 100 pixels off, the cell is home after
    // ten ticks, about 150 ms.
    Timer2->SetInterval(15);
}

bool TForm1::GleitetHeim(const ui::Image* img) const {
    return std::any_of(gleiten_.begin(), gleiten_.end(),
                       [img](const Gleitbahn& g) { return g.img == img; });
}

void TForm1::Timer2Timer() {
    if (blinken_) {
        // Ten changes, then the picture stays.
        if (++blinkTakt_ >= 11) {
            // Ende shows the picture first, so it is visible again after ten changes. The eleventh
            // tick, about 1.2 seconds in, stops the timer, and that ends the waiting loop in Ende.
            endbild->Show();
            blinken_ = false;
            Timer2->SetInterval(0);
            return;
        }
        endbild->SetVisible(!endbild->Visible());
        return;
    }
    // Every picture on its way home moves; several may glide at once.
    for (auto it = gleiten_.begin(); it != gleiten_.end();) {
        const gfx::Point p = it->bahn.Schritt({it->img->Left(), it->img->Top()});
        it->img->SetLeft(p.x);
        it->img->SetTop(p.y);
        if (!(p == it->bahn.Ziel())) {
            ++it;
            continue;
        }
        // Gives the cell its field back, which WabeDown had emptied.
        if (it->img == letzteWabe) spiel_.setzen(letzteFeld_, letzteNr_);
        it = gleiten_.erase(it);
    }
    if (gleiten_.empty()) Timer2->SetInterval(0);
}

void TForm1::Timer1Timer() {
    ++Spielzeit_;
    lz();
}

void TForm1::Ende() {
    // Stops the clock first, so the time entered further down does not grow during the animation.
    Timer1->SetInterval(0);
    // Uses the positions from before anpassen. The cell is not added to verlauf_, since a finished
    // game is no longer kept.
    malen();
    letzteWabe->Hide();
    umrandung(true);
    Label2->Hide();
    grund->Hide();
    jn->Hide();
    sehen->Hide();
    // Without the flag anpassen leaves out the slot row, so the window shrinks and the board moves
    // up. The closing picture is therefore centred only after it.
    spielLaeuft_ = false;
    anpassen();

    // Compares pixels, not numbers, so two swapped cells that look exactly alike still count as
    // solved. The last cell and the surround must be painted in by now.
    const bool gleich = Bild->Picture() == Loesung->Picture();
    // The stored game goes whether the board is right or wrong; the time is entered only for a
    // right one.
    if (ablage_) ablage_->SpielVergessen();
    if (gleich) ZeitZeigen();
    endbild->SetPicture(resources::Bitmap(gleich ? resources::kCellixGut : resources::kCellixNo));
    endbild->SetLeft(Bild->Left() + (Bild->Width() - endbild->Width()) / 2);
    endbild->SetTop(Bild->Top() + (Bild->Height() - endbild->Height()) / 2);
    endbild->Show();
    endbild->BringToFront();

    // The loop below processes messages, and a click on Laden would load a puzzle in the middle of
    // this method.
    Laden->SetEnabled(false);
    // Timer2 now serves the blinking, so its list of glides is emptied before blinken_ switches
    // its task.
    gleiten_.clear();
    blinken_ = true;
    blinkTakt_ = 0;
    Timer2->SetInterval(110);
    while (Timer2->Running() && !IsClosing())
        ui::App().ProcessMessages();
    // When the window is closing, the controls are left as they are.
    if (IsClosing()) return;
    ui::App().Sleep(1500);
    endbild->Hide();
    if (!gleich) {
        fehl->SetEnabled(true);
        fehl->Show();
    }
    Laden->SetEnabled(true);
}

void TForm1::findfehler() {
    std::vector<gfx::Point> quadrate;
    // Ende leaves spiel_ filled, so the wrong fields can still be asked for after the game is
    // over.
    for (const int i : spiel_.falscheFelder())
        quadrate.push_back(spiel_.Quadrat(i));
    Wabenmaler(spiel_.Mass()).findfehler(Brett(), quadrate, Markierfarbe_);
    Bild->Invalidate();
}

void TForm1::fehlClick() {
    findfehler();
    farbene(true);
    fehl->Hide();
}

void TForm1::FarbeClick(common::TRButton& b) {
    // A click that leaves the button up changes nothing.
    if (!b.Down()) return;
    Markierfarbe_ = b.Color();
    findfehler();
}

void TForm1::grundClick() {
    cd1->SetColor(Hintergrundfarbe_);
    if (!cd1->Execute()) return;
    gfx::Color c = cd1->Color();
    // Black is the transparent colour of the cells, so a black background would turn their edges
    // see-through.
    if (c == Color::Black()) c = kSchwarzErsatz;
    Hintergrundfarbe_ = c;
    // Only the last of several colours in a row leaves its mark on the board.
    if (!verlauf_.empty() && verlauf_.back().art == Wabenschritt::Art::Hintergrund)
        verlauf_.pop_back();
    // With the earlier colour removed, at most one background step stands between two painted
    // cells; the limit in Dekodieren counts on this.
    verlauf_.push_back({Wabenschritt::Art::Hintergrund, 0, 0, c});
    const Wabenmaler maler(spiel_.Mass());
    maler.makewabe(leerWabe_, 0, 0, c, c, true);
    maler.faerben(Brett(), spiel_.Gitter(), spiel_.Felder(), leerWabe_);
    // Under the cell placed last the board is still an empty field until the
    // next placement paints the cell in; if the cell is moved on, that field
    // must not show the old colour.
    if (letzteWabe->Visible()) {
        const gfx::Point sq = spiel_.Quadrat(letzteFeld_);
        Wabenmaler::malen(Brett(), leerWabe_, sq.x, sq.y);
    }
    Bild->Invalidate();
}

void TForm1::jnClick() {
    if (!letzteWabe->Visible()) return;
    // makerahmen draws over the picture's pixels, so the frame can only be taken off by restoring
    // the unframed copy.
    if (jn->Down())
        Wabenmaler(spiel_.Mass()).makerahmen(letzteWabe->MutablePicture());
    else
        letzteWabe->MutablePicture() = letzteKopie_;
    letzteWabe->Invalidate();
}

} // namespace cellix
