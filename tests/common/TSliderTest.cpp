/*
 * Checks how a slider turns pointer places, set values and limits into a thumb place and a
 * position, and how it paints itself. Stelle is the thumb's left pixel, 2 to 102 on the default
 * slider, and goes hand in hand with the position. The fixture builds a form with one slider,
 * plays the mouse through the host and gathers what OnPosition reports. The loading tests at the
 * end build their own forms, because there the calls made during construction are what counts.
 */
#include "common/TSlider.h"

#include "FormFixture.h"

namespace {

using common::TSlider;
using common_test::FormTest;
using gfx::Color;

// A default slider (113 wide, 0..100) at (20, 30).
class TSliderTest : public FormTest {
  protected:
    void SetUp() override {
        MakeForm([this](ui::Form& f) {
            s = f.Make<TSlider>();
            s->SetLeft(20);
            s->SetTop(30);
        });
        // Connected after MakeForm has finished: a slider reports its position once on loading,
        // even an unchanged one, so a callback set inside the builder would put a 0 at the front
        // of reports.
        s->OnPosition = [this] { reports.push_back(s->Position()); };
    }
    // x counts from the slider's left edge, so Press(60) lands on form pixel 80. The fixed y of 35
    // is 5 rows into the 10 high slider.
    void Press(int x) { host_.MouseDown(form(), 20 + x, 35); }
    void Move(int x) { host_.MouseMove(form(), 20 + x, 35); }
    void Release(int x) { host_.MouseUp(form(), 20 + x, 35); }

