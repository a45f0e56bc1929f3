#pragma once

#include "platform/gfx/Color.h"
#include "platform/ui/ColorDialogRequest.h"
#include "platform/ui/Component.h"

#include <vector>

namespace ui {

// The colour dialog as a component: preset Color(), custom colour slots,
// Execute(), then read Color() (and the slots as the user left them).
class ColorDialog : public Component {
  public:
    explicit ColorDialog(Component* owner) : Component(owner) {}

    gfx::Color Color() const { return request_.color; }
    void SetColor(gfx::Color c) { request_.color = c; }
    const std::vector<gfx::Color>& CustomColors() const { return request_.customColors; }
    void SetCustomColors(std::vector<gfx::Color> c) { request_.customColors = std::move(c); }
    bool FullOpen() const { return request_.fullOpen; }
    void SetFullOpen(bool v) { request_.fullOpen = v; }

    bool Execute();

  private:
    ColorDialogRequest request_;
};

} // namespace ui
