#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/GraphicControl.h"

#include <cstdint>

namespace common {

// A 12x12 owner-drawn check box without caption, in one of four styles, that
// can join a numbered group in which at most one box is checked. The window's
// label beside it calls schalten() so a click on the text switches it too.
class TCheck : public ui::GraphicControl {
  public:
    explicit TCheck(ui::Component* Owner);
    ~TCheck() override;

    bool Checked() const { return unten; }
    // A checked group member cannot be unchecked directly.
    void SetChecked(bool Value);
    std::uint8_t Gruppe() const { return grp; }
    void SetGruppe(std::uint8_t Value);
    // 0..3; other values are refused.
    std::uint8_t Art() const { return bld; }
    void SetArt(std::uint8_t Value);
    void SetEnabled(bool Value) override;

    // Switches like a click: a free box toggles, a group member gets checked.
    // Does nothing while disabled.
    void schalten();

    // The image shown now.
    const gfx::Bitmap& Image() const { return bm; }

    ui::NotifyEvent OnChange;

  protected:
    void Loaded() override;
    void Paint(gfx::Canvas& canvas) override;
    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;

  private:
    void ChangeState(bool a);
    void ReleaseGroup();
    void MouseToggle(bool a);
    void FillImage();
    void GreyOut();

    std::uint8_t bld = 0;
    std::uint8_t grp = 0;
    gfx::Bitmap bm;
    int mal = 0;
    bool unten = false;
    // Toggled at each left release of a free box; the release unchecks when it
    // turns true. At rest it is the negation of the state.
    bool umsch = true;
    // Fresh from creation until the first change or left press.
    bool hlp = true;
    // A change requested by the mouse is under way.
    bool mitmaus = false;
};

} // namespace common
