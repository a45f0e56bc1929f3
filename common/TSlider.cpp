/*
 * Keeps a Position and the pixel offset of a draggable thumb in step, in both directions. Calls
 * from code go through SetPosition, which limits the value and has PlaceThumb work out the offset;
 * mouse input goes through DragTo, which moves the thumb first and reads the value back from it.
 * Both report through Notify, which compares with the last reported value. The direction flag wg
 * decides which side counts as the length and which thumb bitmap Paint draws. While the form
 * loads, the limits are not checked against each other.
 */
#include "common/TSlider.h"

#include "resources/Resources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace common {
namespace {

// Limits worked out in 64 bits so that the extreme stops cannot overflow.
int Sat(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// Nearest integer, halves to the even neighbour.
std::int64_t NearestEven(double v) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// Scales each channel by t / 255 in place: white changes nothing, and a channel of 200 under a
// tint of 128 becomes 100.
void Tint(gfx::Bitmap& b, gfx::Color t) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const gfx::Color c = b.Pixel(x, y);
            b.SetPixel(x, y,
                       gfx::Color(static_cast<std::uint8_t>(t.R() * c.R() / 255),
                                  static_cast<std::uint8_t>(t.G() * c.G() / 255),
                                  static_cast<std::uint8_t>(t.B() * c.B() / 255)));
        }
}

void Line(gfx::Canvas& c, int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

} // namespace

TSlider::TSlider(ui::Component* Owner) : ui::GraphicControl(Owner) {
    LoadThumbs();
    // At length 113 the thumb has 113 - 13 = 100 pixels of travel, one for each unit of the
    // default range 0..100.
    SetBounds(Left(), Top(), 113, 10);
    SetFarbe(gfx::Color::FromRgb(0xEFEFEF));
}

TSlider::~TSlider() = default;

void TSlider::Loaded() {
    ui::GraphicControl::Loaded();
    // Reports the stored position once, changed or not.
    Notify(true);
}

void TSlider::SetPosition(int v) {
    if (v == posi) return;
    // Refused when the slider is both inactive and disabled; either state alone still lets code
    // move the thumb.
    if (!a && !Enabled()) return;
    if (v < au) v = au;
    if (v > ao) v = ao;
    posi = v;
    // While the stored values come in, Min and Max may not be there yet.
    if (!IsLoading()) {
        if (posi > ma)
            posi = ma;
        else if (posi < mi)
            posi = mi;
    }
    PlaceThumb();
    Notify(false);
    Repaint();
}

void TSlider::SetMin(int v) {
    if (v == mi || !Enabled()) return;
    // Keeps Min below Max, which PlaceThumb divides by the difference of: with Max 100, a Min of
    // 120 is stored as 99.
    if (!IsLoading() && v >= ma) v = Sat(std::int64_t(ma) - 1);
    mi = v;
    if (posi < v)
        SetPosition(v);
    else
        PlaceThumb();
    Repaint();
}

void TSlider::SetMax(int v) {
    if (v == ma || !Enabled()) return;
    if (!IsLoading() && v <= mi) v = Sat(std::int64_t(mi) + 1);
    ma = v;
    // A position above the new Max is pulled in and reported; otherwise the value stands, but its
    // place on the track changes with the scale.
    if (posi > v)
        SetPosition(v);
    else
        PlaceThumb();
    Repaint();
}

void TSlider::SetUntererAnschlag(int v) {
    if (v == au) return;
    if (!IsLoading()) {
        if (v >= ma) v = Sat(std::int64_t(ma) - 1);
        // The stop must lie below both Max and the upper stop, so the smaller of the two decides.
        if (v >= ao) v = Sat(std::int64_t(ao) - 1);
    }
    au = v;
    if (posi < v) SetPosition(v);
    Repaint();
}

