/*
 * Paints the check box images into one byte table on first use and hands out a view of it. Two
 * styles are copied from character drawings through a palette function, the other two are computed
 * pixel by pixel from gradients, edges and a dot. Both routes end in Put, which alone knows the
 * byte layout. An image starts at its style number times 864, plus 432 for the unchecked state.
 */
#include "common/CheckImages.h"

#include <array>
#include <cmath>

namespace common {
namespace {

using Table = std::array<std::uint8_t, kCheckTableBytes>;
using Art = std::array<const char*, 12>;

struct Rgb {
    int r, g, b;
};

// Splits 0xRRGGBB into channels: 0x7F9DB9 gives 127, 157, 185.
constexpr Rgb Hex(std::uint32_t v) {
    return {static_cast<int>(v >> 16) & 255, static_cast<int>(v >> 8) & 255,
            static_cast<int>(v) & 255};
}

// Rows are packed without padding, and blue goes first. Pixel (2, 1) of an image at offset 432
// starts at 432 + 36 + 6 = 474. Nothing is range-checked, so x and y must stay within 0..11 and
// offset must be the start of an image.
void Put(Table& t, int offset, int x, int y, Rgb c) {
    std::uint8_t* p = t.data() + offset + y * kCheckImageRowBytes + x * 3;
    p[0] = static_cast<std::uint8_t>(c.b);
    p[1] = static_cast<std::uint8_t>(c.g);
    p[2] = static_cast<std::uint8_t>(c.r);
}

// Each character of the drawing is one pixel, so every row needs 12 of them.
template <typename Palette> void PutArt(Table& t, int offset, const Art& art, Palette palette) {
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            Put(t, offset, x, y, palette(art[y][x]));
}

// Multiplies before dividing, so num = 0 gives exactly a and num = den exactly b. In between, the
// division cuts toward zero: from 244 to 201 at 5 of 11 the step is -215 / 11 = -19, giving 225.
// den must not be zero.
Rgb Lerp(Rgb a, Rgb b, int num, int den) {
    auto mix = [&](int u, int v) { return u + (v - u) * num / den; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Style 3: the flat box every window uses.
Rgb Style3(char c) {
    // The digits 1 to 9 and then A darken row by row, which gives the box its vertical shading. An
    // unlisted character silently takes the colour of 'A'.
    switch (c) {
    case 'W':
        return Hex(0xFFFFFF);
    case 'B':
        return Hex(0x7F9DB9);
    case 'K':
        return Hex(0x000000);
    case 'g':
        return Hex(0x7F7F7F);
    case '1':
        return Hex(0xFCFCFC);
    case '2':
        return Hex(0xF7F7F7);
    case '3':
        return Hex(0xF2F2F2);
    case '4':
        return Hex(0xEDEDED);
    case '5':
        return Hex(0xE7E7E7);
    case '6':
        return Hex(0xE2E2E2);
    case '7':
        return Hex(0xDDDDDD);
    case '8':
        return Hex(0xD8D8D8);
    case '9':
        return Hex(0xD3D3D3);
    default:
        return Hex(0xCECECE); // 'A'
    }
}

// clang-format off
constexpr Art kStyle3Checked = {
    "WBBBBBBBBBBW",
    "B1111111111B",
    "B2222222222B",
    "B33KK33KK33B",
    "B44KKggKK44B",
    "B555gKKg555B",
    "B666gKKg666B",
    "B77KKggKK77B",
    "B88KK88KK88B",
    "B9999999999B",
    "BAAAAAAAAAAB",
    "WBBBBBBBBBBW",
};
// clang-format on
// clang-format off
constexpr Art kStyle3Unchecked = {
    "WBBBBBBBBBBW",
    "B1111111111B",
    "B2222222222B",
    "B3333333333B",
    "B4444444444B",
    "B5555555555B",
    "B6666666666B",
    "B7777777777B",
    "B8888888888B",
    "B9999999999B",
    "BAAAAAAAAAAB",
    "WBBBBBBBBBBW",
};
// clang-format on

// Style 1: the classic sunken box.
Rgb Style1(char c) {
    // As in Style3, a mistyped character shows up as the default colour, not as an error.
    switch (c) {
    case 'K':
        return Hex(0x000000);
    case 'g':
        return Hex(0x7F7F7F);
    case 'd':
        return Hex(0x999999);
    case 'e':
        return Hex(0xE5E5E5);
    case 'W':
        return Hex(0xFFFFFF);
    case 'c':
        return Hex(0xCCCCCC);
    default:
        return Hex(0x666666); // 'm'
    }
}

// clang-format off
constexpr Art kStyle1Checked = {
    "KKKKKKKKKKKg",
    "Kdddddddddge",
    "KdWWWWWWWWce",
    "KdWKKWWKKWce",
    "KdWKKmmKKWce",
    "KdWWmKKmWWce",
    "KdWWmKKmWWce",
    "KdWKKmmKKWce",
    "KdWKKWWKKWce",
    "KdWWWWWWWWce",
    "Kgccccccccce",
    "geeeeeeeeeee",
};
// clang-format on
// clang-format off
constexpr Art kStyle1Unchecked = {
    "KKKKKKKKKKKg",
    "Kdddddddddge",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "KdWWWWWWWWce",
    "Kgccccccccce",
    "geeeeeeeeeee",
};
// clang-format on

// A dot six pixels across in the centre square (3..8), corners cut.
bool InDot(int x, int y) {
    if (x < 3 || x > 8 || y < 3 || y > 8) return false;
    // Only the four corners fail here, which leaves 32 of the 36 pixels.
    const bool edgeX = x == 3 || x == 8, edgeY = y == 3 || y == 8;
    return !(edgeX && edgeY);
}

// Style 0: a raised grey box with a green (checked) or pink dot.
void Style0(Table& t, int offset, bool checked) {
    const Rgb light = Hex(0xFDFDFD), dark = Hex(0x8E8D90);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Later assignments override earlier ones, so the order of these steps decides who
            // owns shared pixels.
            Rgb c = Lerp(Hex(0xF4F4F5), Hex(0xC9C8CC), y, 11);
            if (x == 0 || y == 0) c = light;
            // Coming after the light edge, this turns the top-right and bottom-left corners dark.
            if (x == 11 || y == 11) c = dark;
            if ((x == 1 && y > 0 && y < 11) || (y == 1 && x > 0 && x < 11)) c = Hex(0xEBEBED);
            // The inner ring follows the same rule: (10, 1) and (1, 10) end in the darker grey.
            if ((x == 10 && y > 0 && y < 11) || (y == 10 && x > 0 && x < 11)) c = Hex(0xAFAEB2);
            // Inside the dot y runs from 3 to 8, so y - 3 covers the gradient's full 0..5.
            if (InDot(x, y))
                c = checked ? Lerp(Hex(0x32A45F), Hex(0x01900B), y - 3, 5)
                            : Lerp(Hex(0xFE6CAF), Hex(0xEE45BB), y - 3, 5);
            Put(t, offset, x, y, c);
        }
}

// Style 2: a red box, lit from the top left when up and from the bottom right
// when checked.
void Style2(Table& t, int offset, bool checked) {
    const Rgb darkRed = Hex(0xA80000);
    const Rgb lightEdge = checked ? Hex(0xFFF5F5) : Hex(0xFFE3E3);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // x + y runs from 0 to 22, so the gradient follows the diagonal from the top-left to
            // the bottom-right corner.
            Rgb c = checked ? Lerp(Hex(0xC81818), Hex(0xF05050), x + y, 22)
                            : Lerp(Hex(0xF07070), Hex(0xD83030), x + y, 22);
            const bool topLeft = x == 0 || y == 0;
            const bool bottomRight = x == 11 || y == 11;
            if (topLeft) c = checked ? darkRed : lightEdge;
            // Pixels (11, 0) and (0, 11) lie on both edges and take this colour: light when
            // checked, dark red when not.
            if (bottomRight) c = checked ? lightEdge : darkRed;
            if (InDot(x, y)) c = checked ? Hex(0xFFFFFF) : Hex(0xF7C6C6);
            Put(t, offset, x, y, c);
        }
}

// The eight images of 432 bytes fill all 3456 bytes. Within each style the checked image must come
// first, as the table's layout promises.
Table Build() {
    Table t{};
    Style0(t, 0, true);
    Style0(t, kCheckImageBytes, false);
    PutArt(t, kCheckStyleBytes, kStyle1Checked, Style1);
    PutArt(t, kCheckStyleBytes + kCheckImageBytes, kStyle1Unchecked, Style1);
    Style2(t, 2 * kCheckStyleBytes, true);
    Style2(t, 2 * kCheckStyleBytes + kCheckImageBytes, false);
    PutArt(t, 3 * kCheckStyleBytes, kStyle3Checked, Style3);
    PutArt(t, 3 * kCheckStyleBytes + kCheckImageBytes, kStyle3Unchecked, Style3);
    return t;
}

} // namespace

std::span<const std::uint8_t, kCheckTableBytes> CheckImageTable() {
    // Built once, at the first call, and kept until the program ends, so the returned span stays
    // valid and later calls cost no drawing.
    static const Table table = Build();
    return table;
}

} // namespace common
