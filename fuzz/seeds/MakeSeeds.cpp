// make-fuzz-seeds KIND DIR: writes small inputs that claim far more than
// they hold into DIR, the work corpus of a fuzz target, so that each run
// starts at the costs a hostile file can cause instead of having to find
// them. KIND is picture, stpx or pux. The picture inputs carry the fuzz
// target's two leading bytes (format, kept side); the EMF ones grow the
// corpus's own "emf" seed found in DIR.
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/PictureRegistry.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Deflate(const Bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

void U32Be(base::ByteWriter& w, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        w.U8(static_cast<std::uint8_t>(v >> s));
}

void PngChunk(base::ByteWriter& w, const char* type, const Bytes& data) {
    U32Be(w, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    w.Bytes(typed);
    U32Be(w, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// Zero rows: a few hundred kB of IDAT for a picture of hundreds of MB.
Bytes Png(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t colour,
          std::size_t rowBytes) {
    base::ByteWriter out;
    out.Bytes(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    base::ByteWriter ihdr;
    U32Be(ihdr, w);
    U32Be(ihdr, h);
    for (std::uint8_t b : {depth, colour, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}})
        ihdr.U8(b);
    PngChunk(out, "IHDR", ihdr.Data());
    PngChunk(out, "IDAT", Deflate(Bytes(static_cast<std::size_t>(h) * (rowBytes + 1), 0)));
    PngChunk(out, "IEND", {});
    return out.Take();
}

// A screen of 16384 x 16384 around one pixel.
Bytes Gif() {
    base::ByteWriter o;
    o.Text("GIF89a");
    o.U16(16384);
    o.U16(16384);
    o.U8(0x80); // global colour table of 2
    o.U8(0);
    o.U8(0);
    o.Bytes(std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255});
    o.U8(0x2C);
    o.U16(0);
    o.U16(0);
    o.U16(1);
    o.U16(1);
    o.U8(0);
    o.Bytes(std::vector<std::uint8_t>{2, 2, 0x44, 0x01, 0, 0x3B});
    return o.Take();
}

// 16384 x 16384 at 8 bits, RLE: end of picture at once, then zeros that
// make the file as long as a size check asks.
Bytes BmpRle8(std::size_t fileSize) {
    base::ByteWriter o;
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    o.U8('B');
    o.U8('M');
    o.U32(static_cast<std::uint32_t>(fileSize));
    o.U32(0);
    o.U32(offset);
    o.U32(40);
    o.I32(16384);
    o.I32(16384);
    o.U16(1);
    o.U16(8);
    o.U32(1); // BI_RLE8
    o.U32(static_cast<std::uint32_t>(fileSize - offset));
    o.U32(0);
    o.U32(0);
    o.U32(256);
    o.U32(0);
    for (int i = 0; i < 256; ++i)
        o.U32(static_cast<std::uint32_t>(i * 0x010101));
    o.U8(0);
    o.U8(1);
    Bytes b = o.Take();
    b.resize(fileSize, 0);
    return b;
}

// 16384 x 16384 grey, RLE: runs of 128 for as long as `fileSize` allows.
Bytes TgaRle(std::size_t fileSize) {
    base::ByteWriter o;
    for (std::uint8_t b : {0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        o.U8(b);
    o.U16(16384);
    o.U16(16384);
    o.U8(8);
    o.U8(0);
    while (o.Size() + 2 <= fileSize) {
        o.U8(0xFF);
        o.U8(0x80);
    }
    return o.Take();
}

// 16384 x 16384 grey in one PackBits strip of a few kB.
Bytes Tiff() {
    base::ByteWriter o;
    o.Text("II");
    o.U16(42);
    o.U32(8);
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t value;
    };
    const std::uint32_t stripAt = 8 + 2 + 9 * 12 + 4;
    const std::uint32_t stripBytes = 4096;
    const Entry entries[] = {{256, 4, 16384}, {257, 4, 16384}, {258, 3, 8},
                             {259, 3, 32773}, {262, 3, 1},     {273, 4, stripAt},
                             {277, 3, 1},     {278, 4, 16384}, {279, 4, stripBytes}};
    o.U16(9);
    for (const Entry& e : entries) {
        o.U16(e.tag);
        o.U16(e.type);
        o.U32(1);
        if (e.type == 3) {
            o.U16(static_cast<std::uint16_t>(e.value));
            o.U16(0);
        } else {
            o.U32(e.value);
        }
    }
    o.U32(0);
    for (std::uint32_t i = 0; i < stripBytes / 2; ++i) {
        o.U8(0x81); // 128 times the next byte
        o.U8(0x40);
    }
    return o.Take();
}

// The EMF `seed` with `records` inserted before its end record, sizes fixed.
Bytes EmfWith(const Bytes& seed, const Bytes& records, std::uint32_t count) {
    std::size_t at = 0;
    while (at + 8 <= seed.size()) {
        std::uint32_t type = 0, size = 0;
        std::memcpy(&type, seed.data() + at, 4);
        std::memcpy(&size, seed.data() + at + 4, 4);
        if (type == 14 || size < 8) break; // EMR_EOF
        at += size;
    }
    Bytes out(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(at));
    out.insert(out.end(), records.begin(), records.end());
    out.insert(out.end(), seed.begin() + static_cast<std::ptrdiff_t>(at), seed.end());
    std::uint32_t bytes = static_cast<std::uint32_t>(out.size()), n = 0;
    std::memcpy(&n, out.data() + 52, 4);
    n += count;
    std::memcpy(out.data() + 48, &bytes, 4);
    std::memcpy(out.data() + 52, &n, 4);
    return out;
}

Bytes Ellipses(int count) {
    base::ByteWriter o;
    for (int i = 0; i < count; ++i) {
        o.U32(42); // EMR_ELLIPSE
        o.U32(24);
        o.I32(i % 50);
        o.I32(i % 40);
        o.I32(1000 + i % 70);
        o.I32(800 + i % 60);
    }
    return o.Take();
}

Bytes Polygon16(int points) {
    base::ByteWriter o;
    o.U32(86); // EMR_POLYGON16
    o.U32(static_cast<std::uint32_t>(28 + 4 * points));
    o.I32(0);
    o.I32(0);
    o.I32(2000);
    o.I32(2000);
    o.U32(static_cast<std::uint32_t>(points));
    for (int i = 0; i < points; ++i) {
        o.U16(static_cast<std::uint16_t>((i * 37) % 2000));
        o.U16(static_cast<std::uint16_t>((i * 91) % 2000));
    }
    return o.Take();
}

// A .stpx at Mass 1 whose bars tile a 16384 x 16384 grid, one bar a row,
// and an RLE picture of that size in a little over a MB.
Bytes Stpx() {
    base::ByteWriter o;
    o.Text("ZOMSTPX1.0");
    o.I32(1);
    o.I32(16384);
    for (int y = 0; y < 16384; ++y) {
        o.I32(y + 1);
        o.I32(0);
        o.I32(y);
        o.I32(16384);
    }
    for (int i = 0; i < 8; ++i)
        o.U8(0);
    o.Bytes(BmpRle8(1u << 20));
    return o.Take();
}

// Inflated content: a 1 x 1 puzzle's start and then MBs of zeros.
Bytes PuxBomb(std::string_view version, bool wrongChecksum) {
    base::ByteWriter o;
    o.I32(static_cast<std::int32_t>(version.size()));
    o.Text(version);
    o.I32(0);
    o.I32(0);
    o.U8(1);
    o.U8(0);
    Bytes content = o.Take();
    content.resize(content.size() + (64u << 20), 0);
    Bytes packed = Deflate(content);
    if (wrongChecksum) packed.back() ^= 1;
    return packed;
}

bool Put(const std::filesystem::path& dir, const std::string& name, const Bytes& b) {
    if (auto r = base::WriteFileAtomically((dir / name).string(), b); !r) {
        std::fprintf(stderr, "make-fuzz-seeds: %s: %s\n", name.c_str(), r.error().message.c_str());
        return false;
    }
    return true;
}

// The picture target reads its first byte as the format, the second as the
// side kept (1: 32 pixels).
Bytes ForPicture(std::string_view extension, const Bytes& file) {
    const auto formats = codecs::PictureFormats();
    std::uint8_t index = 0;
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i].extension == extension) index = static_cast<std::uint8_t>(i);
    Bytes out{index, 1};
    out.insert(out.end(), file.begin(), file.end());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-fuzz-seeds picture|stpx|pux DIR\n");
        return 2;
    }
    const std::string kind = argv[1];
    const std::filesystem::path dir = argv[2];
    bool ok = true;
    if (kind == "picture") {
        ok &= Put(dir, "bomb-gif-screen", ForPicture("gif", Gif()));
        ok &= Put(dir, "bomb-png-1bit", ForPicture("png", Png(16384, 16384, 1, 0, 2048)));
        ok &= Put(dir, "bomb-png-rgba", ForPicture("png", Png(8192, 8192, 8, 6, 8192 * 4)));
        ok &= Put(dir, "bomb-bmp-rle8", ForPicture("bmp", BmpRle8(1u << 20)));
        ok &= Put(dir, "bomb-tga-rle", ForPicture("tga", TgaRle(1u << 20)));
        ok &= Put(dir, "bomb-tif-packbits", ForPicture("tif", Tiff()));
        if (auto emf = base::ReadFile((dir / "emf").string()); emf && emf->size() > 2 + 56) {
            const Bytes seed(emf->begin() + 2, emf->end());
            ok &= Put(dir, "bomb-emf-ellipses", ForPicture("emf", EmfWith(seed, Ellipses(40000), 40000)));
            ok &= Put(dir, "bomb-emf-polygon", ForPicture("emf", EmfWith(seed, Polygon16(200000), 1)));
        }
    } else if (kind == "stpx") {
        ok &= Put(dir, "bomb-mass-1-rle", Stpx());
    } else if (kind == "pux") {
        ok &= Put(dir, "bomb-zeros-wrong-checksum", PuxBomb("Version 1.3", true));
        ok &= Put(dir, "bomb-zeros", PuxBomb("Version 1.3", false));
        ok &= Put(dir, "bomb-zeros-foreign", PuxBomb("", false));
    } else {
        std::fprintf(stderr, "make-fuzz-seeds: unknown kind %s\n", kind.c_str());
        return 2;
    }
    return ok ? 0 : 1;
}
