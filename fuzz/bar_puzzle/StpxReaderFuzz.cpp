// Feeds arbitrary bytes to the .stpx reader, with the player's check that
// its window fits a screen of 1280 x 1024. Whatever it accepts must be a
// document whose bars tile its grid, so a player can index its cells safely.

#include "bar_puzzle/StpxFile.h"
#include "common/ScreenFit.h"
#include "strapix/Masze.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gfx::Rect screen{0, 0, 1280, 1024};
    const auto load = bar_puzzle::ReadStpx(
        std::span(data, size), [&](const bar_puzzle::Document& bars, gfx::Size picture) {
            const gfx::Rect w = strapix::Masze::For(picture, bars.Mass, screen, {200, 166},
                                                           strapix::LongestBar(bars.Steine))
                                    .window;
            return common::PasstAufBildschirm({w.Width(), w.Height()}, screen);
        });
    if (load.outcome != bar_puzzle::StpxOutcome::Ok) return 0;
    const auto& doc = load.document;
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(doc.Spalten()) * doc.Zeilen(), 0);
    for (const auto& s : doc.Steine)
        for (int c = s.X; c < s.X + s.L; ++c)
            cells.at(static_cast<std::size_t>(s.Y) * doc.Spalten() + c)++;
    for (auto n : cells)
        if (n != 1) std::abort();
    if (doc.picture.Width() != doc.Spalten() * doc.Mass) std::abort();
    return 0;
}
