#include "platform/gfx/Tint.h"

#include "platform/gfx/TintPaths.h"

#include <array>
#include <cstddef>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define GFX_TINT_X86 1
#include <immintrin.h>
#endif

namespace gfx {

namespace {

// x div 3 for 0 <= x <= 765 (checked for every such x by the tests):
// a 16 x 16 -> high 16 bit multiply, which vectorises.
inline std::uint8_t Third(std::uint16_t x) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(x) * 21846u) >> 16);
}

// A 24-bit picture without row padding is one run of bytes in which tinted
// and copied stretches alternate: the right margin of one row and the left
// margin of the next are a single tinted stretch. Byte offsets; every one is
// a multiple of 3, so each stretch starts on a blue byte.
struct Layout {
    std::size_t total = 0;  // bytes of the picture
    std::size_t stride = 0; // bytes of a row
    std::size_t left = 0;   // kept bytes of a kept row: [left, right)
    std::size_t right = 0;
    int top = 0; // kept rows [top, bottom); none: all of it is tinted
    int bottom = 0;
};

Layout LayoutOf(int w, int h, Rect kept) {
    Layout l;
    l.stride = static_cast<std::size_t>(w) * 3;
    l.total = l.stride * static_cast<std::size_t>(h);
    kept = kept.Intersected({0, 0, w, h});
    if (kept.IsEmpty()) return l;
    l.left = static_cast<std::size_t>(kept.left) * 3;
    l.right = static_cast<std::size_t>(kept.right) * 3;
    l.top = kept.top;
    l.bottom = kept.bottom;
    return l;
}

Layout AllTinted(int pixels) {
    Layout l;
    l.total = static_cast<std::size_t>(pixels) * 3;
    return l;
}

// ---------------------------------------------------------------- portable

// 16 pixels: the channel pattern repeats, so a block may start on any pixel.
constexpr std::size_t kBlock = 16 * 3;

struct PortableTint {
    std::array<std::uint16_t, kBlock> add{};

    explicit PortableTint(Color toward) {
        for (std::size_t i = 0; i < kBlock; i += 3) {
            add[i] = static_cast<std::uint16_t>(2 * toward.B());
            add[i + 1] = static_cast<std::uint16_t>(2 * toward.G());
            add[i + 2] = static_cast<std::uint16_t>(2 * toward.R());
        }
    }

    void Block(const std::uint8_t* from, std::uint8_t* to) const {
        for (std::size_t i = 0; i < kBlock; ++i)
            to[i] = Third(static_cast<std::uint16_t>(from[i] + add[i]));
    }

    // `n` bytes, a multiple of 3; `from` may be `to`.
    void Span(const std::uint8_t* from, std::uint8_t* to, std::size_t n) const {
        if (n < kBlock) {
            for (std::size_t i = 0; i < n; ++i)
                to[i] = Third(static_cast<std::uint16_t>(from[i] + add[i]));
            return;
        }
        // The rest past the whole blocks is one block ending at the span's end,
        // worked out before anything is written so that it reads untinted bytes
        // also in place.
        std::uint8_t last[kBlock];
        Block(from + n - kBlock, last);
        for (std::size_t done = 0; done + kBlock <= n; done += kBlock)
            Block(from + done, to + done);
        std::memcpy(to + n - kBlock, last, kBlock);
    }
};

void RunPortable(const std::uint8_t* from, std::uint8_t* to, const Layout& l, Color toward) {
    const PortableTint tint(toward);
    const bool inPlace = from == to;
    std::size_t pos = 0; // start of the tinted stretch not yet done
    for (int y = l.top; y < l.bottom; ++y) {
        const std::size_t a = static_cast<std::size_t>(y) * l.stride + l.left;
        const std::size_t b = static_cast<std::size_t>(y) * l.stride + l.right;
        tint.Span(from + pos, to + pos, a - pos);
        if (!inPlace) std::memcpy(to + a, from + a, b - a);
        pos = b;
    }
    tint.Span(from + pos, to + pos, l.total - pos);
}

// ---------------------------------------------------------------- AVX2

#if GFX_TINT_X86

#define GFX_AVX2 __attribute__((target("avx2")))
#define GFX_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// The 2 m added to each byte once widened to 16 bits, for a vector that
// starts on channel `phase` (0 blue, 1 green, 2 red), in the order in which
// unpacking the low and the high bytes of each 128-bit lane widens them.
// Shuffled out of 2B, 2G, 2R in registers: the tile maker and the honeycomb
// board call the tint row by row, so its set-up counts.
struct Avx2Adds {
    __m256i lo[3];
    __m256i hi[3];
};

// Byte shuffles picking the 16-bit 2m of each lane out of a 128-bit lane
// that holds 2B, 2G, 2R in its bytes 0..5: [low/high bytes][phase].
struct AddShuffles {
    alignas(32) std::uint8_t b[2][3][32];
};

