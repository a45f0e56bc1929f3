#pragma once

#include "common/GameStore.h"
#include "common/TPictBtn.h"
#include "common/TRButton.h"
#include "common/TSlider.h"
#include "platform/ui/Ui.h"
#include "tilbo/Bildflaeche.h"
#include "tilbo/Puzzle.h"
#include "tilbo/Spielstand.h"
#include "tilbo/Zufall.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tilbo {

class TForm2;

// The tile player's main window: the title panel, the band of dealt pieces
// with its slider and arrows, the board, the buttons and the clock. It owns
// the puzzle and all play state.
class TPzzl : public ui::Form {
  public:
    TPzzl(std::string startdatei, TForm2& form2);
    ~TPzzl() override;

    // --- controls; on the window from bottom to top, then the title panel ---
    ui::Label* Label5;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Zeit;     // the time of a finished puzzle
    ui::Label* Bestzeit; // "Bestzeit!" or the best time
    common::TRButton* RButton3;
    Bildflaeche* pu;
    Bildflaeche* vorlage;
    common::TRButton* rbutton1;
    common::TRButton* rbutton2;
    ui::Image* band;
    common::TSlider* Slider1;
    ui::Image* teil;
    ui::Image* stern;
    ui::Label* Label6;
    ui::Image* gesch2;
    ui::Image* geschafft;
    ui::Image* pnr;
    ui::Image* pnl;
    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::Image* Image1;
    ui::Label* Label7;
    ui::Image* uhrod;
    ui::Image* uhroh;
    ui::Image* uhrud;
    ui::Image* uhruh;
    common::TPictBtn* mini;
    common::TPictBtn* aus;
    ui::Timer* Timer1;
    ui::Timer* Timer2;
    ui::Timer* Timer3;
    ui::OpenDialog* od;
    ui::ColorDialog* cd;

    // The only way a puzzle file is opened (dialog, drop, command line).
    // opens the puzzle file s and deals it, or reports why not
    void starten(const std::string& s);

    // --- state, for tests ---
    const Puzzle& Spiel() const { return puzzle_; }
    bool sperre() const { return sperre_; }
    bool ziehen() const { return ziehen_; }
    bool Feiert() const { return feiert_; }
    std::int64_t sekunden() const { return sekunden_; }
    const std::string& ordner() const { return ordner_; }
    const std::string& Programmordner() const { return programmordner_; }
    const std::string& Einstellungsdatei() const { return einstellungen_; }
    std::optional<gfx::Point> aktteil() const { return aktteil_; }
    int Pos() const { return Slider1->Position(); }
    const std::optional<common::GameStore>& Ablage() const { return ablage_; }
    // Dealing draws from this source (tests replay fixed sequences).
    void SetZufall(Zufall z) { zufall_ = std::move(z); }

  private:
    // creation and layout
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormPaint();
    void FormDestroy();
    void FormMouseMove();
    void FormMouseUp();
    // sizes the window and places everything for the board
    void masze();
    // centres the window on the work area
    void mitte();
    // places the clock label
    void set3();
    // centres the turned-pieces notice in the title panel
    void l7();
    // the clock text "Zeit h:mm:ss"
    void make3();
    // centres the star and the turning hint on the board
    void sternm();

    // loading
    // reads and deals the puzzle file s; false when it is refused
    bool laden(const std::string& s);
    // the message and state after a file that cannot be read
    void ladefehler();
    // The same with another message.
    void ladefehler(const std::string& text);
    void Drehhinweis();
    void Bandzeigen();

    // buttons, clock, drop
    void rbutton1Click();
    void rbutton2MouseDown();
    void rbutton2MouseUp();
    void RButton3Click();
    void Image1Click();
    void Timer3Timer();
    void wmdropfiles(const std::vector<std::string>& files);
    void UhrAn();
    void UhrAus();

    // play
    void Slider1Position();
    void Pfeil(ui::Image* pfeil, bool gedrueckt, int richtung);
    void Timer2Timer();
    void bandMouseDown(ui::MouseButton button, int x, int y);
    void bandMouseMove(gfx::Point fenster);
    void bandMouseUp(ui::MouseButton button);
    void puMouseDown(ui::MouseButton button, int x, int y);
    // the piece in hand shows the picture of the piece from cell ort
    void maketeil(gfx::Point ort);
    // starts dragging a piece from the band
    void shandle(gfx::Point fenster);
    // moves the dragged piece with the pointer
    void nachziehen(gfx::Point fenster);
    void Timer1Timer();
    void Geschafft();
    void Bandkopieren();

    // kept games
    // Keeps an unfinished game when it is left; `neu` is the file opened
    // instead (the same puzzle again starts afresh).
    void Behalten(std::span<const std::uint8_t> neu = {});
    // After a load: offers the kept game of this puzzle and takes it up.
    std::optional<Spielstand> Weiterspielen(const std::string& s);
    void ZeitZeigen();

    TForm2& form2_;
    std::string startdatei_;
    std::string programmordner_;
    std::string einstellungen_;
    std::string ordner_;
    gfx::Bitmap titelbild_;
    Puzzle puzzle_;
    Zufall zufall_;
    std::int64_t sekunden_ = 0;
    bool sperre_ = false;
    bool stopp_ = false;
    bool ziehen_ = false;
    bool feiert_ = false;
    bool gezeigt_ = false;
    // Counts the loads, so that a loop that let a new load through stops
    // acting on the puzzle it started with.
    unsigned ladung_ = 0;
    std::optional<gfx::Point> aktteil_;
    int aktplatz_ = 0;
    int obergrenze_ = 0;
    gfx::Point versatz_;  // pointer minus the piece's top-left at the start of a drag
    gfx::Point herkunft_; // where a refused piece flies back to (window)
    gfx::Point schritt_;  // fly-back step
    std::optional<common::GameStore> ablage_;
    bool gewonnen_ = false;
    int scrollziel_ = 0;
    int scrollschritt_ = 0;
};

} // namespace tilbo
