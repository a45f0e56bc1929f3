#pragma once

#include "bar_puzzle/RandomSource.h"

#include <cstdint>
#include <functional>
#include <random>

namespace bar_puzzle {

// Mersenne twister re-seeded from a clock (by default the high-resolution
// clock's tick count) on every Reseed. The same clock readings give the same
// numbers, so a fake clock makes a run repeatable.
class ClockRandom : public RandomSource {
  public:
    using Clock = std::function<std::uint64_t()>;

    ClockRandom();
    explicit ClockRandom(Clock clock);

    void Reseed() override;
    int Uniform4() override;

    static std::uint64_t HighResolutionTicks();

  private:
    Clock clock_;
    std::mt19937 engine_;
    std::uint32_t reseeds_ = 0;
};

} // namespace bar_puzzle
