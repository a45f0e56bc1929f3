#pragma once

#include "platform/base/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace base {

// Reads a whole file. Files larger than `maxBytes` are refused unread.
Result<std::vector<std::uint8_t>> ReadFile(const std::string& path,
                                           std::uint64_t maxBytes = 1ull << 31);

struct FileStart {
    std::vector<std::uint8_t> bytes; // at most the bytes asked for; fewer if the file is shorter
    std::uint64_t fileSize = 0;
};
// The first `n` bytes of a regular file and its size, so that a reader can
// tell a foreign file before reading all of it.
Result<FileStart> ReadFileStart(const std::string& path, std::size_t n);

// Writes `bytes` to a temporary file beside the file and renames it over the
// file only when everything was written and flushed, so an existing file is
// never left half overwritten. On failure the temporary file is removed.
//
// - An existing file without any write permission is refused, never replaced;
//   a replaced file keeps its permission bits.
// - A symbolic link is kept: the file it points to is replaced, in its own
//   folder. A link that points nowhere or to a folder is refused.
// - The temporary file is unnamed where the system offers it, so a save
//   killed midway leaves nothing behind; elsewhere it is named after the
//   target, never longer than a name at the file system's limit, and what
//   an earlier killed save of the same target left is removed first.
Result<void> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The name pattern of the named temporary files of target `name` (six X at
// the end for the random part), for a file system whose names reach
// `nameMax` bytes: hidden beside the target, and cut so that it is never
// longer than a target name at the limit.
std::string TemporaryNamePattern(const std::string& name, std::size_t nameMax);

} // namespace base
