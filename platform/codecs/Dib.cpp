/*
 * Decodes device-independent bitmaps, the part that BMP files and icons have in common. ReadHeader
 * turns the header variants into one checked Header, and DecodeDibInto then finds the colour table
 * and pixels, checks that the data suffices and sends rows to a sink. Run-length data goes through
 * DecodeRle, everything else row by row through DecodeRow. DecodeDib is the same work with a
 * BitmapSink behind it. The sink learns its size in Begin, after the header and size checks, and
 * rows follow in the order they are stored.
 */
#include "platform/codecs/Dib.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/BitmapSink.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace codecs::detail {
namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;

// The header after checking: ReadHeader returns it only with a positive size, a known bit depth
// and a compression that fits that depth.
struct Header {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // positive
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 4> masks{}; // R, G, B, A
    // Set for the 12-byte header, whose colour table has 3-byte entries in place of 4-byte ones.
    bool core = false;
};

// One channel of a bit mask, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    // The largest value the channel can hold, 31 for a 5-bit mask. It stays 0 for an empty mask,
    // which Get tests before dividing.
    std::uint64_t max = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (m != 0) {
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    std::uint8_t Get(std::uint32_t v) const {
        if (max == 0) return 0;
        const std::uint64_t x = (v & mask) >> shift;
        // Scales with rounding: 16 of 31 gives (16 * 255 + 15) / 31 = 132, and a full channel
        // gives 255. 64 bits are needed because a mask may be up to 32 bits wide.
        return static_cast<std::uint8_t>((x * 255 + max / 2) / max);
    }
};

// Leaves the reader at the first byte after the header and its masks, which is where the caller
// expects the colour table. An icon's height is already halved in the result.
base::Result<Header> ReadHeader(base::ByteReader& r, DibUse use) {
    Header h;
    if (!r.ReadU32(h.size)) return base::Fail("bmp: info header truncated");
    if (h.size == 12) {
        std::uint16_t w = 0, ht = 0, planes = 0, bpp = 0;
        if (!r.ReadU16(w) || !r.ReadU16(ht) || !r.ReadU16(planes) || !r.ReadU16(bpp))
            return base::Fail("bmp: core header truncated");
        h.core = true;
        h.width = w;
        h.height = ht;
        h.bpp = bpp;
    } else if (h.size >= 40 && h.size <= 4096) {
        std::int32_t w = 0, ht = 0;
        std::uint16_t planes = 0, bpp = 0;
        std::uint32_t skip = 0;
        if (!r.ReadI32(w) || !r.ReadI32(ht) || !r.ReadU16(planes) || !r.ReadU16(bpp) ||
            !r.ReadU32(h.compression) || !r.ReadU32(h.sizeImage) || !r.ReadU32(skip) ||
            !r.ReadU32(skip) || !r.ReadU32(h.colorsUsed) || !r.ReadU32(skip))
            return base::Fail("bmp: info header truncated");
        // This value cannot be negated in 32 bits.
        if (ht == std::numeric_limits<std::int32_t>::min()) return base::Fail("bmp: bad height");
        h.width = w;
        h.topDown = ht < 0;
        h.height = ht < 0 ? -static_cast<std::int64_t>(ht) : ht;
        h.bpp = bpp;
        // Masks inside the header (V2 and later); a plain 40-byte header
        // keeps them right behind it.
        const std::size_t inHeader = h.size >= 56 ? 4 : h.size >= 52 ? 3 : 0;
        const bool wantsMasks = h.compression == kBitfields || h.compression == kAlphaBitfields;
        // At most four masks are read in total, since those behind the header are counted only
        // when its size is exactly 40, where none are inside.
        const std::size_t behind =
            h.size == 40 && wantsMasks ? (h.compression == kAlphaBitfields ? 4 : 3) : 0;
        for (std::size_t i = 0; i < inHeader + behind; ++i)
            if (!r.ReadU32(h.masks[i])) return base::Fail("bmp: colour masks truncated");
        // The colour table follows the whole header, not its masks (V4, V5).
        if (inHeader > 0 && !r.Skip(h.size - 40 - 4 * inHeader))
            return base::Fail("bmp: info header truncated");
        if (h.size == 64 && (h.compression == 3 || h.compression == 4))
            return base::Fail("bmp: OS/2 Huffman and RLE24 compression are not supported");
    } else {
        return base::Fail("bmp: unsupported info header size");
    }

    if (h.width <= 0 || h.height <= 0) return base::Fail("bmp: empty or negative size");
    if (use == DibUse::Icon) {
        if (h.topDown) return base::Fail("ico: top-down image");
        // A 32 x 32 icon states a height of 64.
        h.height /= 2; // the header counts the AND mask too
        if (h.height == 0) return base::Fail("ico: empty image");
    }
    // Checked after the halving, so an icon is judged by its real height.
    if (!gfx::Bitmap::SizeAllowed(h.width, h.height)) return base::Fail("bmp: picture too large");

    switch (h.bpp) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return base::Fail("bmp: unsupported bit depth");
    }
    switch (h.compression) {
    case kRgb:
        // The masks of a V4/V5 header mean nothing without bit fields; many
        // writers fill in the alpha mask even for 24 bits.
        if (h.bpp < 16 || h.bpp == 24) h.masks = {};
        // Five bits for each colour, with the top bit ignored.
        if (h.bpp == 16) h.masks = {0x7C00, 0x03E0, 0x001F, 0};
        if (h.bpp == 32) {
            // The fourth byte is alpha only where a V4/V5 header says so,
            // or in icons.
            const std::uint32_t a =
                use == DibUse::Icon || h.masks[3] == 0xFF000000u ? 0xFF000000u : 0;
            h.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, a};
        }
        break;
    case kRle8:
        if (h.bpp != 8) return base::Fail("bmp: RLE8 needs 8 bits per pixel");
        break;
    case kRle4:
        if (h.bpp != 4) return base::Fail("bmp: RLE4 needs 4 bits per pixel");
        break;
    case kBitfields:
    case kAlphaBitfields:
        if (h.bpp != 16 && h.bpp != 32) return base::Fail("bmp: bit fields need 16 or 32 bits");
        // A 16-bit pixel is read into the low half of a 32-bit value, so higher mask bits could
        // never be set.
        if (h.bpp == 16)
            for (std::uint32_t m : h.masks)
                if (m > 0xFFFF) return base::Fail("bmp: colour mask wider than the pixel");
        break;
    default:
        return base::Fail("bmp: unsupported compression");
    }
    if (use == DibUse::Icon && (h.compression == kRle4 || h.compression == kRle8))
        return base::Fail("ico: compressed image");
    return h;
}

