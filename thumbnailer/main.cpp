// puzzle-thumbnailer -s SIZE INPUT OUTPUT.png
// Draws the finished picture of a .stpx, .celx or .pux file, fitted into
// SIZE x SIZE, as a PNG for file managers. A file the player would refuse
// gives a non-zero exit and no output file.
#include "platform/base/FileIo.h"
#include "platform/codecs/Png.h"
#include "thumbnailer/PuzzlePicture.h"
#include "thumbnailer/Thumbnail.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: puzzle-thumbnailer -s SIZE INPUT OUTPUT.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string_view(argv[1]) != "-s") return Usage();
    const std::string_view s = argv[2];
    int size = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), size);
    if (ec != std::errc() || end != s.data() + s.size() || size < thumbnailer::kMinSize ||
        size > thumbnailer::kMaxSize)
        return Usage();
    const std::string in = argv[3], out = argv[4];

    auto picture = thumbnailer::LoadPuzzlePicture(in);
    if (!picture) {
        std::fprintf(stderr, "puzzle-thumbnailer: %s: %s\n", in.c_str(),
                     picture.error().message.c_str());
        return 1;
    }
    auto png = codecs::EncodePng(thumbnailer::Thumbnail(*picture, size));
    if (!png) {
        std::fprintf(stderr, "puzzle-thumbnailer: %s\n", png.error().message.c_str());
        return 1;
    }
    // Written whole or not at all: a file manager must never find half a picture.
    if (auto written = base::WriteFileAtomically(out, *png); !written) {
        std::fprintf(stderr, "puzzle-thumbnailer: %s: %s\n", out.c_str(),
                     written.error().message.c_str());
        return 1;
    }
    return 0;
}
