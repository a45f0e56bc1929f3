#pragma once

#include "cellix/Gleiten.h"
#include "cellix/Masze.h"
#include "cellix/Spiel.h"
#include "cellix/Spielstand.h"
#include "common/GameStore.h"
#include "common/TPictBtn.h"
#include "common/TRButton.h"
#include "platform/ui/Ui.h"

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace cellix {

// Who asks for a load: the button shows the open dialog, the window itself
// (a file from the command line) has put the name in od1 already.
enum class Absender { Knopf, Fenster };

// The honeycomb player's window: board, slot row, buttons and clock. It owns
// the loaded puzzle and the game.
class TForm1 : public ui::Form {
  public:
    TForm1();
    ~TForm1() override;

    // --- controls, in creation order ---
    ui::Image* hig;
    ui::Label* Label1;
    ui::Label* Label5;
    ui::Image* ic;
    ui::Image* Bild;
    ui::Image* endbild;
    ui::Label* Label2;
    ui::Label* Labelz;
    common::TRButton* Laden;
    common::TRButton* grund;
    common::TRButton* sehen;
    common::TRButton* fehl;
    common::TRButton* Rot;
    common::TRButton* Weiss;
    common::TRButton* Gruen;
    common::TRButton* Blau;
    common::TRButton* Orange;
    common::TPictBtn* jn;
    common::TPictBtn* zt;
    common::TPictBtn* min;
    common::TPictBtn* aus;
    ui::Panel* Panel1;
    ui::Image* Image1;
    ui::OpenDialog* od1;
    ui::ColorDialog* cd1;
    ui::Timer* Timer1;
    ui::Timer* Timer2;
    // Made at start, not stored with the window.
    ui::Image* Loesung = nullptr;
    ui::Image* letzteWabe = nullptr;
    std::array<ui::Image*, 3> Schieber{};
    ui::Label* Zeit = nullptr;     // the time of a won game
    ui::Label* Bestzeit = nullptr; // "Bestzeit!" or the best time

    void LadenClick(Absender Sender);

    // --- state, for tests ---
    const cellix::Spiel& Spiel() const { return spiel_; }
    bool spielLaeuft() const { return spielLaeuft_; }
    bool dauerbildAn() const { return dauerbildAn_; }
    bool korrekturAn() const { return korrekturAn_; }
    bool umrandungAn() const { return umrandungAn_; }
    gfx::Color Hintergrundfarbe() const { return Hintergrundfarbe_; }
    gfx::Color Markierfarbe() const { return Markierfarbe_; }
    long long Spielzeit() const { return Spielzeit_; }
    int letzteFeld() const { return letzteFeld_; }
    int letzteNr() const { return letzteNr_; }
    gfx::Point letztePos() const { return {letzteX_, letzteY_}; }
    int schieberX(int i) const { return schieberX_[i]; }
    int schieberTeil(int i) const { return schieberTeil_[i]; }
    const gfx::Bitmap& letzteKopie() const { return letzteKopie_; }
    const Masze& Lage() const { return lage_; }
    bool Zieht() const { return zug_.has_value(); }
    bool Gleitet() const { return !gleiten_.empty(); }
    std::mt19937& Zufall() { return zufall_; }
    const std::optional<common::GameStore>& Ablage() const { return ablage_; }

  private:
    struct Zug {
        ui::Image* img;
        gfx::Point griff; // pointer minus the image's top-left
    };
    struct Gleitbahn {
        ui::Image* img;
        Gleiten bahn;
    };

    void FormCreate();
    void FormShow();

    // lays out the window and its background for the board and the game state
    void anpassen();
    // the title picture in place of the board
    void ori();
    // shows the number of cells still to place
    void l2();
    // shows the play time
    void lz();
    void Fehler(std::string_view text);
    // draws the border ring round the board
    void umrandung(bool d);
    // deals a random cell into a slot, or empties it
    void naechste(int slot, bool abz);
    // paints the cell placed last into the board
    void malen();
    // shows or hides the five marking colour buttons
    void farbene(bool b);
    // marks every wrongly placed field
    void findfehler();
    void Ende();
    // Keeps an unfinished game when it is left; `neu` is the file opened
    // instead (the same puzzle again starts afresh).
    void Behalten(std::span<const std::uint8_t> neu = {});
    void Weiterspielen();
    void ZeitZeigen();
    gfx::Bitmap Zelle(int teil) const;

    void SchieberDown(int slot, ui::MouseButton button, int x, int y);
    void SchieberMove(int slot, int x, int y);
    void SchieberUp(int slot);
    // Shows the cell placed last on the field whose square is at `pos`.
    void LetzteZeigen(gfx::Point pos);
    void WabeDown(ui::MouseButton button, int x, int y);
    void WabeMove(int x, int y);
    void WabeUp();
    void Ziehen(ui::Image& img, int x, int y);
    // lets a slot cell glide back to its slot
    void zurueck(int slot);
    // lets the cell placed last glide back to its field
    void zurueck2();
    void Gleite(ui::Image& img, gfx::Point ziel);
    bool GleitetHeim(const ui::Image* img) const;
    void Timer2Timer();
    void Timer1Timer();
    void fehlClick();
    void FarbeClick(common::TRButton& b);
    void grundClick();
    void jnClick();

    gfx::Bitmap& Brett() { return Bild->MutablePicture(); }
    gfx::Point BrettEcke() const { return {Bild->Left(), Bild->Top()}; }
    // The field's square in window coordinates.
    gfx::Point FeldPos(Ziel z) const;
    // Confines the pointer so that the dragged image's top-left stays within
    // `links`..`rechts`, `oben`..`unten` (inclusive, window coordinates).
    void Einsperren(gfx::Point griff, int links, int oben, int rechts, int unten);

    cellix::Spiel spiel_;
    Masze lage_;
    bool spielLaeuft_ = false;
    bool dauerbildAn_ = false;
    bool korrekturAn_ = false;
    bool umrandungAn_ = false;
    bool shown_ = false;
    gfx::Color Hintergrundfarbe_;
    gfx::Color Markierfarbe_;
    gfx::Bitmap leerWabe_;
    gfx::Bitmap letzteKopie_;
    long long Spielzeit_ = 0;
    int feldNr_ = -1;
    int aktTeil_ = 0;
    int letzteFeld_ = -1;
    int letzteNr_ = 0;
    int letzteX_ = 0;
    int letzteY_ = 0;
    std::string vorsatz_;
    std::array<int, 3> schieberX_{};
    std::array<int, 3> schieberTeil_{};
    std::array<int, 3> schieberIndex_{-1, -1, -1}; // index into Teile per slot
    int aktIndex_ = -1;
    int letzteIndex_ = -1;
    std::optional<common::GameStore> ablage_;
    std::vector<Wabenschritt> verlauf_;
    std::optional<Zug> zug_;
    std::vector<Gleitbahn> gleiten_;
    bool blinken_ = false;
    int blinkTakt_ = 0;
    std::mt19937 zufall_;
};

} // namespace cellix
