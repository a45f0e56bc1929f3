/*
 * Checks the colour arithmetic for backgrounds and dots, the recolouring of bitmaps and the clock
 * text. PunktfarbeFuer picks between heller and dunkler by the brightness of the background;
 * umfaerben and punktefaerben then change pixels in place by exact colour match.
 */
#include "tilbo/Farben.h"

#include "tilbo/Zeittext.h"

#include <gtest/gtest.h>

namespace tilbo {
namespace {

using gfx::Color;

TEST(Farben, LighterAndDarkerPassTheExcessOn) {
    struct Fall {
        bool hell;
        std::uint32_t ein, aus;
    };
    // The step is not the same for each colour: the default background loses 45 per channel, white
    // loses 70 and black gains 75. The last row with a step of 45: red 30 - 45 is 15 short, green
    // 50 - 45 - 7 is 2 short, and blue ends at 100 - 45 - 7 - 2 = 46, which is 0x2E.
    const Fall faelle[] = {
        {false, 0xCDCEE4, 0xA0A1B7}, // the default dot colour
        {true, 0xF00000, 0xFF5A5A},  // red overflows, half to each other channel
        {false, 0xFFFFFF, 0xB9B9B9},
        {true, 0x000000, 0x4B4B4B},
        {true, 0xFFFFFF, 0xFFFFFF}, // everything spent at once
        {false, 0x000000, 0x000000},
        // Red overflows first (half to each); then blue, with red spent, gives all to green.
        {true, 0xFF20F0, 0xFF97FF},
        // Red falls 15 short (7 from each), which drives green below 0 and blue pays for it.
        {false, 0x1E3264, 0x00002E},
    };
    for (const Fall& f : faelle) {
        const Color c = Color::FromRgb(f.ein);
        EXPECT_EQ((f.hell ? heller(c) : dunkler(c)).Rgb(), f.aus) << std::hex << f.ein;
    }
}

TEST(Farben, DotColourIsDarkerOnLightAndLighterOnDarkBackgrounds) {
    EXPECT_EQ(PunktfarbeFuer(Color::FromRgb(0xCDCEE4)), Color::FromRgb(0xA0A1B7));
    EXPECT_EQ(PunktfarbeFuer(Color::FromRgb(0x202020)), heller(Color::FromRgb(0x202020)));
    // Average exactly 80 counts as light.
    EXPECT_EQ(PunktfarbeFuer(Color(80, 80, 80)), dunkler(Color(80, 80, 80)));
    // One step less in a single channel brings the average just below 80, and the dots turn
    // lighter instead of darker.
    EXPECT_EQ(PunktfarbeFuer(Color(79, 80, 80)), heller(Color(79, 80, 80)));
}

TEST(Farben, UmfaerbenSwapsTheBackgroundAndKeepsLookalikesVisible) {
    const Color alt = Color::FromRgb(0xCDCEE4), neu = Color::FromRgb(0x336699);
    gfx::Bitmap b(4, 1, gfx::PixelFormat::Bgr24);
    b.SetPixel(0, 0, alt);
    // A pixel that already has the new background colour belongs to the picture. Its lowest red
    // bit is flipped, 0x33 to 0x32, so that it does not merge with the background and a later
    // change of background does not take it along.
    b.SetPixel(1, 0, neu);
    b.SetPixel(2, 0, Color::FromRgb(0x123456));
    b.SetPixel(3, 0, Color(0x32, 0x66, 0x99)); // red already flipped: stays
    umfaerben(b, alt, neu);
    EXPECT_EQ(b.Pixel(0, 0), neu);
    EXPECT_EQ(b.Pixel(1, 0), Color(0x32, 0x66, 0x99));
    EXPECT_EQ(b.Pixel(2, 0), Color::FromRgb(0x123456));
    EXPECT_EQ(b.Pixel(3, 0), Color(0x32, 0x66, 0x99));

    const gfx::Bitmap vorher = b;
    umfaerben(b, neu, neu);
    EXPECT_EQ(b, vorher) << "same colour changes nothing";
}

TEST(Farben, UmfaerbenKeepsAPixelVisibleWhenTheColoursDifferOnlyInTheLowRedBit) {
    // Flipping the low red bit of `neu` gives exactly `alt`. If the background were swapped after
    // that flip, the picture pixel would end up as `neu` again and vanish.
    const Color alt(0x10, 0x20, 0x30), neu(0x11, 0x20, 0x30);
    gfx::Bitmap b(2, 1, gfx::PixelFormat::Bgr24);
    b.SetPixel(0, 0, alt);
    b.SetPixel(1, 0, neu);
    umfaerben(b, alt, neu);
    EXPECT_EQ(b.Pixel(0, 0), neu);
    EXPECT_NE(b.Pixel(1, 0), neu);
}

TEST(Farben, PunktefaerbenRecoloursOnlyTheExactColour) {
    gfx::Bitmap b(2, 1, gfx::PixelFormat::Bgr24);
    b.SetPixel(0, 0, Color::FromRgb(0xA0A1B7));
    // Off by one in blue only: a near match has to stay.
    b.SetPixel(1, 0, Color::FromRgb(0xA0A1B6));
    punktefaerben(b, Color::FromRgb(0xA0A1B7), Color::FromRgb(0x010203));
    EXPECT_EQ(b.Pixel(0, 0), Color::FromRgb(0x010203));
    EXPECT_EQ(b.Pixel(1, 0), Color::FromRgb(0xA0A1B6));
}

TEST(Zeittext, HoursWithoutLeadingZeroMinutesAndSecondsWithTwoDigits) {
    struct Fall {
        std::int64_t s;
        const char* text;
    };
    // 3723 seconds are 1 x 3600 + 2 x 60 + 3. A negative time shows as zero.
    for (const Fall& f : {Fall{0, "Zeit 0:00:00"}, Fall{59, "Zeit 0:00:59"},
                          Fall{60, "Zeit 0:01:00"}, Fall{3723, "Zeit 1:02:03"},
                          Fall{36000 + 3599, "Zeit 10:59:59"}, Fall{-4, "Zeit 0:00:00"}})
        EXPECT_EQ(Uhrtext(f.s), f.text) << f.s;
}

} // namespace
} // namespace tilbo
