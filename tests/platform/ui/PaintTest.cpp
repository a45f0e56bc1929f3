/*
 * Puts controls on small forms, has TestHost render them and compares pixels, colour counts or
 * whole bitmaps with what z-order, clipping, invalidation and the controls' own drawing should
 * give. The Paint fixture holds a shown form; its At and Count render anew on each call, so a
 * change made between two checks reaches the second through the invalidation it caused. Later
 * tests add up the painted area to see that hidden parts are skipped, and compare pictures copied
 * by the parent with the same ones painted singly.
 */
#include "Probes.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextMeasure.h"

#include <gtest/gtest.h>

using gfx::Color;
using ui_test::LoggedGraphic;
using ui_test::LoggedWindowed;

namespace {

// The default colour of PlainForm in Probes.h. The two must stay equal, since the tests recognise
// bare form by this colour.
constexpr Color kBack = Color::FromRgb(0x102030);
constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kGreen = Color::FromRgb(0x00FF00);
constexpr Color kBlue = Color::FromRgb(0x0000FF);

class Paint : public ::testing::Test {
  protected:
    Paint() {
        form.CompleteCreation();
        form.Show();
    }
    Color At(int x, int y) { return host.Render(form).Pixel(x, y); }
    // How many pixels of `c` lie in `r`.
    int Count(gfx::Rect r, Color c) {
        const gfx::Bitmap b = host.Render(form);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += b.Pixel(x, y) == c;
        return n;
    }
    // Declared before the form, so that the form is destroyed first, while host and the log its
    // Logged controls refer to still exist.
    host_test::TestHost host;
    std::vector<std::string> log;
    ui_test::PlainForm form;
};

// The panel covers 10 to 49 and the later label 30 to 69 in both directions, so (35, 35) lies in
// both. Creation order would put the label on top, but the windowed kind wins, in hit testing as
// in painting.
TEST_F(Paint, WindowedControlsLieAboveWindowlessOnesWhateverTheOrder) {
    auto* panel = form.Make<LoggedWindowed>("p", log, kRed);
    panel->SetBounds(10, 10, 40, 40);
    auto* label = form.Make<LoggedGraphic>("g", log, kGreen);
    label->SetBounds(30, 30, 40, 40);
    EXPECT_EQ(At(35, 35), kRed);   // overlap: the panel
    EXPECT_EQ(At(60, 60), kGreen); // only the graphic control
    EXPECT_EQ(At(5, 5), kBack);
    label->BringToFront(); // still below every windowed sibling
    EXPECT_EQ(At(35, 35), kRed);
    EXPECT_EQ(form.ControlAtPos({35, 35}, true), panel);
}

TEST_F(Paint, BringToFrontAndSendToBackWithinOneKind) {
    auto* one = form.Make<LoggedGraphic>("1", log, kRed);
    one->SetBounds(10, 10, 40, 40);
    auto* two = form.Make<LoggedGraphic>("2", log, kGreen);
    two->SetBounds(20, 20, 40, 40);
    EXPECT_EQ(At(30, 30), kGreen);
    one->BringToFront();
    EXPECT_EQ(At(30, 30), kRed);
    EXPECT_EQ(form.ControlAtPos({30, 30}, true), one);
    one->SendToBack();
    EXPECT_EQ(At(30, 30), kGreen);
}

TEST_F(Paint, ControlsAreClippedToThemselvesAndToTheirParents) {
    // Fills far beyond its own bounds, so what stays uncoloured was held back by the clipping and
    // not by the control.
    struct Spill : ui::GraphicControl {
        using GraphicControl::GraphicControl;
        void Paint(gfx::Canvas& c) override {
            c.GetBrush() = gfx::Brush{kBlue, gfx::BrushStyle::Solid};
            c.FillRect({-100, -100, 500, 500});
        }
    };
    auto* panel = form.Make<ui::Panel>();
    panel->SetBevelOuter(ui::Bevel::None);
    panel->SetColor(kRed);
    panel->SetBounds(20, 20, 50, 50);
    auto* spill = form.Make<Spill>();
    spill->SetParent(panel);
    // Bounds are relative to the parent: 20 + 30 puts the left and top at 50. The control would
    // end at 90, but the panel ends at 70, so 50 to 69 is blue and (75, 55) is cut off.
    spill->SetBounds(30, 30, 40, 40); // reaches past the panel's right and bottom
    EXPECT_EQ(At(19, 19), kBack);
    EXPECT_EQ(At(49, 49), kRed);
    EXPECT_EQ(At(50, 50), kBlue);
    EXPECT_EQ(At(69, 69), kBlue);
    EXPECT_EQ(At(70, 70), kBack); // outside the panel
    EXPECT_EQ(At(75, 55), kBack);
}

// Empty paints nothing itself, so a pixel tells whether its background was erased first. With
// kStyleOpaque the control's colour is not filled in, and the form's colour stays.
TEST_F(Paint, WindowedBackgroundIsErasedUnlessOpaque) {
    struct Empty : ui::WinControl {
        using WinControl::WinControl;
    };
    auto* normal = form.Make<Empty>();
    normal->SetColor(kGreen);
    normal->SetBounds(0, 0, 20, 20);
    auto* opaque = form.Make<Empty>();
    opaque->SetColor(kGreen);
    opaque->SetStyle(opaque->Style() | ui::kStyleOpaque);
    opaque->SetBounds(30, 0, 20, 20);
    EXPECT_EQ(At(10, 10), kGreen);
    EXPECT_EQ(At(40, 10), kBack);
}

TEST_F(Paint, OnlyTheInvalidAreaIsPaintedAndRepaintIsImmediate) {
    auto* a = form.Make<LoggedGraphic>("a", log, kRed);
    a->SetBounds(0, 0, 10, 10);
    auto* b = form.Make<LoggedGraphic>("b", log, kGreen);
    b->SetBounds(100, 100, 10, 10);
    // Uses up the invalid area left by creation, so that the counts taken next are a baseline.
    host.Render(form);
    const int aPaints = a->paints, bPaints = b->paints;
    a->Invalidate();
    host.Render(form);
    EXPECT_EQ(a->paints, aPaints + 1);
    EXPECT_EQ(b->paints, bPaints);
    // Repaint paints within the call, without a Render, and leaves nothing invalid; Invalidate
    // only marks the area for the next rendering.
    a->Repaint();
    EXPECT_EQ(a->paints, aPaints + 2);
    EXPECT_TRUE(form.InvalidRect().IsEmpty());
}

TEST_F(Paint, HidingAndMovingRepaintTheUncoveredArea) {
    auto* a = form.Make<LoggedGraphic>("a", log, kRed);
    a->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(At(5, 5), kRed);
    // A move has to invalidate the old place, 0 to 9, as well as the new one, 50 to 59.
    a->SetLeft(50);
    EXPECT_EQ(At(5, 5), kBack);
    EXPECT_EQ(At(55, 5), kRed);
    a->Hide();
    EXPECT_EQ(At(55, 5), kBack);
}

TEST_F(Paint, FormPaintHandlerDrawsBelowTheControls) {
    form.OnPaint = [&] {
        gfx::Canvas& c = form.Canvas();
        c.GetBrush() = gfx::Brush{kBlue, gfx::BrushStyle::Solid};
        c.FillRect({0, 0, 30, 30});
    };
    auto* a = form.Make<LoggedGraphic>("a", log, kRed);
    a->SetBounds(20, 20, 20, 20);
    form.Invalidate();
    EXPECT_EQ(At(5, 5), kBlue);
    EXPECT_EQ(At(25, 25), kRed);
    EXPECT_EQ(At(35, 35), kRed);
    EXPECT_EQ(At(50, 50), kBack);
}

TEST_F(Paint, CoveringPictureSkipsNothingVisibleAndPaintHandlerStillRuns) {
    int paints = 0;
    form.OnPaint = [&] { ++paints; };
    auto* back = form.Make<ui::Image>();
    back->SetBounds(0, 0, 200, 150);
    back->SetPicture(gfx::Bitmap(200, 150, gfx::PixelFormat::Bgr24, kGreen));
    auto* a = form.Make<LoggedGraphic>("a", log, kRed);
    a->SetBounds(20, 20, 10, 10);
    EXPECT_EQ(At(5, 5), kGreen);
    EXPECT_EQ(At(25, 25), kRed);
    a->SetLeft(100); // the uncovered place shows the picture again, not stale red
    EXPECT_EQ(At(25, 25), kGreen);
    EXPECT_GE(paints, 2);
    back->SetTransparent(true);
    back->SetTransparentColor(kGreen);
    EXPECT_EQ(At(5, 5), kBack);
}

TEST_F(Paint, ImageKeyColourStretchAndAutoSize) {
    gfx::Bitmap pic(4, 2, gfx::PixelFormat::Bgr24, kRed);
    pic.SetPixel(0, 0, kGreen); // the key
    auto* img = form.Make<ui::Image>();
    img->SetBounds(10, 10, 100, 100);
    img->SetAutoSize(true);
    img->SetPicture(pic);
    EXPECT_EQ(img->Width(), 4);
    EXPECT_EQ(img->Height(), 2);
    EXPECT_EQ(At(10, 10), kGreen);
    img->SetTransparent(true);
    img->SetTransparentColor(kGreen);
    EXPECT_EQ(At(10, 10), kBack);
    EXPECT_EQ(At(11, 10), kRed);

    // With AutoSize off the bounds may differ from the picture. Pixel (0, 0) then covers 10 and 11
    // in both directions, red starts at 12, and (17, 13) is the last pixel of 8 by 4.
    img->SetAutoSize(false);
    img->SetStretch(true);
    img->SetBounds(10, 10, 8, 4); // twice the size: the key pixel is 2x2
    EXPECT_EQ(At(10, 10), kBack);
    EXPECT_EQ(At(11, 11), kBack);
    EXPECT_EQ(At(12, 10), kRed);
    EXPECT_EQ(At(17, 13), kRed);
}

TEST_F(Paint, ImageCanvasOnEmptyPictureMakesOneOfTheControlSize) {
    auto* img = form.Make<ui::Image>();
    img->SetBounds(0, 0, 12, 7);
    // Asking for the canvas creates the picture, 12 by 7 from the bounds and filled white; hence
    // the neighbour of the drawn pixel is white, not the form's colour.
    gfx::Canvas& c = img->Canvas();
    EXPECT_EQ(img->Picture().Width(), 12);
    EXPECT_EQ(img->Picture().Height(), 7);
    c.SetPixel(3, 3, kBlue);
    EXPECT_EQ(At(3, 3), kBlue);
    EXPECT_EQ(At(4, 3), Color::White());
}

TEST_F(Paint, PanelBevelsAndListLines) {
    auto* panel = form.Make<ui::Panel>();
    panel->SetColor(kRed);
    panel->SetBounds(10, 10, 30, 20);
    // The default bevel is light at the top left and dark at the bottom right. Right and bottom
    // are exclusive, 40 and 30, so the last pixel is (39, 29).
    EXPECT_EQ(At(10, 10), Color::BtnHighlight());
    EXPECT_EQ(At(39, 29), Color::BtnShadow());
    EXPECT_EQ(At(20, 20), kRed);
    panel->SetBevelOuter(ui::Bevel::Lowered);
    EXPECT_EQ(At(10, 10), Color::BtnShadow());
    panel->SetBevelOuter(ui::Bevel::None);
    EXPECT_EQ(At(10, 10), kRed);

    auto* list = form.Make<ui::ListBox>();
    list->SetBorderStyle(ui::BorderStyle::None);
    list->SetColor(kGreen);
    list->SetBounds(60, 10, 100, 60);
    const int lineHeight = list->ItemHeight();
    ASSERT_GT(lineHeight, 0);
    list->SetItems({"Erste Zeile", "Zweite"});
    // An item takes one band of ItemHeight. Without a border the first band starts at 10, and
    // below the second no text colour may appear.
    const Color ink = list->Font().color;
    EXPECT_GT(Count({60, 10, 160, 10 + lineHeight}, ink), 0);
    EXPECT_GT(Count({60, 10 + lineHeight, 160, 10 + 2 * lineHeight}, ink), 0);
    EXPECT_EQ(Count({60, 10 + 2 * lineHeight, 160, 70}, ink), 0);
}

TEST_F(Paint, LabelFillsOrShowsThroughAndSizesToItsText) {
    auto* label = form.Make<ui::Label>();
    label->SetBounds(10, 10, 0, 0);
    label->SetCaption("Moment bitte !");
    const gfx::Size text = ui::MeasureText(label->Font(), "Moment bitte !");
    EXPECT_EQ(label->Width(), text.width);
    EXPECT_GT(label->Height(), 0);
    EXPECT_EQ(label->Color(), kBack); // the parent's colour until given its own
    label->SetColor(kGreen);
    const gfx::Rect r = label->BoundsRect();
    // The text takes up less than half of its rectangle, so the filled background must win the
    // count.
    EXPECT_GT(Count(r, kGreen), r.Width() * r.Height() / 2);
    EXPECT_GT(Count(r, label->Font().color), 0);
    label->SetTransparent(true);
    EXPECT_EQ(Count(r, kGreen), 0);
}

TEST_F(Paint, DisabledLabelIsEngraved) {
    auto* label = form.Make<ui::Label>();
    label->SetFont({.name = "Arial", .height = 30, .bold = true});
    label->SetCaption("Aus");
    // Taken while enabled and used for both states, with one pixel more on the right and below for
    // ink at the edge.
    const gfx::Rect r = label->BoundsRect();
    const gfx::Rect wider{r.left, r.top, r.right + 1, r.bottom + 1};
    EXPECT_GT(Count(wider, label->Font().color), 0);
    label->SetEnabled(false);
    EXPECT_EQ(Count(wider, label->Font().color), 0);
    EXPECT_GT(Count(wider, Color::BtnShadow()), 0);
    EXPECT_GT(Count(wider, Color::BtnHighlight()), 0);
}

TEST_F(Paint, ImageCanvasFollowsAPictureResizedInPlace) {
    auto* img = form.Make<ui::Image>();
    img->SetBounds(0, 0, 40, 40);
    img->SetPicture(gfx::Bitmap(10, 10));
    // Makes the canvas while the picture is 10 by 10. After the Reset, (30, 30) lies outside that
    // old size, so the pixel arrives only if Canvas takes up the new one.
    img->Canvas();
    img->MutablePicture().Reset(40, 40, kGreen);
    img->Canvas().SetPixel(30, 30, kBlue);
    EXPECT_EQ(img->Picture().Pixel(30, 30), kBlue);
}

TEST_F(Paint, LabelAlignmentAndVerticalCentring) {
    auto* label = form.Make<ui::Label>();
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 190, 60);
    label->SetCaption("x");
    // Gives the first and last column and the top row that differ from the form's colour. Without
    // any ink it gives 1000, -1 and 1000.
    auto inkColumns = [&] {
        const gfx::Bitmap b = host.Render(form);
        int lo = 1000, hi = -1, top = 1000;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 190; ++x)
                if (b.Pixel(x, y) != kBack) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                    top = std::min(top, y);
                }
        return std::array<int, 3>{lo, hi, top};
    };
    const auto left = inkColumns();
    // Rules out a blank label, whose -1 would pass the next check.
    ASSERT_GE(left[1], 0);
    EXPECT_LT(left[1], 20);
    label->SetAlignment(ui::Alignment::Center);
    const auto centre = inkColumns();
    EXPECT_NEAR((centre[0] + centre[1]) / 2, 95, 4);
    label->SetAlignment(ui::Alignment::Right);
    EXPECT_GT(inkColumns()[0], 170);
    EXPECT_LT(left[2], 15);
    label->SetLayout(ui::TextLayout::Center);
    EXPECT_GT(inkColumns()[2], 20);
}

