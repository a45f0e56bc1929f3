/*
 * Exercises whole-file reading and atomic saving against a real file system. Each test works in
 * its own temporary folder and, besides the file's content, often checks the folder's listing,
 * because a save goes through a temporary file that must be gone afterwards whether the save
 * succeeds or fails. The later tests cover what replacing a file by rename can easily break:
 * links, long names, leftovers of killed saves and permission bits.
 */
#include "platform/base/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The process id and test name in the folder's name keep test processes running at the same time
// apart.
class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("fileio-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Restores the owner's rights first, since remove_all cannot empty a folder it may not
        // write to.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(FileIoTest, WritesAndReadsBack) {
    const std::vector<std::uint8_t> bytes{1, 2, 3, 250};
    const auto path = (dir_ / "a.bin").string();
    ASSERT_TRUE(base::WriteFileAtomically(path, bytes).ok());
    auto back = base::ReadFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file may remain";
}

TEST_F(FileIoTest, FailedReplaceLeavesTargetAndNoTemporaryFile) {
    // A folder in the way makes the final rename fail, even for root.
    const auto target = dir_ / "busy";
    fs::create_directories(target / "inside");
    EXPECT_FALSE(base::WriteFileAtomically(target.string(), std::vector<std::uint8_t>{1}).ok());
    // The nested folder shows that the obstacle was left whole and not cleared to make room for
    // the new file.
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A rename needs write permission on the folder, not on the file it replaces. It would succeed
// here, so the refusal has to come from a separate look at the target's own permissions.
TEST_F(FileIoTest, ReadOnlyTargetIsRefusedAndKept) {
    const auto path = (dir_ / "ro.bin").string();
    ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{7}).ok());
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{1, 2}).ok());
    EXPECT_EQ(*base::ReadFile(path), (std::vector<std::uint8_t>{7}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, TargetInAMissingFolderFails) {
    EXPECT_FALSE(base::WriteFileAtomically((dir_ / "no" / "x.bin").string(),
                                           std::vector<std::uint8_t>{1})
                     .ok());
}

// A folder, a pipe and a file above the size limit each give an error instead of data. The limit
// is inclusive of nothing beyond it: 100 bytes against a limit of 99 fail as a whole and are not
// cut short.
TEST_F(FileIoTest, ReadRefusesMissingFoldersAndOversizedFiles) {
    EXPECT_FALSE(base::ReadFile((dir_ / "missing").string()).ok());
    EXPECT_FALSE(base::ReadFile(dir_.string()).ok());
    // A named pipe with no writer must not block the reader.
    const auto fifo = (dir_ / "pipe").string();
    // Opening a pipe for reading normally waits until a writer opens it, so a reader without a
    // guard would hang the test here instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(base::ReadFile(fifo).ok());
    const auto path = (dir_ / "big.bin").string();
    ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>(100)).ok());
    EXPECT_FALSE(base::ReadFile(path, 99).ok());
}

// A directory iterator promises no order, so the names are sorted to compare with a fixed list.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Renaming onto a link would replace the link itself, so the save has to find the real file first
// and rename there.
TEST_F(FileIoTest, SavingThroughALinkReplacesWhatItPointsToAndKeepsTheLink) {
    fs::create_directories(dir_ / "real");
    const auto target = dir_ / "real" / "a.stpx";
    ASSERT_TRUE(base::WriteFileAtomically(target.string(), std::vector<std::uint8_t>{1}).ok());
    // A relative target counts from the folder holding the link, not from the working directory.
    // chain.stpx adds a second step, so following one link is not enough.
    fs::create_symlink("real/a.stpx", dir_ / "link.stpx"); // relative, as people make them
    fs::create_symlink(dir_ / "link.stpx", dir_ / "chain.stpx");
    for (const char* via : {"link.stpx", "chain.stpx"}) {
        ASSERT_TRUE(base::WriteFileAtomically((dir_ / via).string(), std::vector<std::uint8_t>{2, 3})
                        .ok())
            << via;
        EXPECT_TRUE(fs::is_symlink(dir_ / via)) << via;
        EXPECT_EQ(*base::ReadFile(target.string()), (std::vector<std::uint8_t>{2, 3})) << via;
        // Listing both folders shows that no temporary file stays beside the link or beside the
        // real file.
        EXPECT_EQ(Names(dir_), (std::vector<std::string>{"chain.stpx", "link.stpx", "real"}));
        EXPECT_EQ(Names(dir_ / "real"), (std::vector<std::string>{"a.stpx"}));
    }
}

