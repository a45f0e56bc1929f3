#include "platform/gfx/Canvas.h"

#include "platform/gfx/GlyphCache.h"
#include "platform/gfx/TextBlend.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace gfx {

// One line of text in one font, ready to blend: the coverage of all its
// glyphs and underlines in one mask, three bytes per pixel so that a row
// blends as one run of bytes. Labels and buttons draw the same captions on
// every repaint; the mask does not depend on the colour.
struct TextRun {
    int width = 0; // sum of the advances
    int ascent = 0;
    int cellHeight = 0;
    int underlineOffset = 1;
    int underlineThickness = 1;
    Rect box;                        // the mask, relative to the cell's top-left
    std::vector<std::uint8_t> alpha; // box.Width() * 3 bytes per row
    std::vector<int> rowLo, rowHi;   // columns of each row that are not 0
    // Where glyphs touch the same pixel they blend there one after the
    // other, which one mask value cannot say: such pixels are 0 in the mask
    // and listed here with their coverages in glyph order.
    struct Shared {
        int x, y;         // relative to the cell's top-left
        int first, count; // in `sharedAlpha`
    };
    std::vector<Shared> shared;
    std::vector<std::uint8_t> sharedAlpha;
    // Runs too large for a mask are drawn glyph by glyph.
    bool byGlyph = false;
    std::vector<char32_t> text;
    std::vector<bool> marked;
};

namespace {

// Control characters take no room and draw nothing.
bool Drawn(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}

int RunWidth(GlyphCache& cache, const Font& font, const std::vector<char32_t>& text) {
    int w = 0;
    for (char32_t c : text)
        if (Drawn(c)) w += cache.GlyphFor(font, c).advance;
    return w;
}

// "&x" marks x, "&&" is one '&', a lone '&' at the end is dropped.
void StripPrefixes(const std::vector<char32_t>& in, std::vector<char32_t>& out,
                   std::vector<bool>& marked) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != U'&') {
            out.push_back(in[i]);
            marked.push_back(false);
            continue;
        }
        if (i + 1 == in.size()) break;
        ++i;
        out.push_back(in[i]);
        marked.push_back(in[i] != U'&');
    }
}

inline std::uint8_t Mix(std::uint8_t dst, std::uint8_t src, unsigned a) {
    return std::uint8_t((dst * (255u - a) + src * a + 127u) / 255u);
}

// Mix over a row of bytes; t / 255 as (t + 1 + (t >> 8)) >> 8, exact for
// every t up to 255 * 255 + 127, so it stays in 16 bits.
void BlendPlain(std::uint8_t* d, const std::uint8_t* a, const std::uint8_t* ink, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned t = d[i] * (255u - a[i]) + ink[i] * a[i] + 127u;
        d[i] = std::uint8_t((t + 1 + (t >> 8)) >> 8);
    }
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define GFX_BLEND_SIMD 1

// Rows of text are short (a few dozen pixels): the last vector overlaps
// the one before it instead of a tail byte by byte. It is worked out from
// the bytes as they were and stored last, so the overlap gets the same
// values twice.
__m128i Blend16(__m128i d, __m128i a, __m128i ink) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i round = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
    auto half = [&](__m128i dd, __m128i aa, __m128i ii) {
        __m128i t =
            _mm_add_epi16(_mm_mullo_epi16(dd, _mm_sub_epi16(full, aa)), _mm_mullo_epi16(ii, aa));
        t = _mm_add_epi16(t, round);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i lo =
        half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(ink, zero));
    const __m128i hi =
        half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(ink, zero));
    return _mm_packus_epi16(lo, hi);
}