TEST_F(Paint, LabelWordWrapKeepsWidthAndGrowsDown) {
    auto* label = form.Make<ui::Label>();
    label->SetBounds(0, 0, 60, 10);
    label->SetWordWrap(true);
    label->SetCaption("eins zwei drei vier fünf");
    EXPECT_EQ(label->Width(), 60);
    // WordWrap fixes the width at 60 but not the height of 10: the text breaks into two lines or
    // more and the label grows.
    const int oneLine = ui::MeasureText(label->Font(), "Wg").height;
    EXPECT_GE(label->Height(), 2 * oneLine);
}

TEST_F(Paint, LabelWordWrapKeepsLeadingBlanks) {
    auto* plain = form.Make<ui::Label>();
    plain->SetBounds(0, 0, 300, 10);
    plain->SetWordWrap(true);
    plain->SetCaption("Nach Speichern   schliessen");
    auto* indented = form.Make<ui::Label>();
    indented->SetBounds(0, 20, 300, 10);
    indented->SetWordWrap(true);
    indented->SetCaption(" Nach Speichern   schliessen");
    // The captions differ in one leading blank only, and so must the widths; if it were trimmed
    // they would be equal.
    EXPECT_EQ(indented->TextSize().width,
              plain->TextSize().width + ui::MeasureText(plain->Font(), " ").width);
    EXPECT_EQ(indented->TextSize().height, plain->TextSize().height);
}

