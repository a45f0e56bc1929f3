#pragma once

namespace bar_puzzle {

// The generator's source of bar lengths. Re-seeded at the start of every row.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // A uniform integer in 0..3.
    virtual int Uniform4() = 0;
};

} // namespace bar_puzzle
