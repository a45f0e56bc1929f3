/*
 * Finds the orientation number in JPEG, PNG and TIFF bytes and turns pictures by it. The JPEG and
 * PNG walks step over the blocks ahead of the pixels until they meet EXIF data, whose body goes to
 * TiffOrientation. Bytes that cannot be read give 1, so callers have no error to handle. The two
 * Orient functions then apply the number, one to a bitmap, the other to a scaled decode together
 * with its full size.
 */
#include "platform/codecs/Orientation.h"

#include "platform/base/ByteReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace codecs {
namespace {

using base::LoadU16Be;
using base::LoadU32Be;

Orientation Valid(unsigned v) {
    return v >= 1 && v <= 8 ? static_cast<Orientation>(v) : 1;
}

// Camera blocks sit near the start; a head this long holds any APP1.
constexpr std::size_t kJpegHeadBytes = 256 * 1024;

} // namespace

Orientation TiffOrientation(std::span<const std::uint8_t> t) {
    if (t.size() < 8) return 1;
    const bool little = t[0] == 'I' && t[1] == 'I';
    if (!little && !(t[0] == 'M' && t[1] == 'M')) return 1;
    // These readers do not check bounds; the size tests around each call must cover the bytes it
    // reads.
    auto u16 = [&](std::size_t at) {
        return little ? static_cast<std::uint16_t>(t[at] | (t[at + 1] << 8)) : LoadU16Be(&t[at]);
    };
    auto u32 = [&](std::size_t at) {
        return little ? std::uint32_t(u16(at)) | (std::uint32_t(u16(at + 2)) << 16)
                      : LoadU32Be(&t[at]);
    };
    auto u64 = [&](std::size_t at) {
        const std::uint64_t a = u32(at), b = u32(at + 4);
        return little ? a | (b << 32) : (a << 32) | b;
    };
    // Classic TIFF: 4-byte offsets, 12-byte entries; BigTIFF: 8 and 20.
    const bool big = u16(2) == 43;
    if (!big && u16(2) != 42) return 1;
    // An entry is tag, type, count and value, with a count of 4 bytes in classic TIFF and 8 in
    // BigTIFF, so the value starts at 8 or 12. A single short lies in that field itself.
    const std::size_t countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12, valueAt = big ? 12 : 8;
    // BigTIFF states its offset size at 4, and the directory's offset fills bytes 8 to 15.
    if (big && (t.size() < 16 || u16(4) != 8)) return 1;
    const std::uint64_t ifd = big ? u64(8) : u32(4);
    // The first test keeps the subtractions here and in the loop from wrapping; the second leaves
    // room for the entry count.
    if (t.size() < countBytes + entryBytes || ifd > t.size() - countBytes) return 1;
    const std::uint64_t count = big ? u64(ifd) : u16(ifd);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t e = ifd + countBytes + entryBytes * i;
        // Ends the loop when the stated count runs past the data. In a classic file with its
        // directory at 8, entry 1 starts at 8 + 2 + 12 = 22.
        if (e > t.size() - entryBytes) return 1;
        constexpr std::uint16_t kOrientationTag = 274, kShort = 3;
        if (u16(e) == kOrientationTag) return u16(e + 2) == kShort ? Valid(u16(e + valueAt)) : 1;
    }
    return 1;
}

