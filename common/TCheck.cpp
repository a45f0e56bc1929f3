/*
 * Draws a small check box from a table of ready-made images and switches it by mouse, by
 * schalten() or by property. These routes meet in ChangeState, which stores the state, unchecks
 * the rest of the group, refreshes the image and then calls OnChange. bm holds a copy of the table
 * image, greyed afterwards if the box is disabled, so FillImage has to run before GreyOut.
 */
#include "common/TCheck.h"

#include "common/CheckImages.h"

#include <cstring>
#include <vector>

namespace common {

TCheck::TCheck(ui::Component* Owner) : ui::GraphicControl(Owner), bm(12, 12) {
    SetBounds(Left(), Top(), 12, 12);
    FillImage();
}

TCheck::~TCheck() = default;

void TCheck::Loaded() {
    ui::GraphicControl::Loaded();
    FillImage();
    if (!Enabled()) GreyOut();
    Repaint();
}

void TCheck::SetChecked(bool Value) {
    if (!Value && unten && grp != 0) return;
    ChangeState(Value);
}

void TCheck::SetGruppe(std::uint8_t Value) {
    if (Value == grp) return;
    grp = Value;
    // A checked box that joins a group wins: the others in it are unchecked.
    if (Value != 0 && unten) ReleaseGroup();
}

void TCheck::SetArt(std::uint8_t Value) {
    // The image table holds exactly four styles.
    if (Value == bld || Value > 3) return;
    bld = Value;
    mal = Value * kCheckStyleBytes;
    FillImage();
    if (!Enabled()) GreyOut();
    Repaint();
}

void TCheck::SetEnabled(bool Value) {
    ui::GraphicControl::SetEnabled(Value);
    FillImage();
    if (!Value) GreyOut();
}

void TCheck::schalten() {
    if (!Enabled()) return;
    ChangeState(grp != 0 ? true : !unten);
}

void TCheck::ChangeState(bool a) {
    if (a == unten) return;
    if (a && hlp) umsch = false;
    unten = a;
    // The members are released with false and so do not release others in turn. Their OnChange
    // runs before this box's own.
    if (a && grp != 0) ReleaseGroup();
    // Changes that do not come from the mouse leave the release toggle at rest.
    if (!hlp && !mitmaus) umsch = !unten;
    mitmaus = false;
    FillImage();
    if (!Enabled()) GreyOut();
    Repaint();
    if (OnChange) OnChange();
    hlp = false;
}

void TCheck::ReleaseGroup() {
    ui::Component* owner = Owner();
    if (!owner) return;
    // A copy: a handler may create or destroy components while we walk.
    const std::vector<ui::Component*> list = owner->Components();
    for (ui::Component* c : list) {
        auto* other = dynamic_cast<TCheck*>(c);
        if (other && other != this && other->grp == grp) other->ChangeState(false);
    }
}

void TCheck::MouseToggle(bool a) {
    // On a free unchecked box the press checks it and the release turns umsch from true to false,
    // so nothing more happens. On the next click the press changes nothing and the release turns
    // umsch to true, which unchecks.
    if (!a) umsch = !umsch;
    if (a || umsch) {
        mitmaus = true;
        ChangeState(a);
    }
}

void TCheck::FillImage() {
    const auto table = CheckImageTable();
    // Within a style the checked image comes first; the unchecked one follows kCheckImageBytes
    // later.
    const int offset = mal + (unten ? 0 : kCheckImageBytes);
    for (int y = 0; y < 12; ++y)
        std::memcpy(bm.Row(y), table.data() + offset + y * kCheckImageRowBytes,
                    kCheckImageRowBytes);
}

void TCheck::GreyOut() {
    for (int y = 3; y <= 8; ++y)
        for (int x = 3; x <= 8; ++x) {
            const bool corner = (y == 3 || y == 8) && (x == 3 || x == 8);
            if (corner && bld != 1) continue;
            std::uint8_t* p = bm.Row(y) + x * 3;
            // A second pass would lift 140 to 200 as well and lose the contrast, so this needs a
            // freshly filled image.
            for (int i = 0; i < 3; ++i)
                p[i] = p[i] == 0 ? 140 : 200;
        }
}

void TCheck::Paint(gfx::Canvas& canvas) {
    if (Width() != 12 || Height() != 12) SetBounds(Left(), Top(), 12, 12);
    // Style 3 rounds its corners by letting the white corner pixels through.
    if (bld == 3)
        canvas.DrawTransparent(0, 0, bm, gfx::Color::White());
    else
        canvas.Draw(0, 0, bm);
}

void TCheck::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (button == ui::MouseButton::Left) {
        hlp = false;
        MouseToggle(true);
    }
    ui::GraphicControl::MouseDown(button, shift, x, y);
}

void TCheck::MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (button == ui::MouseButton::Left && grp == 0) MouseToggle(false);
    ui::GraphicControl::MouseUp(button, shift, x, y);
}

} // namespace common