__m128i Load16(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void Blend16s(std::uint8_t* d, const std::uint8_t* a, const std::uint8_t* ink, std::size_t n) {
    const std::size_t last = n - 16;
    const __m128i tail = Blend16(Load16(d + last), Load16(a + last), Load16(ink + last));
    for (std::size_t i = 0; i < last; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         Blend16(Load16(d + i), Load16(a + i), Load16(ink + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + last), tail);
}

__attribute__((target("avx2"))) __m256i Blend32(__m256i d, __m256i a, __m256i ink) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    const __m256i round = _mm256_set1_epi16(127), one = _mm256_set1_epi16(1);
    auto half = [&](__m256i dd, __m256i aa, __m256i ii) __attribute__((target("avx2"))) {
        __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(dd, _mm256_sub_epi16(full, aa)),
                                     _mm256_mullo_epi16(ii, aa));
        t = _mm256_add_epi16(t, round);
        return _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(t, one), _mm256_srli_epi16(t, 8)), 8);
    };
    // unpack and pack work within each 128-bit lane, so the order holds.
    const __m256i lo = half(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(a, zero),
                            _mm256_unpacklo_epi8(ink, zero));
    const __m256i hi = half(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(a, zero),
                            _mm256_unpackhi_epi8(ink, zero));
    return _mm256_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) __m256i Load32(const std::uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) void Blend32s(std::uint8_t* d, const std::uint8_t* a,
                                              const std::uint8_t* ink, std::size_t n) {
    const std::size_t last = n - 32;
    const __m256i tail = Blend32(Load32(d + last), Load32(a + last), Load32(ink + last));
    for (std::size_t i = 0; i < last; i += 32)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            Blend32(Load32(d + i), Load32(a + i), Load32(ink + i)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + last), tail);
}
#endif

bool HasAvx2() {
#ifdef GFX_BLEND_SIMD
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false;
#endif
}

void BlendBytes(std::uint8_t* d, const std::uint8_t* a, const std::uint8_t* ink, std::size_t n) {
#ifdef GFX_BLEND_SIMD
    if (n >= 32 && HasAvx2()) return Blend32s(d, a, ink, n);
    if (n >= 16) return Blend16s(d, a, ink, n);
#endif
    BlendPlain(d, a, ink, n);
}

// Runs kept: enough for every caption of the programs' windows; text that
// changes all the time (a clock) makes the cache start afresh now and then.
constexpr std::size_t kMaxRuns = 2048;
constexpr std::size_t kMaxRunBytes = std::size_t(8) << 20;
// Masks of more pixels than this (a line far wider than a window) are not
// made: such a run is drawn glyph by glyph.
constexpr std::int64_t kMaxMaskPixels = 1 << 18;

struct RunCache {
    std::unordered_map<std::string, TextRun> runs;
    std::size_t bytes = 0;
    std::string key; // reused, so a lookup allocates nothing
};

RunCache& Runs() {
    static RunCache cache; // used under the glyph cache's lock
    return cache;
}

