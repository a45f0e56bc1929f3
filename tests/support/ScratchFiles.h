#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// A folder below the temporary folder, created if need be. Each test process
// has a temporary folder of its own, so tests running side by side never
// read each other's files.
std::filesystem::path ScratchDir(const std::string& folder);

// The path of `name` in that folder.
std::string ScratchPath(const std::string& folder, const std::string& name);

// Writes `bytes` to `name` in the folder, replacing what was there, and
// returns the path.
std::string WriteScratchFile(const std::string& folder, const std::string& name,
                             const std::vector<std::uint8_t>& bytes);

// Points XDG_STATE_HOME at an empty folder of its own below the temporary
// folder, so kept games of one test never reach another (or the user's).
std::filesystem::path FreshStateHome();

} // namespace test_support
