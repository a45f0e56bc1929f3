#include "tilbo/Entpacken.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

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

base::Result<Puffer> Entpacken(std::span<const std::uint8_t> stream, std::size_t maxBytes) {
    if (stream.size() > UINT_MAX) return base::Fail("zlib: input too large");
    Inflater inf;
    if (inflateInit(&inf.z) != Z_OK) return base::Fail("zlib: cannot start inflating");
    inf.bereit = true;
    inf.z.next_in = const_cast<Bytef*>(stream.data());
    inf.z.avail_in = static_cast<uInt>(stream.size());

    // Piece pictures often compress 10:1 and more; untouched pages of a
    // generous guess cost nothing.
    std::size_t kapazitaet =
        std::min(maxBytes, std::clamp<std::size_t>(stream.size() * 32, std::size_t{1} << 20,
                                                   std::size_t{64} << 20));
    Puffer out;
    out.daten_ = std::make_unique_for_overwrite<std::uint8_t[]>(kapazitaet);
    std::size_t fertig = 0;
    for (;;) {
        if (fertig == kapazitaet) {
            if (kapazitaet >= maxBytes) return base::Fail("zlib: inflated content too large");
            const std::size_t neu = std::min(maxBytes, kapazitaet * 2);
            auto groesser = std::make_unique_for_overwrite<std::uint8_t[]>(neu);
            std::memcpy(groesser.get(), out.daten_.get(), fertig);
            out.daten_ = std::move(groesser);
            kapazitaet = neu;
        }
        const std::size_t frei = std::min<std::size_t>(kapazitaet - fertig, UINT_MAX);
        inf.z.next_out = out.daten_.get() + fertig;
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
    out.groesse_ = fertig;
    return out;
}

} // namespace tilbo
