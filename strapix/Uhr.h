#pragma once

#include <string>

namespace strapix {

// The play clock: a time of day advanced one second per tick, so it wraps
// after 24 hours as a time of day does.
class Uhr {
  public:
    void Reset() { seconds_ = 0; }
    // Goes on from a kept game's time.
    void Set(int seconds) { seconds_ = ((seconds % kDay) + kDay) % kDay; }
    void Tick() { seconds_ = (seconds_ + 1) % kDay; }
    int Seconds() const { return seconds_; }
    // "hh:mm:ss"
    std::string Text() const;

  private:
    static constexpr int kDay = 24 * 60 * 60;
    int seconds_ = 0;
};

} // namespace strapix
