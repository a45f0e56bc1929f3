/*
 * Checks how programs start: which forms are created and in what order, which becomes the main
 * window, and which file arguments are accepted. Forms append their names to one shared list on
 * construction, so that list proves both creation and order. The fixture clears it before each
 * test and supplies a host that is then asked about windows, owners and message boxes. The player
 * file rule is tested without a host, on files the test writes itself.
 */
#include "common/Startup.h"

#include "platform/host_test/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The code under test constructs the forms itself, so their constructors report here and not to an
// object passed in by a test.
std::vector<std::string> gCreated;

template <int N> class NamedForm : public ui::Form {
  public:
    NamedForm() {
        SetBounds(0, 0, 116, 16);
        gCreated.push_back(Name());
    }
    static std::string Name() { return "Form" + std::to_string(N); }
};
using Form1 = NamedForm<1>;
using Form2 = NamedForm<2>;
using Form3 = NamedForm<3>;

class Pzzl : public ui::Form {
  public:
    // Only the address of the second form is kept, so that form must outlive every use of form2.
    Pzzl(std::string start, ui::Form& about) : startFile(std::move(start)), form2(&about) {
        SetBounds(0, 0, 300, 200);
        gCreated.push_back("Pzzl");
    }
    std::string startFile;
    ui::Form* form2;
};

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { gCreated.clear(); }
    host_test::TestHost host;
};

TEST_F(StartupTest, SingleWindowProgramsMakeForm1TheMainWindow) {
    for (const char* title :
         {common::kTitleStrapixBuilder, common::kTitleCellixMaker, common::kTitleCellix}) {
        host_test::TestHost fresh;
        // SetUp ran once for all three titles; without this clear the second round would find two
        // Form1 entries.
        gCreated.clear();
        Form1* f = common::StartSingleWindow<Form1>(title);
        EXPECT_EQ(ui::App().Title(), title);
        EXPECT_EQ(fresh.ApplicationTitle(), title);
        EXPECT_EQ(ui::App().MainForm(), f);
        EXPECT_EQ(gCreated, (std::vector<std::string>{"Form1"}));
    }
}

TEST_F(StartupTest, SingleWindowProgramRunsUntilItsWindowCloses) {
    // Queued before the call because RunSingleWindow stays in its loop until the window closes.
    host.At(50, [] { ui::App().MainForm()->Close(); });
    EXPECT_EQ(common::RunSingleWindow<Form1>(common::kTitleCellix), 0);
    EXPECT_FALSE(host.LoopRunning());
}

TEST_F(StartupTest, StrapixShowsForm1AndKeepsItsTinyMainWindowHidden) {
    auto forms = common::StartStrapix<Form3, Form1, Form2>();
    EXPECT_EQ(gCreated, (std::vector<std::string>{"Form3", "Form1", "Form2"}));
    // The first form created becomes the main window although it stays hidden; the visible one is
    // Form1, created second.
    EXPECT_EQ(ui::App().MainForm(), forms.form3);
    EXPECT_FALSE(ui::App().ShowMainForm());
    EXPECT_TRUE(host.IsShown(*forms.form1));
    EXPECT_FALSE(host.IsShown(*forms.form3));
    EXPECT_EQ(forms.form1->Caption(), "Strapix");
    EXPECT_EQ(ui::App().Title(), "Strapix");
    // Form1 has its own taskbar button; the side window belongs to it.
    EXPECT_EQ(host.OwnerOf(*forms.form1), nullptr);
    EXPECT_EQ(host.OwnerOf(*forms.form2), forms.form1);
    host.At(10, [&] { forms.form3->Close(); });
    EXPECT_TRUE(host.RunFor(1000));
    EXPECT_FALSE(host.IsShown(*forms.form3));
}