struct Palette {
    std::array<std::uint8_t, 256 * 3> bgr{}; // unused entries stay black
};

// Writes one palette colour to a 24-bit destination pixel.
inline void PutIndex(std::uint8_t* d, const Palette& pal, unsigned idx) {
    std::memcpy(d, pal.bgr.data() + 3 * idx, 3);
}

// RLE rows come in order, with jumps over pixels left black; each row goes
// to the sink when the data moves past it, so nothing of the size the
// header claims is held.
base::Result<std::size_t> DecodeRle(const Header& h, std::span<const std::uint8_t> src,
                                    const Palette& pal, RowSink& sink) {
    const int w = static_cast<int>(h.width);
    const int ht = static_cast<int>(h.height);
    // The one row in progress, always 24-bit, cleared whenever it is sent.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(w) * 3, 0);
    static constexpr std::uint8_t kBlack[3] = {0, 0, 0};
    // Counted in stored order; rowOf turns that into the picture's row. 64 bits hold the position
    // however many jumps the data makes.
    std::int64_t x = 0, y = 0, done = 0; // rows below `done` are out
    auto rowOf = [&](std::int64_t n) {
        return h.topDown ? static_cast<int>(n) : ht - 1 - static_cast<int>(n);
    };
    // Sends every row before `upTo` (the current one first, then black ones).
    auto flush = [&](std::int64_t upTo) {
        // A jump may go below the last row, so the target is cut to the picture's height.
        upTo = std::min<std::int64_t>(upTo, ht);
        if (done >= upTo) return;
        sink.Row(rowOf(done), line.data());
        std::fill(line.begin(), line.end(), 0);
        for (++done; done < upTo; ++done)
            sink.UniformRow(rowOf(done), kBlack);
    };
    auto put = [&](unsigned idx) {
        if (x < w && y < ht) PutIndex(line.data() + 3 * x, pal, idx);
        ++x;
    };
    const bool rle4 = h.compression == kRle4;
    std::size_t p = 0;
    while (y < ht) {
        // p never passes the end of src, so this subtraction cannot wrap.
        if (src.size() - p < 2) {
            // Ran out without an end marker: fine only if every row is done.
            if (y >= ht - 1 && x >= w) break;
            return base::Fail("bmp: RLE data truncated");
        }
        const unsigned n = src[p], c = src[p + 1];
        p += 2;
        if (n > 0) {
            // Pixels beyond the right edge are dropped, not carried into the next row. In RLE4 the
            // two halves of c alternate: a run of 5 with 0x3A gives 3, A, 3, A, 3.
            for (unsigned i = 0; i < n && x < w; ++i)
                put(rle4 ? ((i & 1) ? (c & 0x0F) : (c >> 4)) : c);
            continue;
        }
        if (c == 0) { // end of line
            x = 0;
            ++y;
            flush(y);
        } else if (c == 1) { // end of bitmap
            break;
        } else if (c == 2) { // delta
            if (src.size() - p < 2) return base::Fail("bmp: RLE delta truncated");
            // A jump moves only right and down. Flushing sends the row being left, and x carries
            // over into the new one.
            x += src[p];
            y += src[p + 1];
            p += 2;
            flush(y);
        } else { // absolute run of c pixels, padded to 16 bits
            // Five RLE4 pixels take 3 bytes and are padded to 4; five RLE8 pixels take 5, padded
            // to 6.
            std::size_t bytes = rle4 ? (c + 1) / 2 : c;
            bytes += bytes & 1;
            if (src.size() - p < bytes) return base::Fail("bmp: RLE run truncated");
            for (unsigned i = 0; i < c && x < w; ++i) {
                const std::uint8_t b = src[p + (rle4 ? i / 2 : i)];
                put(rle4 ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
            }
            p += bytes;
        }
    }
    // An early end of bitmap leaves rows unsent: the current one goes out as it is, the rest
    // black.
    flush(ht);
    return p;
}

// Converts one stored row to the sink's layout. d needs 4 bytes a pixel when the alpha mask is set
// for 16 or 32 bits, else 3.
void DecodeRow(const Header& h, const std::uint8_t* s, const Palette& pal,
               const std::array<Channel, 4>& ch, std::uint8_t* d) {
    const int w = static_cast<int>(h.width);
    switch (h.bpp) {
    case 1:
    case 2:
    case 4:
    case 8: {
        const int bpp = h.bpp;
        const unsigned mask = (1u << bpp) - 1;
        for (int x = 0; x < w; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bpp;
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 starts at bit 12, so
            // it is byte 1 shifted by 0, the low half.
            const unsigned idx = (s[bit / 8] >> (8 - bpp - bit % 8)) & mask;
            PutIndex(d + 3 * x, pal, idx);
        }
        break;
    }
    case 24:
        std::memcpy(d, s, static_cast<std::size_t>(w) * 3);
        break;
    case 16:
    case 32: {
        const int step = h.bpp / 8;
        // Has to agree with the alpha flag given to Begin, by which the line buffer is sized.
        const int outStep = ch[3].mask ? 4 : 3;
        for (int x = 0; x < w; ++x, s += step, d += outStep) {
            const std::uint32_t v = step == 4 ? base::LoadU32Le(s) : base::LoadU16Le(s);
            // Masks are kept as R, G, B, A, while the output is B, G, R, A.
            d[0] = ch[2].Get(v);
            d[1] = ch[1].Get(v);
            d[2] = ch[0].Get(v);
            if (outStep == 4) d[3] = ch[3].Get(v);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

// infoStart is where the info header begins. With no pixelOffset, the pixels are taken to follow
// the header and colour table directly.
base::Result<DibLayout> DecodeDibInto(std::span<const std::uint8_t> data, std::size_t infoStart,
                                      std::optional<std::size_t> pixelOffset, DibUse use,
                                      RowSink& sink) {
    base::ByteReader r(data);
    if (!r.Seek(infoStart)) return base::Fail("bmp: info header outside the data");
    auto hr = ReadHeader(r, use);
    if (!hr) return hr.error();
    const Header& h = *hr;

    // Colour table.
    Palette pal;
    const std::size_t paletteStart = r.Position();
    const std::uint64_t entrySize = h.core ? 3 : 4;
    std::uint64_t stated = 0; // entries the file says it holds
    if (h.bpp <= 8) {
        stated = h.colorsUsed ? h.colorsUsed : (1u << h.bpp);
    } else if (!h.core && !pixelOffset) {
        // An optional table for palette devices; it only matters where the
        // pixels follow it directly, as in icons.
        stated = h.colorsUsed;
    }
    // In 64 bits, as a stated count near the 32-bit limit times 4 would overflow.
    std::uint64_t paletteBytes = stated * entrySize;
    if (pixelOffset) {
        if (*pixelOffset < paletteStart) return base::Fail("bmp: pixel data inside the header");
        if (*pixelOffset > data.size()) return base::Fail("bmp: pixel data outside the file");
        const std::uint64_t room = *pixelOffset - paletteStart;
        if (paletteBytes > room) {
            // An implied full table may be cut short by the writer; a stated
            // count that does not fit is a lie.
            if (h.colorsUsed != 0) return base::Fail("bmp: palette overlaps pixels");
            // Keeps whole entries only: 10 bytes of room hold two 4-byte entries, so 8 bytes
            // count.
            paletteBytes = room - room % entrySize;
        }
    }
    if (paletteBytes > data.size() - paletteStart) return base::Fail("bmp: palette truncated");
    if (h.bpp <= 8) {
        // A file may state more colours than its depth can address. The surplus is not loaded, yet
        // it still counts when the pixel start is worked out.
        const std::size_t usable = std::min<std::uint64_t>(paletteBytes / entrySize, 1u << h.bpp);
        for (std::size_t i = 0; i < usable; ++i)
            std::memcpy(pal.bgr.data() + 3 * i, data.data() + paletteStart + i * entrySize, 3);
    }
    const std::size_t pixels = pixelOffset ? *pixelOffset : paletteStart + paletteBytes;
    const std::span<const std::uint8_t> src = data.subspan(pixels);

    const int w = static_cast<int>(h.width);
    const int ht = static_cast<int>(h.height);
    DibLayout layout;
    layout.bitsPerPixel = h.bpp;

    if (h.compression == kRle4 || h.compression == kRle8) {
        // A zero or oversized image size is ignored, and the data then runs to the end of the
        // input.
        const std::span<const std::uint8_t> rle =
            h.sizeImage != 0 && h.sizeImage <= src.size() ? src.first(h.sizeImage) : src;
        // A run covers at most 255 pixels in 2 bytes; anything claiming far
        // more than that is refused before the first row.
        if (static_cast<std::uint64_t>(w) * ht > 256 * static_cast<std::uint64_t>(rle.size()))
            return base::Fail("bmp: RLE picture larger than its data allows");
        // Set before Begin, so the sink can already consult it there.
        sink.rowOrder = h.topDown ? gfx::RowOrder::TopDown : gfx::RowOrder::BottomUp;
        auto begun = sink.Begin({w, ht}, {w, ht}, false);
        if (!begun) return begun.error();
        auto used = DecodeRle(h, rle, pal, sink);
        if (!used) return used.error();
        layout.pixelEnd =
            pixels + (h.sizeImage != 0 && h.sizeImage <= src.size() ? h.sizeImage : *used);
        return layout;
    }

    const std::uint64_t rowBits = static_cast<std::uint64_t>(w) * h.bpp;
    // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, stored in 16 bytes.
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    // The last row may lack its padding, so two such rows need 16 + 15 = 31 bytes, not 32.
    const std::uint64_t needed = stride * (ht - 1) + (rowBits + 7) / 8;
    if (needed > src.size()) return base::Fail("bmp: pixel data truncated");
    std::uint64_t pixelBytes = stride * ht;
    // Uncompressed files skip this field; with bit fields it sets where the pixel data ends,
    // provided it covers the rows.
    if (h.compression != kRgb && h.sizeImage != 0) {
        if (h.sizeImage < needed) return base::Fail("bmp: image size smaller than its rows");
        pixelBytes = h.sizeImage;
    }
    // Limited to the input, because the last row's padding may be absent.
    layout.pixelEnd = pixels + std::min<std::uint64_t>(pixelBytes, src.size());

    const std::array<Channel, 4> ch{Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2]),
                                    Channel(h.masks[3])};
    const bool alpha = h.bpp >= 16 && h.masks[3] != 0;
    sink.rowOrder = h.topDown ? gfx::RowOrder::TopDown : gfx::RowOrder::BottomUp;
    auto begun = sink.Begin({w, ht}, {w, ht}, alpha);
    if (!begun) return begun.error();
    std::vector<std::uint8_t> line(static_cast<std::size_t>(w) * (alpha ? 4 : 3));
    for (int y = 0; y < ht; ++y) {
        DecodeRow(h, src.data() + stride * y, pal, ch, line.data());
        // Stored row 0 is the bottom of the picture unless the header says top-down.
        sink.Row(h.topDown ? y : ht - 1 - y, line.data());
    }
    return layout;
}

base::Result<Dib> DecodeDib(std::span<const std::uint8_t> data, std::size_t infoStart,
                            std::optional<std::size_t> pixelOffset, DibUse use) {
    BitmapSink sink;
    auto layout = DecodeDibInto(data, infoStart, pixelOffset, use, sink);
    if (!layout) return layout.error();
    Dib dib;
    // The sink is local, so its picture is moved out and not copied.
    dib.bitmap = std::move(sink.Picture());
    dib.pixelEnd = layout->pixelEnd;
    dib.bitsPerPixel = layout->bitsPerPixel;
    return dib;
}

} // namespace codecs::detail
