// fit-picture IN OUT.bmp [SIZE]: opens a picture through the registry and
// fits it into a square work area of SIZE pixels (default 648) the way the
// bar builder does: scaled decode where the reader can, transparent parts on
// white, fit size from the picture's own size, area averaging of the rows as
// they are decoded. Writes the result as a 24-bit BMP.
#include "bar_puzzle/Intake.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/PictureRegistry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: fit-picture IN OUT.bmp [SIZE]\n");
    return 2;
}

// A file is saved as every program of the suite saves: written beside it
// and renamed over it, so a failed write never leaves an existing picture
// half overwritten. Anything else (/dev/null, a pipe: what measuring runs
// write to) gets a plain write of the rows as a BMP stores them, gathered in
// one system call from the picture itself.
bool WriteBmp(const gfx::Bitmap& fitted, const char* path) {
    struct stat st {};
    if (stat(path, &st) != 0 || S_ISREG(st.st_mode))
        return base::WriteFileAtomically(path, codecs::WriteBmp24(fitted)).ok();
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const std::vector<std::uint8_t> header = codecs::Bmp24Header(fitted.Width(), fitted.Height());
    const std::size_t rowBytes = static_cast<std::size_t>(fitted.Width()) * 3;
    const std::vector<std::uint8_t> padding(codecs::Bmp24Stride(fitted.Width()) - rowBytes, 0);
    std::vector<iovec> parts;
    parts.push_back({const_cast<std::uint8_t*>(header.data()), header.size()});
    for (int y = fitted.Height() - 1; y >= 0; --y) {
        parts.push_back({const_cast<std::uint8_t*>(fitted.Row(y)), rowBytes});
        if (!padding.empty())
            parts.push_back({const_cast<std::uint8_t*>(padding.data()), padding.size()});
    }
    bool written = true;
    for (std::size_t i = 0; written && i < parts.size();) {
        const int n = static_cast<int>(std::min<std::size_t>(parts.size() - i, IOV_MAX));
        const ssize_t got = writev(fd, &parts[i], n);
        if (got < 0 && errno == EINTR) continue;
        written = got > 0;
        // A short write goes on where it stopped.
        for (std::size_t left = written ? static_cast<std::size_t>(got) : 0; left > 0;) {
            if (left < parts[i].iov_len) {
                parts[i].iov_base = static_cast<std::uint8_t*>(parts[i].iov_base) + left;
                parts[i].iov_len -= left;
                left = 0;
            } else {
                left -= parts[i++].iov_len;
            }
        }
    }
    return close(fd) == 0 && written;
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
    if (!WriteBmp(pic->bitmap, argv[2])) {
        std::fprintf(stderr, "fit-picture: %s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
