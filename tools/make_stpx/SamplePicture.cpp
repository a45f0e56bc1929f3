// make-sample-picture OUT.bmp [width height]: the landscape the sample
// puzzles are made from, 640 x 480 unless given.

#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "resources/landscape/Landscape.h"

#include <cstdio>
#include <cstdlib>

// Checks the arguments, draws the landscape in memory, encodes it as a 24-bit BMP and writes the
// bytes in one call. Exit code 2 stands for bad arguments, 1 for a failed write.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: make-sample-picture OUT.bmp [width height]\n");
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 640;
    const int height = argc == 4 ? std::atoi(argv[3]) : 480;
    // atoi gives 0 for text that does not start with a number, so such arguments are turned away
    // here as too small.
    if (width < 16 || height < 16 || width > 4096 || height > 4096) {
        std::fprintf(stderr, "make-sample-picture: size must be 16..4096\n");
        return 2;
    }
    const auto bytes =
        codecs::WriteBmp24(landscape::Landscape(landscape::Afternoon(), width, height));
    if (auto r = base::WriteFileAtomically(argv[1], bytes); !r) {
        std::fprintf(stderr, "make-sample-picture: %s\n", r.error().message.c_str());
        return 1;
    }
    return 0;
}
