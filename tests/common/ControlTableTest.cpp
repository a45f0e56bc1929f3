/*
 * Builds a small window from a table of rows and checks that each control ends up with the values
 * its row gave. The window's constructor hands the rows to common::BuildControls, which makes the
 * controls and stores each one through the member pointer in its row, so the tests can then read
 * them as plain members of the form. One test runs a full table with a row for each member of the
 * window, the other a single row whose look does not fit its control. The fixture keeps the test
 * host alive around both.
 */
#include "common/ControlTable.h"
#include "common/Looks.h"

#include "FormFixture.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace {

using common::Look;
using gfx::Color;

// A window with one control of each kind the tables know.
class Tafel : public ui::Form {
  public:
    using Row = common::ControlRow<Tafel>;
    // The null initialisers below run before this body, so the pointers filled in from the rows
    // are not wiped afterwards.
    explicit Tafel(std::span<const Row> rows) { common::BuildControls(*this, rows); }

    ui::Panel* Panel1 = nullptr;
    ui::Image* Bild = nullptr;
    ui::Label* Label1 = nullptr;
    ui::ListBox* Liste = nullptr;
    common::TRButton* Knopf = nullptr;
    common::TCheck* Check1 = nullptr;
    common::TPictBtn* aus = nullptr;
    common::TSlider* Slider1 = nullptr;
};

// The look sets a font; a row's own font wins over it.
void Fett(ui::Label& l) {
    // Size 20 bold differs on purpose from the size 11 font in the row, so the test can tell which
    // of the two was applied last.
    l.SetFont(gfx::Font::Arial(20, true));
    l.SetTransparent(true);
}

// Serves both tests: it fits the Check1 row, and it is the wrong kind for a label.
void Art3(common::TCheck& c) {
    c.SetArt(3);
}

class ControlTableTest : public ::testing::Test {
  protected:
    Tafel& Build(std::span<const Tafel::Row> rows) {
        // The rows are worked through inside this call. If that throws, the assignment does not
        // happen and form_ stays null.
        form_ = ui::App().CreateForm<Tafel>(rows);
        return *form_;
    }
    host_test::TestHost host_;
    Tafel* form_ = nullptr;
};

TEST_F(ControlTableTest, EveryKindIsMadeInTableOrderWithItsRowsValues) {
    const gfx::Font klein = gfx::Font::Arial(11, false, Color::FromRgb(0x123456));
    // Designated initialisers have to follow the order in which the row type declares its fields.
    // Panel1 stands ahead of Bild, which names it as parent.
    const Tafel::Row rows[] = {
        {.name = "Panel1",
         .control = &Tafel::Panel1,
         .look = Look<common::WithoutBevel>,
         .colour = Color::FromRgb(0x8080FF),
         .place = common::Place{6, 6, 200, 40}},
        {.name = "Bild",
         .control = &Tafel::Bild,
         .parent = &Tafel::Panel1,
         .picture = "mini",
         .look = Look<common::AutoSized>,
         .place = common::Place{3, 4}},
        {.name = "Label1",
         .control = &Tafel::Label1,
         .look = Look<Fett>,
         .font = klein,
         .caption = "Titel",
         .place = common::Place{10, 50},
         .hint = "Info",
         .cursor = ui::Cursor::HandPoint},
        {.name = "Liste",
         .control = &Tafel::Liste,
         .place = common::Place{10, 70, 80, 30},
         .visible = false},
        {.name = "Knopf",
         .control = &Tafel::Knopf,
         .caption = "Laden",
         .place = common::Place{100, 70, 90, 28},
         .enabled = false},
        {.name = "Check1",
         .control = &Tafel::Check1,
         .look = Look<Art3>,
         .place = common::Place{100, 100, 12, 12}},
        {.name = "aus",
         .control = &Tafel::aus,
         .picture = "aus",
         .pictureDown = "aus_d",
         .place = common::Place{150, 100}},
        {.name = "Slider1", .control = &Tafel::Slider1, .place = common::Place{10, 110, 104, 10}},
    };
    Tafel& f = Build(rows);

    std::vector<std::string> names;
    for (ui::Component* c : f.Components())
        names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel1", "Bild", "Label1", "Liste", "Knopf",
                                               "Check1", "aus", "Slider1"}));
    // The member pointer and the form's own list must lead to the same object, not just to one of
    // the same name.
    EXPECT_EQ(f.Components()[1], f.Bild);

    EXPECT_EQ(f.Panel1->Parent(), &f);
    EXPECT_EQ(f.Panel1->BevelOuter(), ui::Bevel::None);
    EXPECT_EQ(f.Panel1->Color(), Color::FromRgb(0x8080FF));
    EXPECT_EQ(f.Panel1->BoundsRect(), gfx::Rect::FromXywh(6, 6, 200, 40));

    // A place without a size keeps the picture's own.
    const gfx::Bitmap mini = resources::Bitmap("mini");
    EXPECT_EQ(f.Bild->Parent(), f.Panel1);
    EXPECT_EQ(f.Bild->BoundsRect(), gfx::Rect::FromXywh(3, 4, mini.Width(), mini.Height()));

    EXPECT_EQ(f.Label1->Font(), klein);
    EXPECT_TRUE(f.Label1->Transparent());
    EXPECT_EQ(f.Label1->Caption(), "Titel");
    EXPECT_EQ(f.Label1->Left(), 10);
    EXPECT_EQ(f.Label1->Top(), 50);
    EXPECT_EQ(f.Label1->Hint(), "Info");
    // The row gives only the hint text, yet showing it must be switched on too.
    EXPECT_TRUE(f.Label1->ShowHint());
    EXPECT_EQ(f.Label1->Cursor(), ui::Cursor::HandPoint);

    EXPECT_FALSE(f.Liste->Visible());
    EXPECT_TRUE(f.Knopf->Visible());
    EXPECT_FALSE(f.Knopf->Enabled());
    EXPECT_EQ(f.Knopf->Caption(), "Laden");
    EXPECT_EQ(f.Knopf->BoundsRect(), gfx::Rect::FromXywh(100, 70, 90, 28));
    EXPECT_EQ(f.Check1->Art(), 3);

    // A picture button takes both strips and the size of its (one-frame) strip.
    const gfx::Bitmap aus = resources::Bitmap("aus");
    EXPECT_EQ(f.aus->PictUp().Height(), aus.Height());
    EXPECT_FALSE(f.aus->PictDown().IsEmpty());
    EXPECT_EQ(f.aus->BoundsRect(), gfx::Rect::FromXywh(150, 100, aus.Width(), aus.Height()));
    EXPECT_EQ(f.Slider1->BoundsRect(), gfx::Rect::FromXywh(10, 110, 104, 10));
}

TEST_F(ControlTableTest, ALookOfTheWrongKindIsRefusedWhileTheWindowIsMade) {
    const Tafel::Row rows[] = {{.name = "Label1", .control = &Tafel::Label1, .look = Look<Art3>}};
    // The mismatch compiles, since a row accepts any look. It shows only when the look is applied,
    // and the exception has to come out through CreateForm.
    EXPECT_THROW(Build(rows), std::bad_cast);
}

} // namespace
