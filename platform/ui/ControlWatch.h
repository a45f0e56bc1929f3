#pragma once

namespace ui {

class Control;

// Holds a control pointer that becomes nullptr when the control is destroyed
// meanwhile (a handler may free what is being dispatched to).
class ControlWatch {
  public:
    explicit ControlWatch(Control* c);
    ~ControlWatch();
    ControlWatch(const ControlWatch&) = delete;
    ControlWatch& operator=(const ControlWatch&) = delete;

    Control* Get() const { return control_; }
    explicit operator bool() const { return control_ != nullptr; }
    Control* operator->() const { return control_; }

  private:
    friend class Application;
    Control* control_;
};

} // namespace ui