void BuildRun(GlyphCache& cache, const GlyphCache::Face& face, const Font& font,
              std::string_view utf8, bool prefixes, TextRun& run) {
    const std::vector<char32_t> all = DecodeUtf8(utf8);
    if (prefixes)
        StripPrefixes(all, run.text, run.marked);
    else
        run.text = all;
    run.ascent = face.ascent;
    run.cellHeight = face.ascent + face.descent;
    run.underlineOffset = face.underlineOffset;
    run.underlineThickness = face.underlineThickness;
    run.width = RunWidth(cache, font, run.text);
    const int baseline = face.ascent;
    const int ulTop = baseline + face.underlineOffset;
    // The rectangles first: glyph boxes and underlines.
    std::vector<Rect> lines;
    Rect box;
    auto add = [&box](const Rect& r) {
        if (r.IsEmpty()) return;
        box = box.IsEmpty() ? r
                            : Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                                   std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
    };
    int penX = 0;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        if (!Drawn(run.text[i])) continue;
        const GlyphCache::Glyph& g = cache.GlyphFor(font, run.text[i]);
        add(Rect::FromXywh(penX + g.left, baseline - g.top, g.width, g.height));
        if (i < run.marked.size() && run.marked[i])
            lines.push_back({penX, ulTop, penX + g.advance, ulTop + face.underlineThickness});
        penX += g.advance;
    }
    if (font.underline) lines.push_back({0, ulTop, run.width, ulTop + face.underlineThickness});
    for (const Rect& r : lines)
        add(r);
    run.box = box;
    const int bw = box.Width(), bh = box.Height();
    if (bw <= 0 || bh <= 0) return;
    if (std::int64_t(bw) * bh > kMaxMaskPixels) {
        run.byGlyph = true;
        return;
    }
    std::vector<std::uint8_t> mask(std::size_t(bw) * bh, 0);
    // An underline writes the ink itself, and a glyph blended over the ink
    // leaves it: underlined pixels are full coverage whatever the order.
    std::vector<bool> underlined(mask.size(), false);
    for (const Rect& r : lines)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const std::size_t k = std::size_t(y - box.top) * bw + (x - box.left);
                underlined[k] = true;
                mask[k] = 255;
            }
    // Coverages of pixels that more than one glyph touches, in glyph order.
    std::unordered_map<std::size_t, std::vector<std::uint8_t>> layered;
    penX = 0;
    for (char32_t c : run.text) {
        if (!Drawn(c)) continue;
        const GlyphCache::Glyph& g = cache.GlyphFor(font, c);
        const int gx = penX + g.left - box.left, gy = baseline - g.top - box.top;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const std::uint8_t a = g.coverage[std::size_t(y) * g.width + x];
                const std::size_t k = std::size_t(gy + y) * bw + (gx + x);
                if (a == 0 || underlined[k]) continue;
                if (mask[k] == 0) {
                    mask[k] = a;
                    continue;
                }
                std::vector<std::uint8_t>& seq = layered[k];
                if (seq.empty()) seq.push_back(mask[k]);
                seq.push_back(a);
            }
        penX += g.advance;
    }
    std::vector<std::size_t> order;
    for (const auto& [k, seq] : layered)
        order.push_back(k);
    std::sort(order.begin(), order.end());
    for (std::size_t k : order) {
        const std::vector<std::uint8_t>& seq = layered[k];
        mask[k] = 0;
        run.shared.push_back({int(k % bw) + box.left, int(k / bw) + box.top,
                              int(run.sharedAlpha.size()), int(seq.size())});
        run.sharedAlpha.insert(run.sharedAlpha.end(), seq.begin(), seq.end());
    }
    run.text.clear();
    run.marked.clear();
    run.alpha.resize(mask.size() * 3);
    run.rowLo.assign(std::size_t(bh), 0);
    run.rowHi.assign(std::size_t(bh), 0);
    for (int y = 0; y < bh; ++y) {
        const std::uint8_t* m = mask.data() + std::size_t(y) * bw;
        int lo = 0, hi = bw;
        while (lo < hi && m[lo] == 0)
            ++lo;
        while (hi > lo && m[hi - 1] == 0)
            --hi;
        run.rowLo[std::size_t(y)] = lo;
        run.rowHi[std::size_t(y)] = hi;
        std::uint8_t* a = run.alpha.data() + std::size_t(y) * bw * 3;
        for (int x = 0; x < bw; ++x)
            a[3 * x] = a[3 * x + 1] = a[3 * x + 2] = m[x];
    }
}

// The run of `utf8` in `font` (whose face is `face`); `prefixes`: '&' marks
// the next letter. The reference holds until the next call.
const TextRun& RunFor(GlyphCache& cache, const GlyphCache::Face& face, const Font& font,
                      std::string_view utf8, bool prefixes) {
    RunCache& rc = Runs();
    std::string& key = rc.key;
    key.assign(utf8);
    key.push_back('\0');
    key.append(font.name);
    const int flags[] = {font.height, (font.bold ? 1 : 0) | (font.italic ? 2 : 0) |
                                          (font.underline ? 4 : 0) | (prefixes ? 8 : 0)};
    key.append(reinterpret_cast<const char*>(flags), sizeof flags);
    auto it = rc.runs.find(key);
    if (it != rc.runs.end()) return it->second;
    if (rc.runs.size() >= kMaxRuns || rc.bytes >= kMaxRunBytes) {
        rc.runs.clear();
        rc.bytes = 0;
    }
    TextRun& run = rc.runs[key];
    BuildRun(cache, face, font, utf8, prefixes, run);
    rc.bytes += key.size() + run.alpha.size() + run.text.size() * sizeof(char32_t) +
                run.shared.size() * sizeof(TextRun::Shared) + run.sharedAlpha.size() +
                run.rowLo.size() * 2 * sizeof(int) + sizeof(TextRun);
    return run;
}

} // namespace

