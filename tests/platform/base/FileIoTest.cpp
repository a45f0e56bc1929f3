#include "platform/base/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("fileio-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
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
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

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

TEST_F(FileIoTest, ReadRefusesMissingFoldersAndOversizedFiles) {
    EXPECT_FALSE(base::ReadFile((dir_ / "missing").string()).ok());
    EXPECT_FALSE(base::ReadFile(dir_.string()).ok());
    // A named pipe with no writer must not block the reader.
    const auto fifo = (dir_ / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(base::ReadFile(fifo).ok());
    const auto path = (dir_ / "big.bin").string();
    ASSERT_TRUE(base::WriteFileAtomically(path, std::vector<std::uint8_t>(100)).ok());
    EXPECT_FALSE(base::ReadFile(path, 99).ok());
}

} // namespace
