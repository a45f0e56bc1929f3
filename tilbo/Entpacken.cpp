#include "tilbo/Entpacken.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace tilbo {
namespace {

// Ends the inflater on every way out.
struct Inflater {
    z_stream z{};
    bool bereit = false;
    ~Inflater() {
        if (bereit) inflateEnd(&z);
    }
};

} // namespace

base::Result<std::vector<std::uint8_t>> Entpacken(std::span<const std::uint8_t> stream,
                                                  std::size_t maxBytes) {
    if (stream.size() > UINT_MAX) return base::Fail("zlib: input too large");
    Inflater inf;
    if (inflateInit(&inf.z) != Z_OK) return base::Fail("zlib: cannot start inflating");
    inf.bereit = true;
    inf.z.next_in = const_cast<Bytef*>(stream.data());
    inf.z.avail_in = static_cast<uInt>(stream.size());

    std::vector<std::uint8_t> out;
    // Pictures compress well; start with a generous guess and double.
    std::size_t groesse = std::min(maxBytes, std::max<std::size_t>(stream.size() * 4, 1 << 16));
    std::size_t fertig = 0;
    for (;;) {
        if (fertig == out.size()) {
            if (out.size() >= maxBytes) return base::Fail("zlib: inflated content too large");
            out.resize(out.empty() ? groesse : std::min(maxBytes, out.size() * 2));
        }
        const std::size_t frei = std::min<std::size_t>(out.size() - fertig, UINT_MAX);
        inf.z.next_out = out.data() + fertig;
        inf.z.avail_out = static_cast<uInt>(frei);
        const int rc = inflate(&inf.z, Z_NO_FLUSH);
        fertig += frei - inf.z.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR) {
            // No progress: either the output is full (grow it) or the input
            // is used up before the stream's end (cut short).
            if (inf.z.avail_out == 0) continue;
            break;
        }
        return base::Fail(std::string("zlib: ") + (inf.z.msg ? inf.z.msg : "corrupt data"));
    }
    // A cut-off stream may also stop with Z_OK once the input is gone.
    out.resize(fertig);
    return out;
}

} // namespace tilbo
