#include "common/Edge3D.h"

namespace common {
namespace {

// One ring: top and left in `tl`, right and bottom in `br`; the bottom-left and
// top-right corners belong to the bottom and right sides.
void Ring(gfx::Canvas& cnv, gfx::Rect r, gfx::Color tl, gfx::Color br) {
    if (r.IsEmpty()) return;
    const gfx::Brush saved = cnv.GetBrush();
    cnv.GetBrush().style = gfx::BrushStyle::Solid;
    cnv.GetBrush().color = tl;
    cnv.FillRect({r.left, r.top, r.right - 1, r.top + 1});
    cnv.FillRect({r.left, r.top, r.left + 1, r.bottom - 1});
    cnv.GetBrush().color = br;
    cnv.FillRect({r.right - 1, r.top, r.right, r.bottom});
    cnv.FillRect({r.left, r.bottom - 1, r.right, r.bottom});
    cnv.SetBrush(saved);
}

} // namespace

void DrawEdge3D(gfx::Canvas& cnv, gfx::Rect r, EdgeKind kind) {
    using gfx::Color;
    const gfx::Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (kind == EdgeKind::Raised) {
        Ring(cnv, r, Color::Light3D(), Color::DkShadow3D());
        Ring(cnv, inner, Color::BtnHighlight(), Color::BtnShadow());
    } else {
        Ring(cnv, r, Color::BtnShadow(), Color::BtnHighlight());
        Ring(cnv, inner, Color::DkShadow3D(), Color::Light3D());
    }
}

} // namespace common
