#pragma once

#include "bar_puzzle/RandomSource.h"

#include <cstdint>
#include <functional>
#include <random>

namespace bar_puzzle {

// Mersenne twister re-seeded from a clock (by default the high-resolution
// clock's tick count) on every Reseed.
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
};

} // namespace bar_puzzle
