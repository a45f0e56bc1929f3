/*
 * Checks text from font choice through measuring and blending to DrawText's layout and the UTF-8
 * decoder beneath it. Most tests draw into a bitmap, collect the pixels that differ from the
 * background, and compare them with the measured text cell or with a second drawing made another
 * way. Measuring and drawing must therefore use the same font settings. The blend tests bypass
 * Canvas and call the row blenders directly against a plain integer formula.
 */
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GlyphCache.h"
#include "platform/gfx/TextBlend.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

using test::Changed;
using test::PixelSet;

const Color kWhite = Color::White();

Font Arial(int height, bool bold = false) {
    Font f;
    f.name = "Arial";
    f.height = height;
    f.bold = bold;
    return f;
}

// A path without a slash is returned whole: npos + 1 wraps round to 0.
std::string Base(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// Returns the half-open bounding box of the changed pixels. It starts inside out, so the first
// pixel sets all four sides; a bitmap without ink gives {width, height, 0, 0}.
Rect Ink(const Bitmap& bm, Color background) {
    Rect r{bm.Width(), bm.Height(), 0, 0};
    for (auto [x, y] : Changed(bm, background)) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
    }
    return r;
}

// Only the last path component is compared, so the folder the fonts are installed in does not
// matter. An unknown family still has to yield some file.
TEST(FontLookup, ProgramFamiliesMapToTheMetricCompatibleFont) {
    GlyphCache& cache = GlyphCache::Instance();
    Font f = Arial(13);
    EXPECT_EQ(Base(cache.FileFor(f)), "LiberationSans-Regular.ttf");
    f.bold = true;
    EXPECT_EQ(Base(cache.FileFor(f)), "LiberationSans-Bold.ttf");
    f.name = "MS Sans Serif";
    f.bold = false;
    f.italic = true;
    EXPECT_EQ(Base(cache.FileFor(f)), "LiberationSans-Italic.ttf");
    f.name = "DejaVu Sans";
    f.italic = false;
    EXPECT_EQ(Base(cache.FileFor(f)), "DejaVuSans.ttf");
    f.name = "No Such Family Here";
    EXPECT_FALSE(cache.FileFor(f).empty());
}

TEST(TextExtent, CellHeightFollowsTheEmAndWidthTheAdvances) {
    Bitmap bm(10, 10);
    Canvas cv(bm);
    cv.SetFont(Arial(13));
    const Size a = cv.TextExtent("Teile");
    EXPECT_EQ(a.height, 15); // ascent 12 + descent 3 for this em
    EXPECT_EQ(cv.TextExtent("").width, 0);
    EXPECT_EQ(cv.TextExtent("").height, a.height);
    // Advances add up exactly, with no adjustment between the pair where the two words meet.
    EXPECT_EQ(cv.TextWidth("TeileTeile"), 2 * a.width);
    // The umlaut takes two bytes in UTF-8 but is measured as one letter.
    EXPECT_EQ(cv.TextWidth("ö"), cv.TextWidth("o"));
    cv.SetFont(Arial(26));
    // Doubling the height needs to give only more than 1.5 times the width, which leaves room for
    // advances being rounded.
    EXPECT_GT(cv.TextWidth("Teile"), a.width * 3 / 2);
    cv.SetFont(Arial(13, true));
    // The temporary canvas has been given no font, so the bold text is measured against the font a
    // Canvas starts with.
    EXPECT_GT(cv.TextWidth("Teile erstellen"), Canvas(bm).TextWidth("Teile erstellen"));
}

TEST(TextOut, InkStaysInTheCellAndBlendsTowardsTheTextColour) {
    Bitmap bm(80, 30, PixelFormat::Bgr24, Color::FromRgb(0x94C99A));
    Canvas cv(bm);
    Font f = Arial(13);
    // No channel of this ink is larger than the same channel of the background, so a proper blend
    // can only lower or keep a value. That is what makes the three upper bounds below valid.
    f.color = Color::FromRgb(0x000080);
    cv.SetFont(f);
    cv.TextOut(5, 4, "Lösung");
    const Size ext = cv.TextExtent("Lösung");
    const Rect cell = Rect::FromXywh(5, 4, ext.width, ext.height);
    int partial = 0;
    for (auto [x, y] : Changed(bm, Color::FromRgb(0x94C99A))) {
        EXPECT_TRUE(cell.Contains({x, y})) << x << "," << y;
        const Color c = bm.Pixel(x, y);
        EXPECT_LE(c.R(), 0x94);
        EXPECT_LE(c.G(), 0xC9);
        EXPECT_LE(c.B(), 0x9A); // every channel moves from the face towards the ink
        // A changed pixel that is not the full ink colour was covered in part.
        if (c != f.color) ++partial;
    }
    EXPECT_GT(partial, 0); // antialiased edges
    // The umlaut's dots reach above the x-height of the plain letter.
    Bitmap o(20, 20), oe(20, 20);
    Canvas co(o), coe(oe);
    co.SetFont(f);
    coe.SetFont(f);
    co.TextOut(0, 0, "o");
    coe.TextOut(0, 0, "ö");
    // Smaller y is higher up, so the dots give the smaller top.
    EXPECT_LT(Ink(oe, kWhite).top, Ink(o, kWhite).top);
}

