/*
 * Turns font descriptions and code points into pixel metrics and 8-bit coverage bitmaps, using
 * FreeType to load and fontconfig to find fonts. A request is first resolved to a font file and
 * face, then looked up by face, pixel height and synthetic style, and only a miss loads or renders
 * anything. Failed lookups are stored as well, so they are not repeated. Even a lookup can write
 * the shared maps and change a face's current size, so calls from several threads must be
 * serialised. UTF-8 decoding for callers that hold text as bytes is here too.
 */
#include "platform/gfx/GlyphCache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace gfx {

namespace {

// More glyphs than this and the cache starts afresh; the programs use a
// handful of fonts and sizes, so this is never reached in practice.
constexpr std::size_t kMaxGlyphs = 8192;
constexpr int kMinHeight = 1;
constexpr int kMaxHeight = 512;
constexpr const char* kFallbackFamily = "DejaVu Sans";

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which a plain char above 0x7F
    // can have.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Families to try for a name, best first.
std::vector<std::string> Candidates(const std::string& name) {
    const std::string n = Lower(name);
    if (n == "arial" || n == "ms sans serif" || n == "microsoft sans serif" || n == "helvetica" ||
        n == "tahoma" || n == "ms shell dlg" || n == "ms shell dlg 2")
        return {"Liberation Sans", kFallbackFamily};
    if (n == "times new roman" || n == "times")
        return {"Liberation Serif", "DejaVu Serif", "DejaVu Sans"};
    if (n == "courier new" || n == "courier")
        return {"Liberation Mono", "DejaVu Sans Mono", "DejaVu Sans"};
    return {name, "Liberation Sans", kFallbackFamily};
}

// Converts font units to pixels as fontUnits * height / unitsPerEm in integers. With 2048 units
// per em, 1000 units at height 11 give (22000 + 2048) / 4096 = 5. Negative values are negated
// before the division, so -1024 at height 1 gives -1 just as 1024 gives 1. A face without an em
// size is taken to have 2048.
int Scale(long fontUnits, int height, int unitsPerEm) {
    // Rounded to the nearest pixel, halves away from zero.
    const long long v = static_cast<long long>(fontUnits) * height;
    const long long d = unitsPerEm > 0 ? unitsPerEm : 2048;
    return int(v >= 0 ? (2 * v + d) / (2 * d) : -((-2 * v + d) / (2 * d)));
}

} // namespace

// Decodes strictly, putting U+FFFD in place of bytes that do not form a character. The lead byte
// gives the length and top bits, and each following byte adds six: C3 A9 starts as 3 and becomes
// (3 << 6) | 0x29 = 0xE9.
std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // A stray continuation byte leaves len at 0, and a sequence cut off by the end of the text
        // fails here before any byte past the end is read.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
                   (len == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken lead byte
            // survives: C3 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(len);
    }
    return out;
}

