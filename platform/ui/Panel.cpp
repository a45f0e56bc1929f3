/*
 * Paints a panel's bevels and then its caption inside them. DrawBevel() shrinks the rectangle it
 * is given, so the order of calls in Paint() nests the inner bevel in the outer one and centres
 * the caption in what remains. The setters repaint only on a real change.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

namespace ui {

namespace {

// Draws width one-pixel rings and leaves r as the area inside them; Bevel::None leaves r as it
// was. The loop stops early once r is empty, so a tiny panel gets fewer rings.
void DrawBevel(gfx::Canvas& c, gfx::Rect& r, Bevel bevel, int width) {
    if (bevel == Bevel::None) return;
    const gfx::Color lit =
        bevel == Bevel::Raised ? gfx::Color::BtnHighlight() : gfx::Color::BtnShadow();
    const gfx::Color shade =
        bevel == Bevel::Raised ? gfx::Color::BtnShadow() : gfx::Color::BtnHighlight();
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        c.GetBrush() = gfx::Brush{lit, gfx::BrushStyle::Solid};
        c.FillRect({r.left, r.top, r.right, r.top + 1});
        c.FillRect({r.left, r.top, r.left + 1, r.bottom});
        c.GetBrush() = gfx::Brush{shade, gfx::BrushStyle::Solid};
        // Bottom and right come after top and left, so the shade colour takes the two corners they
        // share.
        c.FillRect({r.left, r.bottom - 1, r.right, r.bottom});
        c.FillRect({r.right - 1, r.top, r.right, r.bottom});
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
}

} // namespace

Panel::Panel(Component* owner) : WinControl(owner) {
    SetBounds(0, 0, 185, 41);
}

void Panel::SetBevelOuter(ui::Bevel b) {
    if (b == bevelOuter_) return;
    bevelOuter_ = b;
    Invalidate();
}

void Panel::SetBevelInner(ui::Bevel b) {
    if (b == bevelInner_) return;
    bevelInner_ = b;
    Invalidate();
}

void Panel::SetAlignment(ui::Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Invalidate();
}

void Panel::Paint(gfx::Canvas& canvas) {
    gfx::Rect r = ClientRect();
    // With only the outer bevel, {0, 0, 185, 41} becomes {1, 1, 184, 40} for the caption.
    DrawBevel(canvas, r, bevelOuter_, 1);
    DrawBevel(canvas, r, bevelInner_, 1);
    if (Caption().empty()) return;
    unsigned flags = gfx::kTextVCenter;
    if (alignment_ == ui::Alignment::Center) flags |= gfx::kTextCenter;
    if (alignment_ == ui::Alignment::Right) flags |= gfx::kTextRight;
    gfx::Font font = Font();
    if (!Enabled()) font.color = gfx::Color::GrayText();
    canvas.SetFont(font);
    canvas.SetBackgroundOpaque(false);
    canvas.DrawText(r, Caption(), flags);
}

} // namespace ui
