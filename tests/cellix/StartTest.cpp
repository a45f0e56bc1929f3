/*
 * Checks how the program starts and how its frame behaves, on the headless host. One fixture sets
 * the arguments before the form exists and looks at whether a game runs afterwards; the other
 * starts without a puzzle and drives the title bar, the about picture and the buttons with the
 * mouse. A last test needs no window and looks at the registered pictures alone.
 */
#include "tests/cellix/PlayerWindow.h"

#include "common/TPictBtn.h"
#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"

#include <filesystem>
#include <optional>

namespace cellix::testing {
namespace {

// The program started with arguments: the window opens the file when it is
// first shown.
class CommandLine : public ::testing::Test {
  protected:
    // Can run several times in one test: each call replaces the host and points f at the new form.
    // The arguments must be set before Show, which is when the file is opened, and are cleared
    // afterwards because ui::App() is reached globally and later tests would see them.
    void StartWith(std::vector<std::string> args) {
        host.reset();
        host.emplace();
        ui::App().SetArguments(std::move(args));
        f = Start();
        f->Show();
        host->Render(*f);
        ui::App().SetArguments({});
    }

    void TearDown() override {
        host.reset();
        std::error_code ignored;
        // The error_code overload keeps a missing folder from throwing, as happens in tests that
        // wrote no puzzle.
        std::filesystem::remove_all(TempDir(), ignored);
    }

    std::optional<host_test::TestHost> host;
    TForm1* f = nullptr;
};

TEST_F(CommandLine, OpensACelxFileNamedByItsArguments) {
    const std::string plain = WritePuzzle("plain.celx", Puzzle());
    const std::string capitals = WritePuzzle("CAPITALS.CELX", Puzzle());
    const std::string blanks = WritePuzzle("with two blanks.celx", Puzzle());
    // Holds a valid puzzle, so only the extension can be the reason it stays closed.
    const std::string other = WritePuzzle("other.stpx", Puzzle());
    // Cuts a path at each blank, as a command line without quotes would: "with two blanks.celx"
    // ends up as three arguments, which the program has to join again.
    const auto split = [](const std::string& path) {
        std::vector<std::string> parts;
        std::size_t at = 0;
        for (std::size_t b; (b = path.find(' ', at)) != std::string::npos; at = b + 1)
            parts.push_back(path.substr(at, b - at));
        parts.push_back(path.substr(at));
        return parts;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool opens;
    } cases[] = {
        {"one .celx argument", {plain}, true},
        {"extension in capitals", {capitals}, true},
        {"path with blanks split in three", split(blanks), true},
        {"another extension", {other}, false},
        {"no such file", {TempPath("nowhere.celx")}, false},
        {"no argument", {}, false},
    };
    for (const auto& c : cases) {
        StartWith(c.args);
        EXPECT_EQ(f->spielLaeuft(), c.opens) << c.what;
        EXPECT_TRUE(host->FileDialogs().empty()) << c.what;
        // A file that can't be opened from the arguments is passed over silently, with no message.
        EXPECT_TRUE(host->MessageBoxes().empty()) << c.what;
    }
    // The table ended with an empty command line, so the split path is started again to see that
    // the joined name reaches the dialog.
    StartWith(split(blanks));
    EXPECT_EQ(f->od1->FileName(), blanks);
}

TEST_F(PlayerWindow, FrameMovesMinimisesClosesAndShowsTheAboutPicture) {
    using gfx::Point;
    const Point title{150, 20};
    // Only the left button may start a system move, so the count stays at 0 here.
    host.MouseDown(*f, title.x, title.y, ui::MouseButton::Right);
    EXPECT_EQ(host.SystemMoves(), 0);
    host.MouseDown(*f, title.x, title.y);
    EXPECT_EQ(host.SystemMoves(), 1);
    host.MouseUp(*f, title.x, title.y);
    const Point version = Centre(*f->Label5);
    host.MouseDown(*f, version.x, version.y);
    EXPECT_EQ(host.SystemMoves(), 2);
    host.MouseUp(*f, version.x, version.y);

    host.MouseMove(*f, 20, 20); // onto the icon
    EXPECT_TRUE(f->Panel1->Visible());
    EXPECT_EQ(f->Panel1->BoundsRect(), gfx::Rect::FromXywh(3, 3, 158, 46));
    host.MouseMove(*f, 100, 30); // still inside the picture
    EXPECT_TRUE(f->Panel1->Visible());
    // The picture spans x 3 to 161 and y 3 to 49, so this point is outside it and hides it.
    host.MouseMove(*f, 200, 120);
    EXPECT_FALSE(f->Panel1->Visible());

    EXPECT_EQ(f->aus->BoundsRect(), gfx::Rect::FromXywh(329 - 37, 14, 22, 22));
    EXPECT_EQ(f->min->Left(), f->aus->Left() - 24);
    EXPECT_EQ(f->zt->Left(), f->min->Left() - 24);
    EXPECT_EQ(f->Label5->BoundsRect().right, f->zt->Left() - 5);
    EXPECT_EQ(f->aus->Hint(), "Beenden");
    EXPECT_EQ(f->min->Hint(), "Minimieren");
    EXPECT_EQ(f->zt->Hint(), "Zeit anzeigen");
    Click(*f->min);
    EXPECT_TRUE(host.Minimized());
    // Comes last because it ends the application.
    Click(*f->aus);
    EXPECT_TRUE(ui::App().Terminated());
}

TEST(CellixPictures, SizesAndTransparentSurrounds) {
    resources::Register(resources::CellixPictures());
    struct Case {
        std::string_view name;
        int w, h;
    } cases[] = {
        {resources::kCellixStart, 129, 121},   {resources::kCellixGut, 150, 150},
        {resources::kCellixNo, 150, 150},      {resources::kCellixIcon, 27, 27},
        {resources::kCellixAbout, 158, 46},    {resources::kCellixZeitUp, 44, 22},
        {resources::kCellixZeitDown, 44, 22},  {resources::kCellixMarkUp, 130, 25},
        {resources::kCellixMarkDown, 130, 25},
    };
    for (const auto& c : cases) {
        const gfx::Bitmap& b = resources::Bitmap(c.name);
        EXPECT_EQ(b.Width(), c.w) << c.name;
        EXPECT_EQ(b.Height(), c.h) << c.name;
    }
    for (auto name : {resources::kCellixGut, resources::kCellixNo}) {
        const gfx::Bitmap& b = resources::Bitmap(name);
        // The corners must have the key colour and the centre must not, so that the surround can
        // be left out when drawn.
        EXPECT_EQ(b.Pixel(0, 0), resources::kCellixEndKey) << name;
        EXPECT_EQ(b.Pixel(149, 0), resources::kCellixEndKey) << name;
        EXPECT_NE(b.Pixel(75, 75), resources::kCellixEndKey) << name;
    }
    EXPECT_FALSE(resources::Bitmap(resources::kCellixGut) ==
                 resources::Bitmap(resources::kCellixNo));
    EXPECT_FALSE(resources::Bitmap(resources::kCellixMarkUp) ==
                 resources::Bitmap(resources::kCellixMarkDown));
    // Empties the registration again so that it doesn't carry over into later tests.
    resources::Register({});
}

} // namespace
} // namespace cellix::testing
