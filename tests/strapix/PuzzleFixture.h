#pragma once

#include "bar_puzzle/Document.h"
#include "bar_puzzle/StpxFile.h"
#include "tests/support/ScratchFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace strapix::testing {

// A picture whose cells all differ, so a bar in the wrong place shows.
inline gfx::Bitmap CellPicture(int mass, int spalten, int zeilen) {
    gfx::Bitmap bm(spalten * mass, zeilen * mass);
    for (int y = 0; y < bm.Height(); ++y)
        for (int x = 0; x < bm.Width(); ++x)
            bm.SetPixel(x, y,
                        gfx::Color(static_cast<std::uint8_t>(40 + 200 * (x / mass) / spalten),
                                   static_cast<std::uint8_t>(40 + 200 * (y / mass) / zeilen),
                                   static_cast<std::uint8_t>((x % mass) * 4 + (y % mass))));
    return bm;
}

// Bars of the given lengths, row by row, each row filled left to right.
inline std::vector<bar_puzzle::Stein> Rows(const std::vector<std::vector<int>>& lengths) {
    std::vector<bar_puzzle::Stein> steine;
    for (int y = 0; y < static_cast<int>(lengths.size()); ++y) {
        int x = 0;
        for (int l : lengths[y]) {
            steine.push_back({static_cast<std::int32_t>(steine.size() + 1), x, y, l});
            x += l;
        }
    }
    return steine;
}

inline bar_puzzle::Document Puzzle(int mass, const std::vector<std::vector<int>>& lengths,
                                   bool gitter = false, bool daneben = false) {
    bar_puzzle::Document doc;
    doc.Mass = mass;
    doc.Steine = Rows(lengths);
    int spalten = 0;
    for (int l : lengths.front())
        spalten += l;
    doc.picture = CellPicture(mass, spalten, static_cast<int>(lengths.size()));
    doc.Gitter = gitter;
    doc.Daneben = daneben;
    return doc;
}

// Six bars of two cells on a 6 x 2 board of 40 pixels.
inline bar_puzzle::Document Pairs() {
    return Puzzle(40, {{2, 2, 2}, {2, 2, 2}});
}

// The folder of the tests' puzzle files and pictures.
inline constexpr const char* kScratch = "strapix-tests";

inline std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return test_support::WriteScratchFile(kScratch, name, bytes);
}

inline std::string WritePuzzle(const std::string& name, const bar_puzzle::Document& doc) {
    return WriteBytes(name, bar_puzzle::EncodeStpx(doc));
}

} // namespace strapix::testing
