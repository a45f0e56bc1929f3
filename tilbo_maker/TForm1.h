#pragma once

#include "common/ControlTable.h"
#include "common/TCheck.h"
#include "common/TPictBtn.h"
#include "common/TRButton.h"
#include "platform/codecs/ScaledPicture.h"
#include "platform/ui/Ui.h"
#include "tilbo/Kantenplan.h"
#include "tilbo_maker/Ausschnitt.h"
#include "tilbo_maker/Grenzen.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tilbo_maker {

// The tile maker's window: picture intake, the puzzle size within what the
// player's window can show, the crop moved with the mouse, the piece shapes
// with their cut lines over the picture, the two player options and saving.
class TForm1 : public ui::Form {
  public:
    TForm1();
    ~TForm1() override;

    // --- controls, in creation order (see Aufbau) ---
    ui::Image* hig = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::Image* ic = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label5 = nullptr;
    common::TPictBtn* mini = nullptr;
    common::TPictBtn* aus = nullptr;
    ui::Image* bild = nullptr;
    ui::Label* Label2 = nullptr;
    common::TRButton* Laden = nullptr;
    ui::Label* Labelk = nullptr;
    common::TPictBtn* kleinw = nullptr;
    ui::Label* Labelw = nullptr;
    common::TPictBtn* grossw = nullptr;
    common::TPictBtn* kleins = nullptr;
    ui::Label* Labels = nullptr;
    common::TPictBtn* grosss = nullptr;
    ui::Label* Label9 = nullptr;
    ui::Label* Label8 = nullptr;
    common::TRButton* neu = nullptr;
    common::TCheck* Check1 = nullptr;
    ui::Label* Label3 = nullptr;
    common::TCheck* Check2 = nullptr;
    ui::Label* Label4 = nullptr;
    common::TRButton* speich = nullptr;
    common::TCheck* Check3 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Image* beispiel = nullptr; // the first piece at its real size
    ui::Panel* Panel2 = nullptr;
    ui::Panel* Panel3 = nullptr; // about picture
    ui::Image* Image1 = nullptr;
    ui::OpenPictureDialog* opd = nullptr;
    ui::SaveDialog* sd1 = nullptr;

    // The window's controls as data: one row each, in creation order.
    using Row = common::ControlRow<TForm1>;
    static std::span<const Row> Aufbau();
    // What is centred on the button column once it knows its size.
    std::array<ui::Control*, 6> Spaltenmitte() const {
        return {Labelk, Labelw, Labels, Label9, Label8, beispiel};
    }

    // --- state, for tests ---
    const codecs::ScaledPicture& Quelle() const { return quelle_; }
    const gfx::Bitmap& Vorlage() const { return vorlage_; }
    const Ausschnitt& Zuschnitt() const { return ausschnitt_; }
    const tilbo::Kantenplan& Plan() const { return plan_; }
    const Grenzen& Fenstergrenzen() const { return fenster_; }
    const Grenzen& Bildgrenzen() const { return grenzen_; }
    std::uint32_t Saat() const { return saat_; }
    void SetSaat(std::uint32_t saat);
    bool BildGeladen() const { return bereit_; }

  private:
    void Ausrichten();
    void Zentrieren(ui::Control* c);
    void FormCreate();
    void ZeichneHintergrund();
    void mstatus(std::string_view txt);
    void mitte();
    void zeichnen();
    void einstellen();
    void Bedienbar(bool b);
    void Beschriften();
    void fbeisp();
    void Fehlgeschlagen(std::string_view meldung);

    void LadenClick();
    void Groesse(int dSpalten, int dZeilen);
    void neuClick();
    void speichClick();
    void bildMouseDown(ui::MouseButton b, int x, int y);
    void bildMouseMove(ui::ShiftState s, int x, int y);

    codecs::ScaledPicture quelle_;
    gfx::Bitmap vorlage_; // the whole picture at preview size
    Ausschnitt ausschnitt_;
    tilbo::Kantenplan plan_;
    Grenzen fenster_;
    Grenzen grenzen_;
    std::uint32_t saat_ = 0;
    bool bereit_ = false; // a picture is loaded and its preview made
    gfx::Point griff_;    // where the crop was taken with the mouse
    gfx::Point griffEcke_;
};

} // namespace tilbo_maker
