#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/Bevel.h"
#include "platform/ui/WinControl.h"

namespace ui {

// A windowed rectangle in its colour with an optional centred caption and
// bevels (outer then inner, each BevelWidth wide).
class Panel : public WinControl {
  public:
    explicit Panel(Component* owner);

    ui::Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(ui::Bevel b);
    ui::Bevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(ui::Bevel b);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a);

  protected:
    void Paint(gfx::Canvas& canvas) override;
    void TextChanged() override { Invalidate(); }

  private:
    ui::Bevel bevelOuter_ = ui::Bevel::Raised;
    ui::Bevel bevelInner_ = ui::Bevel::None;
    ui::Alignment alignment_ = ui::Alignment::Center;
};

} // namespace ui
