/*
 * Decodes the first image of a GIF held in memory into a RowSink, using giflib's record-by-record
 * calls. DecodeGif walks the records, notes the transparent index from the extensions on its way,
 * and at the first image descriptor settles the screen size and begins the sink. It then sends
 * clear rows above the frame, the frame's rows and clear rows below, and returns without reading
 * later images. ReadGif runs the same path into a BitmapSink to get a bitmap.
 */
#include "platform/codecs/Gif.h"

#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/GifLib.h"
#include "platform/codecs/SizeLimit.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <vector>

namespace codecs {
namespace {

// Opened by the entry point below before anything here runs.
const GifLib& G() {
    return *Giflib();
}

struct Input {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

// The read callback giflib calls. At the end of the data it returns fewer bytes than asked for, or
// 0, which giflib takes as a failed read. pos never passes data.size(), so the subtraction cannot
// wrap.
int ReadInput(GifFileType* gif, GifByteType* buf, int n) {
    auto* in = static_cast<Input*>(gif->UserData);
    const std::size_t take =
        std::min<std::size_t>(static_cast<std::size_t>(n), in->data.size() - in->pos);
    if (take) std::memcpy(buf, in->data.data() + in->pos, take);
    in->pos += take;
    return static_cast<int>(take);
}

struct GifCloser {
    void operator()(GifFileType* g) const {
        int err = 0;
        G().CloseFile(g, &err);
    }
};

// LZW codes are at most 12 bits and stand for at most 4096 pixels.
constexpr std::int64_t kPixelsPerByte = 4096 * 8 / 12 + 1;

} // namespace

bool LooksLikeGif(std::span<const std::uint8_t> data) {
    return data.size() >= 6 && (std::memcmp(data.data(), "GIF87a", 6) == 0 ||
                                std::memcmp(data.data(), "GIF89a", 6) == 0);
}

base::Result<void> DecodeGif(std::span<const std::uint8_t> data, RowSink& sink) {
    if (!LooksLikeGif(data)) return base::Fail("gif: no signature");
    // Has to come before the first G(), which dereferences the pointer untested.
    if (!Giflib()) return base::Fail("gif: giflib cannot be opened");
    // giflib keeps the address of `in` as UserData, so it is declared before `gif` and outlives
    // it.
    Input in{data};
    int err = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(G().Open(&in, ReadInput, &err));
    if (!gif) return base::Fail("gif: cannot open");

    // -1 equals no colour index, as these are bytes from 0 to 255.
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (G().GetRecordType(gif.get(), &type) == GIF_ERROR) return base::Fail("gif: truncated");
        if (type == TERMINATE_RECORD_TYPE) return base::Fail("gif: no image");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (G().GetExtension(gif.get(), &code, &ext) == GIF_ERROR)
                return base::Fail("gif: bad extension");
            // ext[0] is the block's length, bit 0 of ext[1] says that a transparent colour is
            // given, and ext[4] is its index.
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4 && (ext[1] & 1))
                transparent = ext[4];
            // The remaining sub-blocks have to be read off before the next record can be; giflib
            // sets `ext` to null after the last one.
            while (ext) {
                if (G().GetExtensionNext(gif.get(), &ext) == GIF_ERROR)
                    return base::Fail("gif: bad extension");
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;

        if (G().GetImageDesc(gif.get()) == GIF_ERROR)
            return base::Fail("gif: bad image descriptor");
        const GifImageDesc& desc = gif->Image;
        // The frame's own colour table goes before the screen's.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map) return base::Fail("gif: no colour table");
        const std::int64_t fw = desc.Width, fh = desc.Height;
        std::int64_t sw = gif->SWidth, sh = gif->SHeight;
        // A frame outside its screen: show the frame alone.
        if (desc.Left + fw > sw || desc.Top + fh > sh || sw <= 0 || sh <= 0) {
            sw = fw;
            sh = fh;
        }
        // A 100x80 frame at left 20 on a 110x80 screen sticks out, since 20 + 100 > 110: the
        // screen became 100x80 above, and the frame now goes to 0, 0.
        const int left = sw == fw && sh == fh ? 0 : desc.Left;
        const int top = sw == fw && sh == fh ? 0 : desc.Top;
        // Checked before the sink begins and before the row buffers are sized from these claims.
        if (!ClaimAllowed(fw, fh, data.size(), kPixelsPerByte) ||
            !ClaimAllowed(sw, sh, data.size(), kPixelsPerByte))
            return base::Fail("gif: picture too large");

        // Screen rows are made as the frame's rows come, so memory follows
        // one row, not the screen the header claims.
        const bool covers = fw == sw && fh == sh;
        const bool alpha = !covers || transparent >= 0;
        const int bpp = alpha ? 4 : 3;
        sink.rowOrder = desc.Interlace ? gfx::RowOrder::Any : gfx::RowOrder::TopDown;
        auto begun = sink.Begin({int(sw), int(sh)}, {int(sw), int(sh)}, alpha);
        if (!begun) return begun.error();
        // Clear rows come up only when the frame does not cover the screen; `alpha` is then true,
        // so the four bytes match the sink's layout.
        static constexpr std::uint8_t kClear[4] = {0, 0, 0, 0};
        for (int y = 0; y < top; ++y)
            sink.UniformRow(y, kClear);
        std::vector<GifPixelType> index(static_cast<std::size_t>(fw));
        // Zeroed once: `line` writes only the frame's columns, so those to its left and right stay
        // clear in each row.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(sw) * bpp, 0);
        auto line = [&](std::int64_t y) {
            if (G().GetLine(gif.get(), index.data(), static_cast<int>(fw)) == GIF_ERROR)
                return false;
            std::uint8_t* d = row.data() + static_cast<std::size_t>(left) * bpp;
            for (std::int64_t x = 0; x < fw; ++x, d += bpp) {
                const int i = index[static_cast<std::size_t>(x)];
                // An index beyond the colour table is treated like the transparent one; in a
                // 24-bit row it comes out black.
                if (i == transparent || i >= map->ColorCount) {
                    std::memset(d, 0, static_cast<std::size_t>(bpp));
                    continue;
                }
                const GifColorType& c = map->Colors[i];
                d[0] = c.Blue;
                d[1] = c.Green;
                d[2] = c.Red;
                if (alpha) d[3] = 255;
            }
            sink.Row(static_cast<int>(top + y), row.data());
            return true;
        };
        if (desc.Interlace) {
            // Interlaced rows are stored in four passes. With fh = 10 they come as 0, 8, then 4,
            // then 2, 6, then 1, 3, 5, 7, 9, which is why the sink was told to expect any order.
            static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (std::int64_t y = kStart[pass]; y < fh; y += kStep[pass])
                    if (!line(y)) return base::Fail("gif: truncated image data");
        } else {
            for (std::int64_t y = 0; y < fh; ++y)
                if (!line(y)) return base::Fail("gif: truncated image data");
        }
        for (std::int64_t y = top + fh; y < sh; ++y)
            sink.UniformRow(static_cast<int>(y), kClear);
        return {};
    }
}

base::Result<gfx::Bitmap> ReadGif(std::span<const std::uint8_t> data) {
    BitmapSink sink;
    auto done = DecodeGif(data, sink);
    if (!done) return done.error();
    return DropUnusedAlpha(std::move(sink.Picture()));
}

} // namespace codecs
