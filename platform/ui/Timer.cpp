/*
 * Registers with the application for its whole lifetime and works out when it is next due; each
 * restart counts from the present.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/Application.h"

namespace ui {

Timer::Timer(Component* owner) : Component(owner) {
    App().RegisterTimer(this);
    Restart();
}

Timer::~Timer() {
    App().UnregisterTimer(this);
}

void Timer::SetInterval(int ms) {
    if (ms < 0) ms = 0;
    if (ms == interval_) return;
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Restart();
}

void Timer::Restart() {
    Application& app = App();
    due_ = app.Now() + interval_;
    // The shared counter gives later restarts higher numbers, which tells apart timers due
    // together.
    armOrder_ = ++app.armCounter_;
    app.TimerChanged();
}

} // namespace ui
