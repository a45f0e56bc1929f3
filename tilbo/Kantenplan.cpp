/*
 * Fills a grid of edge codes from a seeded generator, handling each inner seam once, from the
 * piece left of or above it, and writing both facing sides together so that a knob meets a socket.
 */
#include "tilbo/Kantenplan.h"

#include "tilbo/Geometrie.h"

#include <random>

namespace tilbo {

Kantenplan ZufallsKanten(int spalten, int zeilen, std::uint32_t saat) {
    Kantenplan p;
    p.spalten = spalten;
    p.zeilen = zeilen;
    p.bu.assign(spalten, std::vector<std::array<std::uint8_t, 4>>(
                             zeilen, {kGerade, kGerade, kGerade, kGerade}));
    // One draw per seam, right before below, column by column; another order would give the same
    // seed a different plan.
    std::mt19937 gen(saat);
    for (int c = 0; c < spalten; ++c)
        for (int r = 0; r < zeilen; ++r) {
            if (c + 1 < spalten) {
                const bool knopfRechts = gen() & 1;
                p.bu[c][r][kRechts] = knopfRechts ? kKnopf : kLoch;
                p.bu[c + 1][r][kLinks] = knopfRechts ? kLoch : kKnopf;
            }
            if (r + 1 < zeilen) {
                const bool knopfUnten = gen() & 1;
                p.bu[c][r][kUnten] = knopfUnten ? kKnopf : kLoch;
                p.bu[c][r + 1][kOben] = knopfUnten ? kLoch : kKnopf;
            }
        }
    return p;
}

} // namespace tilbo
