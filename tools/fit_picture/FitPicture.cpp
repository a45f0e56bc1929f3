// fit-picture IN OUT.bmp [SIZE]: opens a picture through the registry and
// fits it into a square work area of SIZE pixels (default 648) the way the
// bar builder does: scaled decode where the reader can, transparent parts on
// white, fit size from the picture's own size, area averaging of the rows as
// they are decoded. Writes the result as a 24-bit BMP.
#include "bar_puzzle/Intake.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/PictureRegistry.h"

#include <charconv>
#include <cstdio>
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
    // A plain write: this is a measuring tool, its output may be /dev/null,
    // and the forced flush of an atomic save would dominate what it measures.
    const std::vector<std::uint8_t> bmp = codecs::WriteBmp24(fitted);
    std::FILE* out = std::fopen(argv[2], "wb");
    const bool written = out && std::fwrite(bmp.data(), 1, bmp.size(), out) == bmp.size();
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "fit-picture: %s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
