#pragma once

#include "platform/gfx/Font.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// Rendered glyphs of the installed fonts, found by family name through
// fontconfig and drawn by FreeType as grey coverage. Families the programs
// name that are not installed here map to metric-compatible ones
// ("Arial", "MS Sans Serif" -> Liberation Sans), else to DejaVu Sans.
class GlyphCache {
public:
    struct Glyph {
        int left = 0; // from the pen position to the first column
        int top = 0;  // from the baseline up to the first row
        int width = 0;
        int height = 0;
        int advance = 0;                    // whole pixels
        std::vector<std::uint8_t> coverage; // width * height, 0..255
    };

    // One font at one pixel size.
    struct Face {
        int ascent = 0;          // baseline below the top of the text cell
        int descent = 0;         // cell height = ascent + descent
        int underlineOffset = 1; // rows below the baseline
        int underlineThickness = 1;
        bool valid = false; // false when no font could be loaded at all
    };

    static GlyphCache& Instance();

    // All calls are serialised by this lock; take it around a text run.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }

    // The face for `font` (name, size, bold, italic); the reference stays
    // valid while the lock is held.
    const Face& FaceFor(const Font& font);
    const Glyph& GlyphFor(const Font& font, char32_t codepoint);

    // File name of the font file `font` resolves to (empty if none).
    // Takes the lock itself.
    std::string FileFor(const Font& font);

    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

private:
    GlyphCache();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::mutex mutex_;
};

// Decodes UTF-8; malformed bytes come out as U+FFFD, one per byte.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

} // namespace gfx
