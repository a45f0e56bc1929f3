/*
 * Keeps the files of the tests in folders below the temporary folder.
 */
#include "tests/support/ScratchFiles.h"

#include <cstdlib>
#include <fstream>

namespace test_support {

std::filesystem::path ScratchDir(const std::string& folder) {
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ScratchPath(const std::string& folder, const std::string& name) {
    return (ScratchDir(folder) / name).string();
}

std::string WriteScratchFile(const std::string& folder, const std::string& name,
                             const std::vector<std::uint8_t>& bytes) {
    const std::string path = ScratchPath(folder, name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream closes on return, so the bytes are in the file before the caller opens it.
    return path;
}

std::filesystem::path FreshStateHome() {
    // Numbers the folders within one process: state-1, state-2 and so on.
    static int count = 0;
    const auto dir = std::filesystem::temp_directory_path() / ("state-" + std::to_string(++count));
    // An earlier run may have left a folder with the same number.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The 1 replaces a value that is already set.
    setenv("XDG_STATE_HOME", dir.c_str(), 1);
    return dir;
}

} // namespace test_support