namespace textblend {

std::vector<Path> Available() {
    std::vector<Path> paths{Path::Bytes};
#ifdef GFX_BLEND_SIMD
    paths.push_back(Path::Sse2);
    if (HasAvx2()) paths.push_back(Path::Avx2);
#endif
    return paths;
}

void BlendBy(Path path, std::uint8_t* d, const std::uint8_t* a, const std::uint8_t* ink,
             std::size_t n) {
#ifdef GFX_BLEND_SIMD
    if (path == Path::Avx2 && n >= 32 && HasAvx2()) return Blend32s(d, a, ink, n);
    if (path != Path::Bytes && n >= 16) return Blend16s(d, a, ink, n);
#endif
    (void)path;
    BlendPlain(d, a, ink, n);
}

} // namespace textblend

void Canvas::DrawRun(Point at, const TextRun& run, const Rect& clip) {
    if (FillsGaps()) {
        const Rect cell = Rect::FromXywh(at.x, at.y, run.width, run.cellHeight).Intersected(clip);
        for (int y = cell.top; y < cell.bottom; ++y)
            FillSpan(y, cell.left, cell.right, brush_.color, PenMode::Copy, clip);
    }
    if (run.byGlyph) {
        DrawRunByGlyph(at, run, clip);
        return;
    }
    if (run.box.IsEmpty()) return;
    const Rect box = run.box.Translated(at.x, at.y);
    const Rect vis = box.Intersected(clip);
    if (vis.IsEmpty()) return;
    const Color ink = font_.color;
    const int bpp = target_->BytesPerPixel();
    const std::size_t bw = std::size_t(box.Width());
    if (bpp != 3) {
        for (int y = vis.top; y < vis.bottom; ++y) {
            const std::uint8_t* a = run.alpha.data() + std::size_t(y - box.top) * bw * 3;
            std::uint8_t* p = target_->Row(y) + std::size_t(vis.left) * bpp;
            for (int x = vis.left; x < vis.right; ++x, p += bpp) {
                const unsigned c = a[std::size_t(x - box.left) * 3];
                if (c == 0) continue;
                p[0] = Mix(p[0], ink.B(), c);
                p[1] = Mix(p[1], ink.G(), c);
                p[2] = Mix(p[2], ink.R(), c);
            }
        }
        DrawShared(at, run, vis);
        return;
    }
    // The ink as bytes in pixel order, as long as the widest row; made
    // again only for another colour or a longer row.
    thread_local std::vector<std::uint8_t> inkBytes;
    thread_local Color inkOf;
    if (inkBytes.size() < bw * 3 || inkOf != ink) {
        inkBytes.resize(std::max(inkBytes.size(), bw * 3));
        for (std::size_t i = 0; i < inkBytes.size(); i += 3) {
            inkBytes[i] = ink.B();
            inkBytes[i + 1] = ink.G();
            inkBytes[i + 2] = ink.R();
        }
        inkOf = ink;
    }
    for (int y = vis.top; y < vis.bottom; ++y) {
        const std::size_t my = std::size_t(y - box.top);
        const int lo = std::max(vis.left, box.left + run.rowLo[my]);
        const int hi = std::min(vis.right, box.left + run.rowHi[my]);
        if (lo >= hi) continue;
        const std::uint8_t* a = run.alpha.data() + (my * bw + std::size_t(lo - box.left)) * 3;
        BlendBytes(target_->Row(y) + std::size_t(lo) * 3, a, inkBytes.data(),
                   std::size_t(hi - lo) * 3);
    }
    DrawShared(at, run, vis);
}

