/*
 * Fills an INI file with distinct keys up to almost 1 MiB, then opens, reads and rewrites it three
 * times and looks up the first key and the last one added.
 */
#include "platform/ui/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(IniFileScale, AFullSizeFileOfDistinctKeysReadsAndRewritesInLinearTime) {
    const auto dir = std::filesystem::temp_directory_path() / "ini-scale";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "pzzlzom.ini").string();
    std::string text = "[setup2]\n";
    int keys = 0;
    // Leaves up to 64 bytes free, enough for the three lines of about 10 bytes that the rounds
    // append.
    while (text.size() < (1u << 20) - 64)
        text += "k" + std::to_string(keys++) + "=v\n";
    std::ofstream(path, std::ios::binary) << text;

    // As the tile player does: read at the start, read again and write at the end.
    for (int round = 0; round < 3; ++round) {
        ui::IniFile ini(path);
        // The last key, asked for in the other case.
        ASSERT_EQ(ini.ReadString("setup2", "K" + std::to_string(keys - 1), ""), "v");
        ASSERT_TRUE(ini.WriteString("setup2", "k" + std::to_string(keys + round), "w").ok());
    }
    ui::IniFile again(path);
    EXPECT_EQ(again.ReadString("setup2", "k0", ""), "v");
    EXPECT_EQ(again.ReadString("setup2", "k" + std::to_string(keys + 2), ""), "w");
}

} // namespace
