#pragma once

#include "cellix_maker/Wabenklassen.h"
#include "common/TCheck.h"
#include "common/TPictBtn.h"
#include "common/TRButton.h"
#include "common/TSlider.h"
#include "honeycomb/CellCutting.h"
#include "honeycomb/CellSize.h"
#include "honeycomb/GridFit.h"
#include "platform/codecs/ScaledPicture.h"
#include "platform/ui/Ui.h"

#include <array>
#include <string_view>

namespace cellix_maker {

// Who starts a load: the button asks for a file, a reset reuses Quelle.
enum class LadenArt { Neu, Zuruecksetzen };

// The honeycomb maker's window: picture intake and fitting, the size class,
// the crop with its sliders and arrow buttons, the mask colour, the cutting
// into cells, the player options and saving. It owns every picture and the
// cell list for as long as it lives.
class TForm1 : public ui::Form {
  public:
    TForm1();
    ~TForm1() override;

    // --- controls, in creation order ---
    ui::Image* hig;
    ui::Label* Label1;
    ui::Image* ic;
    ui::Label* Label5;
    ui::Image* bild;
    ui::Label* Label2;
    ui::Label* wabgr;
    common::TCheck* Check1;
    common::TCheck* Check2;
    common::TCheck* Check3;
    common::TCheck* Check4;
    ui::Label* Labelc1;
    ui::Label* Labelc2;
    ui::Label* Labelc3;
    ui::Label* Labelc4;
    ui::Image* beispiel;
    ui::Label* Labelk;
    ui::Label* Label3;
    common::TSlider* Slider1;
    ui::Label* Label4;
    common::TSlider* Slider2;
    common::TCheck* Check8;
    ui::Label* Label11;
    common::TCheck* Check7;
    ui::Label* Label10;
    common::TCheck* Check6;
    ui::Label* Label7;
    common::TCheck* Check5;
    ui::Label* Label6;
    ui::Label* Label8;
    ui::Label* Label9;
    common::TRButton* Laden;
    common::TRButton* farb;
    common::TRButton* Erstellen;
    common::TRButton* zur;
    common::TRButton* speich;
    common::TPictBtn* kleinw;
    common::TPictBtn* kleins;
    common::TPictBtn* grossw;
    common::TPictBtn* grosss;
    common::TPictBtn* min;
    common::TPictBtn* aus;
    ui::Panel* Panel1;
    ui::Panel* Panel2;
    ui::Image* Image1;
    ui::OpenPictureDialog* opd;
    ui::SaveDialog* sd1;
    ui::ColorDialog* cd1;

    void LadenClick(LadenArt art);

    // --- state, for tests ---
    const gfx::Bitmap& Quelle() const { return quelle_.bitmap; }
    const gfx::Bitmap& Vorlage() const { return vorlage_; }
    const gfx::Bitmap& Zellbild() const { return schnitt_.Zellbild(); }
    gfx::Size Eingepasst() const { return fitted_; }
    const honeycomb::CellSize& Mass() const { return m_; }
    const honeycomb::GridFit& Ausschnitt() const { return fit_; }
    const std::vector<honeycomb::Teil>& Teile() const { return schnitt_.Teile(); }
    gfx::Color Maskenfarbe() const { return schnitt_.Maskenfarbe(); }
    bool Verfuegbar(int klasse) const { return verfuegbar_[klasse]; }
    bool PfeileBenutzt() const { return pfeilBenutzt_; }
    bool BildGeladen() const { return bereit_; }
    std::array<common::TCheck*, kKlassen> Klassenboxen() const { return klassen_; }

  private:
    void FormCreate();
    void ZeichneHintergrund();
    void mstatus(std::string_view txt);
    // fills the picture area of the background with its colour
    void weg();
    // centres the preview in the picture area and frames it
    void mitte();
    // cell size s, and h = s div 2, q = s div 4 from it
    void makemass(int wie);
    // the mask colour, and the button showing it
    void machfarbe(gfx::Color f);
    // each size class box on and its label black exactly when the class is available
    void makeenabled();
    // all four size classes unavailable
    void grau();
    // the class labels and the crop labels grey
    void labels();
    // the four option boxes on (labels black) or off (grey)
    void l6(bool b);
    // the four arrow buttons on or off as the crop leaves room
    void einstellen();
    bool eins() const;
    bool mindest2() const;
    // the status text, with the slider hint while a slider is active
    void wenn();
    // shows the crop size
    void l8();
    // shows the cell count
    void l9();
    // sizes the crop for the cell size and shows the preview
    void vmaske();
    // the preview with everything outside the crop tinted
    void maske();
    // the example cell before any picture
    void fbeisp();
    void Fehlgeschlagen(std::string_view meldung);

    void CheckChange(int klasse);
    void SliderPosition(common::TSlider* slider);
    void PfeilStart();
    void PfeilEnde();
    void grosswMouseDown();
    void kleinwMouseDown();
    void grosssMouseDown();
    void kleinsMouseDown();
    void farbClick();
    void ErstellenClick();
    void zurClick();
    void speichClick();

    void Zentrieren(ui::Control* c, int top);

    codecs::ScaledPicture quelle_;
    gfx::Bitmap vorlage_;
    gfx::Size fitted_;
    honeycomb::CellSize m_ = honeycomb::CellSize::makemass(84);
    honeycomb::GridFit fit_;
    honeycomb::CellCutting schnitt_;
    std::array<common::TCheck*, kKlassen> klassen_{};
    std::array<ui::Label*, kKlassen> klassenLabels_{};
    std::array<bool, kKlassen> verfuegbar_{};
    int zuletzt_ = -1;          // the class box chosen last
    bool pfeilBenutzt_ = false; // the arrows changed the crop size since the last load or reset
    bool bereit_ = false;       // a picture is loaded and its preview made
    bool vmaskeLaeuft_ = false;
    bool pfeilLaeuft_ = false;
};

} // namespace cellix_maker
