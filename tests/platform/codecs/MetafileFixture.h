#pragma once

#include "platform/base/ByteWriter.h"

#include <cstdint>
#include <vector>

namespace codecs::testing {

// A placeable WMF, 1000 x 500 units at 1000 units per inch (96 x 48 pixels),
// whose left half is a rectangle filled with `colorref` (0x00BBGGRR),
// outlined by a black pen `penWidth` units wide (0: no outline). With
// `strayZeroRecord` the records start with a five-word record of function 0,
// which the renderer plays past although 0 is the end record's function.
// `farRectangles` more rectangles follow, bands ten units high and as wide
// as the 16-bit coordinates reach, far below the picture.
inline std::vector<std::uint8_t> MakeWmf(std::uint32_t colorref, std::uint16_t penWidth = 0,
                                         bool strayZeroRecord = false, int farRectangles = 0) {
    base::ByteWriter r; // records after the header
    auto record = [&](std::uint16_t function, std::initializer_list<std::uint16_t> words) {
        r.U32(static_cast<std::uint32_t>(3 + words.size()));
        r.U16(function);
        for (std::uint16_t w : words)
            r.U16(w);
    };
    if (strayZeroRecord) record(0x0000, {0, 0});
    record(0x020B, {0, 0});      // SETWINDOWORG y, x
    record(0x020C, {500, 1000}); // SETWINDOWEXT y, x
    record(0x02FC, {0, static_cast<std::uint16_t>(colorref),
                    static_cast<std::uint16_t>(colorref >> 16), 0}); // brush
    record(0x012D, {0});                                             // SELECTOBJECT brush
    record(0x02FA,
           {static_cast<std::uint16_t>(penWidth ? 0 : 5), penWidth, 0, 0, 0}); // CREATEPENINDIRECT
    record(0x012D, {1});                                                       // SELECTOBJECT pen
    record(0x041B, {500, 500, 0, 0}); // RECTANGLE bottom, right, top, left
    for (int i = 0; i < farRectangles; ++i)
        record(0x041B, {2010, 0x7FFF, 2000, 0x8000});
    record(0x0000, {}); // end
    base::ByteWriter f;
    const std::uint16_t placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 1000, 500, 1000, 0, 0};
    std::uint16_t sum = 0;
    for (std::uint16_t w : placeable) {
        f.U16(w);
        sum ^= w;
    }
    f.U16(sum);
    const std::uint32_t words = static_cast<std::uint32_t>(9 + r.Size() / 2);
    f.U16(1);
    f.U16(9);
    f.U16(0x0300);
    f.U32(words);
    f.U16(2); // objects
    f.U32(8); // largest record
    f.U16(0);
    f.Bytes(r.Data());
    return f.Take();
}

// An EMF record: its type and the 32-bit values after its size.
struct EmfRecord {
    std::uint32_t type;
    std::vector<std::uint32_t> values;
};

inline std::vector<std::uint8_t> EmfRecordBytes(const EmfRecord& m) {
    base::ByteWriter r;
    r.U32(m.type);
    r.U32(static_cast<std::uint32_t>(8 + 4 * m.values.size()));
    for (std::uint32_t v : m.values)
        r.U32(v);
    return r.Take();
}

// An EMF 25.4 x 12.7 mm (96 x 48 pixels) whose left half is filled with
// `colorref`; `more` records are drawn after it.
inline std::vector<std::uint8_t> MakeEmf(std::uint32_t colorref,
                                         const std::vector<EmfRecord>& more = {}) {
    base::ByteWriter r;
    auto record = [&](std::uint32_t type, std::initializer_list<std::uint32_t> values) {
        r.U32(type);
        r.U32(static_cast<std::uint32_t>(8 + 4 * values.size()));
        for (std::uint32_t v : values)
            r.U32(v);
    };
    record(17, {1});                 // SETMAPMODE MM_TEXT
    record(39, {1, 0, colorref, 0}); // CREATEBRUSHINDIRECT
    record(37, {1});                 // SELECTOBJECT brush
    record(37, {0x80000008u});       // SELECTOBJECT stock NULL_PEN
    record(43, {0, 0, 48, 48});      // RECTANGLE
    for (const EmfRecord& m : more)
        r.Bytes(EmfRecordBytes(m));
    record(14, {0, 16, 20}); // EOF
    base::ByteWriter f;
    f.U32(1);
    f.U32(88);
    for (std::int32_t v : {0, 0, 95, 47})
        f.I32(v); // bounds, device pixels
    for (std::int32_t v : {0, 0, 2540, 1270})
        f.I32(v);      // frame, 0.01 mm
    f.U32(0x464D4520); // " EMF"
    f.U32(0x10000);
    f.U32(static_cast<std::uint32_t>(88 + r.Size()));
    f.U32(static_cast<std::uint32_t>(7 + more.size())); // records, the header included
    f.U16(2);                                           // handles
    f.U16(0);
    f.U32(0);
    f.U32(0);
    f.U32(0);
    f.I32(96); // reference device: 96 pixels per 25.4 mm
    f.I32(48);
    f.I32(25);
    f.I32(13);
    f.Bytes(r.Data());
    return f.Take();
}

// Records with inner counts and offsets, each drawing in the right half:
// a triangle (POLYGON16), two letters (EXTTEXTOUTW) and a 2 x 2 picture
// (STRETCHDIBITS). Letters are checked, not drawn, in the tests: the text
// renderer's font lookup keeps caches that the leak checker reports.
inline EmfRecord EmfTriangle(std::uint32_t points = 3) {
    auto at = [](std::uint32_t x, std::uint32_t y) { return x | (y << 16); };
    return {86, {60, 10, 80, 30, points, at(60, 10), at(80, 10), at(70, 30)}};
}
inline EmfRecord EmfLetters(std::uint32_t stringOffset = 76) {
    return {84,
            {60, 30, 90, 45, 1, 0, 0, 60, 30, 2, stringOffset, 0, 0, 0, 0, 0, 80, 'H' | ('i' << 16),
             8,  8}};
}
inline EmfRecord EmfPicture(std::uint32_t width = 2, std::uint32_t height = 2) {
    return {81, {60, 0,   70, 10, 60,          0,  0,  0,  2,     2,      80,
                 40, 120, 16, 0,  0x00CC0020u, 10, 10, 40, width, height, 1 | (24 << 16),
                 0,  16,  0,  0,  0,           0,  0,  0,  0,     0}}; // black
}

} // namespace codecs::testing