TEST_F(Paint, LabelLinesEndAtLineBreaks) {
    auto* label = form.Make<ui::Label>();
    const int line = ui::MeasureText(label->Font(), "Wg").height;
    // Text after the last break counts as a line only if there is some: "eins\n" has 1 line and
    // "\n\n" has 2. An empty caption still takes one line's height, and "\r\n" is a single break,
    // so the last case gives eins, an empty line and zwei.
    const struct {
        const char* caption;
        int lines;
    } cases[] = {{"", 1},           {"eins", 1}, {"eins\n", 1},
                 {"eins\nzwei", 2}, {"\n\n", 2}, {"eins\r\n\nzwei", 3}};
    for (const auto& c : cases) {
        label->SetCaption(c.caption);
        EXPECT_EQ(label->TextSize().height, c.lines * line) << c.caption;
    }
}

TEST_F(Paint, RenderingIsTheSameEveryTime) {
    auto* label = form.Make<ui::Label>();
    label->SetCaption("Gleich");
    auto* img = form.Make<ui::Image>();
    img->SetBounds(50, 50, 20, 20);
    img->SetPicture(gfx::Bitmap(20, 20, gfx::PixelFormat::Bgr24, kRed));
    const gfx::Bitmap first = host.Render(form);
    form.Invalidate();
    EXPECT_EQ(host.Render(form), first);
}

