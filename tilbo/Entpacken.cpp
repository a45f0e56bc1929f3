#include "tilbo/Entpacken.h"

#include <libdeflate.h>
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

struct DecompressorLoeschen {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

} // namespace

base::Result<Puffer> Entpacken(std::span<const std::uint8_t> stream, std::size_t maxBytes) {
    // Piece pictures often compress 10:1 and more; untouched pages of a
    // generous guess cost nothing.
    const std::size_t ersteKapazitaet =
        std::min(maxBytes, std::clamp<std::size_t>(stream.size() * 32, std::size_t{1} << 20,
                                                   std::size_t{64} << 20));

    // libdeflate inflates a puzzle about 1.6 times as fast as zlib and checks
    // the Adler-32 sum alike, but only ever succeeds whole: for a stream cut
    // short, corrupt data or output beyond the bound, zlib's way below gives
    // the partial output or the message.
    if (std::unique_ptr<libdeflate_decompressor, DecompressorLoeschen> d{
            libdeflate_alloc_decompressor()}) {
        for (std::size_t kapazitaet = ersteKapazitaet;;) {
            Puffer out;
            out.daten_ = std::make_unique_for_overwrite<std::uint8_t[]>(kapazitaet);
            const libdeflate_result r = libdeflate_zlib_decompress(
                d.get(), stream.data(), stream.size(), out.daten_.get(), kapazitaet, &out.groesse_);
            if (r == LIBDEFLATE_SUCCESS) return out;
            if (r != LIBDEFLATE_INSUFFICIENT_SPACE || kapazitaet >= maxBytes) break;
            kapazitaet = std::min(maxBytes, kapazitaet * 2);
        }
    }

    if (stream.size() > UINT_MAX) return base::Fail("zlib: input too large");
    Inflater inf;
    if (inflateInit(&inf.z) != Z_OK) return base::Fail("zlib: cannot start inflating");
    inf.bereit = true;
    inf.z.next_in = const_cast<Bytef*>(stream.data());
    inf.z.avail_in = static_cast<uInt>(stream.size());

    std::size_t kapazitaet = ersteKapazitaet;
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
