// Walks through the states a user sees, checks what the screen shows in
// each, and leaves a PNG of each state for a person to look at.
#include "tests/strapix_builder/BuilderFixture.h"

namespace strapix_builder::testing {
namespace {

using gfx::Color;

TEST_F(BuilderWindow, TheScreenShowsEveryStateOfTheWorkflow) {
    SavePng("1-start.png");
    EXPECT_EQ(Screen(300, 300), Color::FromRgb(0xE0E0E0));

    Load(900, 640);
    SavePng("2-mask.png");
    const gfx::Point corner = OnBild(2, 2);
    EXPECT_EQ(Screen(corner.x, corner.y), f->Bild->Picture().Pixel(2, 2));
    EXPECT_NE(Screen(corner.x, corner.y), f->Vorlage().Pixel(2, 2)); // tinted
    const gfx::Point inside = OnBild(300, 200);
    EXPECT_EQ(Screen(inside.x, inside.y), f->Vorlage().Pixel(300, 200));

    Click(*f->schneiden);
    ClickBild(60, 100);
    ClickBild(300, 80, ui::MouseButton::Right);
    SavePng("3-trim.png");
    // The help panel lies over "Teile erstellen".
    const gfx::Point button = Centre(*f->erstellen);
    EXPECT_EQ(Screen(button.x - 50, button.y), Color::FromRgb(0xE0E0E0));

    host.PressKey(*f, ui::kKeyEscape);
    Click(*f->erstellen);
    SavePng("4-bars.png");
    const gfx::Point outline = OnBild(0, 10);
    const Color clean = f->Vorlage().Pixel(0, 10);
    EXPECT_EQ(Screen(outline.x, outline.y), Color(static_cast<std::uint8_t>(255 - clean.R()),
                                                  static_cast<std::uint8_t>(255 - clean.G()),
                                                  static_cast<std::uint8_t>(255 - clean.B())));
}

} // namespace
} // namespace strapix_builder::testing
