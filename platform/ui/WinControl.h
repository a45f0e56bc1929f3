#pragma once

#include "platform/ui/Control.h"

#include <vector>

namespace ui {

// A windowed control: a parent of other controls, painted above its
// windowless siblings. Unless opaque its background is cleared with its
// colour before Paint().
class WinControl : public Control {
  public:
    explicit WinControl(Component* owner);
    ~WinControl() override;

    bool IsWindowed() const override { return true; }

    // Children in z-order within each kind, bottom first.
    const std::vector<Control*>& Controls() const { return children_; }
    int ControlCount() const { return static_cast<int>(children_.size()); }

    // The topmost visible child at p (client coordinates), or nullptr.
    // With `enabledOnly`, disabled windowless children are looked through.
    Control* ControlAtPos(gfx::Point p, bool enabledOnly) const;

  private:
    friend class Control;
    friend class Form;
    void AddChild(Control* c);
    void RemoveChild(Control* c);
    void MoveChild(Control* c, bool toFront);
    void PaintChildren(gfx::Bitmap& buffer, gfx::Point origin, gfx::Rect clip);

    std::vector<Control*> children_;
};

// A windowed control for custom-drawn classes.
using CustomControl = WinControl;

} // namespace ui
