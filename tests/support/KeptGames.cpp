/*
 * Reads and cuts files of kept games and checks the question about resuming one.
 */
#include "tests/support/KeptGames.h"

#include <fstream>
#include <iterator>

namespace test_support {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the iterator at its end at once, which gives the empty
    // result.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// `n` must not exceed bytes.size(), since write takes that many bytes from the buffer.
void WriteCut(const std::string& path, const std::vector<std::uint8_t>& bytes, std::size_t n) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(n));
}

void ExpectResumeQuestion(const host_test::TestHost& host, const std::string& caption) {
    ASSERT_FALSE(host.MessageBoxes().empty());
    const ui::MessageBoxRequest& frage = host.MessageBoxes().back();
    EXPECT_EQ(frage.text, "Dieses Puzzle wurde nicht zu Ende gespielt. Weiterspielen?");
    EXPECT_EQ(frage.caption, caption);
    EXPECT_EQ(frage.icon, ui::MessageIcon::Question);
    EXPECT_EQ(frage.buttons, ui::MessageButtons::YesNo);
}

} // namespace test_support
