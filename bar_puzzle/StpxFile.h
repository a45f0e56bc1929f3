#pragma once

#include "bar_puzzle/Document.h"
#include "bar_puzzle/StpxOutcome.h"
#include "platform/base/Result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bar_puzzle {

// Layout, all integers little-endian, no padding:
//   10 bytes "ZOMSTPX1.0", Mass (i32), n (i32), n records W X Y L (i32 each),
//   Gitter (u8), Daneben (u8), six filler bytes (written as the Daneben byte,
//   ignored on reading), then a 24-bit BMP; bytes after the BMP are ignored.
inline constexpr std::string_view kStpxMagic = "ZOMSTPX1.0";
inline constexpr std::size_t kStpxHeaderSize = 18; // magic, Mass, n
inline constexpr std::size_t kSteinSize = 16;
inline constexpr std::size_t kStpxFlagsSize = 8; // Gitter, Daneben, six fillers

inline constexpr std::size_t kStpxMaxFileSize = 64u << 20; // far beyond any builder's picture

struct StpxLoad {
    StpxOutcome outcome = StpxOutcome::Failed;
    // Filled when outcome is Ok; when Refused, all but the picture.
    Document document;
    gfx::Size pictureSize; // as the picture's header states it; set when Ok or Refused
    std::string reason;    // why it failed, for tests and logs
};

// Asked with everything but the picture, and the picture's stated size,
// once both are known to form a playable grid and before the picture is
// decoded: false refuses the file (outcome Refused).
using StpxSizeCheck = std::function<bool(const Document& bars, gfx::Size picture)>;

// Reading refuses, as a general failure, every file that could not be played
// safely, although the builder never writes one: bars outside the grid, W or
// L below 1, bars that overlap or leave cells uncovered, a picture that is not
// a whole number of cells or smaller than one, Mass or n not positive, or n
// larger than the file can hold. Nothing is repaired, so a player can rely on
// every bar fitting its grid and on the bars tiling it.
// The size the picture's header states is checked against the bars before
// the picture is decoded, so a header claiming a huge picture costs nothing.
StpxLoad ReadStpx(std::span<const std::uint8_t> bytes, const StpxSizeCheck& check = {});
struct StpxFile {
    StpxOutcome outcome = StpxOutcome::Failed; // Ok, WrongMagic or Failed
    std::vector<std::uint8_t> bytes;           // the whole file, when Ok
    std::string reason;
};
// Reads the magic first (a file of another kind is not read further), then
// the file if it is not larger than kStpxMaxFileSize.
StpxFile ReadStpxFile(const std::string& path);
// ReadStpxFile, then ReadStpx.
StpxLoad LoadStpx(const std::string& path, const StpxSizeCheck& check = {});

// The file's bytes exactly as laid out above, without any checks.
std::vector<std::uint8_t> EncodeStpx(const Document& doc);

// Writes through a temporary file renamed over `path` only when complete, so
// an existing file is never left half written. Refuses a document the player
// would refuse (see CheckPlayable) instead of writing a useless file.
base::Result<void> SaveStpx(const std::string& path, const Document& doc);

} // namespace bar_puzzle
