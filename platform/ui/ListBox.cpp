/*
 * Keeps lines of text and paints them from the top down in rows of equal height. Changes to the
 * items or the border end in Invalidate(), and Paint() reads the current state afresh. Paint()
 * draws the edge first, which shrinks the inner rectangle, then clips to what is left and stops at
 * the first row below it.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

ListBox::ListBox(Component* owner) : WinControl(owner) {
    SetColor(gfx::Color::White());
    SetBounds(0, 0, 121, 97);
}

void ListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    Invalidate();
}

void ListBox::AddItem(const std::string& line) {
    items_.push_back(line);
    Invalidate();
}

void ListBox::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Invalidate();
}

int ListBox::ItemHeight() const {
    return MeasureText(Font(), "0").height;
}

void ListBox::SetBorderStyle(ui::BorderStyle b) {
    if (b == border_) return;
    border_ = b;
    Invalidate();
}

void ListBox::Paint(gfx::Canvas& canvas) {
    gfx::Rect inner = ClientRect();
    if (border_ == ui::BorderStyle::Single) {
        // Sunken two-pixel edge.
        const gfx::Color outer[2] = {gfx::Color::BtnShadow(), gfx::Color::BtnHighlight()};
        const gfx::Color in[2] = {gfx::Color::DkShadow3D(), gfx::Color::Light3D()};
        // Two one-pixel rings, the outer first; each pass shrinks inner by a pixel per side, so
        // {0, 0, 121, 97} ends as {2, 2, 119, 95}.
        for (const gfx::Color* pair : {outer, in}) {
            gfx::Rect r = inner;
            canvas.GetBrush() = gfx::Brush{pair[0], gfx::BrushStyle::Solid};
            canvas.FillRect({r.left, r.top, r.right, r.top + 1});
            canvas.FillRect({r.left, r.top, r.left + 1, r.bottom});
            canvas.GetBrush() = gfx::Brush{pair[1], gfx::BrushStyle::Solid};
            canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom});
            canvas.FillRect({r.right - 1, r.top, r.right, r.bottom});
            inner = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        }
    }
    // Intersecting with the present clip keeps a partial repaint within its area, while rows
    // cannot run over the edge.
    canvas.SetClipRect(inner.Intersected(canvas.ClipRect()));
    gfx::Font font = Font();
    if (!Enabled()) font.color = gfx::Color::GrayText();
    canvas.SetFont(font);
    canvas.SetBackgroundOpaque(false);
    const int h = ItemHeight();
    int y = inner.top;
    for (const std::string& line : items_) {
        // A row that starts above the bottom is still drawn and cut by the clip: from 2 to 95 with
        // 13-pixel rows, the eighth starts at 93.
        if (y >= inner.bottom) break;
        canvas.DrawText({inner.left + 2, y, inner.right, y + h}, line, gfx::kTextNoPrefix);
        y += h;
    }
}

} // namespace ui
