#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"

namespace ui_demo {

// A small window that shows each kind of control once: a title label that
// moves the window, a keyed picture, a panel with a label, a list, a close
// box and a ticking counter.
class DemoForm : public ui::Form {
  public:
    static constexpr gfx::Color kBackground = gfx::Color::FromRgb(0x3060A0);
    static constexpr gfx::Color kPanel = gfx::Color::FromRgb(0x20A040);
    static constexpr gfx::Color kMark = gfx::Color::FromRgb(0xE02020);
    static constexpr gfx::Color kKey = gfx::Color::FromRgb(0xFF00FF);
    static constexpr gfx::Color kClose = gfx::Color::FromRgb(0xC0C000);
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    // Points inside each area (form coordinates).
    static constexpr gfx::Point kMarkAt{40, 60};
    static constexpr gfx::Point kKeyAt{21, 41}; // a keyed pixel of the picture
    static constexpr gfx::Point kPanelAt{260, 110};
    static constexpr gfx::Point kCloseAt{294, 21}; // beside the "X"

    DemoForm();

    ui::Label* title;
    ui::Image* mark;
    ui::Panel* panel;
    ui::Label* hello;
    ui::ListBox* lines;
    ui::Panel* closeBox;
    ui::Label* counter;
    ui::Timer* ticker;
    int ticks = 0;
};

} // namespace ui_demo
