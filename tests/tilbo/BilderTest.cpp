// The tile player's own pictures: the sizes its window lays out with, the
// colour left out where a picture is drawn transparent, and the shapes.
#include "resources/Resources.h"
#include "resources/tilbo/TilboArt.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using gfx::Color;

constexpr Color kPanel = Color::FromRgb(0x8080FF);
constexpr Color kFenster = Color::FromRgb(0xCDCEE4);

const gfx::Bitmap& Bild(std::string_view name) {
    resources::Register(resources::TilboPictures());
    return resources::Bitmap(name);
}

TEST(Bilder, SizesAndTheColourLeftOutAsTheWindowDrawsThem) {
    struct Fall {
        std::string_view name;
        int breite, hoehe;
        Color grund; // bottom-left pixel: the colour around the picture
    };
    for (const Fall fall : {
             Fall{resources::kTilboTitel, 152, 152, resources::kTilboTitelGrund},
             Fall{resources::kTilboInfo, 32, 32, kPanel},
             Fall{resources::kTilboUhrOd, 22, 22, kPanel},
             Fall{resources::kTilboUhrOh, 22, 22, kPanel},
             Fall{resources::kTilboUhrUd, 22, 22, kPanel},
             Fall{resources::kTilboUhrUh, 22, 22, kPanel},
             Fall{resources::kTilboPfeilRechts, 10, 20, kFenster},
             Fall{resources::kTilboPfeilLinks, 10, 20, kFenster},
             Fall{resources::kTilboStern, 152, 152, kFenster},
             Fall{resources::kTilboGeschafft, 219, 41, kFenster},
             Fall{resources::kTilboGesch2, 219, 41, kFenster},
         }) {
        SCOPED_TRACE(fall.name);
        const gfx::Bitmap& b = Bild(fall.name);
        ASSERT_EQ(b.Width(), fall.breite);
        ASSERT_EQ(b.Height(), fall.hoehe);
        EXPECT_EQ(b.Pixel(0, b.Height() - 1), fall.grund);
        // Something is drawn on it.
        int anders = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                anders += b.Pixel(x, y) != fall.grund;
        EXPECT_GT(anders, b.Width() * b.Height() / 20);
    }
    // The name in dark blue in the upper half of the title picture.
    const gfx::Bitmap& titel = Bild(resources::kTilboTitel);
    bool schrift = false;
    for (int y = 0; y < 76 && !schrift; ++y)
        for (int x = 0; x < 152 && !schrift; ++x)
            schrift = titel.Pixel(x, y) == resources::kTilboTitelSchrift;
    EXPECT_TRUE(schrift);
}

TEST(Bilder, SocketOfTheInfoPieceIsARecessNotAHollowKnob) {
    // The piece's square spans x = 6 .. 23; its socket takes rows 15 .. 21
    // of the left side.
    const gfx::Bitmap& b = Bild(resources::kTilboInfo);
    const Color gelb = b.Pixel(15, 18);
    ASSERT_NE(gelb, kPanel);
    for (int y = 15; y <= 21; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(b.Pixel(x, y), kPanel) << x << "," << y;
    // The recess reaches into the square, which is whole above and below it.
    EXPECT_EQ(b.Pixel(7, 18), kPanel);
    EXPECT_EQ(b.Pixel(7, 13), b.Pixel(12, 13));
    EXPECT_EQ(b.Pixel(7, 24), b.Pixel(12, 24));
}

} // namespace
