/*
 * Supplies a table of named pictures that are painted only when an entry's function is called: two
 * thumbs decoded from rows of digits and four frame button strips drawn by FrameButtonStrip. The
 * table has static storage, so the span handed out stays valid for the whole run.
 */
#include "resources/PictureTable.h"
#include "resources/common/ButtonStrips.h"

#include <array>

namespace resources {
namespace {

// The slider thumbs, one digit per pixel into the palette below.
constexpr std::array<gfx::Color, 6> kThumbPalette = {
    gfx::Color::FromRgb(0x787878), gfx::Color::FromRgb(0x868686), gfx::Color::FromRgb(0xAEAEAE),
    gfx::Color::FromRgb(0xFFFFFF), gfx::Color::FromRgb(0xE4E4E4), gfx::Color::FromRgb(0xCCCCCC)};

constexpr const char* kWaag[10] = {
    "000000000", "121212121", "131313131", "131313131", "141414141",
    "141414141", "151515151", "121212121", "111111111", "000000000",
};

constexpr const char* kSenk[9] = {
    "0111111110", "0233445210", "0111111110", "0233445210", "0111111110",
    "0233445210", "0111111110", "0233445210", "0111111110",
};

// N, the number of rows, gives the height; `width` must not exceed the length of a row string.
// Each character less '0' indexes the palette, so rows may hold only the digits 0 to 5: '3' gives
// white.
template <std::size_t N> gfx::Bitmap FromDigits(const char* const (&rows)[N], int width) {
    gfx::Bitmap b(width, static_cast<int>(N));
    for (int y = 0; y < static_cast<int>(N); ++y)
        for (int x = 0; x < width; ++x)
            b.SetPixel(x, y, kThumbPalette[rows[y][x] - '0']);
    return b;
}

constexpr PictureEntry kCommon[] = {
    {"waag", [] { return FromDigits(kWaag, 9); }},
    {"senk", [] { return FromDigits(kSenk, 10); }},
    {"mini", [] { return FrameButtonStrip(FrameGlyph::Minimise, {}, StripPress::Up); }},
    {"mini_d", [] { return FrameButtonStrip(FrameGlyph::Minimise, {}, StripPress::Down); }},
    {"aus",
     [] { return FrameButtonStrip(FrameGlyph::Close, CloseButtonColors(), StripPress::Up); }},
    {"aus_d",
     [] { return FrameButtonStrip(FrameGlyph::Close, CloseButtonColors(), StripPress::Down); }},
};

} // namespace

std::span<const PictureEntry> CommonPictures() {
    return kCommon;
}

} // namespace resources
