/*
 * Runs a button whose look comes from picture strips, with a caption on top. Setters and mouse
 * events change flags, and two helpers turn these into drawing data for Paint: SelectFrame sets
 * the x offset Fleft, LayoutCaption sets FRect. Resize calls both after fixing the bounds, because
 * they depend on the control's width. The down state is changed through SetDown, which also
 * releases the rest of the group, or through StoreDown, which does not. OnClick is fired from
 * ClickNotification, and only if FYes has been set before.
 */
#include "common/TPictBtn.h"

#include "platform/ui/TextMeasure.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/ControlStyle.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace common {

TPictBtn::TPictBtn(ui::Component* AOwner) : ui::CustomControl(AOwner) {
    SetStyle(ui::kStyleCaptureMouse | ui::kStyleClicks | ui::kStyleOpaque);
    // Behind transparent pixels the parent's colour shows.
    SetParentColor(true);
    drawFont = Font();
    SetBounds(Left(), Top(), 70, 20);
}

TPictBtn::~TPictBtn() = default;

void TPictBtn::Loaded() {
    ui::CustomControl::Loaded();
    drawFont = Font();
    Resize();
}

void TPictBtn::SetPictUp(const gfx::Bitmap& p) {
    FBo = p.ToBgr24();
    Resize();
}

void TPictBtn::SetPictDown(const gfx::Bitmap& p) {
    FBu = p.ToBgr24();
    Resize();
}

void TPictBtn::SetPictType(TPicts t) {
    if (t == FGlyph) return;
    FGlyph = t;
    // FG is the number of frames in a strip, by which Resize divides its width: 210 pixels with
    // pbAll give a button 70 wide.
    FG = t == TPicts::pbOne ? 1 : t == TPicts::pbAll ? 3 : 2;
    Resize();
}

void TPictBtn::Resize() {
    if (HasPicture()) {
        const gfx::Bitmap& pic = Picture();
        // The size follows the picture; other sizes are undone at once.
        SetBounds(Left(), Top(), pic.Width() / FG, pic.Height());
        FTc = pic.Pixel(0, 0);
    } else {
        SetBounds(Left(), Top(), std::max(Width(), 20), std::max(Height(), 10));
        FTc = gfx::Color::White();
    }
    LayoutCaption();
    SelectFrame();
    ui::CustomControl::Resize();
}

void TPictBtn::SetTransparency(bool b) {
    if (b == FTrans) return;
    FTrans = b;
    // Not opaque: the layer clears the background with the colour first.
    SetStyle(b ? Style() & ~ui::kStyleOpaque : Style() | ui::kStyleOpaque);
    Invalidate();
}

void TPictBtn::SetSnap(bool b) {
    if (b == FRast) return;
    FRast = b;
    if (!b) {
        // A group needs latching, so giving up the latch also leaves the group and lets the button
        // rise.
        FGrup = 0;
        FZ = false;
        FDown = false;
    }
    Invalidate();
}

void TPictBtn::SetGroup(std::uint8_t g) {
    if (g == FGrup) return;
    FGrup = g;
    if (g != 0) FRast = true;
    if (FDown) ReleaseOthers();
}

void TPictBtn::SetDown(bool b) {
    if (b == FDown) return;
    StoreDown(b);
    if (b && FGrup != 0) ReleaseOthers();
}

void TPictBtn::SetEnabled(bool b) {
    ui::CustomControl::SetEnabled(b);
    SelectFrame();
}

void TPictBtn::SetCaptionLeft(int x) {
    if (x == FCaptLeft) return;
    FCaptLeft = x;
    LayoutCaption();
}

void TPictBtn::SetCaptionTop(int y) {
    if (y == FCaptTop) return;
    FCaptTop = y;
    LayoutCaption();
}

void TPictBtn::SetShowAccelChar(bool b) {
    if (b == FAccel) return;
    FAccel = b;
    Flags = b ? 0u : unsigned(gfx::kTextNoPrefix);
    LayoutCaption();
}

