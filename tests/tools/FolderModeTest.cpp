// The make- tools given a folder: every good picture becomes a puzzle the
// player reads, a broken one is reported and makes the run fail.
#include "bar_puzzle/StpxFile.h"
#include "honeycomb/CelxReader.h"
#include "tests/support/ScratchFiles.h"
#include "tests/support/TestPicture.h"
#include "tilbo/PuxLeser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// One tool under test: its program, the extension of its puzzles, the arguments after the two
// folders, and a check that loads a puzzle with the reader of that format. `name` becomes part of
// the scratch folder and of the test's name, so it must differ between tools and hold only
// letters, digits and underscores.
struct Tool {
    const char* name;
    const char* program;
    const char* extension;
    const char* extraArgs;
    std::function<bool(const std::string&)> readable;
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const Tool& t, std::ostream* os) { *os << t.name; }

class FolderMode : public testing::TestWithParam<Tool> {};

// A file that cannot be opened gives an empty string, so a missing log shows up in the text
// checks.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// In name order the broken picture lies between the good ones, so a tool working in that order and
// stopping at the first failure would leave c-stadt unmade.
TEST_P(FolderMode, MakesTheGoodPicturesAndReportsTheBrokenOne) {
    const Tool& tool = GetParam();
    const std::string folder = std::string("folder-") + tool.name;
    test_support::WritePicture(folder + "/bilder", "a-wiese.png",
                               test_support::TestPicture(640, 420));
    test_support::WritePicture(folder + "/bilder", "c-stadt.png",
                               test_support::TestPicture(500, 500));
    // The PNG signature and the first chunk's length, then nothing: it starts like a picture but
    // cannot be decoded.
    test_support::WriteScratchFile(folder + "/bilder", "b-kaputt.png",
                                   {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13});
    // Not a picture, so it must not count: the summary has to say 3, not 4.
    test_support::WriteScratchFile(folder + "/bilder", "liesmich.txt", {'h', 'i'});
    const fs::path dir = test_support::ScratchDir(folder);
    const fs::path out = dir / "puzzles";
    const fs::path log = dir / "log.txt";

    // The log lies beside the output folder, not in it, or it would spoil the count of entries at
    // the end.
    const std::string command = std::string(tool.program) + " '" + (dir / "bilder").string() +
                                "' '" + out.string() + "' " + tool.extraArgs + " >'" +
                                log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string said = ReadAll(log);
    // The exit code means something only after a normal exit, so this check comes first.
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_NE(WEXITSTATUS(status), 0) << said;

    for (const char* made : {"a-wiese", "c-stadt"}) {
        const fs::path puzzle = out / (std::string(made) + tool.extension);
        EXPECT_TRUE(tool.readable(puzzle.string())) << puzzle << "\n" << said;
    }
    EXPECT_FALSE(fs::exists(out / (std::string("b-kaputt") + tool.extension)));
    EXPECT_NE(said.find("b-kaputt.png"), std::string::npos) << said;
    EXPECT_NE(said.find("2 of 3 made, 1 failed"), std::string::npos) << said;
    EXPECT_EQ(said.find("liesmich"), std::string::npos) << said;
    // Nothing but the two puzzles (no temporary files left behind).
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
}

// The last argument names each run after its tool, so the third one ends in "/pux".
INSTANTIATE_TEST_SUITE_P(
    Tools, FolderMode,
    testing::Values(
        Tool{"stpx", MAKE_STPX, ".stpx", "",
             [](const std::string& p) {
                 return bar_puzzle::LoadStpx(p).outcome == bar_puzzle::StpxOutcome::Ok;
             }},
        Tool{"celx", MAKE_CELX, ".celx", "",
             [](const std::string& p) { return honeycomb::LoadCelx(p).ok(); }},
        Tool{"pux", MAKE_PUX, ".pux", "3 2 --seed 7",
             [](const std::string& p) {
                 return tilbo::LadePux(p).status == tilbo::LadeStatus::Geladen;
             }}),
    [](const testing::TestParamInfo<Tool>& info) { return std::string(info.param.name); });

} // namespace
