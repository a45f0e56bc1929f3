#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/WinControl.h"

#include <cstdint>

namespace common {

// Which frames a picture strip holds, side by side.
enum class TPicts {
    pbOne,        // normal
    pbOver,       // normal, pointer over
    pbNotEnabled, // normal, disabled
    pbAll,        // normal, pointer over, disabled
};

// A button drawn from two picture strips (up and down) of one to three
// frames. It takes the size of one frame, can leave the colour of its
// top-left pixel out (then only opaque pixels react to the mouse), draws an
// optional caption over the picture, latches (Snap) and works in groups.
class TPictBtn : public ui::CustomControl {
  public:
    explicit TPictBtn(ui::Component* AOwner);
    ~TPictBtn() override;

    const gfx::Bitmap& PictUp() const { return FBo; }
    void SetPictUp(const gfx::Bitmap& p);
    const gfx::Bitmap& PictDown() const { return FBu; }
    void SetPictDown(const gfx::Bitmap& p);
    TPicts PictType() const { return FGlyph; }
    void SetPictType(TPicts t);
    bool Transparency() const { return FTrans; }
    void SetTransparency(bool b);
    bool Snap() const { return FRast; }
    void SetSnap(bool b);
    // Joining a group (not 0) makes the button latch.
    std::uint8_t Group() const { return FGrup; }
    void SetGroup(std::uint8_t g);
    bool AllowUp() const { return FDesp; }
    void SetAllowUp(bool b) { FDesp = b; }
    bool Down() const { return FDown; }
    void SetDown(bool b);
    bool CaptionMove() const { return FMove; }
    void SetCaptionMove(bool b) { FMove = b; }
    // -1000 (below minus the caption's extent) centres the caption.
    int CaptionLeft() const { return FCaptLeft; }
    void SetCaptionLeft(int x);
    int CaptionTop() const { return FCaptTop; }
    void SetCaptionTop(int y);
    bool ShowAccelChar() const { return FAccel; }
    void SetShowAccelChar(bool b);
    gfx::Color DisabledFont() const { return FNot; }
    void SetDisabledFont(gfx::Color c);
    void SetEnabled(bool b) override;

    // The pointer is over an opaque pixel.
    bool PointerInside() const { return FDrin; }
    // x offset of the frame shown.
    int FrameOffset() const { return Fleft; }
    gfx::Rect CaptionRect() const { return FRect; }

  protected:
    void Loaded() override;
    void Paint(gfx::Canvas& canvas) override;
    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseMove(ui::ShiftState shift, int x, int y) override;
    void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void Click() override;
    void Resize() override;
    void TextChanged() override;
    void FontChanged() override;
    bool DialogChar(ui::Key key) override;

  private:
    const gfx::Bitmap& Picture() const { return FBo.IsEmpty() ? FBu : FBo; }
    bool HasPicture() const { return !FBo.IsEmpty() || !FBu.IsEmpty(); }
    void StoreDown(bool b);
    void ReleaseOthers();
    void SetInside(bool b);
    bool IsTransparentColourAt(int x, int y) const;
    bool IsOpaqueAt(int x, int y) const;
    void SelectFrame();
    void LayoutCaption();
    void ClickNotification();

    bool FAccel = true;
    bool FDown = false;
    bool FTrans = false;
    bool FRast = false;
    // The value Down takes at the next release.
    bool FZ = false;
    bool FDrin = false;
    bool FDesp = false;
    // The next click notification may fire OnClick.
    bool FYes = false;
    bool FMove = true;
    int Fleft = 0;
    int FG = 1;
    // Position (from 1) of the first ampersand in the caption; 0 if none.
    int Fp = 0;
    int FCaptLeft = -1000;
    int FCaptTop = -1000;
    gfx::Color FTc = gfx::Color::White();
    gfx::Color FNot = gfx::Color::FromRgb(0x808080);
    gfx::Bitmap FBu;
    gfx::Bitmap FBo;
    TPicts FGlyph = TPicts::pbOne;
    gfx::Rect FRect;
    unsigned Flags = 0;
    std::uint8_t FGrup = 0;
    gfx::Size FTs;
    // The font the caption is measured and drawn in; taken over after loading.
    gfx::Font drawFont;
};

} // namespace common
