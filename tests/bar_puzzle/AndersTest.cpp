/*
 * Tests how a mouse click edits a finished bar layout through BarLayout::anders, and how outlines
 * are drawn. A Scene builds a layout from given row lengths together with a clean and an outlined
 * picture, turns clicks into calls of anders and redraws after a change. The tests then compare
 * the outcome and the row lengths, and use Consistent to check the layout as a whole. Since anders
 * gets both pictures, the outlined one has to match the current layout before the next click.
 */
#include "bar_puzzle/BarLayout.h"

#include "Fixtures.h"
#include "LayoutChecks.h"
#include "ScriptedRandom.h"
#include "bar_puzzle/ClockRandom.h"
#include "bar_puzzle/Outlines.h"
#include "bar_puzzle/StatusTexts.h"

#include <gtest/gtest.h>

#include <random>

namespace bar_puzzle {
namespace {

using test::Consistent;
using test::RowLengths;

constexpr int kMass = 40;

// A layout of the given rows of 10 columns with its clean picture and the
// picture with outlines, as the builder shows it.
struct Scene {
    // Each row must add up to 10 cells, because the column count is fixed here while the row count
    // comes from the list.
    explicit Scene(std::initializer_list<std::vector<int>> rows) {
        const int zeilen = static_cast<int>(rows.size());
        layout.Reset(kMass, 10, zeilen);
        for (const Stein& s : test::Rows(rows))
            layout.setzen(s);
        // Mid grey is a hard case for outlines: inverted as in the Outlines test, 0x80 becomes
        // 0x7F, only one step away in each channel.
        vorlage = gfx::Bitmap(10 * kMass, zeilen * kMass, gfx::PixelFormat::Bgr24,
                              gfx::Color::FromRgb(0x808080));
        Redraw();
    }
    void Redraw() { ShowLayout(bild, vorlage, layout.Steine(), kMass); }
    // A click in the middle of a bar's first cell.
    EditOutcome Click(int bar, MouseButton button) {
        // The index counts from 0 through all rows. With cells of 40 pixels a bar that starts in
        // column 1 of row 1 is clicked at (60, 60), well away from its outline.
        const Stein s = layout.Steine()[static_cast<std::size_t>(bar)];
        return Click(s.X * kMass + kMass / 2, s.Y * kMass + kMass / 2, button);
    }
    EditOutcome Click(int x, int y, MouseButton button) {
        const EditOutcome r = layout.anders(x, y, button, bild, vorlage);
        // Only a change moves a border. Without the redraw the next click would be judged by the
        // outlines of the old layout.
        if (r.kind == EditOutcome::Changed) Redraw();
        return r;
    }