void TPictBtn::SetDisabledFont(gfx::Color c) {
    if (c == FNot) return;
    FNot = c;
    if (!Enabled()) Invalidate();
}

void TPictBtn::TextChanged() {
    ui::CustomControl::TextChanged();
    LayoutCaption();
}

void TPictBtn::FontChanged() {
    ui::CustomControl::FontChanged();
    if (!IsLoading()) drawFont = Font();
    LayoutCaption();
}

void TPictBtn::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // With a picture, a press on a see-through pixel is ignored and not passed to the base class
    // either.
    const bool counts =
        !HasPicture() || (button == ui::MouseButton::Left && IsOpaqueAt(x, y) && Enabled());
    if (!counts) return;
    SetDown(true);
    Repaint();
    ui::CustomControl::MouseDown(button, shift, x, y);
}

void TPictBtn::MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // With a picture, a release outside it still passes the opacity test, so a button without
    // latch rises there too. A grouped button without AllowUp drops out here and stays down.
    const bool counts =
        !HasPicture() || (button == ui::MouseButton::Left && (FDrin || !FRast) && FDown &&
                          Enabled() && IsOpaqueAt(x, y) && (FGrup == 0 || FDesp));
    if (!counts) return;
    SetDown(FZ);
    // How the latch works: the first press sets FDown and FZ to true, and its release keeps the
    // button down and turns FZ to false. The second press changes nothing, and its release hands
    // false to SetDown, so the button rises.
    if (FRast) FZ = !FZ;
    Repaint();
    // FDrin is false once the pointer has been dragged off, so such a release sends no OnClick.
    FYes = FDrin;
    ClickNotification();
    ui::CustomControl::MouseUp(button, shift, x, y);
}

// The layer's own click comes before MouseUp, while FYes is still false; the
// click that counts is the one MouseUp (or an accelerator) sends.
void TPictBtn::Click() {
    ClickNotification();
}

void TPictBtn::ClickNotification() {
    // The handler runs before FYes is cleared and before MouseUp has finished, so it must not
    // destroy the button.
    if (FYes && OnClick) OnClick();
    FYes = false;
}

void TPictBtn::MouseMove(ui::ShiftState shift, int x, int y) {
    if (!Enabled()) return;
    const bool inside = 0 <= x && x <= Width() && 0 <= y && y <= Height();
    if (inside && !HasPicture()) {
        if (!FDrin) SetInside(true);
        ui::CustomControl::MouseMove(shift, x, y);
        return;
    }
    if (inside) {
        if (IsTransparentColourAt(x, y) && FTrans) {
            if (FDrin) SetInside(false);
        } else if (!FDrin) {
            SetInside(true);
        }
    } else if (FDrin) {
        SetInside(false);
    }
    if (FDrin) ui::CustomControl::MouseMove(shift, x, y);
}

void TPictBtn::MouseLeave() {
    // Works for a disabled button too, which MouseMove ignores; otherwise the hover state would
    // stick.
    if (FDrin) {
        FDrin = false;
        SelectFrame();
    }
    ui::CustomControl::MouseLeave();
}

bool TPictBtn::DialogChar(ui::Key key) {
    if (!Enabled() || !FAccel || Fp == 0) return false;
    const std::string& text = Caption();
    if (static_cast<std::size_t>(Fp) >= text.size()) return false;
    // Fp counts from 1, so as an index from 0 it names the character after the ampersand: in
    // "Sa&ve" Fp is 3 and text[3] is 'v'. An ampersand at the very end was turned away above.
    const unsigned char after = static_cast<unsigned char>(text[Fp]);
    const int wanted = std::toupper(key <= 0xFF ? static_cast<unsigned char>(key) : 0);
    if (key > 0xFF || std::toupper(after) != wanted) return false;
    FYes = true;
    ClickNotification();
    return true;
}

void TPictBtn::StoreDown(bool b) {
    FDown = b;
    if (FRast) FZ = b;
    Repaint();
}

