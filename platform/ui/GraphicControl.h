#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A windowless control: drawn on its parent's surface, never focused, below
// the windowed siblings.
class GraphicControl : public Control {
  public:
    explicit GraphicControl(Component* owner) : Control(owner) {}
};

} // namespace ui
