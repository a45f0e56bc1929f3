#include "tilbo/Entpacken.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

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

constexpr std::size_t kSchritt = std::size_t{1} << 20;
// Enough inflated bytes for any content's start to tell its bound.
constexpr std::size_t kAnfang = 4096;

struct DecompressorLoeschen {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The bound the content's first bytes tell, from those bytes inflated on
// their own (a few microseconds); nothing when they do not tell one.
std::optional<std::size_t> GrenzeVomAnfang(std::span<const std::uint8_t> stream,
                                           const Obergrenze& grenze) {
    Inflater inf;
    if (inflateInit(&inf.z) != Z_OK) return std::nullopt;
    inf.bereit = true;
    std::uint8_t anfang[kAnfang];
    inf.z.next_in = const_cast<Bytef*>(stream.data());
    inf.z.avail_in = static_cast<uInt>(stream.size());
    inf.z.next_out = anfang;
    for (std::size_t bisher = 0; bisher < kAnfang;) {
        // Small steps: the header is a few dozen bytes.
        inf.z.avail_out = static_cast<uInt>(std::min<std::size_t>(64, kAnfang - bisher));
        const int rc = inflate(&inf.z, Z_NO_FLUSH);
        bisher = static_cast<std::size_t>(inf.z.next_out - anfang);
        if (auto b = grenze({anfang, bisher})) return b;
        if (rc != Z_OK) break;
    }
    return std::nullopt;
}

} // namespace

base::Result<Puffer> Entpacken(std::span<const std::uint8_t> stream, std::size_t maxBytes,
                               const Obergrenze& grenze) {
    if (stream.size() > UINT_MAX) return base::Fail("zlib: input too large");
    // libdeflate inflates a puzzle about 1.6 times as fast as zlib and checks
    // the Adler-32 sum alike, but only whole, into a buffer of the bound the
    // start tells: a stream cut short, damaged or running past the bound
    // gives nothing there and takes zlib's way below, which keeps what it can.
    // Without a bound, a generous guess: piece pictures compress 10:1 and
    // more, and untouched pages cost nothing.
    const auto schranke =
        grenze ? GrenzeVomAnfang(stream, grenze)
               : std::optional(std::clamp<std::size_t>(stream.size() * 32, std::size_t{1} << 20,
                                                       std::size_t{64} << 20));
    if (schranke) {
        const std::size_t halten = std::min(maxBytes, *schranke);
        std::unique_ptr<libdeflate_decompressor, DecompressorLoeschen> d{
            libdeflate_alloc_decompressor()};
        Puffer out;
        out.daten_.reset(static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(halten, 1))));
        if (d && out.daten_) {
            out.kapazitaet_ = halten;
            // The buffer keeps its size: pages past the content stay
            // untouched, and a buffer given back whole is reused by the
            // next load instead of being mapped and faulted in anew.
            if (libdeflate_zlib_decompress(d.get(), stream.data(), stream.size(), out.daten_.get(),
                                           halten, &out.groesse_) == LIBDEFLATE_SUCCESS)
                return out;
        }
    }
    Inflater inf;
    if (inflateInit(&inf.z) != Z_OK) return base::Fail("zlib: cannot start inflating");
    inf.bereit = true;
    inf.z.next_in = const_cast<Bytef*>(stream.data());
    inf.z.avail_in = static_cast<uInt>(stream.size());

    Puffer out;
    // The bound on what is kept; known from the start when no `grenze` asks.
    bool bekannt = !grenze;
    std::size_t halten = maxBytes;
    std::vector<std::uint8_t> abfall; // output past the bound, dropped
    std::size_t gesamt = 0;           // every byte inflated, kept or dropped
    for (;;) {
        if (!bekannt) {
            if (const auto b = grenze(out.Bytes())) {
                bekannt = true;
                halten = std::min(maxBytes, *b);
                // The start may already run past the bound it tells.
                out.groesse_ = std::min(out.groesse_, halten);
            }
        }
        std::uint8_t* ziel = nullptr;
        std::size_t frei = 0;
        if (out.groesse_ < halten) {
            if (out.groesse_ == out.kapazitaet_) {
                // Grown in place where the allocator can (large blocks are
                // remapped, not copied), so the content is held only once.
                // Small steps while the start has not yet told the bound.
                const std::size_t schritt = bekannt ? std::max(out.kapazitaet_, kSchritt) : 4096;
                const std::size_t neu = std::min(halten, out.kapazitaet_ + schritt);
                auto* p = static_cast<std::uint8_t*>(std::realloc(out.daten_.get(), neu));
                if (!p) throw std::bad_alloc();
                (void)out.daten_.release();
                out.daten_.reset(p);
                out.kapazitaet_ = neu;
            }
            ziel = out.daten_.get() + out.groesse_;
            frei = out.kapazitaet_ - out.groesse_;
        } else if (halten < maxBytes && gesamt < maxBytes) {
            abfall.resize(64 << 10);
            ziel = abfall.data();
            frei = std::min(abfall.size(), maxBytes - gesamt);
        } else {
            return base::Fail("zlib: inflated content too large");
        }
        frei = std::min<std::size_t>(frei, UINT_MAX);
        inf.z.next_out = ziel;
        inf.z.avail_out = static_cast<uInt>(frei);
        const int rc = inflate(&inf.z, Z_NO_FLUSH);
        const std::size_t neu = frei - inf.z.avail_out;
        gesamt += neu;
        if (abfall.empty() || ziel != abfall.data()) out.groesse_ += neu;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR) {
            // No progress: either the output is full (make room) or the input
            // is used up before the stream's end (cut short).
            if (inf.z.avail_out == 0) continue;
            break;
        }
        return base::Fail(std::string("zlib: ") + (inf.z.msg ? inf.z.msg : "corrupt data"));
    }
    out.ueberlang_ = gesamt > out.groesse_;
    return out;
}

} // namespace tilbo