void TPictBtn::ReleaseOthers() {
    if (FGrup == 0) return;
    ui::Component* owner = Owner();
    if (!owner) return;
    const std::vector<ui::Component*> list = owner->Components();
    for (ui::Component* c : list) {
        auto* other = dynamic_cast<TPictBtn*>(c);
        // StoreDown does not release others in turn, so two buttons of a group cannot call each
        // other endlessly.
        if (other && other != this && other->FGrup == FGrup && other->FDown)
            other->StoreDown(false);
    }
}

void TPictBtn::SetInside(bool b) {
    FDrin = b;
    SelectFrame();
}

// Only points in the first frame of the picture can have the transparent
// colour; everything else counts as opaque.
bool TPictBtn::IsTransparentColourAt(int x, int y) const {
    if (!HasPicture()) return FTc == gfx::Color::White();
    const gfx::Bitmap& pic = Picture();
    const int frameWidth = pic.Width() / FG;
    if (x < 0 || y < 0 || x >= frameWidth || y >= pic.Height()) return false;
    return pic.Pixel(x, y) == FTc;
}

bool TPictBtn::IsOpaqueAt(int x, int y) const {
    return !(FTrans && IsTransparentColourAt(x, y));
}

void TPictBtn::SelectFrame() {
    const int w = Width();
    const bool over = FDrin;
    switch (FGlyph) {
    case TPicts::pbOne:
        Fleft = 0;
        break;
    case TPicts::pbOver:
        Fleft = Enabled() && over ? w : 0;
        break;
    case TPicts::pbNotEnabled:
        Fleft = Enabled() ? 0 : w;
        break;
    case TPicts::pbAll:
        // Disabled wins over the pointer: at width 70 the offset is 140 when disabled, 70 under
        // the pointer and 0 otherwise.
        Fleft = !Enabled() ? 2 * w : over ? w : 0;
        break;
    }
    Invalidate();
}

void TPictBtn::LayoutCaption() {
    const std::string& text = Caption();
    const auto amp = text.find('&');
    Fp = amp == std::string::npos ? 0 : static_cast<int>(amp) + 1;
    std::string measured = text;
    if (FAccel) {
        if (text == "&") {
            // Shown as an underlined blank; this lays the caption out again.
            SetCaption("& ");
            return;
        }
        // The ampersand is not drawn as a character here, so it must not count for the width.
        if (Fp != 0) measured.erase(amp, 1);
    }
    FTs = ui::MeasureText(drawFont, measured);
    // A position further left than the text is wide would hide it, so it stands for centring: at
    // width 70 and text width 30, -1000 gives x = 20, while -10 is taken as it is.
    const int x = FCaptLeft < -FTs.width ? (Width() - FTs.width) / 2 : FCaptLeft;
    const int y = FCaptTop < -FTs.height ? (Height() - FTs.height) / 2 : FCaptTop;
    FRect = {x, y, Width() + x, Height() + y};
    Invalidate();
}

void TPictBtn::Paint(gfx::Canvas& canvas) {
    // One strip can serve both states: if the wanted one is empty, the other takes its place.
    const gfx::Bitmap& strip = FDown ? (FBu.IsEmpty() ? FBo : FBu) : (FBo.IsEmpty() ? FBu : FBo);
    if (strip.IsEmpty()) {
        canvas.GetBrush() =
            gfx::Brush{FTrans ? Color() : gfx::Color::White(), gfx::BrushStyle::Solid};
        canvas.FillRect(ClientRect());
    } else if (FTrans) {
        // Moving the strip left by Fleft puts the chosen frame at 0; the other frames lie outside
        // the control.
        canvas.DrawTransparent(-Fleft, 0, strip, FTc);
    } else {
        canvas.Draw(-Fleft, 0, strip);
    }
    if (Caption().empty()) return;
    gfx::Font font = drawFont;
    font.color = Enabled() ? Font().color : FNot;
    canvas.SetFont(font);
    canvas.SetBackgroundOpaque(false);
    gfx::Rect r = FRect;
    if (Enabled() && FDown && FMove) r = r.Translated(1, 1);
    canvas.DrawText(r, Caption(), Flags);
}

} // namespace common
