#pragma once

#include "platform/ui/Component.h"

#include <cstdint>
#include <functional>

namespace ui {

// Fires OnTimer every Interval() ms of the host's clock while enabled and the
// interval is above 0, on the user-interface thread. Setting the interval or
// enabling restarts the count. A handler that is still running is not
// entered again by a nested pump.
class Timer : public Component {
  public:
    explicit Timer(Component* owner);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Enabled with a positive interval (ticks without a handler do nothing).
    bool Running() const { return enabled_ && interval_ > 0; }

    std::function<void()> OnTimer;

  private:
    friend class Application;
    void Restart();

    int interval_ = 1000;
    bool enabled_ = true;
    bool inHandler_ = false;
    std::int64_t due_ = 0;
    std::uint64_t armOrder_ = 0;
};

} // namespace ui
