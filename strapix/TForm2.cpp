/*
 * Shows the complete picture in a side window placed next to the player window. The constructor
 * builds the controls from a table and hooks up the events, FormCreate finds the player window and
 * sets what does not depend on the picture, and TakePicture supplies picture and size. FormShow
 * then redraws the background and positions the window, measuring from the current size, so
 * TakePicture has to run before the showing that should reflect it.
 */
#include "strapix/TForm2.h"

#include "common/Border.h"
#include "common/ControlTable.h"
#include "common/Looks.h"
#include "common/WindowFrame.h"
#include "resources/Resources.h"
#include "resources/strapix/StrapixArt.h"
#include "strapix/Masze.h"
#include "strapix/TForm1.h"

#include <span>
#include <string>

namespace strapix {
namespace {

constexpr int a = Masze::a;
constexpr gfx::Color kWindowColor = resources::kStrapixWindow;
constexpr gfx::Color kLight = resources::kStrapixLight;
constexpr gfx::Color kShadow = resources::kStrapixShadow;
constexpr gfx::Color kPictureFrame = resources::kStrapixOlive;

// The title takes the player's title font once both windows exist.
void Titel(ui::Label& l) {
    // Without autosizing the label keeps the bounds given by FormCreate and FormShow, and the text
    // is centred within that height.
    l.SetAutoSize(false);
    l.SetLayout(ui::TextLayout::Center);
}

void Schliessen(common::TPictBtn& b) {
    common::DressFrameButton(b, resources::FrameGlyph::Close, resources::StrapixCloseColors());
}

using Row = common::ControlRow<TForm2>;
using common::Look;

// The table is static because the returned span only refers to it.
std::span<const Row> Aufbau() {
    // clang-format off
    static const Row rows[] = {
        {.name = "hig", .control = &TForm2::hig},
        {.name = "Label1", .control = &TForm2::Label1, .look = Look<Titel>, .colour = gfx::Color::Black()},
        {.name = "ic", .control = &TForm2::ic, .picture = resources::kIcon, .look = Look<common::AutoSized>},
        {.name = "schild2", .control = &TForm2::schild2, .look = Look<common::AutoSized>},
        {.name = "aus", .control = &TForm2::aus, .look = Look<Schliessen>},
    };
    // clang-format on
    return rows;
}

} // namespace

TForm2::TForm2() {
    SetName("Form2");
    common::BuildControls(*this, Aufbau());

    common::AddDragSource(*Label1, *this);
    common::AddDragSource(*ic, *this);
    // Closing here also releases LSG in the player window, so the button does not stay down with
    // the picture gone.
    aus->OnClick = [this] {
        Hide();
        if (form1_) form1_->LSG->SetDown(false);
    };
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
}

void TForm2::FormCreate() {
    // The player is created just before this window.
    for (ui::Form* f : ui::App().Forms())
        if ((form1_ = dynamic_cast<TForm1*>(f))) break;
    // The loop leaves form1_ null when no form matches, hence the tests here and later.
    if (form1_) Label1->SetFont(form1_->Label1->Font());
    Label1->SetBounds(2 * a, 2 * a, Label1->Width(), 2 * a + aus->Height() + 2);
    Label1->SetCaption(std::string(11, ' ') + "Original");
    // Centres the button on the title: with button height h the label runs from 2a to 4a + h + 2,
    // leaving a + 1 above and below.
    aus->SetTop(3 * a + 1);
    SetColor(form1_ ? form1_->Color() : kWindowColor);
    hig->SetBounds(0, 0, hig->Width(), hig->Height());
    schild2->SetLeft(15);
    ic->SetLeft(2 * a + 2);
    ic->SetTop(2 * a + 2);
}

void TForm2::TakePicture(const gfx::Bitmap& picture, int width, int height) {
    schild2->SetPicture(picture);
    SetBounds(Left(), Top(), width, height);
}

void TForm2::FormShow() {
    if (!form1_) return;
    schild2->SetTop(form1_->schild->Top());
    // A fresh bitmap at the current size also wipes the frame drawn for an earlier picture.
    hig->SetPicture(gfx::Bitmap(Width(), Height(), gfx::PixelFormat::Bgr24, Color()));
    hig->SetBounds(0, 0, Width(), Height());
    gfx::Canvas& c = hig->Canvas();
    // The clear brush makes Rectangle draw an outline only.
    c.SetBrush({Color(), gfx::BrushStyle::Clear});
    c.SetPen({kPictureFrame, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.Rectangle(schild2->Left() - 1, schild2->Top() - 1, schild2->Left() + schild2->Width() + 1,
                schild2->Top() + schild2->Height() + 1);
    aus->SetLeft(Width() - aus->Width() - 3 * a);
    // The label starts at 2a, so this leaves 2a on the right too.
    Label1->SetWidth(Width() - 4 * a);
    common::border(c, kLight, kShadow, true, a);
    const gfx::Rect main =
        gfx::Rect::FromXywh(form1_->Left(), form1_->Top(), form1_->Width(), form1_->Height());
    // Worked out at each showing, since the player window may have moved meanwhile.
    SetBounds(SideWindowLeft(main, Width(), form1_->WorkArea()), form1_->Top(), Width(), Height());
}

} // namespace strapix