struct GlyphCache::Impl {
    // The outcome of a font search. The face is borrowed from `files` and is null when nothing was
    // found; the two flags ask for a style the face itself does not have.
    struct Resolved {
        FT_Face face = nullptr;
        std::string file;
        bool embolden = false;
        bool oblique = false;
    };
    using FontKey = std::tuple<std::string, bool, bool>;
    using SizeKey = std::tuple<FT_Face, int, bool, bool>;
    using GlyphKey = std::tuple<FT_Face, int, bool, bool, char32_t>;
    // Must cover the same fields as GlyphKey. The two style flags are packed into two bits so that
    // bold and oblique hash differently.
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& k) const {
            std::size_t h = std::hash<const void*>()(std::get<0>(k));
            h = h * 1000003u ^ std::size_t(std::get<1>(k));
            h = h * 1000003u ^ (std::size_t(std::get<2>(k)) << 1 | std::size_t(std::get<3>(k)));
            return h * 1000003u ^ std::size_t(std::get<4>(k));
        }
    };

    // Stays null if FreeType fails to start; Open then yields no face and requests get the empty
    // results.
    FT_Library library = nullptr;
    bool fontconfigReady = false;
    // Owns the faces; the other maps only borrow the pointers. A null entry records a file that
    // could not be used.
    std::map<std::string, FT_Face> files; // "path#index" -> face
    std::map<FontKey, Resolved> fonts;
    std::map<SizeKey, Face> faces;
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;
    Face invalidFace;
    Glyph emptyGlyph;

    bool fontconfigTried = false;

    Impl() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }

    // fontconfig reads its whole configuration when it starts, a good part of
    // a program's start-up; it is started only for a font not found where
    // Debian puts the fonts the programs use.
    bool Fontconfig() {
        if (!fontconfigTried) {
            fontconfigTried = true;
            fontconfigReady = FcInit() == FcTrue;
        }
        return fontconfigReady;
    }

    ~Impl() {
        // Faces go before the library, because FT_Done_FreeType destroys the faces still open and
        // a later FT_Done_Face would free them twice. Each face is stored here under one key, so
        // it is released once.
        for (auto& [key, face] : files)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face Open(const std::string& file, int index) {
        const std::string key = file + "#" + std::to_string(index);
        auto it = files.find(key);
        if (it != files.end()) return it->second;
        FT_Face face = nullptr;
        if (library && FT_New_Face(library, file.c_str(), index, &face) != 0) face = nullptr;
        // Bitmap-only fonts are refused, since the metrics and sizing below rely on outlines that
        // scale to any height.
        if (face && !FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            face = nullptr;
        }
        files[key] = face;
        return face;
    }

    // The file of `family` in the given style where Debian installs it, when
    // it is there and holds that family and style.
    bool Known(const std::string& family, bool bold, bool italic, std::string& file) {
        struct Place {
            const char* family;
            const char* stem; // then "-Regular.ttf", "-Bold.ttf", ...
            const char* regular;
            const char* italic;
        };
        static const Place kPlaces[] = {
            {"liberation sans", "/usr/share/fonts/truetype/liberation2/LiberationSans", "-Regular",
             "Italic"},
            {"liberation sans", "/usr/share/fonts/truetype/liberation/LiberationSans", "-Regular",
             "Italic"},
            {"dejavu sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans", "", "Oblique"},
        };
        const std::string wanted = Lower(family);
        for (const Place& p : kPlaces) {
            if (wanted != p.family) continue;
            // Builds names such as LiberationSans-BoldItalic.ttf or DejaVuSans-BoldOblique.ttf;
            // plain DejaVu Sans has no suffix at all.
            std::string path = p.stem;
            if (!bold && !italic)
                path += p.regular;
            else
                path += std::string("-") + (bold ? "Bold" : "") + (italic ? p.italic : "");
            path += ".ttf";
            FT_Face face = Open(path, 0);
            // A file at the expected path counts only if its own family name and style flags
            // agree; otherwise the next place is tried.
            if (!face || !face->family_name || Lower(face->family_name) != wanted) continue;
            const bool isBold = face->style_flags & FT_STYLE_FLAG_BOLD;
            const bool isItalic = face->style_flags & FT_STYLE_FLAG_ITALIC;
            if (isBold != bold || isItalic != italic) continue;
            file = path;
            return true;
        }
        return false;
    }

    // Asks fontconfig for `family`; gives the file only when the family matched.
    bool Match(const std::string& family, bool bold, bool italic, bool anyFamily, std::string& file,
               int& index) {
        if (!Fontconfig()) return false;
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        // Both substitutions must run before FcFontMatch, which expects a pattern completed by the
        // configuration and the defaults.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pat, &result);
        FcPatternDestroy(pat);
        if (!match) return false;
        // FcFontMatch returns the nearest font it has, even one of an unrelated family, so the
        // name is compared unless the caller accepts any. A font can carry several family names,
        // and one equal name is enough.
        bool familyOk = anyFamily;
        FcChar8* value = nullptr;
        for (int i = 0;
             !familyOk && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
            familyOk = Lower(reinterpret_cast<const char*>(value)) == Lower(family);
        bool ok = false;
        if (familyOk && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) {
            // The text belongs to `match`, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(value);
            int idx = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &idx) != FcResultMatch) idx = 0;
            index = idx;
            ok = true;
        }
        FcPatternDestroy(match);
        return ok;
    }

    // Text is drawn glyph by glyph in one font: the last font asked for is
    // answered without lower-casing its name and searching the map again
    // (entries of `fonts` stay where they are, so the pointer holds).
    std::string lastName;
    bool lastBold = false, lastItalic = false;
    const Resolved* last = nullptr;

    const Resolved& Resolve(const Font& font) {
        if (last && font.bold == lastBold && font.italic == lastItalic && font.name == lastName)
            return *last;
        const Resolved& r = ResolveUncached(font);
        lastName = font.name;
        lastBold = font.bold;
        lastItalic = font.italic;
        last = &r;
        return r;
    }

    // Tries each candidate name at the known paths and then through fontconfig, stopping at the
    // first file that opens. Only if all fail is the nearest font of any family accepted. The key
    // uses the lower-cased name, so "Arial" and "arial" share an entry.
    const Resolved& ResolveUncached(const Font& font) {
        const FontKey key{Lower(font.name), font.bold, font.italic};
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        Resolved r;
        std::string file;
        int index = 0;
        const std::vector<std::string> names = Candidates(font.name);
        for (const std::string& n : names) {
            if (Known(n, font.bold, font.italic, file) && (r.face = Open(file, 0))) break;
            if (Match(n, font.bold, font.italic, false, file, index) &&
                (r.face = Open(file, index)))
                break;
        }
        if (!r.face && Match(names.back(), font.bold, font.italic, true, file, index))
            r.face = Open(file, index);
        if (r.face) {
            r.file = file;
            // Style is synthesised only where the chosen face lacks it; a real bold face must not
            // be thickened again.
            r.embolden = font.bold && !(r.face->style_flags & FT_STYLE_FLAG_BOLD);
            r.oblique = font.italic && !(r.face->style_flags & FT_STYLE_FLAG_ITALIC);
        }
        return fonts.emplace(key, r).first->second;
    }

    // Negative heights count by size, so -11 becomes 11, while 0 becomes 1 and 600 becomes 512.
    static int Height(const Font& font) {
        const int h = font.height < 0 ? -font.height : font.height;
        return std::clamp(h, kMinHeight, kMaxHeight);
    }

    const Face& FaceFor(const Font& font) {
        const Resolved& r = Resolve(font);
        if (!r.face) return invalidFace;
        const int h = Height(font);
        const SizeKey key{r.face, h, r.embolden, r.oblique};
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        FT_Face f = r.face;
        const int upem = f->units_per_EM;
        // FreeType gives the descender as a negative number below the baseline; here descent is
        // kept positive.
        long asc = f->ascender, desc = -f->descender;
        // The Windows ascent and descent replace the general ones when the font has them and they
        // are not both zero.
        if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2))) {
            if (os2->usWinAscent + os2->usWinDescent > 0) {
                asc = os2->usWinAscent;
                desc = os2->usWinDescent;
            }
        }
        Face m;
        m.valid = true;
        m.ascent = std::max(1, Scale(asc, h, upem));
        m.descent = std::max(0, Scale(desc, h, upem));
        m.underlineThickness = std::max(1, Scale(f->underline_thickness, h, upem));
        // The font's position is the centre of the line, negative below the baseline, so half the
        // thickness is taken off to get its top edge.
        m.underlineOffset =
            std::max(1, Scale(-f->underline_position, h, upem) - m.underlineThickness / 2);
        // Pulls the underline up into the descent: with descent 2, thickness 1 and offset 2, the
        // offset becomes 1. It stays at least one pixel below the baseline.
        if (m.descent > 0 && m.underlineOffset + m.underlineThickness > m.descent)
            m.underlineOffset = std::max(1, m.descent - m.underlineThickness);
        return faces.emplace(key, m).first->second;
    }

    // Setting a TrueType face's size, even to the size it has, runs the
    // font's size program again at the next glyph: four to eight times the
    // cost of the glyph itself. So the size is set only when it changes.
    std::map<FT_Face, int> pixelSize;

    bool SetPixelSize(FT_Face f, int h) {
        auto it = pixelSize.find(f);
        if (it != pixelSize.end() && it->second == h) return true;
        if (FT_Set_Pixel_Sizes(f, 0, FT_UInt(h)) != 0) {
            // After a failure the face's size is uncertain, so the entry is dropped and the next
            // call sets it again.
            pixelSize.erase(f);
            return false;
        }
        pixelSize[f] = h;
        return true;
    }

    // The key holds the face, not the font name, so names resolving to one face share glyphs;
    // colour and underline play no part. A letter borrowed from the fallback is stored under the
    // requested face, which saves searching for it again.
    const Glyph& GlyphFor(const Font& font, char32_t cp) {
        const Resolved& r = Resolve(font);
        if (!r.face) return emptyGlyph;
        const int h = Height(font);
        const GlyphKey key{r.face, h, r.embolden, r.oblique, cp};
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        // Clearing ends the life of every glyph reference handed out before, so callers must not
        // keep one across a later call.
        if (glyphs.size() >= kMaxGlyphs) glyphs.clear();
        Glyph g;
        // A letter the font lacks is taken from the fallback family if it has it.
        const Resolved* use = &r;
        FT_UInt index = FT_Get_Char_Index(r.face, FT_ULong(cp));
        // Control characters are not looked up in the fallback. If neither font has the letter,
        // index 0 remains and the requested font's missing-glyph shape is loaded.
        if (index == 0 && cp >= 0x20) {
            Font other = font;
            other.name = kFallbackFamily;
            // This changes `last`, but `r` still refers to its own entry in `fonts`, which does
            // not move.
            const Resolved& alt = Resolve(other);
            const FT_UInt altIndex = alt.face ? FT_Get_Char_Index(alt.face, FT_ULong(cp)) : 0;
            if (altIndex != 0) {
                use = &alt;
                index = altIndex;
            }
        }
        FT_Face f = use->face;
        if (SetPixelSize(f, h) && FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) == 0) {
            FT_GlyphSlot slot = f->glyph;
            if (use->embolden) FT_GlyphSlot_Embolden(slot);
            if (use->oblique) FT_GlyphSlot_Oblique(slot);
            // Advances are in 1/64 pixel and are rounded: 420 gives 452 >> 6 = 7. It is read after
            // emboldening, which can widen it, and before rendering, so a glyph without a usable
            // bitmap still moves the pen.
            g.advance = int((slot->advance.x + 32) >> 6);
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
                slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                const FT_Bitmap& b = slot->bitmap;
                g.left = slot->bitmap_left;
                g.top = slot->bitmap_top;
                g.width = int(b.width);
                g.height = int(b.rows);
                g.coverage.resize(std::size_t(g.width) * g.height);
                for (int y = 0; y < g.height; ++y) {
                    // Rows are copied top first and without padding. With a negative pitch the
                    // bottom row comes first in memory, so the index is reversed.
                    const unsigned char* row =
                        b.pitch >= 0 ? b.buffer + std::ptrdiff_t(y) * b.pitch
                                     : b.buffer + std::ptrdiff_t(g.height - 1 - y) * -b.pitch;
                    std::copy(row, row + g.width, g.coverage.begin() + std::ptrdiff_t(y) * g.width);
                }
            }
        }
        return glyphs.emplace(key, std::move(g)).first->second;
    }
};

GlyphCache::GlyphCache() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
GlyphCache::~GlyphCache() = default;

// Built on first use, and the language makes that first construction safe across threads.
GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Face& GlyphCache::FaceFor(const Font& font) {
    return impl_->FaceFor(font);
}

// Takes no lock itself, and the result points into the cache, so threads sharing it must hold the
// lock until they have finished with the glyph.
const GlyphCache::Glyph& GlyphCache::GlyphFor(const Font& font, char32_t cp) {
    return impl_->GlyphFor(font, cp);
}

// Returns a copy made under the lock; it is empty when no font could be opened.
std::string GlyphCache::FileFor(const Font& font) {
    const auto lock = Lock();
    return impl_->Resolve(font).file;
}

} // namespace gfx

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps a few bytes from FcInit that it never frees (calling
// FcFini at exit would race other users of it, such as the toolkit), so
// the leak checker is told to ignore that library's allocations.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
