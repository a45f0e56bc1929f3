#pragma once

#include "bar_puzzle/RandomSource.h"

#include <cstddef>
#include <vector>

namespace bar_puzzle::test {

// Gives the scripted values in a cycle and counts the re-seeds.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    void Reseed() override { ++reseeds; }
    int Uniform4() override {
        const int v = values_[next_ % values_.size()];
        ++next_;
        ++draws;
        return v;
    }
    int reseeds = 0;
    int draws = 0;

  private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

} // namespace bar_puzzle::test
