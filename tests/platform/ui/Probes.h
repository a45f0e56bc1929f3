/*
 * Supplies controls that record what is called on them, and a small form to put them on, so that
 * tests can check paint counts and the order of events. Logged wraps a control class, appends a
 * line to the test's log for a mouse hook and then passes the call on to that class.
 */
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/WinControl.h"

#include <string>
#include <vector>

namespace ui_test {

// A control that writes every hook call into a shared log, e.g. "a:down 3,4".
template <typename Base> class Logged : public Base {
  public:
    Logged(ui::Component* owner, std::string name, std::vector<std::string>& log,
           gfx::Color fill = gfx::Color::FromRgb(0x808080))
        : Base(owner), log_(log), fill_(fill) {
        this->SetName(std::move(name));
    }

    int paints = 0;

  protected:
    void Paint(gfx::Canvas& canvas) override {
        // Counted, not logged, and the base's Paint is not called: the control shows as one
        // rectangle of its fill colour.
        ++paints;
        canvas.GetBrush() = gfx::Brush{fill_, gfx::BrushStyle::Solid};
        canvas.FillRect(this->ClientRect());
    }
    void MouseDown(ui::MouseButton b, ui::ShiftState s, int x, int y) override {
        // Logged before the base runs, so anything the base sets off in turn is entered later. The
        // left button at 3,4 gives "a:downL 3,4".
        Log("down" + Button(b), x, y);
        Base::MouseDown(b, s, x, y);
    }
    void MouseMove(ui::ShiftState s, int x, int y) override {
        Log("move", x, y);
        Base::MouseMove(s, x, y);
    }
    void MouseUp(ui::MouseButton b, ui::ShiftState s, int x, int y) override {
        Log("up" + Button(b), x, y);
        Base::MouseUp(b, s, x, y);
    }
    void MouseEnter() override {
        log_.push_back(this->Name() + ":enter");
        Base::MouseEnter();
    }
    void MouseLeave() override {
        log_.push_back(this->Name() + ":leave");
        Base::MouseLeave();
    }
    void Click() override {
        log_.push_back(this->Name() + ":click");
        Base::Click();
    }

  private:
    static std::string Button(ui::MouseButton b) {
        return b == ui::MouseButton::Left ? "L" : b == ui::MouseButton::Right ? "R" : "M";
    }
    void Log(const std::string& what, int x, int y) {
        log_.push_back(this->Name() + ":" + what + " " + std::to_string(x) + "," +
                       std::to_string(y));
    }

    // Not owned: the log must outlive the control.
    std::vector<std::string>& log_;
    gfx::Color fill_;
};

using LoggedGraphic = Logged<ui::GraphicControl>;
using LoggedWindowed = Logged<ui::WinControl>;

// A plain form placed and sized, finished as the application would.
class PlainForm : public ui::Form {
  public:
    // Sets place, size and colour only; CompleteCreation and Show are left to the test.
    PlainForm(int w = 200, int h = 150, gfx::Color color = gfx::Color::FromRgb(0x102030)) {
        SetBounds(50, 40, w, h);
        SetColor(color);
    }
};

} // namespace ui_test