TEST(TextOut, LettersMissingFromTheFontComeFromTheFallback) {
    // U+2693 (anchor) is not in Liberation Sans but is in DejaVu Sans.
    Bitmap bm(40, 20);
    Canvas cv(bm);
    cv.SetFont(Arial(13));
    const std::string anchor = "\u2693";
    const std::string missing = "\U000F0000"; // private use: in neither font
    // If the fallback were not consulted, both characters would end as the same substitute glyph,
    // with equal widths and equal pictures.
    EXPECT_NE(cv.TextWidth(anchor), cv.TextWidth(missing));
    cv.TextOut(0, 0, anchor);
    Bitmap box(40, 20);
    Canvas cb(box);
    cb.SetFont(Arial(13));
    cb.TextOut(0, 0, missing);
    EXPECT_NE(bm, box);
    EXPECT_FALSE(Changed(bm, kWhite).empty());
}

TEST(TextOut, OpaqueSolidBrushFillsExactlyTheTextCell) {
    Bitmap bm(60, 24);
    Canvas cv(bm);
    cv.SetFont(Arial(11));
    cv.GetBrush().color = Color::FromRgb(0x0C0E74);
    cv.TextOut(3, 2, "Abc");
    // The brush is already set but the background is still transparent, so this set holds the
    // letters alone. It is kept to compare with the last drawing.
    const PixelSet transparentInk = Changed(bm, kWhite);
    bm.Fill(kWhite);
    cv.SetBackgroundOpaque(true);
    cv.TextOut(3, 2, "Abc");
    const Size ext = cv.TextExtent("Abc");
    // The count and the bounding box together prove a solid cell: the box alone would allow holes,
    // and the count alone would allow a wrong place.
    EXPECT_EQ(Changed(bm, kWhite).size(), std::size_t(ext.width) * ext.height);
    EXPECT_EQ(Ink(bm, kWhite), Rect::FromXywh(3, 2, ext.width, ext.height));
    cv.GetBrush().style = BrushStyle::Clear; // opaque but no brush: like transparent
    bm.Fill(kWhite);
    cv.TextOut(3, 2, "Abc");
    EXPECT_EQ(Changed(bm, kWhite), transparentInk);
}

TEST(TextOut, OriginAndClipApply) {
    Bitmap full(60, 20), clipped(60, 20);
    Canvas a(full), b(clipped);
    a.TextOut(10, 3, "Hallo");
    // Origin (4, 1) plus position (6, 2) gives (10, 3), where the other canvas draws. The clip's
    // right edge becomes 14 + 4 = 18, and a letter crossing it must be cut, not dropped.
    b.SetOrigin({4, 1});
    b.SetClipRect({0, 0, 14, 20}); // bitmap x < 18
    b.TextOut(6, 2, "Hallo");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(clipped.Pixel(x, y), x < 18 ? full.Pixel(x, y) : kWhite) << x << "," << y;
}