void Canvas::DrawShared(Point at, const TextRun& run, const Rect& vis) {
    const Color ink = font_.color;
    const int bpp = target_->BytesPerPixel();
    for (const TextRun::Shared& sh : run.shared) {
        const int x = at.x + sh.x, y = at.y + sh.y;
        if (x < vis.left || x >= vis.right || y < vis.top || y >= vis.bottom) continue;
        std::uint8_t* p = target_->Row(y) + std::size_t(x) * bpp;
        for (int i = 0; i < sh.count; ++i) {
            const unsigned a = run.sharedAlpha[std::size_t(sh.first + i)];
            p[0] = Mix(p[0], ink.B(), a);
            p[1] = Mix(p[1], ink.G(), a);
            p[2] = Mix(p[2], ink.R(), a);
        }
    }
}

void Canvas::DrawRunByGlyph(Point at, const TextRun& run, const Rect& clip) {
    GlyphCache& cache = GlyphCache::Instance();
    const Color ink = font_.color;
    const int bpp = target_->BytesPerPixel();
    const int baseline = at.y + run.ascent;
    auto underline = [&](int x0, int x1) {
        const int top = baseline + run.underlineOffset;
        for (int y = top; y < top + run.underlineThickness; ++y)
            FillSpan(y, x0, x1, ink, PenMode::Copy, clip);
    };
    int penX = at.x;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        if (!Drawn(run.text[i])) continue;
        const GlyphCache::Glyph& g = cache.GlyphFor(font_, run.text[i]);
        const Rect box = Rect::FromXywh(penX + g.left, baseline - g.top, g.width, g.height);
        const Rect vis = box.Intersected(clip);
        for (int y = vis.top; y < vis.bottom; ++y) {
            const std::uint8_t* cov = g.coverage.data() + std::size_t(y - box.top) * g.width;
            std::uint8_t* p = target_->Row(y) + std::size_t(vis.left) * bpp;
            for (int x = vis.left; x < vis.right; ++x, p += bpp) {
                const unsigned a = cov[x - box.left];
                if (a == 0) continue;
                p[0] = Mix(p[0], ink.B(), a);
                p[1] = Mix(p[1], ink.G(), a);
                p[2] = Mix(p[2], ink.R(), a);
            }
        }
        if (i < run.marked.size() && run.marked[i]) underline(penX, penX + g.advance);
        penX += g.advance;
    }
    if (font_.underline) underline(at.x, at.x + run.width);
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    GlyphCache& cache = GlyphCache::Instance();
    const auto lock = cache.Lock();
    const GlyphCache::Face& face = cache.FaceFor(font_);
    if (!face.valid) return;
    DrawRun(Point{x, y} + origin_, RunFor(cache, face, font_, utf8, false), DeviceClip());
}

Size Canvas::TextExtent(std::string_view utf8) {
    GlyphCache& cache = GlyphCache::Instance();
    const auto lock = cache.Lock();
    const GlyphCache::Face& face = cache.FaceFor(font_);
    if (!face.valid) return {};
    const int height = face.ascent + face.descent;
    return {RunWidth(cache, font_, DecodeUtf8(utf8)), height};
}

void Canvas::DrawText(Rect r, std::string_view utf8, unsigned flags) {
    GlyphCache& cache = GlyphCache::Instance();
    const auto lock = cache.Lock();
    const GlyphCache::Face& face = cache.FaceFor(font_);
    if (!face.valid) return;
    const TextRun& run = RunFor(cache, face, font_, utf8, !(flags & kTextNoPrefix));
    const Size extent{run.width, run.cellHeight};
    int x = r.left, y = r.top;
    if (flags & kTextCenter)
        x = r.left + (r.Width() - extent.width) / 2;
    else if (flags & kTextRight)
        x = r.right - extent.width;
    if (flags & kTextVCenter) y = r.top + (r.Height() - extent.height) / 2;
    // The text stays inside its rectangle.
    const Rect clip = r.Translated(origin_.x, origin_.y).Intersected(DeviceClip());
    if (clip.IsEmpty()) return;
    DrawRun(Point{x, y} + origin_, run, clip);
}

} // namespace gfx
