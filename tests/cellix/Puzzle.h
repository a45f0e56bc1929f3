#pragma once

#include "honeycomb/CellGrid.h"
#include "honeycomb/CelxDocument.h"
#include "honeycomb/CelxWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace cellix::testing {

// A puzzle as the maker would write it; the picture differs from pixel to
// pixel (unless `einfarbig`), so any misplaced cell shows.
inline honeycomb::CelxDocument Puzzle(int s = 52, int spalten = 3, int zeilen = 4,
                                      bool einfarbig = false) {
    const honeycomb::CellGrid g(honeycomb::CellSize::makemass(s), spalten, zeilen);
    honeycomb::CelxDocument d;
    d.Wabengroesse = s;
    d.Teile = g.Teile();
    d.Bild = gfx::Bitmap(static_cast<int>(g.PictureWidth()), static_cast<int>(g.PictureHeight()));
    for (int y = 0; y < d.Bild.Height(); ++y)
        for (int x = 0; x < d.Bild.Width(); ++x)
            d.Bild.SetPixel(x, y,
                            einfarbig ? gfx::Color::FromRgb(0x4080C0)
                                      : gfx::Color(static_cast<std::uint8_t>(40 + x),
                                                   static_cast<std::uint8_t>(30 + y),
                                                   static_cast<std::uint8_t>((x * 7) ^ (y * 3))));
    return d;
}

// A folder of this test process's own, so tests running side by side never
// read each other's files.
inline std::filesystem::path TempDir() {
    return std::filesystem::temp_directory_path() / "cellix-tests" /
           std::to_string(static_cast<long long>(getpid()));
}

inline std::string TempPath(const std::string& name) {
    std::filesystem::create_directories(TempDir());
    return (TempDir() / name).string();
}

inline std::string WritePuzzle(const std::string& name, const honeycomb::CelxDocument& d) {
    const std::string path = TempPath(name);
    const auto saved = honeycomb::SaveCelx(path, d);
    EXPECT_TRUE(saved.ok()) << (saved ? "" : saved.error().message);
    return path;
}

} // namespace cellix::testing
