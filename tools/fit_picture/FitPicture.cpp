// fit-picture IN OUT.bmp [SIZE]: opens a picture through the registry and
// fits it into a square work area of SIZE pixels (default 648) the way the
// bar builder does: scaled decode where the reader can, transparent parts on
// white, fit size from the picture's own size, area averaging of the rows as
// they are decoded. Writes the result as a 24-bit BMP.
#include "bar_puzzle/Intake.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/PictureRegistry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: fit-picture IN OUT.bmp [SIZE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    int size = bar_puzzle::kDefaultFlaeche;
    if (argc == 4) {
        const std::string_view s(argv[3]);
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), size);
        if (ec != std::errc() || end != s.data() + s.size() || size < 1 ||
            size > gfx::Bitmap::kMaxSide)
            return Usage();
    }
    auto pic = codecs::LoadPictureOnWhite(
        argv[1], {size, [size](int w, int h) { return bar_puzzle::FitSize(w, h, size); }});
    if (!pic) {
        std::fprintf(stderr, "fit-picture: %s: %s\n", argv[1], pic.error().message.c_str());
        return 1;
    }
    const gfx::Bitmap& fitted = pic->bitmap;
    // A plain write, row by row as a BMP stores them: this is a measuring
    // tool, its output may be /dev/null, and neither the forced flush of an
    // atomic save nor a second copy of the picture belongs to what it measures.
    // An existing file is written over in place and then cut to length:
    // emptying it first makes the file system free its blocks and find
    // them again, which costs more than writing the whole BMP.
    std::FILE* out = std::fopen(argv[2], "r+b");
    if (!out) out = std::fopen(argv[2], "wb");
    bool written = false;
    if (out) {
        const std::vector<std::uint8_t> header = codecs::Bmp24Header(fitted.Width(), fitted.Height());
        written = std::fwrite(header.data(), 1, header.size(), out) == header.size();
        std::vector<std::uint8_t> row(codecs::Bmp24Stride(fitted.Width()), 0);
        for (int y = fitted.Height() - 1; written && y >= 0; --y) {
            std::memcpy(row.data(), fitted.Row(y), static_cast<std::size_t>(fitted.Width()) * 3);
            written = std::fwrite(row.data(), 1, row.size(), out) == row.size();
        }
        struct stat st {};
        if (written && std::fflush(out) == 0 && fstat(fileno(out), &st) == 0 && S_ISREG(st.st_mode))
            written = ftruncate(fileno(out), std::ftell(out)) == 0;
    }
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "fit-picture: %s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
