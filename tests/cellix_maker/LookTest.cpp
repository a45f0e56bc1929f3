// Renders the window in its three states, for a person to look at, and
// checks the fixed parts of the background picture.
#include "MakerFixture.h"

namespace cellix_maker::testing {
namespace {

using gfx::Color;

TEST_F(MakerWindow, BackgroundPictureHasItsFramesStripsAndBoxes) {
    SavePng("maker-start.png");
    const gfx::Bitmap& hig = f->hig->Picture();
    ASSERT_EQ(hig.Width(), 900);
    ASSERT_EQ(hig.Height(), 800);
    EXPECT_EQ(hig.Pixel(2, 400), Color::FromRgb(0x005000));   // outer frame
    EXPECT_EQ(hig.Pixel(750, 400), Color::FromRgb(0x005000)); // picture area | panel
    EXPECT_EQ(hig.Pixel(200, 762), Color::FromRgb(0x005000)); // above the status line
    EXPECT_EQ(hig.Pixel(200, 780), Color::FromRgb(0xD3DDC1)); // status line
    EXPECT_EQ(hig.Pixel(200, 761), Color::FromRgb(0xE3EDD1)); // picture area
    EXPECT_EQ(hig.Pixel(751, 723), Color::FromRgb(0x005000)); // lower right box outline
    EXPECT_EQ(hig.Pixel(800, 760), Color::FromRgb(0xD3DDC1)); // and inside
    EXPECT_EQ(hig.Pixel(800, 700), Color::FromRgb(0xE3EDD1));
    // The frame round the cell sizes: x 760..889, y 131..352.
    EXPECT_EQ(hig.Pixel(760, 300), Color::FromRgb(0x408040));
    EXPECT_EQ(hig.Pixel(889, 300), Color::FromRgb(0x408040));
    EXPECT_EQ(hig.Pixel(800, 352), Color::FromRgb(0x408040));
    EXPECT_EQ(hig.Pixel(800, 353), Color::FromRgb(0xE3EDD1));
    // The title label covers the top and the size heading the frame line.
    const gfx::Bitmap shot = host.Render(*f);
    EXPECT_EQ(shot.Pixel(400, 20), Color::FromRgb(0x005000));
    const gfx::Rect w = f->wabgr->FormRect();
    EXPECT_EQ(shot.Pixel(w.left + 1, 131), Color::FromRgb(0xE3EDD1));
}

TEST_F(MakerWindow, RendersLoadedAndCutStates) {
    Load(2000, 1000);
    SavePng("maker-loaded.png");
    Click(*f->Erstellen);
    SavePng("maker-cells.png");
    EXPECT_TRUE(f->speich->Enabled());
}

TEST_F(MakerWindow, RendersAPortraitWithADarkMaskAndTheAboutPicture) {
    Load(800, 1600);
    host.AnswerColorDialog(Color::FromRgb(0x202080));
    Click(*f->farb);
    Press(*f->kleins);
    const gfx::Point icon = Centre(*f->ic);
    host.MouseMove(*f, icon.x, icon.y);
    SavePng("maker-portrait.png");
    const gfx::Bitmap shot = host.Render(*f);
    EXPECT_EQ(shot.Pixel(5 + 1, 5 + 30), Color::White()); // the about picture's lit edge
    EXPECT_EQ(f->farb->Font().color, Color::White());
}

} // namespace
} // namespace cellix_maker::testing
