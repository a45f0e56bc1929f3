/*
 * Assembles TGA and ICO files byte by byte in memory, so tests need no picture files on disk.
 * Header fields are written from the arguments without checks, which lets a test describe a file
 * whose header disagrees with its data. MakeTga turns one TgaSpec into a file; MakeIco puts a
 * directory in front of ready images, such as those MakeIconDib returns.
 */
#pragma once

#include "platform/base/ByteWriter.h"

#include <cstdint>
#include <vector>

namespace codecs::testing {

struct TgaSpec {
    std::uint8_t imageType = 2;
    std::uint8_t bits = 24;
    std::uint16_t width = 2;
    std::uint16_t height = 2;
    std::uint8_t descriptor = 0;
    std::vector<std::uint8_t> id;
    std::uint8_t mapBits = 0;
    std::uint16_t mapFirst = 0;
    std::vector<std::uint8_t> map; // stored entries
    std::vector<std::uint8_t> pixels;
};

inline std::vector<std::uint8_t> MakeTga(const TgaSpec& s) {
    base::ByteWriter w;
    // Rounds the bits up to whole bytes: 15 gives 2, 24 gives 3. Without a map it is 0, and the
    // entry count below must then skip the division.
    const int entry = (s.mapBits + 7) / 8;
    w.U8(static_cast<std::uint8_t>(s.id.size()));
    w.U8(s.mapBits ? 1 : 0);
    w.U8(s.imageType);
    w.U16(s.mapFirst);
    w.U16(static_cast<std::uint16_t>(entry ? s.map.size() / entry : 0));
    w.U8(s.mapBits);
    w.U16(0);
    w.U16(0);
    w.U16(s.width);
    w.U16(s.height);
    w.U8(s.bits);
    w.U8(s.descriptor);
    w.Bytes(s.id);
    w.Bytes(s.map);
    w.Bytes(s.pixels);
    return w.Take();
}

struct IcoEntry {
    std::uint8_t width = 0, height = 0; // 0 means 256
    std::uint16_t bits = 32;
    std::vector<std::uint8_t> image; // BMP without file header, or a PNG
};

inline std::vector<std::uint8_t> MakeIco(const std::vector<IcoEntry>& entries) {
    base::ByteWriter w;
    w.U16(0);
    w.U16(1);
    w.U16(static_cast<std::uint16_t>(entries.size()));
    // The images start after the 6-byte header and 16 bytes per entry: with two entries the first
    // lies at 38, the second right behind it.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const IcoEntry& e : entries) {
        w.U8(e.width);
        w.U8(e.height);
        w.U8(0);
        w.U8(0);
        w.U16(1);
        w.U16(e.bits);
        w.U32(static_cast<std::uint32_t>(e.image.size()));
        w.U32(offset);
        offset += static_cast<std::uint32_t>(e.image.size());
    }
    // Must keep the order of the directory, or its offsets would point at the wrong images.
    for (const IcoEntry& e : entries)
        w.Bytes(e.image);
    return w.Take();
}

// An icon's BMP image: 40-byte header with doubled height, `bits` deep
// pixel rows bottom-up (given), then the AND mask rows (given).
inline std::vector<std::uint8_t> MakeIconDib(int width, int height, std::uint16_t bits,
                                             const std::vector<std::uint32_t>& palette,
                                             const std::vector<std::uint8_t>& rows,
                                             const std::vector<std::uint8_t>& mask) {
    base::ByteWriter w;
    w.U32(40);
    w.I32(width);
    w.I32(height * 2);
    w.U16(1);
    w.U16(bits);
    // Six zero fields of 4 bytes fill the header up to 40; the fields above take 16.
    for (int i = 0; i < 6; ++i)
        w.U32(0);
    for (std::uint32_t c : palette)
        w.U32(c);
    w.Bytes(rows);
    w.Bytes(mask);
    return w.Take();
}

} // namespace codecs::testing
