#include "bar_puzzle/ClockRandom.h"

#include <chrono>
#include <utility>

namespace bar_puzzle {

ClockRandom::ClockRandom() : ClockRandom(&ClockRandom::HighResolutionTicks) {}

ClockRandom::ClockRandom(Clock clock) : clock_(std::move(clock)) {
    Reseed();
}

std::uint64_t ClockRandom::HighResolutionTicks() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void ClockRandom::Reseed() {
    const std::uint64_t t = clock_();
    // The count of re-seeds goes in too: a coarse clock that has not moved
    // since the last row must not repeat that row's lengths.
    std::seed_seq seq{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                      reseeds_++};
    engine_.seed(seq);
}

// 2^32 is a multiple of 4, so the low bits are exactly uniform.
int ClockRandom::Uniform4() {
    return static_cast<int>(engine_() & 3u);
}

} // namespace bar_puzzle
