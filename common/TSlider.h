#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/GraphicControl.h"

#include <cstdint>

namespace common {

// An owner-drawn slider: a rounded track 10 pixels thick with a 9-pixel thumb
// that maps its place on the track to a Position between Min and Max, limited
// further by a lower and an upper stop. Every change of Position is reported
// through OnPosition.
class TSlider : public ui::GraphicControl {
  public:
    explicit TSlider(ui::Component* Owner);
    ~TSlider() override;

    bool Waagerecht() const { return wg; }
    // Turns the control; refused while the slider is not active.
    void SetWaagerecht(bool v);
    int Position() const { return posi; }
    void SetPosition(int v);
    int Min() const { return mi; }
    void SetMin(int v);
    int Max() const { return ma; }
    void SetMax(int v);
    int UntererAnschlag() const { return au; }
    void SetUntererAnschlag(int v);
    int ObererAnschlag() const { return ao; }
    void SetObererAnschlag(int v);
    bool Aktiv() const { return a; }
    void SetAktiv(bool v);
    gfx::Color Randfarbe() const { return bc; }
    void SetRandfarbe(gfx::Color v);
    gfx::Color Farbe() const { return hig; }
    void SetFarbe(gfx::Color v);
    gfx::Color Schieberfarbe() const { return sf; }
    void SetSchieberfarbe(gfx::Color v);

    // Thumb offset along the track, 2 .. length - 11.
    int Stelle() const { return stelle; }
    // The light and dark edge colours derived from Farbe.
    gfx::Color HellFarbe() const { return fh; }
    gfx::Color DunkelFarbe() const { return fd; }
    const gfx::Bitmap& ThumbWaagerecht() const { return bmw; }
    const gfx::Bitmap& ThumbSenkrecht() const { return bms; }

    ui::NotifyEvent OnPosition;

  protected:
    void Loaded() override;
    void Paint(gfx::Canvas& canvas) override;
    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseMove(ui::ShiftState shift, int x, int y) override;
    void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void Resize() override;

  private:
    int Length() const { return wg ? Width() : Height(); }
    void LoadThumbs();
    void Notify(bool force);
    void DragTo(int x, int y);
    void PlaceThumb();
    void EdgeColours();

    gfx::Bitmap bmw;
    gfx::Bitmap bms;
    bool wg = true;
    bool down = false;
    bool a = true;
    int posi = 0;
    int mi = 0;
    int ma = 100;
    int stelle = 2;
    // Where inside the thumb the pointer holds it.
    int diff = 4;
    // The position last reported.
    int merk = 0;
    int au = -2147483647;
    int ao = 2147483647;
    gfx::Color bc = gfx::Color::FromRgb(0x666666);
    gfx::Color sf = gfx::Color::White();
    gfx::Color fh;
    gfx::Color fd;
    gfx::Color hig;
};

} // namespace common
