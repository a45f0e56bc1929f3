/*
 * Checks that the pictures the player registers have the sizes, pixel format and flat areas its
 * windows rely on. Registration has to come first, because the pictures are then looked up by
 * name. One test also writes them all to a PNG sheet in the temporary directory.
 */
#include "platform/codecs/Png.h"
#include "platform/gfx/Canvas.h"
#include "resources/Resources.h"
#include "resources/strapix/StrapixArt.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace strapix {
namespace {

struct Expected {
    std::string_view name;
    int width, height;
};

TEST(StrapixPictures, HaveTheSizesTheWindowsNeed) {
    resources::Register(resources::StrapixPictures());
    const Expected pictures[] = {
        {resources::kSld, 152, 146},     {resources::kAnf, 200, 166},
        {resources::kGut, 160, 160},     {resources::kNog, 160, 160},
        {resources::kIcon, 30, 29},      {resources::kAbout, 157, 46},
        {resources::kClockUp, 44, 22},   {resources::kClockDown, 44, 22},
        {resources::kButtonUp, 336, 28}, {resources::kButtonDown, 336, 28},
    };
    int height = 0;
    for (const auto& p : pictures) {
        const gfx::Bitmap& bm = resources::Bitmap(p.name);
        EXPECT_EQ(bm.Width(), p.width) << p.name;
        EXPECT_EQ(bm.Height(), p.height) << p.name;
        EXPECT_EQ(bm.Format(), gfx::PixelFormat::Bgr24) << p.name;
        // Adds a gap of 4 pixels per picture. The ten heights sum to 807, so the sheet becomes 847
        // high; the drawing loop below must use the same gap.
        height += bm.Height() + 4;
    }
    // All of them on one sheet, for a person to look at.
    gfx::Bitmap sheet(340, height, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0xD2D2A0));
    // The sheet is 340 wide, enough for the widest pictures, the button strips of 336.
    gfx::Canvas c(sheet);
    int y = 0;
    for (const auto& p : pictures) {
        c.Draw(0, y, resources::Bitmap(p.name));
        y += resources::Bitmap(p.name).Height() + 4;
    }
    const auto dir = std::filesystem::temp_directory_path() / "strapix-tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(codecs::WritePng(sheet, (dir / "pictures.png").string()).ok());
}

TEST(StrapixPictures, TransparentPicturesKeepTheirCornersFreeOfContent) {
    resources::Register(resources::StrapixPictures());
    for (std::string_view name : {resources::kAnf, resources::kGut, resources::kNog}) {
        const gfx::Bitmap& bm = resources::Bitmap(name);
        // The top-left pixel supplies the key colour, so the test holds whatever that colour is.
        const gfx::Color key = bm.Pixel(0, 0);
        EXPECT_EQ(bm.Pixel(bm.Width() - 1, 0), key) << name;
        EXPECT_EQ(bm.Pixel(0, bm.Height() - 1), key) << name;
        // The middle is drawn, not left out.
        EXPECT_NE(bm.Pixel(bm.Width() / 2, bm.Height() / 2), key) << name;
    }
    // "Version 1.0" lies on the title picture's flat colour at (45, 100).
    const gfx::Bitmap& version = resources::Bitmap(resources::kVersion);
    const gfx::Bitmap& sld = resources::Bitmap(resources::kSld);
    for (int y = 0; y < version.Height(); ++y) {
        // Compares the first and last column of the area the version text occupies. If the title
        // picture had another colour there, the text's background would show as a box.
        EXPECT_EQ(sld.Pixel(45, 100 + y), version.Pixel(0, 0)) << y;
        EXPECT_EQ(sld.Pixel(45 + version.Width() - 1, 100 + y), version.Pixel(0, 0)) << y;
    }
}

} // namespace
} // namespace strapix
