/*
 * Shows the title picture with two centred text lines in a small window and closes it again on
 * request. The constructor hooks up the handlers, FormCreate loads the picture, and anfang sizes
 * the window to it and writes the lines.
 */
#include "tilbo/TForm2.h"

#include "resources/Resources.h"
#include "resources/tilbo/TilboArt.h"

namespace tilbo {
namespace {

constexpr gfx::Color kFarbe = gfx::Color::FromRgb(0x0C0E74);
constexpr gfx::Color kSchrift = gfx::Color::FromRgb(0x5656AD);

void Zentriert(gfx::Canvas& c, int breite, int y, const std::string& text) {
    c.TextOut((breite - c.TextWidth(text)) / 2, y, text);
}

} // namespace

TForm2::TForm2() {
    SetName("Form2");
    SetColor(kFarbe);
    SetKeyPreview(true);
    Image1 = Make<ui::Image>();
    Image1->SetParent(this);
    Image1->SetAutoSize(true);
    Image1->OnClick = [this] { Close(); };
    OnKeyUp = [this](ui::Key& key, ui::ShiftState) {
        if (key == ui::kKeyEscape) Close();
    };
    OnCreate = [this] { FormCreate(); };
}

TForm2::~TForm2() {
    // The handler set in FormCreate holds `this` and must not outlive the window.
    ui::App().OnDeactivate = nullptr;
}

void TForm2::FormCreate() {
    SetCaption(ui::App().Title());
    ui::App().OnDeactivate = [this] { mydeactivate(); };
    Image1->SetPicture(resources::Bitmap(resources::kTilboTitel).ToBgr24());
    anfang();
}

void TForm2::anfang() {
    Image1->SetBounds(1, 1, Image1->Picture().Width(), Image1->Picture().Height());
    SetBounds(Left(), Top(), Image1->Width() + 2, Image1->Height() + 2);
    // The text goes into the picture itself, so Bild() hands it out with the lines.
    gfx::Canvas& c = Image1->Canvas();
    gfx::Font f = Font();
    f.bold = true;
    f.color = kSchrift;
    c.SetFont(f);
    c.SetBackgroundOpaque(false);
    const int w = Image1->Picture().Width();
    Zentriert(c, w, 85, "ZOM-Software");
    Zentriert(c, w, 105, "Version 1.3");
}

void TForm2::mydeactivate() {
    if (Visible()) Close();
}

} // namespace tilbo