void TSlider::SetObererAnschlag(int v) {
    if (v == ao) return;
    if (!IsLoading()) {
        if (v <= mi) v = Sat(std::int64_t(mi) + 1);
        if (v <= au) v = Sat(std::int64_t(au) + 1);
    }
    ao = v;
    if (posi > v) SetPosition(v);
    Repaint();
}

void TSlider::SetAktiv(bool v) {
    if (v == a) return;
    a = v;
    Repaint();
}

void TSlider::SetRandfarbe(gfx::Color v) {
    if (v == bc) return;
    bc = v;
    Repaint();
}

void TSlider::SetFarbe(gfx::Color v) {
    if (v == hig) return;
    hig = v;
    EdgeColours();
    Repaint();
}

void TSlider::SetSchieberfarbe(gfx::Color v) {
    if (v == sf) return;
    // Tint overwrites the bitmaps, so each new colour starts from fresh copies; tinting the old
    // ones again would mix both colours.
    LoadThumbs();
    sf = v;
    Tint(bmw, sf);
    Tint(bms, sf);
    Repaint();
}

void TSlider::SetWaagerecht(bool v) {
    if (v == wg || !a) return;
    // Set before SetBounds because Resize reads it to choose the side fixed at 10. The length
    // carries over: 113 x 10 becomes 10 x 113.
    wg = v;
    if (!IsLoading()) {
        if (v)
            SetBounds(Left(), Top(), Height(), 10);
        else
            SetBounds(Left(), Top(), 10, Width());
    }
    Repaint();
}

void TSlider::Resize() {
    int w = Width(), h = Height();
    if (wg) {
        h = 10;
        w = std::max(w, 15);
    } else {
        w = 10;
        h = std::max(h, 15);
    }
    // Runs Resize again, which then finds nothing to change.
    SetBounds(Left(), Top(), w, h);
    PlaceThumb();
    Repaint();
    ui::GraphicControl::Resize();
}

void TSlider::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (!Enabled() || !a) return;
    down = true;
    const int p = wg ? x : y;
    // A press on the thumb keeps the grip where it is; a press elsewhere on the track brings the
    // thumb's middle, offset 4, under the pointer.
    diff = (stelle <= p && p <= stelle + 9) ? p - stelle : 4;
    DragTo(x, y);
    ui::GraphicControl::MouseDown(button, shift, x, y);
}

void TSlider::MouseMove(ui::ShiftState shift, int x, int y) {
    if (down) DragTo(x, y);
    ui::GraphicControl::MouseMove(shift, x, y);
}

void TSlider::MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    down = false;
    ui::GraphicControl::MouseUp(button, shift, x, y);
}

void TSlider::LoadThumbs() {
    bmw = resources::Bitmap("waag").ToBgr24();
    bms = resources::Bitmap("senk").ToBgr24();
}

void TSlider::Notify(bool force) {
    if (posi != merk || force) {
        if (OnPosition) OnPosition();
        // Taken from posi after the handler returns, so a handler that sets Position again leaves
        // the final value here.
        merk = posi;
    }
}

void TSlider::PlaceThumb() {
    // Equal limits would divide by zero; the thumb stays where it was.
    if (ma == mi) return;
    const int len = Length();
    const double span = double(std::int64_t(ma) - mi);
    // Scales the value to the travel, then adds the 2-pixel margin. With 0..100 and length 63,
    // position 25 gives 25 * 50 / 100 = 12.5, rounded to 12, so the offset is 14.
    const std::int64_t s = NearestEven(double((std::int64_t(posi) - mi) * (len - 13)) / span) + 2;
    // Positions outside Min..Max (only while loading) keep the thumb on the track.
    stelle = static_cast<int>(std::clamp<std::int64_t>(s, 2, std::max(2, len - 11)));
}