TEST_F(StartupTest, TilboRefusesTwoFilesWithItsMessageAndNoWindow) {
    // The extra parentheses keep the commas in the template and brace lists from splitting the
    // macro argument.
    EXPECT_EQ((common::RunTilbo<Form2, Pzzl>({"a.pux", "b.pux"})), 0);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    const ui::MessageBoxRequest& box = host.MessageBoxes()[0];
    EXPECT_EQ(box.text, "Es kann immer nur eine Datei geladen werden!  ");
    EXPECT_EQ(box.caption, "Tilbo");
    EXPECT_EQ(box.icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(gCreated.empty());
    EXPECT_TRUE(ui::App().Forms().empty());
}

TEST_F(StartupTest, TilboTakesOneExistingFileAndMakesPzzlTheMainWindow) {
    const auto path = std::filesystem::temp_directory_path() / "controls_start.pux";
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before StartTilbo looks for it.
    std::ofstream(path) << "x";
    auto forms = common::StartTilbo<Form2, Pzzl>({path.string()});
    ASSERT_TRUE(forms.has_value());
    EXPECT_EQ(gCreated, (std::vector<std::string>{"Form2", "Pzzl"}));
    EXPECT_EQ(ui::App().MainForm(), forms->pzzl);
    EXPECT_EQ(forms->pzzl->startFile, path.string());
    EXPECT_EQ(forms->pzzl->form2, forms->form2.get());
    EXPECT_EQ(host.OwnerOf(*forms->form2), forms->pzzl);
    EXPECT_EQ(host.OwnerOf(*forms->pzzl), nullptr);
    EXPECT_EQ(ui::App().Title(), "Tilbo");
    EXPECT_TRUE(host.MessageBoxes().empty());
    std::filesystem::remove(path);
}

TEST_F(StartupTest, TilboStartFileRule) {
    // An empty string means start without a file, while nullopt means do not start; a missing file
    // counts as the former.
    EXPECT_EQ(common::TilboStartFile({}), std::string());
    EXPECT_EQ(common::TilboStartFile({"/no/such/dir/puzzle.pux"}), std::string());
    // A folder is accepted, so the rule asks only whether the path exists.
    EXPECT_EQ(common::TilboStartFile({SUITE_SOURCE_DIR}), std::string(SUITE_SOURCE_DIR));
    EXPECT_EQ(common::TilboStartFile({"a", "b", "c"}), std::nullopt);
    EXPECT_EQ(host.MessageBoxes().size(), 1u);
}

TEST(PlayerStartFile, JoinsTheArgumentsAndTakesOnlyAnExistingFileWithTheExtension) {
    const auto dir = std::filesystem::temp_directory_path() / "player-start";
    // A folder that bears the extension lets the cases below tell a matching name from a real
    // file.
    std::filesystem::create_directories(dir / "a.stpx");
    const std::string d = dir.string();
    for (const char* name : {"mit leer zeichen.stpx", "GROSS.STPX", ".stpx", "anders.dat"})
        std::ofstream(dir / name) << "x";
    // Arguments are joined with single spaces: "mit", "leer", "zeichen.stpx" become one name.
    // GROSS.STPX shows that the extension is compared without regard to case.
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> start;
    } cases[] = {
        {{d + "/mit", "leer", "zeichen.stpx"}, d + "/mit leer zeichen.stpx"},
        {{d + "/mit leer zeichen.stpx"}, d + "/mit leer zeichen.stpx"},
        {{d + "/GROSS.STPX"}, d + "/GROSS.STPX"},
        {{d + "/.stpx"}, d + "/.stpx"},       // the whole name is the extension
        {{d + "/anders.dat"}, std::nullopt},  // another extension
        {{d + "/fehlt.stpx"}, std::nullopt},  // no such file
        {{d + "/a.stpx"}, std::nullopt},      // a folder
        {{d + "/a.stpx/ohne"}, std::nullopt}, // the dot lies in a folder name
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::PlayerStartFile(c.args, ".stpx"), c.start)
            << (c.args.empty() ? "" : c.args.front());
}

} // namespace
