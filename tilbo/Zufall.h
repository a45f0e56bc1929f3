#pragma once

#include <functional>

namespace tilbo {

// A source of uniform random integers in 0 .. n - 1, given n >= 1. Dealing
// takes it as a parameter so tests can replay a fixed sequence.
using Zufall = std::function<int(int n)>;

// The program's source, seeded from the clock.
Zufall UhrZufall();

// A reproducible source for tools and tests.
Zufall SaatZufall(unsigned saat);

} // namespace tilbo
