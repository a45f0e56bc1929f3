#pragma once

#include "common/Edge3D.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ui/GraphicControl.h"

#include <array>
#include <string>

namespace common {

// An owner-drawn push button with a one-pixel frame, a caption and an
// optional glyph strip; flat by default, with its own disabled colours, and
// groups in which one button stays down.
class TRButton : public ui::GraphicControl {
  public:
    explicit TRButton(ui::Component* Aowner);
    ~TRButton() override;

    bool Rahmen() const { return r; }
    void SetRahmen(bool b);
    gfx::Color RahmenFarbe() const { return farb; }
    void SetRahmenFarbe(gfx::Color c);
    // The frame takes the system's 3D dark shadow colour.
    bool ParentColorR() const { return pc; }
    void SetParentColorR(bool b);
    bool Flat() const { return fl; }
    void SetFlat(bool b);
    // A flat button raises while the pointer is over it.
    bool Anheben() const { return heb; }
    void SetAnheben(bool b) { heb = b; }
    // Kept for the stored forms; it has no effect.
    bool KomplettAnheben() const { return ka; }
    void SetKomplettAnheben(bool b) { ka = b; }
    // Only the frame is drawn: no face, glyph or caption.
    bool Transparent() const { return trans; }
    void SetTransparent(bool b);
    bool Down() const { return dwn; }
    void SetDown(bool b);
    int GroupIndex() const { return gri; }
    void SetGroupIndex(int g);
    bool AllowAllUp() const { return alu; }
    void SetAllowAllUp(bool b) { alu = b; }
    gfx::Color NotEnabledColor() const { return nec; }
    void SetNotEnabledColor(gfx::Color c);
    gfx::Color NotEnabledBild() const { return neb; }
    void SetNotEnabledBild(gfx::Color c);
    // The disabled glyph is made from the normal one.
    bool NotEnabledSelbst() const { return im; }
    void SetNotEnabledSelbst(bool b);
    const gfx::Bitmap& Glyph() const { return bild; }
    void SetGlyph(const gfx::Bitmap& p);
    // 0..4; other values are refused.
    int NumGlyphs() const { return anz; }
    void SetNumGlyphs(int n);
    int Margin() const { return mg; }
    void SetMargin(int m);
    int Spacing() const { return sp; }
    void SetSpacing(int s);
    int CaptionTop() const { return ctop; }
    void SetCaptionTop(int t);
    int GlyphTop() const { return gtop; }
    void SetGlyphTop(int t);
    void SetEnabled(bool b) override;

    bool MausIstDrauf() const { return dr; }

    // Which state image is drawn: 0 up, 1 disabled, 2 pressed, 3 held down in a group.
    int StateImage() const { return welch; }
    gfx::Rect CaptionRect() const { return rct; }

  protected:
    void Loaded() override;
    void Paint(gfx::Canvas& canvas) override;
    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Resize() override;
    void TextChanged() override;
    void FontChanged() override;

  private:
    struct StateBitmap {
        gfx::Bitmap bmp;
        bool transparent = false;
        gfx::Color key;
    };

    void PressDown();
    void ReleaseUp();
    void LayoutContent();
    void LayoutAll();
    void CountGlyphs();
    void CutGlyph(int i);
    void MakeDisabledGlyph();
    void BuildGlyphs();

    gfx::Color farb = gfx::Color::DkShadow3D();
    gfx::Color nec = gfx::Color::BtnFace();
    gfx::Color neb = gfx::Color::BtnShadow();
    bool ka = false;
    bool r = true;
    bool fl = true;
    bool flz = true;
    bool rz = true;
    bool heb = false;
    bool trans = false;
    bool pc = true;
    bool dwn = false;
    bool dr = false;
    // Flips at each left press of a group button.
    bool zwb = false;
    // The enabled state last taken over; the painting follows it.
    bool mrke = true;
    bool im = false;
    bool alu = false;
    EdgeKind unten = EdgeKind::Raised;
    unsigned frm = 0;
    unsigned vfrm = 0;
    int v = 4;
    int h = 5;
    int l = 0;
    int bv = 0;
    int sp = -1;
    int tb = 0;
    int links = 0;
    int twi = 0;
    int mg = -1;
    int oben = 0;
    int ctop = -1;
    int gtop = -1;
    int gri = 0;
    int welch = 0;
    int anz = 0;
    int mbld = 1;
    gfx::Bitmap bild;
    std::array<StateBitmap, 4> teil;
    gfx::Rect rec;
    gfx::Rect rct;
};

} // namespace common