// A line blends as its letters drawn one after another, where neighbours
// share pixels too (italic, "fj", tight pairs), on a busy background, in
// another colour and clip the next time, on 24 and 32 bits.
TEST(TextOut, ALineLooksLikeItsLettersDrawnOneAfterAnother) {
    struct Case {
        const char* text;
        bool bold, italic;
        int height;
    };
    // The texts bring in overlapping italics, tight pairs, letters outside ASCII and a tab, which
    // must advance the same alone as within a line.
    const Case cases[] = {{"Teile erstellen", false, false, 13},
                          {"Hintergrund", true, false, 13},
                          {"ffj fly AVAW", false, true, 17},
                          {"Wg \u00e4\u00df", true, true, 11},
                          {"rtf\tx", false, false, 26}};
    for (const Case& c : cases)
        for (const PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Bgra32})
            for (const Rect clip : {Rect{0, 0, 200, 50}, Rect{13, 9, 61, 27}})
                for (const Color ink : {Color::FromRgb(0x000080), Color::FromRgb(0xF0E010)}) {
                    // Both bitmaps get the same pattern, whose channel values wrap at 256: x 40
                    // gives 280, stored as 24. Neighbouring pixels thus differ, and a blend that
                    // reads the wrong destination shows up.
                    Bitmap line(200, 50, format), letters(200, 50, format);
                    for (Bitmap* bm : {&line, &letters})
                        for (int y = 0; y < 50; ++y)
                            for (int x = 0; x < 200; ++x)
                                bm->SetPixel(x, y,
                                             Color(std::uint8_t(x * 7), std::uint8_t(y * 5),
                                                   std::uint8_t(x ^ y)));
                    Font f = Arial(c.height, c.bold);
                    f.italic = c.italic;
                    f.color = ink;
                    Canvas a(line), b(letters);
                    for (Canvas* cv : {&a, &b}) {
                        cv->SetFont(f);
                        cv->SetOrigin({2, 1});
                        cv->SetClipRect(clip);
                    }
                    a.TextOut(4, 6, c.text);
                    // Starts where the line starts and moves on by each letter's own width, so the
                    // match also proves that the line places its letters by the same widths.
                    int x = 4;
                    for (const char32_t ch : DecodeUtf8(c.text)) {
                        std::string one;
                        if (ch < 0x80) {
                            one = std::string(1, char(ch));
                        } else { // two bytes are enough here
                            // Re-encodes the letter for TextOut. U+00E4 gives 0xC0 | 3 = 0xC3 and
                            // 0x80 | 0x24 = 0xA4; two bytes reach up to U+07FF.
                            one = {char(0xC0 | (ch >> 6)), char(0x80 | (ch & 0x3F))};
                        }
                        b.TextOut(x, 6, one);
                        x += b.TextWidth(one);
                    }
                    ASSERT_EQ(line, letters) << c.text << " " << clip.left << " " << ink.R();
                }
}

// Every blend path this machine can take gives the formula's bytes, for
// rows of every length up to a few vectors, coverage 0 and 255 included.
TEST(TextBlend, EveryPathMatchesTheFormula) {
    // The fixed seed makes each run test the same bytes. Unsigned overflow wraps by definition,
    // and the top eight bits are used because the low bits of such a generator repeat quickly.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return std::uint8_t(seed >> 24);
    };
    for (const textblend::Path path : textblend::Available())
        for (std::size_t n = 0; n <= 100; ++n) {
            std::vector<std::uint8_t> d(n), a(n), ink(n);
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = next();
                ink[i] = next();
                const std::uint8_t r = next();
                // Stretches the ends so that about one value in six is 0 and one in six is 255;
                // the rest stay partial.
                a[i] = r < 40 ? 0 : r > 215 ? 255 : r;
            }
            // Computed before the call, because BlendBy writes its result over d. Adding 127
            // rounds to nearest: d 200, ink 0 and coverage 100 give 31127 / 255 = 122, where plain
            // truncation would give 121.
            std::vector<std::uint8_t> want(n);
            for (std::size_t i = 0; i < n; ++i)
                want[i] = std::uint8_t((d[i] * (255u - a[i]) + ink[i] * a[i] + 127u) / 255u);
            textblend::BlendBy(path, d.data(), a.data(), ink.data(), n);
            ASSERT_EQ(d, want) << "path " << int(path) << ", " << n << " bytes";
        }
    // Every pixel value under every coverage, for a few inks.
    for (const textblend::Path path : textblend::Available())
        for (const int c : {0, 77, 255}) {
            // The 65536 entries are the 256 x 256 pairs: the low byte of i is the pixel and the
            // high byte the coverage, so i 0x4103 means pixel 3 under coverage 65.
            std::vector<std::uint8_t> d(65536), a(65536), ink(65536, std::uint8_t(c)), want(65536);
            for (std::size_t i = 0; i < d.size(); ++i) {
                d[i] = std::uint8_t(i);
                a[i] = std::uint8_t(i >> 8);
                want[i] = std::uint8_t((d[i] * (255u - a[i]) + c * a[i] + 127u) / 255u);
            }
            textblend::BlendBy(path, d.data(), a.data(), ink.data(), d.size());
            ASSERT_EQ(d, want) << "path " << int(path) << ", ink " << c;
        }
}

// Draws `text` with DrawText into a fresh bitmap.
Bitmap Drawn(const std::string& text, Rect r, unsigned flags, int w = 120, int h = 40) {
    Bitmap bm(w, h);
    Canvas cv(bm);
    cv.SetFont(Arial(13, true));
    cv.DrawText(r, text, flags);
    return bm;
}

