#pragma once

#include "platform/base/Result.h"

#include <filesystem>
#include <functional>
#include <string>

namespace picture_batch {

// Turns one picture into one puzzle file; says what it made in one line, or
// why it failed (naming the file).
using MakePuzzle =
    std::function<base::Result<std::string>(const std::string& picture, const std::string& puzzle)>;

// The command line of a make- tool names either one picture and one puzzle
// file, or a folder of pictures and a folder for the puzzles. For a picture
// `make` runs once and its line or its failure is printed; for a folder every picture is
// made in turn with progress on stderr, a failed one is reported and the
// others are still made. 0 when everything was made, 1 otherwise.
// `extension` is the puzzle files' extension with its dot (".celx").
int MakeAll(const std::string& tool, const std::filesystem::path& in,
            const std::filesystem::path& out, const std::string& extension,
            const MakePuzzle& make);

} // namespace picture_batch
