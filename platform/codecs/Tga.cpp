/*
 * Decodes a TGA held in memory into a row sink, front to back in one pass. The header is checked
 * first, then the id and colour map are consumed, and the stated size is tested against the
 * remaining data before the sink's Begin. From there the raw and the RLE path both feed one
 * lambda, store, which converts each stored pixel and sends a row when it is full. An error in the
 * RLE data can therefore come after earlier rows have reached the sink.
 */
#include "platform/codecs/Tga.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/SizeLimit.h"

#include <array>
#include <vector>

namespace codecs {
namespace {

struct Header {
    std::uint8_t idLength = 0, mapType = 0, imageType = 0;
    std::uint16_t mapFirst = 0, mapLength = 0;
    std::uint8_t mapBits = 0;
    std::uint16_t width = 0, height = 0;
    std::uint8_t bits = 0, descriptor = 0;
};

// A stored pixel of 15 to 32 bits as B, G, R, A.
std::array<std::uint8_t, 4> Colour(const std::uint8_t* p, int bits) {
    switch (bits) {
    case 15:
    case 16: {
        const unsigned v = p[0] | (p[1] << 8);
        // Repeats the top three bits at the bottom so the full range is reached: 31 becomes 248 |
        // 7 = 255, 16 becomes 128 | 4 = 132.
        auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
        return {five(v & 31), five((v >> 5) & 31), five((v >> 10) & 31), 255};
    }
    case 24:
        return {p[0], p[1], p[2], 255};
    case 32:
        return {p[0], p[1], p[2], p[3]};
    default:
        return {0, 0, 0, 255};
    }
}

} // namespace

base::Result<void> DecodeTga(std::span<const std::uint8_t> data, RowSink& sink) {
    base::ByteReader r(data);
    Header h;
    if (!r.ReadU8(h.idLength) || !r.ReadU8(h.mapType) || !r.ReadU8(h.imageType) ||
        !r.ReadU16(h.mapFirst) || !r.ReadU16(h.mapLength) || !r.ReadU8(h.mapBits) || !r.Skip(4) ||
        !r.ReadU16(h.width) || !r.ReadU16(h.height) || !r.ReadU8(h.bits) || !r.ReadU8(h.descriptor))
        return base::Fail("tga: header truncated");

    const bool rle = h.imageType >= 9;
    const int kind = h.imageType & 7; // 1 mapped, 2 true colour, 3 grey
    // Tests the whole byte apart from the RLE bit, leaving 1 to 3 and 9 to 11. Testing kind alone
    // would let 17 pass, as 17 & 7 is 1.
    if ((h.imageType & ~8) < 1 || (h.imageType & ~8) > 3)
        return base::Fail("tga: unsupported type");
    if (h.mapType > 1) return base::Fail("tga: bad colour map type");
    if (kind == 1 && h.mapType != 1) return base::Fail("tga: mapped picture without a map");
    switch (kind) {
    case 1:
        if (h.bits != 8 && h.bits != 16) return base::Fail("tga: bad index size");
        break;
    case 2:
        if (h.bits != 15 && h.bits != 16 && h.bits != 24 && h.bits != 32)
            return base::Fail("tga: bad pixel size");
        break;
    case 3:
        if (h.bits != 8 && h.bits != 16) return base::Fail("tga: bad grey size");
        break;
    default:
        break;
    }
    if (h.width == 0 || h.height == 0) return base::Fail("tga: empty picture");

    if (!r.Skip(h.idLength)) return base::Fail("tga: id truncated");
    // The colour map: read for mapped pictures, skipped otherwise.
    std::vector<std::array<std::uint8_t, 4>> map;
    if (h.mapType == 1) {
        if (h.mapBits != 15 && h.mapBits != 16 && h.mapBits != 24 && h.mapBits != 32)
            return base::Fail("tga: bad colour map entry size");
        const int entry = (h.mapBits + 7) / 8;
        auto bytes = r.Take(static_cast<std::size_t>(h.mapLength) * entry);
        if (!r.ok()) return base::Fail("tga: colour map truncated");
        if (kind == 1) {
            map.reserve(h.mapLength);
            for (std::size_t i = 0; i < h.mapLength; ++i)
                map.push_back(Colour(bytes.data() + i * entry, h.mapBits));
        }
    }

    const int pixelBytes = (h.bits + 7) / 8;
    const std::span<const std::uint8_t> src = r.Rest();
    const std::int64_t pixels = std::int64_t{h.width} * h.height;
    // A run packet of 1 + pixelBytes bytes covers at most 128 pixels.
    if (!gfx::Bitmap::SizeAllowed(h.width, h.height) ||
        (rle ? !ClaimAllowed(h.width, h.height, src.size(), 128 / (1 + pixelBytes) + 1)
             : static_cast<std::uint64_t>(pixels) * pixelBytes > src.size()))
        return base::Fail(rle ? "tga: picture larger than its data allows"
                              : "tga: pixel data truncated");

    // 32-bit true colour says in its descriptor whether the fourth byte is alpha.
    const bool alpha = (kind == 2 && h.bits == 32 && (h.descriptor & 15) != 0) ||
                       (kind == 1 && h.mapBits == 32) || (kind == 3 && h.bits == 16);
    const bool rightToLeft = (h.descriptor & 0x10) != 0;
    const bool topDown = (h.descriptor & 0x20) != 0;
    const int bpp = alpha ? 4 : 3;
    sink.rowOrder = topDown ? gfx::RowOrder::TopDown : gfx::RowOrder::BottomUp;
    auto begun = sink.Begin({h.width, h.height}, {h.width, h.height}, alpha);
    if (!begun) return begun.error();
    // Rows go out as they fill, so memory follows one row, not the claim.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(h.width) * bpp, 0);

    // Takes pixel n in stored order and must be called with 0, 1, 2 and so on, since one line
    // buffer serves all rows. At width 10, n = 23 is row 2, x = 3, which lands in column 6 when
    // stored right to left.
    auto store = [&](std::int64_t n, const std::uint8_t* p) {
        std::array<std::uint8_t, 4> c{0, 0, 0, 255};
        if (kind == 1) {
            const unsigned idx = h.bits == 8 ? p[0] : (p[0] | (p[1] << 8));
            // With mapFirst 16, index 20 picks entry 4. The first test keeps the unsigned
            // subtraction from wrapping; an index outside the map leaves opaque black.
            if (idx >= h.mapFirst && idx - h.mapFirst < map.size()) c = map[idx - h.mapFirst];
        } else if (kind == 2) {
            c = Colour(p, h.bits);
        } else {
            c = {p[0], p[0], p[0], h.bits == 16 ? p[1] : std::uint8_t{255}};
        }
        const int y = static_cast<int>(n / h.width), x = static_cast<int>(n % h.width);
        const int col = rightToLeft ? h.width - 1 - x : x;
        std::uint8_t* d = line.data() + col * bpp;
        d[0] = c[0];
        d[1] = c[1];
        d[2] = c[2];
        if (bpp == 4) d[3] = c[3];
        // In a bottom-up picture of 10 rows, stored row 0 goes out as y = 9.
        if (x == h.width - 1) sink.Row(topDown ? y : h.height - 1 - y, line.data());
    };

    if (!rle) {
        // No bound is tested here: the size check before Begin covered every pixel.
        for (std::int64_t n = 0; n < pixels; ++n)
            store(n, src.data() + static_cast<std::size_t>(n) * pixelBytes);
        return {};
    }
    std::size_t p = 0;
    std::int64_t n = 0;
    while (n < pixels) {
        if (p >= src.size()) return base::Fail("tga: RLE data truncated");
        const std::uint8_t packet = src[p++];
        // Packet 0x85 is a run of 6; with 4 pixels left it is cut to 4, so n never passes the
        // picture's end. Packets may cross rows, as store works out the place from n.
        const std::int64_t count = std::min<std::int64_t>((packet & 0x7F) + 1, pixels - n);
        if (packet & 0x80) {
            if (src.size() - p < static_cast<std::size_t>(pixelBytes))
                return base::Fail("tga: RLE run truncated");
            for (std::int64_t i = 0; i < count; ++i)
                store(n++, src.data() + p);
            p += pixelBytes;
        } else {
            // The packet's full length, not the cut count: 10 pixels of 24 bits need 30 bytes, but
            // if the picture lacks only 4, 12 are enough.
            const std::size_t need = static_cast<std::size_t>((packet & 0x7F) + 1) * pixelBytes;
            if (src.size() - p < need) {
                // The last packet may only be cut after the final pixel.
                if (src.size() - p < static_cast<std::size_t>(count * pixelBytes))
                    return base::Fail("tga: RLE packet truncated");
            }
            for (std::int64_t i = 0; i < count; ++i)
                store(n++, src.data() + p + i * pixelBytes);
            // Stops p at the end of the data when the last packet is cut, so that src.size() - p
            // cannot wrap.
            p += std::min(need, src.size() - p);
        }
    }
    return {};
}

// Unused alpha is dropped only here, once the whole picture is known; DecodeTga passes alpha on as
// stored. After a failure the partly filled picture goes away with the sink.
base::Result<gfx::Bitmap> ReadTga(std::span<const std::uint8_t> data) {
    BitmapSink sink;
    auto done = DecodeTga(data, sink);
    if (!done) return done.error();
    return DropUnusedAlpha(std::move(sink.Picture()));
}

} // namespace codecs