TEST(DrawText, AlignsLeftCentreRightAndCentresVertically) {
    Bitmap probe(1, 1);
    Canvas cv(probe);
    // Has to match the font set in Drawn, or the offsets computed from this extent would be wrong.
    cv.SetFont(Arial(13, true));
    const Size ext = cv.TextExtent("Speichern");
    const Rect r{10, 5, 110, 35};
    const Rect left = Ink(Drawn("Speichern", r, kTextLeft), kWhite);
    // Other alignments are expected to be the left-aligned ink moved by whole pixels. The
    // rectangle is 100 x 30, and halves are cut off: a text 61 wide would be centred by (100 - 61)
    // / 2 = 19.
    struct Case {
        unsigned flags;
        int dx, dy;
    } cases[] = {
        {kTextCenter, (100 - ext.width) / 2, 0},
        {kTextRight, 100 - ext.width, 0},
        {kTextVCenter, 0, (30 - ext.height) / 2},
        {kTextCenter | kTextVCenter, (100 - ext.width) / 2, (30 - ext.height) / 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ink(Drawn("Speichern", r, c.flags), kWhite), left.Translated(c.dx, c.dy))
            << c.flags;
    EXPECT_GE(left.left, 10);
    EXPECT_GE(left.top, 5);
}

TEST(DrawText, AmpersandUnderlinesTheNextLetterOnly) {
    const Rect r{0, 0, 120, 40};
    const Bitmap plain = Drawn("Datei", r, kTextLeft);
    const Bitmap accel = Drawn("&Datei", r, kTextLeft);
    EXPECT_EQ(Drawn("Datei", r, kTextNoPrefix), plain);
    Bitmap probe(1, 1);
    Canvas cv(probe);
    cv.SetFont(Arial(13, true));
    const int dWidth = cv.TextWidth("D");
    // The plain drawing is subtracted, which leaves only what the prefix added, the underline.
    PixelSet extra;
    for (auto [x, y] : Changed(accel, kWhite))
        if (plain.Pixel(x, y) != accel.Pixel(x, y)) extra.insert({x, y});
    ASSERT_FALSE(extra.empty());
    // Ends up as the topmost added row, which must then be solid over the full advance of the D.
    int row = extra.begin()->second;
    for (auto [x, y] : extra) {
        EXPECT_LT(x, dWidth);
        EXPECT_GE(y, 12); // below the baseline
        row = std::min(row, y);
    }
    for (int x = 0; x < dWidth; ++x)
        EXPECT_EQ(accel.Pixel(x, row), Color::Black()) << x;
}

TEST(DrawText, DoubleAmpersandDrawsOneAndNoPrefixDrawsThemAll) {
    const Rect r{0, 0, 120, 40};
    // Doubling the sign in prefix mode must match a single one taken literally. A lone sign at the
    // end has no letter to underline and draws nothing.
    EXPECT_EQ(Drawn("A&&B", r, kTextLeft), Drawn("A&B", r, kTextNoPrefix));
    EXPECT_NE(Drawn("A&B", r, kTextNoPrefix), Drawn("AB", r, kTextNoPrefix));
    EXPECT_EQ(Drawn("AB&", r, kTextLeft), Drawn("AB", r, kTextLeft));
}

TEST(DrawText, StaysInsideItsRectangle) {
    // The text is far wider than these 30 pixels, so centring starts it left of the rectangle and
    // both ends have to be cut.
    const Rect r{20, 10, 50, 22};
    const Bitmap bm = Drawn("Hintergrund ändern", r, kTextCenter | kTextVCenter);
    ASSERT_FALSE(Changed(bm, kWhite).empty());
    for (auto [x, y] : Changed(bm, kWhite))
        EXPECT_TRUE(r.Contains({x, y})) << x << "," << y;
}

TEST(DrawText, UnderlinedFontUnderlinesTheWholeRun) {
    Bitmap bm(80, 20);
    Canvas cv(bm);
    Font f = Arial(13);
    f.underline = true;
    cv.SetFont(f);
    cv.TextOut(2, 0, "ab cd");
    const int w = cv.TextWidth("ab cd");
    bool found = false;
    // Rows 12 to 14 lie between the baseline and the bottom of the 15-pixel cell. One of them must
    // be black across the whole width, the space included.
    for (int y = 12; y < 15 && !found; ++y) {
        bool full = true;
        for (int x = 2; x < 2 + w; ++x)
            full = full && bm.Pixel(x, y) == Color::Black();
        found = full;
    }
    EXPECT_TRUE(found);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // Rejected bytes are replaced one by one, not as a group. The overlong pair 0xC0 0xAF would
    // otherwise decode to '/', and it yields two replacement characters; the three surrogate bytes
    // yield three.
    const struct {
        std::string in;
        std::u32string want;
    } cases[] = {
        {"Lösung", U"Lösung"},
        {"\xC3", U"\uFFFD"},                     // cut short
        {"a\x80z", U"a\uFFFDz"},                 // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const auto& c : cases) {
        const auto got = DecodeUtf8(c.in);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.want) << c.in;
    }
}

} // namespace
} // namespace gfx