void TSlider::DragTo(int x, int y) {
    const int old = posi;
    const int len = Length();
    const int p = wg ? x : y;
    stelle = p - diff;
    if (stelle < 2) {
        // Past either end the grip returns to the thumb's middle, so on the way back the thumb
        // moves once the pointer reaches that middle.
        stelle = 2;
        diff = 4;
    } else if (stelle > len - 11) {
        stelle = len - 11;
        diff = 4;
    }
    if (len > 13) {
        const double range = double(std::int64_t(ma) - mi);
        // The inverse of PlaceThumb: with 0..100 and length 113, an offset of 56 gives position
        // 54.
        posi = Sat(NearestEven(double(stelle - 2) * range / (len - 13) + mi));
    } else {
        // Without travel there is nothing to divide by, so the position falls to Min.
        posi = mi;
    }
    // Within the stops the thumb stays under the pointer; at a stop it snaps.
    if (posi < au) {
        posi = au;
        PlaceThumb();
    } else if (posi > ao) {
        posi = ao;
        PlaceThumb();
    }
    if (posi != old) Notify(false);
    // Repaints even when the position is the same, since on a long track several offsets can round
    // to one value.
    Repaint();
}

void TSlider::EdgeColours() {
    // Clamped before narrowing, or bright colours would wrap: 0xEF is 239, so the light edge is
    // 255, not 289, and the dark one 203.
    auto up = [](int c) { return static_cast<std::uint8_t>(std::min(c + 50, 255)); };
    auto dn = [](int c) { return static_cast<std::uint8_t>(std::max(c - 36, 0)); };
    fh = gfx::Color(up(hig.R()), up(hig.G()), up(hig.B()));
    fd = gfx::Color(dn(hig.R()), dn(hig.G()), dn(hig.B()));
}

void TSlider::Paint(gfx::Canvas& canvas) {
    canvas.GetBrush() = gfx::Brush{hig, gfx::BrushStyle::Solid};
    canvas.SetPen(gfx::Pen{bc});
    // An inactive or disabled slider shows its track without a thumb.
    const bool thumb = Enabled() && a;
    if (wg) {
        if (Height() != 10) SetBounds(Left(), Top(), Width(), 10);
        const int w = Width(), h = 10;
        canvas.RoundRect(0, 1, w, h - 1, 5, 5);
        canvas.GetPen().color = fh;
        Line(canvas, 2, 2, w - 2, 2);
        Line(canvas, 1, 3, w - 1, 3);
        canvas.GetPen().color = fd;
        Line(canvas, 2, h - 3, w - 2, h - 3);
        Line(canvas, 1, h - 4, w - 1, h - 4);
        if (thumb) {
            // The thumb's corners show what lies behind them, which rounds it.
            bmw.SetPixel(0, 0, canvas.Pixel(stelle, 0));
            bmw.SetPixel(0, 9, canvas.Pixel(stelle, 9));
            bmw.SetPixel(8, 0, canvas.Pixel(stelle + 8, 0));
            bmw.SetPixel(8, 9, canvas.Pixel(stelle + 8, 9));
            canvas.Draw(stelle, 0, bmw);
        }
    } else {
        if (Width() != 10) SetBounds(Left(), Top(), 10, Height());
        const int w = 10, h = Height();
        canvas.RoundRect(1, 0, w - 1, h, 5, 5);
        canvas.GetPen().color = fh;
        Line(canvas, 2, 2, 2, h - 2);
        Line(canvas, 3, 1, 3, h - 1);
        canvas.GetPen().color = fd;
        Line(canvas, w - 3, 2, w - 3, h - 2);
        Line(canvas, w - 4, 1, w - 4, h - 1);
        if (thumb) {
            // Read after the track is drawn and before the thumb covers it; this bitmap is 10 wide
            // and 9 high, so its last row is 8.
            bms.SetPixel(0, 0, canvas.Pixel(0, stelle));
            bms.SetPixel(0, 8, canvas.Pixel(0, stelle + 8));
            bms.SetPixel(9, 0, canvas.Pixel(9, stelle));
            bms.SetPixel(9, 8, canvas.Pixel(9, stelle + 8));
            canvas.Draw(0, stelle, bms);
        }
    }
}

} // namespace common
