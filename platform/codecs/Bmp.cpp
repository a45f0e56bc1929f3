/*
 * Reads and writes BMP files around the shared DIB decoder. Both readers check the 14-byte file
 * header first and pass its pixel offset on: DecodeBmp streams rows to a sink, while ReadBmp
 * collects the bitmap and works out how many input bytes belong to it. WriteBmp24 builds its
 * output from Bmp24Header and Bmp24Stride, which have to agree on the row size.
 */
#include "platform/codecs/Bmp.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/Dib.h"

#include <cstring>

namespace codecs {

bool LooksLikeBmp(std::span<const std::uint8_t> data) {
    return data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
}

namespace {

struct FileHeader {
    std::uint32_t fileSize = 0, offset = 0;
};

base::Result<FileHeader> ReadFileHeader(std::span<const std::uint8_t> data) {
    // 14 bytes of file header plus 12 for the smallest info header.
    if (data.size() < 14 + 12) return base::Fail("bmp: file too short");
    if (!LooksLikeBmp(data)) return base::Fail("bmp: no BM signature");
    base::ByteReader r(data);
    FileHeader f;
    std::uint32_t reserved = 0;
    std::uint16_t magic = 0;
    if (!r.ReadU16(magic) || !r.ReadU32(f.fileSize) || !r.ReadU32(reserved) ||
        !r.ReadU32(f.offset))
        return base::Fail("bmp: file header truncated");
    return f;
}

} // namespace

base::Result<void> DecodeBmp(std::span<const std::uint8_t> data, RowSink& sink) {
    auto f = ReadFileHeader(data);
    if (!f) return f.error();
    auto layout = detail::DecodeDibInto(data, 14, f->offset, detail::DibUse::File, sink);
    if (!layout) return layout.error();
    return {};
}

base::Result<BmpImage> ReadBmp(std::span<const std::uint8_t> data) {
    auto f = ReadFileHeader(data);
    if (!f) return f.error();
    const std::uint32_t fileSize = f->fileSize, offset = f->offset;
    auto dib = detail::DecodeDib(data, 14, offset, detail::DibUse::File);
    if (!dib) return dib.error();
    BmpImage img;
    // Only a whole picture can show whether its alpha is used, so this is done here and not in
    // DecodeBmp.
    img.bitmap = DropUnusedAlpha(std::move(dib->bitmap));
    img.pixelEnd = dib->pixelEnd;
    // With 1000 bytes of input and pixelEnd 854, a stated size of 900 is taken, while 0 or 2000
    // falls back to 854.
    img.consumed = fileSize >= img.pixelEnd && fileSize <= data.size() ? fileSize : img.pixelEnd;
    return img;
}

std::size_t Bmp24Stride(int width) {
    // Rounds up to a multiple of 4: width 5 gives 15 bytes, stored as 16.
    return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

std::vector<std::uint8_t> Bmp24Header(int width, int height) {
    const int w = width, h = height;
    const std::size_t pixelBytes = Bmp24Stride(w) * h;
    base::ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(static_cast<std::uint32_t>(54 + pixelBytes));
    out.U32(0);
    // The pixels start right after both headers, 14 + 40 bytes, as there is no colour table.
    out.U32(54);
    out.U32(40);
    out.I32(w);
    out.I32(h);
    out.U16(1);
    out.U16(24);
    out.U32(0); // BI_RGB
    out.U32(static_cast<std::uint32_t>(pixelBytes));
    out.I32(0);
    out.I32(0);
    out.U32(0);
    out.U32(0);
    return out.Take();
}

std::vector<std::uint8_t> WriteBmp24(const gfx::Bitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    const std::size_t stride = Bmp24Stride(w);
    const std::size_t pixelBytes = stride * h;
    std::vector<std::uint8_t> bytes = Bmp24Header(w, h);
    // The zero fill also supplies the padding at the end of each row, which the loop below never
    // writes.
    bytes.resize(54 + pixelBytes, 0);
    const int bpp = bitmap.BytesPerPixel();
    for (int y = 0; y < h; ++y) {
        // The file's first row is the bottom one of the picture.
        const std::uint8_t* s = bitmap.Row(h - 1 - y);
        std::uint8_t* d = bytes.data() + 54 + stride * y;
        if (bpp == 3) {
            if (w > 0) std::memcpy(d, s, static_cast<std::size_t>(w) * 3);
        } else {
            for (int x = 0; x < w; ++x)
                std::memcpy(d + 3 * x, s + 4 * x, 3);
        }
    }
    return bytes;
}

} // namespace codecs
