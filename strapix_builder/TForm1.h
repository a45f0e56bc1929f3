#pragma once

#include "bar_puzzle/BarLayout.h"
#include "bar_puzzle/ClockRandom.h"
#include "bar_puzzle/FitOption.h"
#include "bar_puzzle/GridFit.h"
#include "common/TCheck.h"
#include "common/TPictBtn.h"
#include "platform/ui/Ui.h"
#include "strapix_builder/Zuschnitt.h"

#include <memory>
#include <string_view>

namespace strapix_builder {

// Who asked for a (re)load: the "Bild laden" button (a new file), the trim
// button (the trimmed picture) or the window (ESC left the trim dialog).
enum class LadenSender { Laden, Schneiden, Masze };

// The bar builder's window: picture intake with mask and trimming, the grid
// unit, generating and editing the bars, and saving. It owns every picture
// and the document for as long as it lives.
class TForm1 : public ui::Form {
  public:
    TForm1();
    ~TForm1() override;

    // --- controls, in creation order ---
    ui::Image* hig;
    ui::Label* Label1;
    ui::Image* Image1;
    ui::Label* Label4;
    ui::Image* anzeige;
    ui::Label* Labelg;
    ui::Image* pf;
    ui::Label* Labelo;
    ui::Label* Labelu;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label5;
    ui::Label* Label8;
    ui::Label* Label9;
    common::TCheck* Check1;
    common::TCheck* Check2;
    common::TCheck* Check4;
    common::TCheck* Check5;
    common::TCheck* Check3;
    common::TCheck* Check6;
    common::TCheck* Check7;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* status;
    ui::Panel* Panel1;
    ui::Image* Bild;
    common::TPictBtn* Laden;
    common::TPictBtn* farbb;
    common::TPictBtn* pfnl;
    common::TPictBtn* pfnr;
    common::TPictBtn* schneiden;
    common::TPictBtn* erstellen;
    common::TPictBtn* neu;
    common::TPictBtn* speich;
    common::TPictBtn* mini;
    common::TPictBtn* aus;
    ui::Panel* Panel3;
    ui::ListBox* ListBox1;
    ui::Panel* Panel4;
    ui::ListBox* ListBox2;
    ui::Panel* Panel2;
    ui::Panel* Panel5;
    ui::Image* Image2;
    ui::OpenPictureDialog* opd;
    ui::ColorDialog* fd;
    ui::SaveDialog* sd1;
    ui::Timer* Timer1;

    // --- state, for tests ---
    int Mass() const { return mass_; }
    int Flaeche() const { return flaeche_; }
    const bar_puzzle::GridFit& Raender() const { return fit_; }
    const bar_puzzle::BarLayout& Layout() const { return layout_; }
    const gfx::Bitmap& Vorlage() const { return vorlage_; }
    const gfx::Bitmap& Quelle() const { return quelle_; }
    gfx::Color Maskenfarbe() const { return maskenfarbe_; }
    bool BildGeladen() const { return geladen_; }
    bool ImZuschnitt() const { return Panel3->Visible(); }
    // The generator of bar lengths (tests may script it).
    void SetRandom(std::unique_ptr<bar_puzzle::RandomSource> random) {
        random_ = std::move(random);
    }

    void LadenClick(LadenSender sender);

  private:
    void FormCreate();
    void FormKeyUp(ui::Key& key);
    void rahmen(); // bevel frame and etched dividers on the background picture
    void Mstatus(std::string_view txt);
    void ClearWorkArea();

    // Picture intake, mask and trimming.
    void nicht();         // back to no picture: empty picture, status, then nicht2
    void nicht2();        // the buttons and options of no picture, normal cursor
    void rechnen();       // cells, margins and fitting options from the grid unit
    void maske();         // shows the clean picture with the tinted margins
    void l2();            // the size label: width x height inside the margins
    void mkm();           // the status hint: generate, or shift the mask
    void zuklein(bool b); // the size check: at least 5 x 5 cells inside the margins
    void mitte();         // centres the picture panel in the work area
    void schwarz();       // the black frame round the picture panel
    void ftob();          // colours the mask colour button, splits the colour into channels
    void makece(bool W);  // the fitting options available (W) or not
    void CheckChange(common::TCheck* box);
    void farbbClick();
    void schneidenClick();
    void BildMouseDown(ui::MouseButton button, int x, int y);
    void BildMouseMove(ui::ShiftState shift, int x, int y);
    void BildMouseUp();
    void TrimPress(int x, int y, bool realPress);
    gfx::Size BildSize() const;
    bool HasCells() const;

    // Grid unit.
    void lg();               // the grid unit label and its sample box
    void makelg(bool b);     // grid unit arrows and label on (blue) or off (grey)
    void anz(gfx::Color pn); // the grid unit's sample box outlined in pn
    void ArrowDown(bool larger);
    void ArrowUp();
    void Timer1Timer();
    void LabelgClick();

    // Bars.
    void erstellenClick();
    void neuClick();
    void neuteile(); // a new bar layout: clear, generate, show the count
    void l3();       // the bar count label
    void ShowBars();
    bar_puzzle::FitOption Option() const;
    void SaveOptions(bool available);

    void speichClick();

    gfx::Rect workArea_;
    int flaeche_ = 0;
    int mass_ = 55;
    gfx::Bitmap quelle_;
    gfx::Size quelleSize_; // as the file states it; a JPEG may decode smaller
    gfx::Bitmap vorlage_;
    gfx::Size fitted_; // W x H of the fitted picture
    bar_puzzle::GridFit fit_;
    bar_puzzle::BarLayout layout_;
    std::unique_ptr<bar_puzzle::RandomSource> random_;
    gfx::Color maskenfarbe_;
    gfx::Bitmap farbUp_; // clean strips of the mask colour button
    gfx::Bitmap farbDown_;
    bool geladen_ = false;
    bool ignore_ = false;
    bool stepping_ = false; // a grid unit step redraws the mask itself
    bool larger_ = true;
    Zuschnitt zuschnitt_;
    TrimButton trimButton_ = TrimButton::Left;
    gfx::Point last_;
};

} // namespace strapix_builder