    TSlider* s = nullptr;
    std::vector<int> reports;
};

TEST_F(TSliderTest, EachPixelOfTravelIsOneStepOnTheDefaultSlider) {
    EXPECT_EQ(s->Width(), 113);
    EXPECT_EQ(s->Height(), 10);
    // The thumb is 9 pixels long, so a press beside it puts its left pixel at pointer - 4: 54
    // gives 50, and the position is 50 - 2 = 48. Places outside 2..102 are clamped: 112 - 4 = 108
    // becomes 102, and 0 - 4 becomes 2.
    struct Case {
        int pointer, stelle, position;
    } cases[] = {{6, 2, 0}, {54, 50, 48}, {106, 102, 100}, {112, 102, 100},
                 {0, 2, 0}, {30, 26, 24}, {31, 26, 24}};
    // The slider is not reset between cases, so their order matters: pressing 30 leaves the thumb
    // on 26..34, and the next press at 31 hits it, which keeps it at 26 instead of moving it to
    // 27.
    for (const Case& c : cases) {
        Press(c.pointer);
        Release(c.pointer);
        EXPECT_EQ(s->Stelle(), c.stelle) << c.pointer;
        EXPECT_EQ(s->Position(), c.position) << c.pointer;
    }
}

TEST_F(TSliderTest, PressAwayFromTheThumbJumpsItsMiddleUnderThePointer) {
    Press(60);
    EXPECT_EQ(s->Stelle(), 56);
    EXPECT_EQ(s->Position(), 54);
    EXPECT_EQ(reports, (std::vector<int>{54}));
    // A move to the same pixel changes nothing, so neither it nor the release adds a second
    // report.
    Move(60);
    Release(60);
    EXPECT_EQ(reports, (std::vector<int>{54}));
}

TEST_F(TSliderTest, GripIsKeptUntilTheThumbHitsAnEnd) {
    s->SetPosition(48); // thumb at 50
    ASSERT_EQ(s->Stelle(), 50);
    Press(53); // 3 pixels into the thumb
    EXPECT_EQ(s->Stelle(), 50);
    // The grip is 53 - 50 = 3 pixels, so the thumb goes to 70 - 3 = 67.
    Move(70);
    EXPECT_EQ(s->Stelle(), 67);
    // 1 - 3 = -2 is clamped to 2, and hitting the end gives up the old grip. The next move
    // therefore counts from the middle: 20 - 4 = 16, not 17.
    Move(1);
    EXPECT_EQ(s->Stelle(), 2);
    Move(20); // now held by its middle
    EXPECT_EQ(s->Stelle(), 16);
    EXPECT_EQ(s->Position(), 14);
    Release(20);
    Move(90); // not dragging any more
    EXPECT_EQ(s->Stelle(), 16);
}

TEST_F(TSliderTest, LowerStopHoldsThePositionAndSnapsTheThumb) {
    // The stop lies above the current position 0 and pulls it along at once; the thumb goes to 20
    // + 2 = 22.
    s->SetUntererAnschlag(20);
    EXPECT_EQ(s->Position(), 20);
    EXPECT_EQ(s->Stelle(), 22);
    Press(60);
    // The pointer asks for the far left end, but the stop wins, and the thumb is put where
    // position 20 belongs rather than left under the pointer.
    Move(0);
    EXPECT_EQ(s->Position(), 20);
    EXPECT_EQ(s->Stelle(), 22);
    Move(30); // within the stops the thumb follows the pointer again
    EXPECT_EQ(s->Stelle(), 26);
    EXPECT_EQ(s->Position(), 24);
}

TEST_F(TSliderTest, ClampsIntoMinMaxAndKeepsMinBelowMax) {
    s->SetPosition(150);
    EXPECT_EQ(s->Position(), 100);
    EXPECT_EQ(s->Stelle(), 102);
    s->SetPosition(0);
    // Min has to stay below Max, so 100 is cut to 99 and the position is raised with it. In the
    // same way SetMax(10) ends at Min + 1 = 100.
    s->SetMin(100);
    EXPECT_EQ(s->Min(), 99);
    EXPECT_EQ(s->Position(), 99);
    s->SetMax(10);
    EXPECT_EQ(s->Max(), 100);
    s->SetObererAnschlag(-5);
    EXPECT_EQ(s->ObererAnschlag(), 100);
}

TEST_F(TSliderTest, ExtremeStopsDoNotOverflow) {
    // The range now spans 4294967294, more than a 32-bit int holds, so the thumb place cannot be
    // worked out in plain int.
    s->SetMin(-2147483647);
    s->SetMax(2147483647);
    s->SetUntererAnschlag(2147483647);
    EXPECT_EQ(s->UntererAnschlag(), 2147483646);
    s->SetPosition(0);
    EXPECT_EQ(s->Position(), 2147483646);
    EXPECT_EQ(s->Stelle(), 102);
    s->SetUntererAnschlag(-2147483647);
    // 0 is the exact middle of this range: 2 + 50 = 52.
    s->SetPosition(0);
    EXPECT_EQ(s->Stelle(), 52);
}

TEST_F(TSliderTest, ThumbPlaceRoundsHalvesToEven) {
    // With 200 positions on 100 pixels each odd position falls on a half: 1 gives 0.5, rounded to
    // 0, place 2; 3 gives 1.5, rounded to 2, place 4; 5 gives 2.5, also rounded to 2.
    s->SetMax(200);
    struct Case {
        int position, stelle;
    } cases[] = {{1, 2}, {3, 4}, {5, 4}, {7, 6}, {199, 102}, {200, 102}};
    for (const Case& c : cases) {
        s->SetPosition(c.position);
        EXPECT_EQ(s->Stelle(), c.stelle) << c.position;
    }
}

// The position is rounded with Min already added, so an odd Min moves halves.
TEST_F(TSliderTest, DraggedPositionRoundsHalvesToEvenAfterAddingMin) {
    // Pointer 56 puts the thumb at 52, half way. In 2..3 that is 2 + 0.5 = 2.5, which rounds to 2;
    // in 3..4 it is 3.5, which rounds to 4.
    struct Case {
        int min, max, pointer, position;
    } cases[] = {{2, 3, 56, 2}, {1, 3, 31, 2}, {1, 3, 81, 2}, {3, 4, 56, 4}};
    for (const Case& c : cases) {
        // Max goes first because Min is held below the current Max: setting Min to 3 while Max is
        // still 3 from the row before would give 2.
        s->SetMax(c.max);
        s->SetMin(c.min);
        Press(c.pointer);
        Release(c.pointer);
        EXPECT_EQ(s->Position(), c.position) << c.min << ".." << c.max << " at " << c.pointer;
    }
}

TEST_F(TSliderTest, DisabledAndInactiveSlidersRefuseAsTheirRulesSay) {
    // Disabling alone blocks the limits but not SetPosition; that call is refused once the slider
    // is both disabled and inactive.
    s->SetEnabled(false);
    s->SetMin(10);
    s->SetMax(50);
    EXPECT_EQ(s->Min(), 0);
    EXPECT_EQ(s->Max(), 100);
    s->SetPosition(30); // still active
    EXPECT_EQ(s->Position(), 30);
    s->SetAktiv(false);
    s->SetPosition(40);
    EXPECT_EQ(s->Position(), 30);
    s->SetEnabled(true);
    s->SetPosition(40); // inactive but enabled
    EXPECT_EQ(s->Position(), 40);
    s->SetWaagerecht(false);
    EXPECT_TRUE(s->Waagerecht());
    EXPECT_EQ(s->Width(), 113);
    // Drops whatever the calls above reported, so that the press alone is judged.
    reports.clear();
    Press(80); // inactive: no drag, no event
    EXPECT_EQ(s->Position(), 40);
    EXPECT_TRUE(reports.empty());
}

TEST_F(TSliderTest, TurningSwapsTheSidesAndResizeKeepsTheMinimum) {
    s->SetWaagerecht(false);
    EXPECT_EQ(s->Width(), 10);
    EXPECT_EQ(s->Height(), 113);
    // Upright, the same rule runs along y: 60 - 4 = 56.
    host_.MouseDown(form(), 25, 30 + 60);
    EXPECT_EQ(s->Stelle(), 56);
    host_.MouseUp(form(), 25, 30 + 60);
    s->SetWaagerecht(true);
    EXPECT_EQ(s->Width(), 113);
    EXPECT_EQ(s->Height(), 10);
    s->SetWidth(10);
    EXPECT_EQ(s->Width(), 15);
    // The short side is fixed: a new height on a horizontal slider has no effect, while the long
    // side can change down to 15.
    s->SetHeight(40);
    EXPECT_EQ(s->Height(), 10);
}

TEST_F(TSliderTest, EdgeColoursAndThumbTint) {
    EXPECT_EQ(s->HellFarbe(), Color::FromRgb(0xFFFFFF));
    EXPECT_EQ(s->DunkelFarbe(), Color::FromRgb(0xCBCBCB));
    s->SetFarbe(Color::FromRgb(0xCDCEE4));
    EXPECT_EQ(s->HellFarbe(), Color::FromRgb(0xFFFFFF));
    // The dark edge is the face colour less 36 per channel; the default face 0xEF gives 0xCB the
    // same way.
    EXPECT_EQ(s->DunkelFarbe(), Color(0xCD - 36, 0xCE - 36, 0xE4 - 36));
    s->SetSchieberfarbe(Color::FromRgb(0x9496C5));
    // 0x787878 tinted: trunc(t * 0x78 / 255) per channel.
    EXPECT_EQ(s->ThumbWaagerecht().Pixel(4, 0),
              Color(0x94 * 0x78 / 255, 0x96 * 0x78 / 255, 0xC5 * 0x78 / 255));
    // This pixel is 0xFF before tinting, so it takes on the tint colour itself.
    EXPECT_EQ(s->ThumbSenkrecht().Pixel(2, 1),
              Color(0x94 * 0xFF / 255, 0x96 * 0xFF / 255, 0xC5 * 0xFF / 255));
    // A second tint starts from the untinted images.
    s->SetSchieberfarbe(Color::White());
    // Had the first tint been kept, red would still be 148 * 120 / 255 = 69 here instead of 0x78.
    EXPECT_EQ(s->ThumbWaagerecht().Pixel(4, 0), Color::FromRgb(0x787878));
}

TEST_F(TSliderTest, PaintsTrackEdgesAndARoundedThumb) {
    s->SetPosition(50); // thumb at 52
    const gfx::Bitmap shot = host_.Render(form());
    auto at = [&](int x, int y) { return shot.Pixel(20 + x, 30 + y); };
    const Color fill = Color::FromRgb(0xEFEFEF), edge = Color::FromRgb(0x666666);
    // From top to bottom the 10 rows are: background, edge, two light, two fill, two dark, edge,
    // background.
    EXPECT_EQ(at(20, 0), form().Color()); // above the track
    EXPECT_EQ(at(20, 1), edge);
    EXPECT_EQ(at(20, 8), edge);
    EXPECT_EQ(at(20, 2), Color::FromRgb(0xFFFFFF));
    EXPECT_EQ(at(20, 3), Color::FromRgb(0xFFFFFF));
    EXPECT_EQ(at(20, 6), Color::FromRgb(0xCBCBCB));
    EXPECT_EQ(at(20, 7), Color::FromRgb(0xCBCBCB));
    EXPECT_EQ(at(20, 4), fill);
    EXPECT_EQ(at(0, 0), form().Color());
    // Thumb at 52..60: its corners show what lies behind, the rest is the image.
    EXPECT_EQ(at(52, 0), form().Color());
    EXPECT_EQ(at(60, 9), form().Color());
    EXPECT_EQ(at(53, 0), Color::FromRgb(0x787878));
    EXPECT_EQ(at(53, 2), Color::FromRgb(0xFFFFFF));
    EXPECT_EQ(at(52, 2), Color::FromRgb(0x868686));

    // An inactive slider has no thumb, so the former thumb pixels show the background in row 0 and
    // the track's fill in row 4.
    s->SetAktiv(false);
    const gfx::Bitmap plain = host_.Render(form());
    EXPECT_EQ(plain.Pixel(20 + 53, 30), form().Color());
    EXPECT_EQ(plain.Pixel(20 + 53, 34), fill);
}

// Stored values applied in any order while loading; Loaded reports once.
class StoredSliderForm : public ui::Form {
  public:
    // reports belongs to the caller and is written to by the callback, so it must still exist
    // whenever the slider reports.
    explicit StoredSliderForm(std::vector<int>* reports) {
        SetBounds(0, 0, 300, 40);
        s = Make<TSlider>();
        // Outside loading this would be clamped to the default Max of 100 and the stored 150 would
        // be lost.
        s->SetPosition(150); // before Max: kept while loading
        s->SetMax(200);
        s->OnPosition = [this, reports] { reports->push_back(s->Position()); };
    }
    TSlider* s;
};

TEST(TSliderLoading, StoredPositionOutlivesTheOrderAndIsReportedOnce) {
    host_test::TestHost host;
    std::vector<int> reports;
    auto* f = ui::App().CreateForm<StoredSliderForm>(&reports);
    EXPECT_EQ(f->s->Position(), 150);
    EXPECT_EQ(reports, (std::vector<int>{150}));
    // Setting the value it already has raises no event.
    f->s->SetPosition(150);
    EXPECT_EQ(reports.size(), 1u);
}

TEST(TSliderLoading, LoadedReportsAnUnchangedPositionToo) {
    host_test::TestHost host;
    std::vector<int> reports;
    auto* f = ui::App().CreateForm<common_test::BuiltForm>([&](ui::Form& form) {
        TSlider* s = form.Make<TSlider>();
        s->OnPosition = [&reports, s] { reports.push_back(s->Position()); };
    });
    (void)f;
    EXPECT_EQ(reports, (std::vector<int>{0}));
}

} // namespace