constexpr AddShuffles MakeAddShuffles() {
    AddShuffles s{};
    for (int half = 0; half < 2; ++half)
        for (int phase = 0; phase < 3; ++phase)
            for (int i = 0; i < 16; ++i) {
                const int byte = (i < 8 ? i : i + 8) + 8 * half; // which picture byte lane i widens
                const int channel = (phase + byte) % 3;
                s.b[half][phase][2 * i] = static_cast<std::uint8_t>(2 * channel);
                s.b[half][phase][2 * i + 1] = static_cast<std::uint8_t>(2 * channel + 1);
            }
    return s;
}

constexpr AddShuffles kAddShuffles = MakeAddShuffles();

GFX_AVX2_INLINE Avx2Adds AddsOf(const int (&m)[3]) {
    const std::uint64_t twice =
        std::uint64_t(2 * m[0]) | std::uint64_t(2 * m[1]) << 16 | std::uint64_t(2 * m[2]) << 32;
    const __m256i all = _mm256_set1_epi64x(static_cast<std::int64_t>(twice));
    Avx2Adds adds;
    for (int phase = 0; phase < 3; ++phase) {
        adds.lo[phase] = _mm256_shuffle_epi8(
            all, _mm256_load_si256(reinterpret_cast<const __m256i*>(kAddShuffles.b[0][phase])));
        adds.hi[phase] = _mm256_shuffle_epi8(
            all, _mm256_load_si256(reinterpret_cast<const __m256i*>(kAddShuffles.b[1][phase])));
    }
    return adds;
}

GFX_AVX2_INLINE __m256i Tint32(__m256i v, __m256i lo, __m256i hi, __m256i third) {
    const __m256i z = _mm256_setzero_si256();
    const __m256i a = _mm256_add_epi16(_mm256_unpacklo_epi8(v, z), lo);
    const __m256i b = _mm256_add_epi16(_mm256_unpackhi_epi8(v, z), hi);
    // Both lanes are packed back in place, so no lane crossing is needed.
    return _mm256_packus_epi16(_mm256_mulhi_epu16(a, third), _mm256_mulhi_epu16(b, third));
}

GFX_AVX2_INLINE __m128i Tint16(__m128i v, __m128i lo, __m128i hi, __m128i third) {
    const __m128i z = _mm_setzero_si128();
    const __m128i a = _mm_add_epi16(_mm_unpacklo_epi8(v, z), lo);
    const __m128i b = _mm_add_epi16(_mm_unpackhi_epi8(v, z), hi);
    return _mm_packus_epi16(_mm_mulhi_epu16(a, third), _mm_mulhi_epu16(b, third));
}

