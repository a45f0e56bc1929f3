#pragma once

#include "platform/base/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace picture_batch {

// One picture of a folder and the puzzle file it becomes.
struct BatchItem {
    std::filesystem::path picture;
    std::filesystem::path puzzle;
};

// The pictures directly in `pictures` whose extension a picture reader is
// registered for, sorted by name; each becomes `puzzles`/<stem><extension>.
// Other files and sub-folders are left out. `puzzles` is created if missing.
base::Result<std::vector<BatchItem>> PictureFolder(const std::filesystem::path& pictures,
                                                   const std::filesystem::path& puzzles,
                                                   std::string_view extension);

} // namespace picture_batch
