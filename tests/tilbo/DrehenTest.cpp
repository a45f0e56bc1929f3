/*
 * Checks the turning of a bitmap by drehbild and of a whole piece by Drehe, which must keep edge
 * codes, overhangs and picture size in step. Muster gives each pixel its own red value and Rot
 * lists the result as rows of numbers, so a wrong direction shows as a wrong order.
 */
#include "tilbo/Drehen.h"

#include <gtest/gtest.h>

namespace tilbo {
namespace {

// 3 x 2 picture whose pixel (x, y) has red = 10 x + y.
gfx::Bitmap Muster() {
    gfx::Bitmap b(3, 2, gfx::PixelFormat::Bgr24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            b.SetPixel(x, y, gfx::Color(static_cast<std::uint8_t>(10 * x + y), 0, 0));
    return b;
}

std::vector<std::vector<int>> Rot(const gfx::Bitmap& b) {
    std::vector<std::vector<int>> z(b.Height(), std::vector<int>(b.Width()));
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            z[y][x] = b.Pixel(x, y).R();
    return z;
}

TEST(Drehbild, TurnsPixelsInEachMode) {
    // Old picture rows: {0, 10, 20}, {1, 11, 21}.
    struct Fall {
        Drehung modus;
        std::vector<std::vector<int>> erwartet;
    };
    // Clockwise, the left column read upwards becomes the top row: {1, 0}. Counter-clockwise, the
    // right column read downwards does: {20, 21}. Both quarter turns make the 3 x 2 picture 2 x 3.
    const Fall faelle[] = {
        {Drehung::Rechts, {{1, 0}, {11, 10}, {21, 20}}},
        {Drehung::Halb, {{21, 11, 1}, {20, 10, 0}}},
        {Drehung::Links, {{20, 21}, {10, 11}, {0, 1}}},
    };
    for (const Fall& f : faelle) {
        gfx::Bitmap b = Muster();
        drehbild(b, f.modus);
        EXPECT_EQ(Rot(b), f.erwartet) << static_cast<int>(f.modus);
    }
}

TEST(Drehbild, FourClockwiseTurnsGiveThePictureBack) {
    gfx::Bitmap b = Muster();
    for (int i = 0; i < 4; ++i)
        drehbild(b, Drehung::Rechts);
    // The picture is not square, so its size has to come back too. The turn and counter-turn below
    // start from this restored state.
    EXPECT_EQ(b, Muster());
    drehbild(b, Drehung::Rechts);
    drehbild(b, Drehung::Links);
    EXPECT_EQ(b, Muster());
}

TEST(Drehen, EdgeCodesAndOverhangsTurnWithThePicture) {
    // Knob left, socket top, straight right, socket bottom; 100 x 76 picture.
    Tl t;
    t.bu = {kKnopf, kLoch, kGerade, kLoch};
    t.b = gfx::Bitmap(100, 76, gfx::PixelFormat::Bgr24);
    zuweisen(t);
    struct Fall {
        Drehung modus;
        std::array<std::uint8_t, 4> bu;
        int w0, w1, w2, w3, breite, hoehe;
    };
    // Clockwise, the old bottom, left, top and right codes become the new left, top, right and
    // bottom ones. Only the knob has an overhang, so its 24 px move from left to top, while the
    // sockets keep 0.
    const Fall faelle[] = {
        {Drehung::Rechts, {kLoch, kKnopf, kLoch, kGerade}, 0, 24, 0, 0, 76, 100},
        {Drehung::Halb, {kGerade, kLoch, kKnopf, kLoch}, 0, 0, 24, 0, 100, 76},
        {Drehung::Links, {kLoch, kGerade, kLoch, kKnopf}, 0, 0, 0, 24, 76, 100},
    };
    for (const Fall& f : faelle) {
        Tl g = t;
        Drehe(g, f.modus);
        EXPECT_EQ(g.bu, f.bu);
        EXPECT_EQ((std::array<int, 6>{g.w0, g.w1, g.w2, g.w3, g.b.Width(), g.b.Height()}),
                  (std::array<int, 6>{f.w0, f.w1, f.w2, f.w3, f.breite, f.hoehe}));
    }
}

} // namespace
} // namespace tilbo