GFX_AVX2_INLINE __m256i Load32(const std::uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
GFX_AVX2_INLINE void Store32(std::uint8_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
GFX_AVX2_INLINE __m128i Load16(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
GFX_AVX2_INLINE void Store16(std::uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Spans shorter than a 16-byte vector.
GFX_AVX2_INLINE void ScalarSpan(const std::uint8_t* from, std::uint8_t* to, std::size_t n,
                                const int (&m)[3]) {
    for (std::size_t i = 0, c = 0; i < n; ++i, c = c == 2 ? 0 : c + 1)
        to[i] = Third(static_cast<std::uint16_t>(from[i] + 2 * m[c]));
}

// A tinted stretch of `n` bytes (a multiple of 3); `from` may be `to`. As in
// the portable path, the vector ending at the span's end overlaps the one
// before it and is worked out first.
GFX_AVX2_INLINE void SpanAvx2(const std::uint8_t* from, std::uint8_t* to, std::size_t n,
                              const int (&m)[3], const __m256i (&lo)[3], const __m256i (&hi)[3],
                              __m256i third) {
    if (n >= 32) {
        const std::size_t lp = (n - 32) % 3;
        const __m256i last = Tint32(Load32(from + n - 32), lo[lp], hi[lp], third);
        std::size_t p = 0;
        // 96 bytes: the vectors start on blue, red, green.
        for (; p + 96 <= n; p += 96) {
            const __m256i v0 = Load32(from + p);
            const __m256i v1 = Load32(from + p + 32);
            const __m256i v2 = Load32(from + p + 64);
            Store32(to + p, Tint32(v0, lo[0], hi[0], third));
            Store32(to + p + 32, Tint32(v1, lo[2], hi[2], third));
            Store32(to + p + 64, Tint32(v2, lo[1], hi[1], third));
        }
        for (std::size_t phase = 0; p + 32 <= n; p += 32, phase = (phase + 2) % 3)
            Store32(to + p, Tint32(Load32(from + p), lo[phase], hi[phase], third));
        Store32(to + n - 32, last);
        return;
    }
    const __m128i third16 = _mm256_castsi256_si128(third);
    if (n >= 16) {
        const std::size_t lp = (n - 16) % 3;
        const __m128i last = Tint16(Load16(from + n - 16), _mm256_castsi256_si128(lo[lp]),
                                    _mm256_castsi256_si128(hi[lp]), third16);
        Store16(to, Tint16(Load16(from), _mm256_castsi256_si128(lo[0]),
                           _mm256_castsi256_si128(hi[0]), third16));
        Store16(to + n - 16, last);
        return;
    }
    ScalarSpan(from, to, n, m);
}

// A single stretch: kept apart from RunAvx2, whose calls to memcpy make it
// keep its vectors on the stack.
GFX_AVX2 void SpanOnlyAvx2(const std::uint8_t* from, std::uint8_t* to, std::size_t n,
                           const int (&m)[3]) {
    if (n < 16) return ScalarSpan(from, to, n, m);
    const Avx2Adds adds = AddsOf(m);
    SpanAvx2(from, to, n, m, adds.lo, adds.hi, _mm256_set1_epi16(21846));
}

GFX_AVX2 void RunAvx2(const std::uint8_t* from, std::uint8_t* to, const Layout& l, Color toward) {
    const int m[3] = {toward.B(), toward.G(), toward.R()};
    if (l.top == l.bottom) return SpanOnlyAvx2(from, to, l.total, m);
    const Avx2Adds adds = AddsOf(m);
    const __m256i(&lo)[3] = adds.lo;
    const __m256i(&hi)[3] = adds.hi;
    const __m256i third = _mm256_set1_epi16(21846);
    const bool inPlace = from == to;
    std::size_t pos = 0;
    for (int y = l.top; y < l.bottom; ++y) {
        const std::size_t a = static_cast<std::size_t>(y) * l.stride + l.left;
        const std::size_t b = static_cast<std::size_t>(y) * l.stride + l.right;
        SpanAvx2(from + pos, to + pos, a - pos, m, lo, hi, third);
        if (!inPlace) std::memcpy(to + a, from + a, b - a);
        pos = b;
    }
    SpanAvx2(from + pos, to + pos, l.total - pos, m, lo, hi, third);
    _mm256_zeroupper();
}

#endif

// ---------------------------------------------------------------- choice

using Runner = void (*)(const std::uint8_t*, std::uint8_t*, const Layout&, Color);

Runner RunnerOf(tint::Path path) {
#if GFX_TINT_X86
    if (path == tint::Path::Avx2) return RunAvx2;
#endif
    (void)path;
    return RunPortable;
}

tint::Path Choose() {
#if GFX_TINT_X86
    if (__builtin_cpu_supports("avx2")) return tint::Path::Avx2;
#endif
    return tint::Path::Portable;
}

void Run(const std::uint8_t* from, std::uint8_t* to, const Layout& l, Color toward) {
    static const Runner runner = RunnerOf(Choose());
    runner(from, to, l, toward);
}

// `picture` made the size of `source` at 24 bits, keeping its bytes when it already is.
void MatchSize(const Bitmap& source, Bitmap& picture) {
    if (picture.Width() != source.Width() || picture.Height() != source.Height() ||
        picture.Format() != PixelFormat::Bgr24)
        picture = Bitmap(source.Width(), source.Height());
}

} // namespace

void TintTwoThirds(std::uint8_t* bgr, int pixels, Color toward) {
    TintTwoThirds(bgr, bgr, pixels, toward);
}

void TintTwoThirds(const std::uint8_t* from, std::uint8_t* to, int pixels, Color toward) {
    if (pixels <= 0) return;
    Run(from, to, AllTinted(pixels), toward);
}

void TintOutside(Bitmap& picture, Rect kept, Color toward) {
    if (picture.Format() != PixelFormat::Bgr24) return;
    Run(picture.Data(), picture.Data(), LayoutOf(picture.Width(), picture.Height(), kept), toward);
}

void CopyTintedOutside(const Bitmap& source, Rect kept, Color toward, Bitmap& picture) {
    if (source.Format() != PixelFormat::Bgr24) {
        picture = source.ToBgr24();
        TintOutside(picture, kept, toward);
        return;
    }
    // Every byte is written below, so a picture of the right size is reused as it is.
    if (&source != &picture) MatchSize(source, picture);
    Run(source.Data(), picture.Data(), LayoutOf(source.Width(), source.Height(), kept), toward);
}

namespace tint {

std::vector<Path> Available() {
    std::vector<Path> paths{Path::Portable};
#if GFX_TINT_X86
    if (__builtin_cpu_supports("avx2")) paths.push_back(Path::Avx2);
#endif
    return paths;
}

Path Chosen() {
    return Choose();
}

void TintOutsideBy(Path path, const Bitmap& source, Rect kept, Color toward, Bitmap& picture) {
    if (&source != &picture) MatchSize(source, picture);
    RunnerOf(path)(source.Data(), picture.Data(), LayoutOf(source.Width(), source.Height(), kept),
                   toward);
}

void TintTwoThirdsBy(Path path, const std::uint8_t* from, std::uint8_t* to, int pixels,
                     Color toward) {
    if (pixels <= 0) return;
    RunnerOf(path)(from, to, AllTinted(pixels), toward);
}

} // namespace tint

} // namespace gfx
