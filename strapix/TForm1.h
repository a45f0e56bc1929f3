#pragma once

#include "bar_puzzle/Document.h"
#include "common/GameStore.h"
#include "common/TPictBtn.h"
#include "platform/ui/Ui.h"
#include "strapix/Spiel.h"
#include "strapix/Spielstand.h"
#include "strapix/Uhr.h"

#include <optional>
#include <random>
#include <string>

namespace strapix {

class TForm2;

// The bar player's window: the board, the bar beside it, the buttons, the
// clock; it owns the loaded puzzle and the game.
class TForm1 : public ui::Form {
  public:
    TForm1();
    ~TForm1() override;

    // --- controls, in creation order ---
    ui::Image* hig;
    ui::Label* Label1;
    ui::Image* ic;
    ui::Label* Label3;
    ui::Image* schild;
    ui::Image* Version;
    ui::Image* anf;
    ui::Image* zusatz;
    ui::Image* stern;
    ui::Image* loesung;       // hidden solution picture over the board
    ui::Image* loesungGitter; // the same with dashed grid lines
    ui::Label* Label2;
    ui::Label* Label4;
    common::TPictBtn* zt;
    common::TPictBtn* mini;
    common::TPictBtn* aus;
    common::TPictBtn* Laden;
    common::TPictBtn* hinter;
    common::TPictBtn* next;
    common::TPictBtn* LSG;
    ui::Panel* Panel1;
    ui::Image* balken;
    ui::Panel* Panel2;
    ui::Image* Image1;
    ui::OpenDialog* od1;
    ui::ColorDialog* cd1;
    ui::Timer* Timer1;
    ui::Timer* Timer2;
    ui::Label* Label5; // the time of a won game
    ui::Label* Label6; // "Bestzeit!" or the best time

    // --- state, read by the side window and by tests ---
    int Mass() const { return mass_; }
    bool Gitter() const { return gitter_; }
    bool Daneben() const { return daneben_; }
    const strapix::Spiel& Spiel() const { return spiel_; }
    const Uhr& Clock() const { return uhr_; }
    gfx::Color Hintergrund() const { return hintergrund_; }
    gfx::Point Home() const { return home_; }
    bool Dragging() const { return dragging_; }
    gfx::Rect WorkArea() const { return workArea_; }
    // The generator of the dealt bars (seeded once from the clock).
    std::mt19937& Random() { return random_; }

    // The load command; `fromCommandLine` takes the name already in od1.
    void LadenClick(bool fromCommandLine);
    // The kept games and best times of the loaded puzzle.
    const std::optional<common::GameStore>& Ablage() const { return ablage_; }

  private:
    void FormCreate();
    void FormShow();
    void FormClose(ui::CloseAction& action);

    // sizes and lays out the window for the board, redraws its background
    void higru();
    // bevel frame and divider on the background picture
    void rahmen();
    // shows the clock
    void l2();
    // shows the number of bars still to come
    void l4();
    void SLD();
    // back to the empty start state after a failed load
    void wieder();
    // puts the current bar into its panel
    void drauf();
    // the blinking frame round the bar
    void umrand();
    // the grid pen, then the dotted grid on the board when the file asks for it
    void makegitter();
    // The empty start state and the message, "Fehler beim Öffnen der Datei" unless told.
    void OpenFailure(const std::string& text = "Fehler beim Öffnen der Datei");
    void ApplyDocument(bar_puzzle::Document doc, common::PuzzleIdAhead& datei);
    // Keeps an unfinished game when it is left; `neu` is the file opened
    // instead (the same puzzle again starts afresh).
    void Behalten(std::span<const std::uint8_t> neu = {});
    void Weiterspielen();
    void ZeitZeigen();

    void balkenMouseDown(ui::MouseButton button, int x, int y);
    void balkenMouseMove(int x, int y);
    void balkenMouseUp();
    void GlideHome();
    // after a drop: deals the next bar or ends the game
    void naechste();
    void EndDisplay();
    void nextClick();
    void hinterClick();
    void LSGMouseDown();
    void LSGMouseUp();
    // one blink of the frame round the bar
    void lauf();
    void Timer2Timer();
    void Timer1Timer();

    // The side window, found among the application's forms once it exists.
    TForm2* Side();

    TForm2* form2_ = nullptr;

    int mass_ = 33;
    bool gitter_ = false;
    bool daneben_ = false;
    strapix::Spiel spiel_;
    Uhr uhr_;
    gfx::Color hintergrund_;
    gfx::Color boardPen_;
    gfx::Rect workArea_;
    gfx::Point home_;
    gfx::Point grab_; // press point inside the bar
    bool dragging_ = false;
    bool gliding_ = false;
    bool shown_ = false;
    int blink_ = 0;
    std::mt19937 random_;
    std::optional<common::GameStore> ablage_;
    std::vector<Brettschritt> verlauf_;
};

} // namespace strapix
