#pragma once

namespace ui {

// Behaviour flags of a control; combine with |.
enum ControlStyle : unsigned {
    kStyleCaptureMouse = 1u << 0, // a left press captures the mouse until the left release
    kStyleClicks = 1u << 1,       // a press and release inside fire Click()
    kStyleOpaque = 1u << 2,       // paints all its pixels: no background erase first
};

} // namespace ui
