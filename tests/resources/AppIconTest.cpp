#include "resources/AppIcon.h"

#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every program's desktop icon at every theme size: the size asked for, a
// transparent surround, an opaque sign of several colours.
TEST(AppIcon, EveryProgramAtEverySizeIsASignOnTransparency) {
    for (const resources::SuiteProgram& p : resources::SuitePrograms()) {
        for (const int size : resources::kAppIconSizes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(size));
            const gfx::Bitmap icon = resources::AppIcon(p.program, size);
            ASSERT_EQ(icon.Width(), size);
            ASSERT_EQ(icon.Height(), size);
            ASSERT_EQ(icon.Format(), gfx::PixelFormat::Bgra32);
            // The corners lie in the pixel kept free around the sign; small
            // sizes average a little of the sign into them.
            EXPECT_LT(icon.Alpha(0, 0), 64);
            EXPECT_LT(icon.Alpha(size - 1, size - 1), 64);
            EXPECT_EQ(icon.Alpha(size / 2, size / 2), 255);
            std::set<std::uint32_t> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (icon.Alpha(x, y) == 255) colours.insert(icon.Pixel(x, y).Rgb());
            EXPECT_GE(colours.size(), 3u);
        }
    }
}

// The sign is the program's title-bar icon: drawn without the title colour
// around it, whichever program registered its pictures before.
TEST(AppIcon, DoesNotDependOnThePicturesRegistered) {
    resources::Register(resources::CellixPictures());
    const gfx::Bitmap a = resources::AppIcon(resources::Program::Tilbo, 48);
    resources::Register(resources::StrapixBuilderPictures());
    EXPECT_EQ(resources::AppIcon(resources::Program::Tilbo, 48), a);
    EXPECT_TRUE(resources::AppIcon(resources::Program::None, 48).IsEmpty());
}

TEST(AppIcon, ProgramsAreFoundByTheirExecutablesName) {
    ASSERT_NE(resources::FindSuiteProgram("cellix-maker"), nullptr);
    EXPECT_EQ(resources::FindSuiteProgram("cellix-maker")->program,
              resources::Program::CellixMaker);
    EXPECT_EQ(resources::FindSuiteProgram("cellix_maker"), nullptr);
}

} // namespace
