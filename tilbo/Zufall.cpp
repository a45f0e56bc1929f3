/*
 * Makes random sources on a Mersenne Twister that copies of a source share, so a copy carries the
 * sequence on instead of restarting it.
 */
#include "tilbo/Zufall.h"

#include <chrono>
#include <memory>
#include <random>

namespace tilbo {

Zufall SaatZufall(unsigned saat) {
    auto gen = std::make_shared<std::mt19937>(saat);
    return [gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*gen); };
}

Zufall UhrZufall() {
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return SaatZufall(static_cast<unsigned>(jetzt ^ (jetzt >> 32)));
}

} // namespace tilbo
