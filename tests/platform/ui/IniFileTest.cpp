/*
 * Checks IniFile against real files in a temporary folder: lookups and fallbacks, writing through
 * to disk, and what a rewrite must keep of the old bytes. The Ini fixture gives a test its own
 * folder, and its Write and Read go around IniFile, so that exact bytes can be set up and compared
 * afterwards. Where a second IniFile opens the same path, its values must come from the disk and
 * not from the first object.
 */
#include "platform/ui/IniFile.h"
#include "platform/base/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class Ini : public ::testing::Test {
  protected:
    Ini() {
        dir = std::filesystem::temp_directory_path() /
              ("ini_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left; the missing-file test needs the folder empty.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "pzzlzom.ini").string();
    }
    ~Ini() override { std::filesystem::remove_all(dir); }
    // Binary, so that line ends arrive as given on every platform. The unnamed stream closes at
    // the end of the statement, before an IniFile opens the file.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(Ini, MissingFileGivesTheFallbacks) {
    ui::IniFile ini(path);
    EXPECT_EQ(ini.ReadString("setup2", "initial", "/prog"), "/prog");
    EXPECT_TRUE(ini.ReadBool("setup2", "Z", true));
    EXPECT_FALSE(ini.SectionExists("setup2"));
}

TEST_F(Ini, ReadsSectionsAndKeysRegardlessOfCaseAndBlanks) {
    // Both sections hold a z with different values. "bad line" has no equals sign and must be
    // passed over without losing the num after it.
    Write("; comment\r\n[Setup2]\r\n  Z = 1 \r\ninitial=C:\\Puzzles\\\r\nflag=no\r\n"
          "[other]\nz=0\nbad line\nnum=-12\n");
    ui::IniFile ini(path);
    EXPECT_TRUE(ini.ReadBool("setup2", "z", false));
    EXPECT_EQ(ini.ReadString("SETUP2", "Initial", ""), "C:\\Puzzles\\");
    EXPECT_FALSE(ini.ReadBool("setup2", "flag", true));
    EXPECT_FALSE(ini.ReadBool("other", "Z", true));
    EXPECT_EQ(ini.ReadInteger("other", "num", 0), -12);
    EXPECT_EQ(ini.ReadInteger("setup2", "initial", 7), 7);
    EXPECT_TRUE(ini.ReadBool("setup2", "initial", true)); // not a Boolean: the fallback
}

TEST_F(Ini, WritesGoToTheFileAtOnceAndReadBack) {
    {
        ui::IniFile ini(path);
        ASSERT_TRUE(ini.WriteBool("setup2", "Z", false).ok());
        ASSERT_TRUE(ini.WriteString("setup2", "initial", "/home/u/Puzzles/").ok());
        ASSERT_TRUE(ini.WriteBool("setup2", "z", true).ok()); // same key, other case
    }
    // The third write replaces Z=0 in its place and keeps the first spelling of the key; a new
    // file gets CRLF line ends.
    EXPECT_EQ(Read(), "[setup2]\r\nZ=1\r\ninitial=/home/u/Puzzles/\r\n");
    ui::IniFile again(path);
    EXPECT_TRUE(again.ReadBool("setup2", "Z", false));
    EXPECT_EQ(again.ReadString("setup2", "initial", ""), "/home/u/Puzzles/");
}

TEST_F(Ini, LineBreaksInValuesCannotForgeEntries) {
    ui::IniFile ini(path);
    // Read back, the value must still lie within one section, whatever the breaks in it became.
    ASSERT_TRUE(ini.WriteString("setup2", "initial", "/a\n[evil]\nZ=0").ok());
    ui::IniFile again(path);
    EXPECT_FALSE(again.SectionExists("evil"));
    EXPECT_EQ(again.Sections().size(), 1u);
}

TEST_F(Ini, FailedWriteIsReportedAndLeavesTheOldFile) {
    Write("[setup2]\r\nZ=1\r\n");
    ui::IniFile ini((dir / "missing" / "pzzlzom.ini").string());
    EXPECT_FALSE(ini.WriteBool("setup2", "Z", false).ok());
    EXPECT_EQ(Read(), "[setup2]\r\nZ=1\r\n");
}

TEST_F(Ini, DeleteKeyAndEraseSection) {
    Write("[a]\nx=1\ny=2\n[b]\nz=3\n");
    ui::IniFile ini(path);
    ASSERT_TRUE(ini.DeleteKey("a", "x").ok());
    ASSERT_TRUE(ini.EraseSection("B").ok());
    EXPECT_EQ(Read(), "[a]\ny=2\n"); // the file's own line ends
}

TEST_F(Ini, RewritesWithTheLineEndsAndByteOrderMarkTheFileHad) {
    struct Case {
        std::string before, after;
    };
    // Only the value changes. The fourth file lacks its last line end and gets one; the fifth
    // keeps [Setup2] and z although the write says setup2 and Z.
    for (const Case& c : {Case{"[setup2]\nZ=0\n", "[setup2]\nZ=1\n"},
                          Case{"[setup2]\r\nZ=0\r\n", "[setup2]\r\nZ=1\r\n"},
                          Case{"[setup2]\rZ=0\r", "[setup2]\rZ=1\r"},
                          Case{"\xEF\xBB\xBF[setup2]\nZ=0", "\xEF\xBB\xBF[setup2]\nZ=1\n"},
                          Case{"\xEF\xBB\xBF[Setup2]\r\nz=0\r\ninitial=/p\r\n",
                               "\xEF\xBB\xBF[Setup2]\r\nz=1\r\ninitial=/p\r\n"}}) {
        Write(c.before);
        ui::IniFile ini(path);
        EXPECT_FALSE(ini.ReadBool("setup2", "Z", true)) << c.before; // the mark is no part of it
        ASSERT_TRUE(ini.WriteBool("setup2", "Z", true).ok());
        EXPECT_EQ(Read(), c.after) << c.before;
    }
}

TEST_F(Ini, AFileThatCannotBeReadIsNeverReplaced) {
    // Larger than any settings file: not read, so writing the defaults over
    // it would lose the user's values.
    const std::string big = "[setup2]\r\nZ=1\r\n;" + std::string(1 << 20, 'x') + "\r\n";
    Write(big);
    {
        ui::IniFile ini(path);
        // The file is 18 bytes over 1 MiB. It says Z=1, so the fallback false shows that it was
        // not read.
        EXPECT_FALSE(ini.ReadBool("setup2", "Z", false));
        EXPECT_FALSE(ini.WriteBool("setup2", "Z", false).ok());
        EXPECT_FALSE(ini.WriteString("other", "b", "c").ok());
    }
    EXPECT_EQ(Read(), big);

    // A folder in its place is reported too, and stays.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    ui::IniFile folder(path);
    EXPECT_FALSE(folder.WriteBool("setup2", "Z", false).ok());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