namespace {

// The orientation from the first bytes of a JPEG; nullopt when the blocks
// run on past them and `whole` says more bytes may follow.
std::optional<Orientation> ParseJpegHead(std::span<const std::uint8_t> j, bool whole) {
    // The answer when the bytes run out: 1 if there are no more to come, otherwise a request for a
    // longer head.
    const auto past = [whole]() -> std::optional<Orientation> {
        if (whole) return 1;
        return std::nullopt;
    };
    if (j.size() < 4) return past();
    if (j[0] != 0xFF || j[1] != 0xD8) return 1;
    std::size_t p = 2;
    while (p + 4 <= j.size()) {
        if (j[p] != 0xFF) return 1;
        const std::uint8_t marker = j[p + 1];
        if (marker == 0xFF) { // fill byte
            ++p;
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            p += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return 1; // pixels begin: no block before them
        // The length counts its own two bytes but not the marker: 16 means 14 bytes of body.
        const std::size_t length = LoadU16Be(&j[p + 2]);
        if (length < 2) return 1;
        if (length > j.size() - p - 2) return past();
        const std::span<const std::uint8_t> body = j.subspan(p + 4, length - 2);
        static constexpr std::uint8_t kExif[6] = {'E', 'x', 'i', 'f', 0, 0};
        // APP1 also carries other data such as XMP, so the signature decides, and a block without
        // it is stepped over.
        if (marker == 0xE1 && body.size() >= 6 && std::memcmp(body.data(), kExif, 6) == 0)
            return TiffOrientation(body.subspan(6));
        p += 2 + length;
    }
    return past();
}

} // namespace

Orientation JpegOrientation(std::span<const std::uint8_t> j) {
    // With `whole` set there is always a value, so the dereference holds.
    return *ParseJpegHead(j, true);
}

Orientation JpegFileOrientation(const std::string& path) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> f(std::fopen(path.c_str(), "rb"));
    if (!f) return 1;
    // Read in growing steps as far as the blocks go: most files tell in
    // their first few kilobytes, and reading the whole head costs a small
    // fit a tenth of a millisecond.
    std::vector<std::uint8_t> head;
    // The steps reach 4, 16, 64 and 256 KiB, and each reads only what the head still lacks.
    for (std::size_t want = 4096;; want = std::min(want * 4, kJpegHeadBytes)) {
        const std::size_t had = head.size();
        head.resize(want);
        head.resize(had + std::fread(head.data() + had, 1, want - had, f.get()));
        // A short read means the file has ended. The largest step counts as whole too, which is
        // what ends the loop.
        const bool whole = head.size() < want || want == kJpegHeadBytes;
        if (auto o = ParseJpegHead(head, whole)) return *o;
    }
}

Orientation PngOrientation(std::span<const std::uint8_t> png) {
    std::size_t p = 8;
    // A chunk takes 12 bytes besides its data: length, type and checksum. The walk starts after
    // the 8-byte signature.
    while (p + 12 <= png.size()) {
        const std::size_t length = LoadU32Be(&png[p]);
        if (length > png.size() - p - 12) return 1;
        const std::uint8_t* type = &png[p + 4];
        if (std::memcmp(type, "eXIf", 4) == 0) return TiffOrientation(png.subspan(p + 8, length));
        // A block after the pixels comes too late to turn them, as browsers
        // read it too.
        if (std::memcmp(type, "IDAT", 4) == 0) return 1;
        p += 12 + length;
    }
    return 1;
}

gfx::Bitmap Orient(const gfx::Bitmap& s, Orientation o) {
    if (o < 2 || o > 8 || s.IsEmpty()) return s;
    const int w = s.Width(), h = s.Height();
    const bool swap = o >= 5;
    // Each target pixel fetches its source pixel. For 6, a stored 3 x 2 picture becomes 2 x 3, and
    // target (0, 0) comes from stored (0, 1): the lower left corner moves to the upper left, a
    // quarter turn clockwise.
    gfx::Bitmap d(swap ? h : w, swap ? w : h, s.Format());
    const int bpp = s.BytesPerPixel();
    const int dw = d.Width(), dh = d.Height();
    for (int y = 0; y < dh; ++y) {
        std::uint8_t* row = d.Row(y);
        for (int x = 0; x < dw; ++x) {
            int sx = x, sy = y;
            switch (o) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            default:
                break;
            }
            std::memcpy(row + static_cast<std::size_t>(x) * bpp,
                        s.Row(sy) + static_cast<std::size_t>(sx) * bpp, bpp);
        }
    }
    return d;
}

void Orient(ScaledPicture& picture, Orientation o) {
    if (o < 2 || o > 8) return;
    picture.bitmap = Orient(picture.bitmap, o);
    // A full size of 4000 x 3000 becomes 3000 x 4000, in step with the bitmap.
    if (o >= 5) std::swap(picture.fullSize.width, picture.fullSize.height);
}

} // namespace codecs