// A picture that counts the pixels it was asked to paint.
class CountingImage : public ui::Image {
  public:
    using ui::Image::Image;
    long painted = 0;

  protected:
    void Paint(gfx::Canvas& canvas) override {
        // One call adds the area of one clip rectangle. A visible area that is no rectangle is
        // therefore the sum of several calls, and pieces that overlapped would count twice.
        const gfx::Rect c = canvas.ClipRect();
        painted += long(c.Width()) * c.Height();
        ui::Image::Paint(canvas);
    }
};

// A background picture under opaque siblings is painted only where it
// shows, and the window looks as if every control were painted whole.
TEST_F(Paint, PictureUnderOpaqueSiblingsIsPaintedOnlyWhereItShows) {
    gfx::Bitmap back(200, 150);
    // One channel holds x and another y, both below 256, so no two pixels are alike and a
    // misplaced piece is noticed.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            back.SetPixel(x, y, Color(std::uint8_t(x), std::uint8_t(y), 77));
    auto* hig = form.Make<CountingImage>();
    hig->SetBounds(0, 0, 200, 150);
    hig->SetPicture(back);
    auto* bild = form.Make<ui::Image>(); // opaque, covers the middle
    bild->SetBounds(20, 30, 100, 80);
    bild->SetPicture(gfx::Bitmap(100, 80, gfx::PixelFormat::Bgr24, kGreen));
    auto* glass = form.Make<ui::Image>(); // transparent: hides nothing
    glass->SetBounds(150, 10, 40, 40);
    glass->SetTransparent(true);
    glass->SetTransparentColor(kBlue);
    glass->SetPicture(gfx::Bitmap(40, 40, gfx::PixelFormat::Bgr24, kBlue));
    auto* panel = form.Make<ui::Panel>(); // windowed, opaque, overlaps the picture area
    panel->SetBevelOuter(ui::Bevel::None);
    panel->SetColor(kRed);
    panel->SetBounds(110, 100, 60, 40);

    hig->painted = 0;
    const gfx::Bitmap shot = host.Render(form);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool inPanel = x >= 110 && x < 170 && y >= 100 && y < 140;
            const bool inBild = x >= 20 && x < 120 && y >= 30 && y < 110;
            const Color want = inPanel ? kRed : inBild ? kGreen : back.Pixel(x, y);
            ASSERT_EQ(shot.Pixel(x, y), want) << x << "," << y;
        }
    // Covered: the picture area and the panel, less their overlap.
    const long covered = 100 * 80 + 60 * 40 - 10 * 10;
    // 8000 + 2400 - 100 = 10300 pixels are hidden, which leaves 30000 - 10300 = 19700. The
    // transparent image lies over 1600 of these and takes nothing off.
    EXPECT_EQ(hig->painted, 200L * 150 - covered);
}

