// Renders the window in its main states to PNG files for a person to look at.
#include "tests/strapix_builder/BuilderFixture.h"

namespace strapix_builder::testing {
namespace {

TEST_F(BuilderWindow, RendersEveryStateToPictures) {
    SavePng("1-start.png");
    Load(900, 640);
    SavePng("2-mask.png");
    Click(*f->schneiden);
    ClickBild(60, 100);
    ClickBild(300, 80, ui::MouseButton::Right);
    SavePng("3-trim.png");
    host.PressKey(*f, ui::kKeyEscape);
    Click(*f->erstellen);
    SavePng("4-bars.png");
    EXPECT_TRUE(f->neu->Enabled());
}

} // namespace
} // namespace strapix_builder::testing
