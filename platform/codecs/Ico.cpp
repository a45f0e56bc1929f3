/*
 * Picks one picture out of an icon or cursor directory and decodes it. ReadIco walks the
 * directory, keeps the entry of largest area and passes its bytes to the PNG or the DIB decoder. A
 * PNG entry is returned as ReadPng gives it, while a DIB entry without alpha of its own has its
 * AND mask turned into alpha by ApplyMask.
 */
#include "platform/codecs/Ico.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/Dib.h"
#include "platform/codecs/Png.h"

namespace codecs {
namespace {

struct Entry {
    int width = 0, height = 0, bits = 0;
    std::uint32_t size = 0, offset = 0;
};

// The AND mask of a BMP entry: 1 bit a pixel, rows bottom-up padded to 32 bits.
void ApplyMask(gfx::Bitmap& bmp, std::span<const std::uint8_t> mask) {
    const int w = bmp.Width(), h = bmp.Height();
    const std::size_t stride = (static_cast<std::size_t>(w) + 31) / 32 * 4;
    for (int y = 0; y < h; ++y) {
        // The first stored row is the picture's lowest. For w = 48 the stride is (48 + 31) / 32 *
        // 4 = 8 bytes, so with h = 32 the row y = 0 starts at byte 248.
        const std::size_t rowStart = stride * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::size_t byte = rowStart + static_cast<std::size_t>(x) / 8;
            // A mask cut short leaves the rest opaque.
            const bool clear = byte < mask.size() && ((mask[byte] >> (7 - x % 8)) & 1);
            bmp.SetAlpha(x, y, clear ? 0 : 255);
        }
    }
}

} // namespace

bool LooksLikeIco(std::span<const std::uint8_t> data) {
    return data.size() >= 6 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) &&
           data[3] == 0 && (data[4] | data[5]) != 0;
}

base::Result<gfx::Bitmap> ReadIco(std::span<const std::uint8_t> data) {
    if (!LooksLikeIco(data)) return base::Fail("ico: no icon header");
    base::ByteReader r(data);
    std::uint16_t reserved = 0, type = 0, count = 0;
    if (!r.ReadU16(reserved) || !r.ReadU16(type) || !r.ReadU16(count))
        return base::Fail("ico: header truncated");
    Entry best;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        std::uint8_t w = 0, h = 0, colours = 0, res = 0;
        std::uint16_t planes = 0, bits = 0;
        Entry e;
        if (!r.ReadU8(w) || !r.ReadU8(h) || !r.ReadU8(colours) || !r.ReadU8(res) ||
            !r.ReadU16(planes) || !r.ReadU16(bits) || !r.ReadU32(e.size) || !r.ReadU32(e.offset))
            return base::Fail("ico: directory truncated");
        // A side is stored in one byte, where 0 stands for 256. These sides only rank the entries.
        e.width = w ? w : 256;
        e.height = h ? h : 256;
        e.bits = type == 1 ? bits : 0; // cursors keep the hot spot there
        // The offset is tested first so that the subtraction cannot wrap. A bad entry is skipped,
        // as others may still serve.
        if (e.offset > data.size() || e.size > data.size() - e.offset || e.size == 0) continue;
        const auto area = [](const Entry& x) { return std::int64_t{x.width} * x.height; };
        // Equal areas go to the deeper entry, and a full tie to the earlier one; cursors have
        // depth 0 here, so their first largest entry wins.
        if (!found || area(e) > area(best) || (area(e) == area(best) && e.bits > best.bits)) {
            best = e;
            found = true;
        }
    }
    if (!found) return base::Fail("ico: no entry inside the file");

    const std::span<const std::uint8_t> entry = data.subspan(best.offset, best.size);
    if (LooksLikePng(entry)) return ReadPng(entry);

    auto dib = detail::DecodeDib(entry, 0, std::nullopt, detail::DibUse::Icon);
    if (!dib) return dib.error();
    gfx::Bitmap bmp = std::move(dib->bitmap);
    // 32-bit entries carry alpha; older ones, or 32-bit ones whose alpha is
    // all zero, are transparent where the AND mask says so.
    const bool ownAlpha = bmp.Format() == gfx::PixelFormat::Bgra32 && HasRealAlpha(bmp);
    if (!ownAlpha) {
        if (bmp.Format() != gfx::PixelFormat::Bgra32) {
            gfx::Bitmap wide(bmp.Width(), bmp.Height(), gfx::PixelFormat::Bgra32);
            for (int y = 0; y < bmp.Height(); ++y)
                for (int x = 0; x < bmp.Width(); ++x)
                    wide.SetPixel(x, y, bmp.Pixel(x, y));
            bmp = std::move(wide);
        }
        // A pixelEnd past the entry is clamped, since subspan must not start beyond the end; the
        // mask is then empty and leaves the picture opaque.
        ApplyMask(bmp, entry.subspan(std::min(dib->pixelEnd, entry.size())));
    }
    return DropUnusedAlpha(std::move(bmp));
}

} // namespace codecs