// Paints by Paint(), not copied by the parent.
class PaintedImage : public ui::Image {
  public:
    using ui::Image::Image;
};

// Pictures next to each other in z-order (cropped, centred, stretched to
// their own size, one partly covering another, a label between two) look
// the same copied by the parent row by row as painted one by one, also
// where only part of the window is repainted. Gives the background picture.
template <class Picture> Picture* LayPictures(ui::Form& form) {
    gfx::Bitmap back(200, 150);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            back.SetPixel(x, y, Color(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
    auto* hig = form.Make<Picture>();
    // Starts 7 left of the form and reaches to 193 and 153, so it is cut at the left and bottom
    // and leaves bare form at the top and right.
    hig->SetBounds(-7, 3, 200, 150);
    hig->SetPicture(back);
    auto* crop = form.Make<Picture>();
    crop->SetBounds(30, 20, 60, 50); // centred, larger than the control
    crop->SetCenter(true);
    // 90 by 80 pixels in a control of 60 by 50: centring cuts 15 off each side.
    crop->SetPicture(back.Copy({40, 10, 130, 90}));
    auto* label = form.Make<ui::Label>();
    label->SetBounds(70, 40, 90, 20);
    label->SetTransparent(true);
    label->SetCaption("Zwischen");
    auto* small = form.Make<Picture>();
    small->SetBounds(80, 50, 70, 60); // centred, smaller: the rest shows through
    small->SetCenter(true);
    // 40 by 30 in 70 by 60 leaves 15 on each side, so the green starts at (95, 65).
    small->SetPicture(gfx::Bitmap(40, 30, gfx::PixelFormat::Bgr24, kGreen));
    auto* same = form.Make<Picture>();
    same->SetBounds(150, 100, 40, 40);
    same->SetStretch(true);
    same->SetPicture(back.Copy({0, 0, 40, 40}));
    return hig;
}

TEST_F(Paint, PicturesCopiedByTheParentLookAsPaintedOneByOne) {
    ui::Image* copied = LayPictures<ui::Image>(form);
    ui_test::PlainForm painted;
    painted.CompleteCreation();
    painted.Show();
    PaintedImage* drawn = LayPictures<PaintedImage>(painted);
    EXPECT_EQ(host.Render(form), host.Render(painted));
    // Changed without telling the window: only the invalidated part shows it.
    copied->MutablePicture().Fill(kBlue);
    drawn->MutablePicture().Fill(kBlue);
    form.InvalidateRect({35, 25, 120, 95});
    painted.InvalidateRect({35, 25, 120, 95});
    const gfx::Bitmap shot = host.Render(form);
    EXPECT_EQ(shot, host.Render(painted));
    EXPECT_NE(shot.Pixel(20, 10), kBlue); // outside: still the old picture
    // The crop ends at 90 and the green starts at 95, so at 92 the background shows through the
    // empty margin of the small picture's control.
    EXPECT_EQ(shot.Pixel(92, 80), kBlue); // inside, between the crop and the green
}

} // namespace

// A form never shown makes its buffer only when it is asked for: it then has
// the last size, and what was drawn on it while hidden is kept.
TEST(HiddenFormPaint, BufferOfTheLastSizeAndDrawingWhileHiddenKept) {
    host_test::TestHost host;
    ui_test::PlainForm form(120, 90);
    form.CompleteCreation();
    // The buffer does not exist yet, so it must come out as 80 by 60, not as the constructor's 120
    // by 90.
    form.SetBounds(50, 40, 80, 60);
    form.Canvas().SetPixel(3, 4, kRed);
    const gfx::Bitmap& b = form.BackBuffer();
    EXPECT_EQ(b.Width(), 80);
    EXPECT_EQ(b.Height(), 60);
    // Read before the Render below, which paints the form's colour over this pixel.
    EXPECT_EQ(b.Pixel(3, 4), kRed);
    const gfx::Bitmap painted = host.Render(form);
    EXPECT_EQ(painted.Pixel(3, 4), kBack);
    EXPECT_EQ(painted.Pixel(79, 59), kBack);
    form.Show();
    EXPECT_EQ(host.Render(form).Pixel(79, 59), kBack);
}
