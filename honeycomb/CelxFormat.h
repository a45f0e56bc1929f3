#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace honeycomb {

// Byte layout of a .celx file; all integers little-endian.
//   0       10 magic, no length, no terminator
//   10      4  Wabengroesse s
//   14      4  n
//   18      12n the Teil records X, Y, W
//   18+12n  1  dauerbildAn, then korrekturAn, then umrandungAn
//   21+12n  6  filler, each a copy of the umrandungAn byte
//   27+12n  b  the picture as a 24-bit BMP file of the size its header states
//   end-4   4  checksum of every byte before it
inline constexpr std::string_view kCelxMagic = "ZOM_CX_1.0";
inline constexpr std::size_t kCelxHeaderSize = 18;
inline constexpr std::size_t kTeilSize = 12;
inline constexpr std::size_t kCelxFlagBytes = 3;
inline constexpr std::size_t kCelxFillerBytes = 6;
inline constexpr std::size_t kCelxChecksumSize = 4;
// Shorter files are refused before the checksum is computed.
inline constexpr std::size_t kCelxMinFileSize = 15;
// Larger files are refused unread: the largest allowed picture with the
// smallest cells comes to far less.
inline constexpr std::uint64_t kCelxMaxFileSize = 64ull << 20;

} // namespace honeycomb