    BarLayout layout;
    gfx::Bitmap vorlage, bild;
};

// The left button lengthens the clicked bar by one cell, the right button shortens it, and a
// neighbour makes up the difference so the row stays 10 cells long. The right neighbour is tried
// first: in {1, 4, 2, 3} bar 0 takes a cell from the 4 and gives {2, 3, 2, 3}. In {2, 3, 1, 4} bar
// 1 cannot take from the 1, so the left bar pays and {1, 4, 1, 4} results. A length of exactly 4
// stops growth, whereas a 5 may still become 6.
TEST(Anders, TradesOneCellWithANeighbourInTheSameRow) {
    constexpr auto L = MouseButton::Left;
    constexpr auto R = MouseButton::Right;
    struct Case {
        const char* what;
        std::vector<int> row;
        int bar;
        MouseButton button;
        std::vector<int> want; // the row as before when refused
        EditOutcome::Kind kind;
    };
    const Case cases[] = {
        {"longer takes from the right", {1, 4, 2, 3}, 0, L, {2, 3, 2, 3}, EditOutcome::Changed},
        {"a bar of 4 does not grow", {1, 4, 2, 3}, 1, L, {1, 4, 2, 3}, EditOutcome::Refused},
        {"shorter gives to the right", {1, 4, 2, 3}, 1, R, {1, 3, 3, 3}, EditOutcome::Changed},
        {"last bar takes from the left", {3, 3, 2, 2}, 3, L, {3, 3, 1, 3}, EditOutcome::Changed},
        {"last bar, left neighbour of 1", {4, 2, 1, 3}, 3, L, {4, 2, 1, 3}, EditOutcome::Refused},
        {"right of 1, takes from the left", {2, 3, 1, 4}, 1, L, {1, 4, 1, 4}, EditOutcome::Changed},
        {"right of 1 and no left", {2, 1, 7}, 0, L, {2, 1, 7}, EditOutcome::Refused},
        {"last bar gives to the left", {3, 3, 2, 2}, 3, R, {3, 3, 3, 1}, EditOutcome::Changed},
        {"last bar, left neighbour of 4", {2, 2, 4, 2}, 3, R, {2, 2, 4, 2}, EditOutcome::Refused},
        {"last bar of 1 does not shrink", {3, 3, 3, 1}, 3, R, {3, 3, 3, 1}, EditOutcome::Refused},
        {"right neighbour of 4 takes none", {2, 4, 4}, 0, R, {2, 4, 4}, EditOutcome::Refused},
        {"a bar of 1 does not shrink", {1, 4, 2, 3}, 0, R, {1, 4, 2, 3}, EditOutcome::Refused},
        {"alone in its row, longer", {10}, 0, L, {10}, EditOutcome::Refused},
        {"alone in its row, shorter", {10}, 0, R, {10}, EditOutcome::Refused},
        {"longer than 4 still grows", {5, 5}, 0, L, {6, 4}, EditOutcome::Changed},
        {"longer than 4 still receives", {3, 2, 5}, 1, R, {3, 1, 6}, EditOutcome::Changed},
        {"middle button does nothing",
         {1, 4, 2, 3},
         1,
         MouseButton::Middle,
         {1, 4, 2, 3},
         EditOutcome::Ignored},
    };
    for (const Case& c : cases) {
        // The edited row between two rows that must stay as they are.
        Scene scene({{4, 3, 3}, c.row, {2, 2, 2, 2, 2}});
        // The row above has three bars, {4, 3, 3}, so the edited row begins at index 3.
        const int rowStart = 3;
        const EditOutcome r = scene.Click(rowStart + c.bar, c.button);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(RowLengths(scene.layout.Steine(), 1), c.want);
        EXPECT_EQ(RowLengths(scene.layout.Steine(), 0), (std::vector<int>{4, 3, 3}));
        EXPECT_EQ(RowLengths(scene.layout.Steine(), 2), (std::vector<int>(5, 2)));
        EXPECT_TRUE(Consistent(scene.layout));
        // Each kind of outcome carries its own status text; an ignored click leaves it empty, so
        // there is nothing new to show.
        switch (c.kind) {
        case EditOutcome::Changed:
            EXPECT_EQ(r.status, kStatusAendern);
            break;
        case EditOutcome::Refused:
            EXPECT_EQ(r.status, kStatusNichtMoeglich);
            break;
        default:
            EXPECT_TRUE(r.status.empty());
        }
    }
}

TEST(Anders, ClicksOnOutlinesOrBetweenRowsChangeNothing) {
    Scene scene({{1, 4, 2, 3}, {2, 3, 2, 3}});
    const auto before = scene.layout.Steine();
    struct Click {
        int x, y;
    };
    // The first bar covers x 0 to 39 and the second starts at 40, so two outline pixels lie side
    // by side at each border. The same holds for y 39 and 40 between the rows.
    const Click clicks[] = {
        {0, 20},              // left edge of the first bar
        {kMass - 1, 20},      // right edge of the first bar
        {kMass, 20},          // left edge of the second bar
        {60, 0},              // top edge
        {60, kMass - 1},      // where the rows meet
        {60, kMass},          //
        {10 * kMass - 1, 60}, // right edge of the picture
        {60, 2 * kMass - 1},  // bottom edge
    };
    // The middle button gives OnLine here too, although inside a bar it is ignored: the place of
    // the click is judged before the button.
    for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        for (const Click& c : clicks) {
            const EditOutcome r = scene.Click(c.x, c.y, b);
            EXPECT_EQ(r.kind, EditOutcome::OnLine) << c.x << "," << c.y;
            EXPECT_EQ(r.status, kStatusStriche);
        }
    EXPECT_EQ(scene.layout.Steine(), before);
}

TEST(Anders, RowBoundaryIsRefusedEvenWhereThePicturesAgree) {
    // Without outlines only the rule on the two pixel rows where bars meet
    // applies; one pixel further in the click acts.
    Scene scene({{1, 4, 2, 3}, {2, 3, 2, 3}});
    // Removes the outlines the Scene has drawn. The calls below go to anders directly, as
    // Scene::Click would draw them again after a change.
    scene.bild = scene.vorlage;
    EXPECT_EQ(scene.layout.anders(10, kMass - 1, MouseButton::Left, scene.bild, scene.vorlage).kind,
              EditOutcome::OnLine);
    EXPECT_EQ(scene.layout.anders(10, kMass, MouseButton::Left, scene.bild, scene.vorlage).kind,
              EditOutcome::OnLine);
    // Comes last because it edits the layout; the two calls before it must leave the rows as they
    // are.
    EXPECT_EQ(scene.layout.anders(10, kMass - 2, MouseButton::Left, scene.bild, scene.vorlage).kind,
              EditOutcome::Changed);
}

TEST(Anders, ClicksOutsideThePictureAreIgnored) {
    Scene scene({{1, 4, 2, 3}});
    // The picture is 400 x 40 pixels, so each point lies just one pixel beyond a side; x = 400 and
    // y = 40 are already outside.
    for (auto [x, y] : {std::pair{-1, 20}, {20, -1}, {10 * kMass, 20}, {20, kMass}})
        EXPECT_EQ(scene.Click(x, y, MouseButton::Left).kind, EditOutcome::Ignored);
}

TEST(Anders, RandomEditsKeepEveryRowCoveredAndTheRasterRight) {
    ClockRandom random;
    std::mt19937 clicks(7);
    for (int muster : {12, 4, 8, 5}) {
        // The rows of 10 only set the grid to 10 x 6 cells; neuteile replaces them with bars of
        // the chosen pattern.
        Scene scene({{10}, {10}, {10}, {10}, {10}, {10}});
        scene.layout.SetMuster(muster);
        scene.layout.neuteile(random);
        scene.Redraw();
        // An edit shifts a border between two bars but must not add, remove or renumber one, so
        // this list has to be the same after all clicks.
        std::vector<std::int32_t> numbers;
        for (const Stein& s : scene.layout.Steine())
            numbers.push_back(s.W);
        int changed = 0;
        for (int i = 0; i < 3000; ++i) {
            // Drawn in separate statements because the order in which call arguments are evaluated
            // is not fixed, and the click sequence would depend on it.
            const int x = static_cast<int>(clicks() % (10 * kMass));
            const int y = static_cast<int>(clicks() % (6 * kMass));
            const auto button = clicks() % 2 ? MouseButton::Left : MouseButton::Right;
            if (scene.Click(x, y, button).kind == EditOutcome::Changed) ++changed;
            ASSERT_TRUE(Consistent(scene.layout)) << "after click " << i;
        }
        // Guards against an empty success: if nearly all clicks were refused, the consistency
        // checks would prove little.
        EXPECT_GT(changed, 100) << muster;
        std::vector<std::int32_t> after;
        for (const Stein& s : scene.layout.Steine())
            after.push_back(s.W);
        EXPECT_EQ(after, numbers);
    }
}

TEST(Outlines, InvertThePixelsOfTheFrameInsideTheBarsOwnCells) {
    gfx::Bitmap bild = test::Pattern(5 * 10, 2 * 10);
    const gfx::Bitmap vorlage = bild;
    DrawOutline(bild, Stein{1, 1, 1, 3}, 10); // pixels 10..39 x 10..19
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) {
            // A corner belongs to two sides but must be inverted once, as a second inversion would
            // restore its old colour. Since 255 is odd, c and 255 - c always differ, so a frame
            // pixel left out cannot go unnoticed.
            const bool frame = x >= 10 && x <= 39 && y >= 10 && y <= 19 &&
                               (x == 10 || x == 39 || y == 10 || y == 19);
            const gfx::Color c = vorlage.Pixel(x, y);
            const gfx::Color inverted(255 - c.R(), 255 - c.G(), 255 - c.B());
            ASSERT_EQ(bild.Pixel(x, y), frame ? inverted : c) << x << "," << y;
        }
}

} // namespace
} // namespace bar_puzzle