// A link that leads to no regular file makes the save fail. The missing target is not created,
// nothing is put into the folder, and the link stays as it was.
TEST_F(FileIoTest, ALinkToNothingOrToAFolderIsReportedAndKept) {
    fs::create_directories(dir_ / "folder");
    fs::create_symlink("missing.stpx", dir_ / "dangling.stpx");
    fs::create_symlink("folder", dir_ / "tofolder.stpx");
    for (const char* via : {"dangling.stpx", "tofolder.stpx"}) {
        EXPECT_FALSE(base::WriteFileAtomically((dir_ / via).string(), std::vector<std::uint8_t>{1})
                         .ok())
            << via;
        EXPECT_TRUE(fs::is_symlink(dir_ / via)) << via;
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing.stpx"));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"dangling.stpx", "folder", "tofolder.stpx"}));
}

// The temporary name adds eight characters to the target's: a leading dot, another dot and six
// random ones. With a limit of 255, a name of 247 just fits, while longer ones need a shortened
// temporary name or the save would fail although the target's name is allowed.
TEST_F(FileIoTest, NamesUpToTheFileSystemsLimitSave) {
    const long nameMax = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when there is no fixed limit or on error; the lengths below need a real,
    // large enough value.
    ASSERT_GT(nameMax, 16);
    for (long length : {nameMax, nameMax - 3, nameMax - 8, 1L}) {
        const std::string name = std::string(static_cast<std::size_t>(length) - 1, 'n') + "x";
        const auto path = (dir_ / name).string();
        ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{4}).ok()) << length;
        // The first save creates the file and this one replaces it, so both paths run at each
        // length.
        ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{5}).ok()) << length;
        EXPECT_EQ(*base::ReadFile(path), (std::vector<std::uint8_t>{5})) << length;
        EXPECT_EQ(Names(dir_), (std::vector<std::string>{name})) << length;
        fs::remove(path);
    }
    for (std::size_t length : {1u, 20u, 248u, 249u, 255u}) {
        // Length 20 may give 28 characters. Length 248 would give 256, over the limit, so there
        // the pattern may be no longer than the name itself. The six X at the end are the part
        // mkstemp fills in and must survive the shortening.
        const std::string pattern = base::TemporaryNamePattern(std::string(length, 'a'), 255);
        EXPECT_LE(pattern.size(), std::max<std::size_t>(length, length + 8 <= 255 ? length + 8 : 0))
            << length;
        EXPECT_TRUE(pattern.ends_with(".XXXXXX")) << length;
        EXPECT_EQ(pattern[0], '.') << length;
    }
}

// Only the first two names have the full form: a dot, the target's name, a dot and six letters or
// digits. The others have a wrong ending length, another target's name or no leading dot.
TEST_F(FileIoTest, ASaveRemovesTheTemporaryFilesAKilledSaveOfTheSameTargetLeft) {
    const auto path = (dir_ / "a.celx").string();
    for (const char* name : {".a.celx.Ab12Zq", ".a.celx.000000", ".a.celx.bak", ".b.celx.Ab12Zq",
                             ".a.celx.Ab12Z", "a.celx.Ab12Zq"})
        std::ofstream(dir_ / name) << "left";
    // The ending has six letters and so fits the name pattern, but this is a folder and must stay.
    fs::create_directories(dir_ / ".a.celx.folder");
    ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{9}).ok());
    // Only what matches this target's temporary names goes; the rest is not ours.
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{".a.celx.Ab12Z", ".a.celx.bak", ".a.celx.folder",
                                                     ".b.celx.Ab12Zq", "a.celx", "a.celx.Ab12Zq"}));
}

// A rename brings the temporary file's own mode along, so the old file's bits have to be carried
// over to it. Mode 0200 lets the owner write but not read, so a save may not depend on reading the
// old file.
TEST_F(FileIoTest, AReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
    const auto path = (dir_ / "p.bin").string();
    for (const fs::perms p : {fs::perms(0640), fs::perms(0604), fs::perms(0755), fs::perms(0200)}) {
        ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{1}).ok());
        fs::permissions(path, p);
        ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{2}).ok());
        EXPECT_EQ(fs::status(path).permissions(), p) << std::oct << static_cast<int>(p);
        fs::permissions(path, fs::perms(0600));
        fs::remove(path);
    }
    // Through a link: the bits of the file it points to.
    const auto real = (dir_ / "real.bin").string();
    ASSERT_TRUE(base::WriteFileAtomically(real, std::vector<std::uint8_t>{1}).ok());
    fs::permissions(real, fs::perms(0640));
    fs::create_symlink(real, dir_ / "link.bin");
    ASSERT_TRUE(base::WriteFileAtomically((dir_ / "link.bin").string(), std::vector<std::uint8_t>{3})
                    .ok());
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));

    // A new file gets 0666 without the bits in the umask: 0666 with 027 removed is 0640.
    const mode_t old = ::umask(027);
    const auto fresh = (dir_ / "new.bin").string();
    const bool ok = base::WriteFileAtomically(fresh, std::vector<std::uint8_t>{1}).ok();
    ::umask(old);
    // The umask belongs to the whole process and a failed ASSERT leaves the test at once, so the
    // result is checked only after the old mask is back.
    ASSERT_TRUE(ok);
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0640));
}

// Here the limit cuts the data short instead of refusing the file, and fileSize still tells the
// full length: 3 of 5 bytes. A limit above the size gives just the bytes there are.
TEST_F(FileIoTest, TheStartOfAFileComesWithItsSize) {
    const auto path = (dir_ / "s.bin").string();
    ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>{1, 2, 3, 4, 5}).ok());
    auto start = base::ReadFileStart(path, 3);
    ASSERT_TRUE(start.ok());
    EXPECT_EQ(start->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(start->fileSize, 5u);
    EXPECT_EQ(base::ReadFileStart(path, 10)->bytes.size(), 5u);
    EXPECT_FALSE(base::ReadFileStart(dir_.string(), 3).ok());
}

} // namespace
