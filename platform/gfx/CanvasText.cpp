#include "platform/gfx/Canvas.h"

#include "platform/gfx/GlyphCache.h"

#include <algorithm>

namespace gfx {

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

} // namespace

void Canvas::DrawTextRun(Point at, const std::vector<char32_t>& text,
                         const std::vector<bool>& marked, const Rect& clip) {
    GlyphCache& cache = GlyphCache::Instance();
    const auto lock = cache.Lock();
    const GlyphCache::Face face = cache.FaceFor(font_);
    if (!face.valid) return;
    const int cellHeight = face.ascent + face.descent;
    const int width = RunWidth(cache, font_, text);
    if (FillsGaps()) {
        const Rect cell = Rect::FromXywh(at.x, at.y, width, cellHeight).Intersected(clip);
        for (int y = cell.top; y < cell.bottom; ++y)
            FillSpan(y, cell.left, cell.right, brush_.color, PenMode::Copy, clip);
    }
    const Color ink = font_.color;
    const int bpp = target_->BytesPerPixel();
    const int baseline = at.y + face.ascent;
    auto underline = [&](int x0, int x1) {
        const int top = baseline + face.underlineOffset;
        for (int y = top; y < top + face.underlineThickness; ++y)
            FillSpan(y, x0, x1, ink, PenMode::Copy, clip);
    };
    int penX = at.x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Drawn(text[i])) continue;
        const GlyphCache::Glyph& g = cache.GlyphFor(font_, text[i]);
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
        if (i < marked.size() && marked[i]) underline(penX, penX + g.advance);
        penX += g.advance;
    }
    if (font_.underline) underline(at.x, at.x + width);
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    DrawTextRun(Point{x, y} + origin_, DecodeUtf8(utf8), {}, DeviceClip());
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
    const std::vector<char32_t> all = DecodeUtf8(utf8);
    std::vector<char32_t> text;
    std::vector<bool> marked;
    if (flags & kTextNoPrefix)
        text = all;
    else
        StripPrefixes(all, text, marked);
    Size extent;
    {
        GlyphCache& cache = GlyphCache::Instance();
        const auto lock = cache.Lock();
        const GlyphCache::Face& face = cache.FaceFor(font_);
        if (!face.valid) return;
        extent = {RunWidth(cache, font_, text), face.ascent + face.descent};
    }
    int x = r.left, y = r.top;
    if (flags & kTextCenter)
        x = r.left + (r.Width() - extent.width) / 2;
    else if (flags & kTextRight)
        x = r.right - extent.width;
    if (flags & kTextVCenter) y = r.top + (r.Height() - extent.height) / 2;
    // The text stays inside its rectangle.
    const Rect clip = r.Translated(origin_.x, origin_.y).Intersected(DeviceClip());
    if (clip.IsEmpty()) return;
    DrawTextRun(Point{x, y} + origin_, text, marked, clip);
}

} // namespace gfx
