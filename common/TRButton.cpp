/*
 * Paints a button from up to four state images and handles pressing, grouping and hover effects.
 * BuildGlyphs cuts the strip bild into teil, and welch picks the image to show: 0 normal, 1
 * disabled, 2 pressed, 3 held down after the release. PressDown and ReleaseUp set welch, the edge
 * and the pixel offsets together; LayoutContent then derives links, oben and rct, which Paint
 * relies on. A change of size, text, image or offset therefore has to run the layout before the
 * next painting.
 */
#include "common/TRButton.h"

#include "platform/ui/TextMeasure.h"

#include <vector>

namespace common {
namespace {

void Line3(gfx::Canvas& c, gfx::Color color, int w, int hgt) {
    c.GetPen().color = color;
    c.GetPen().style = gfx::PenStyle::Solid;
    c.MoveTo(1, hgt - 2);
    c.LineTo(1, 1);
    c.LineTo(w - 1, 1);
}

} // namespace

TRButton::TRButton(ui::Component* Aowner) : ui::GraphicControl(Aowner) {
    SetBounds(Left(), Top(), 25, 25);
    vfrm = gfx::kTextVCenter;
    LayoutAll();
}

TRButton::~TRButton() = default;

void TRButton::Loaded() {
    ui::GraphicControl::Loaded();
    BuildGlyphs();
    zwb = dwn;
}

void TRButton::TextChanged() {
    l = static_cast<int>(Caption().size());
    // Measured in the control's font, which is the one the caption is drawn in.
    twi = Caption().empty() ? 0 : ui::MeasureText(Font(), Caption()).width;
    LayoutContent();
    Invalidate();
}

// The caption is drawn in the control's font, so a new font measures it anew.
void TRButton::FontChanged() {
    twi = Caption().empty() ? 0 : ui::MeasureText(Font(), Caption()).width;
    LayoutContent();
    Invalidate();
}

void TRButton::SetRahmen(bool b) {
    if (b == r) return;
    r = b;
    rz = b;
    Invalidate();
}

void TRButton::SetFlat(bool b) {
    if (b == fl) return;
    fl = b;
    flz = b;
    Invalidate();
}

void TRButton::SetTransparent(bool b) {
    if (b == trans) return;
    trans = b;
    zwb = dwn;
    Invalidate();
}

void TRButton::SetRahmenFarbe(gfx::Color c) {
    if (c == farb) return;
    farb = c;
    // A frame colour set here replaces the default one; SetParentColorR(true) goes back to
    // DkShadow3D.
    pc = false;
    Invalidate();
}

void TRButton::SetParentColorR(bool b) {
    if (b == pc) return;
    pc = b;
    if (b) farb = gfx::Color::DkShadow3D();
    Invalidate();
}

void TRButton::SetNotEnabledColor(gfx::Color c) {
    if (c == nec) return;
    nec = c;
    if (!Enabled()) Invalidate();
}

void TRButton::SetNotEnabledBild(gfx::Color c) {
    if (c == neb) return;
    neb = c;
    // neb is painted into the disabled image, so that image has to be made anew.
    BuildGlyphs();
    Invalidate();
}

void TRButton::SetNotEnabledSelbst(bool b) {
    if (b == im) return;
    im = b;
    BuildGlyphs();
    Invalidate();
}

void TRButton::SetMargin(int m) {
    if (m < -1) m = -1;
    if (m == mg) return;
    mg = m;
    LayoutContent();
    Invalidate();
}

void TRButton::SetCaptionTop(int t) {
    if (t == ctop) return;
    ctop = t;
    LayoutContent();
    Invalidate();
}

void TRButton::SetGlyphTop(int t) {
    if (t == gtop) return;
    gtop = t;
    LayoutContent();
    Invalidate();
}

void TRButton::SetSpacing(int s) {
    if (s == sp) return;
    sp = s;
    LayoutAll();
    Invalidate();
}

void TRButton::SetGlyph(const gfx::Bitmap& p) {
    bild = p.ToBgr24();
    // Images are taken as square: a 64x16 strip gives 4. A 96x16 strip gives 6 and is cut to 96 /
    // 6 * 4 = 64 columns, its first four images. This overwrites a number set by SetNumGlyphs,
    // which therefore has to be called afterwards.
    anz = bild.Width() > bild.Height() && bild.Height() > 0 ? bild.Width() / bild.Height() : 1;
    if (anz > 4) {
        bild = bild.Copy({0, 0, p.Width() / anz * 4, bild.Height()});
        anz = 4;
    }
    BuildGlyphs();
    Invalidate();
}

void TRButton::SetNumGlyphs(int n) {
    if (n == anz || n < 0 || n > 4) return;
    anz = n;
    BuildGlyphs();
    Invalidate();
}

void TRButton::SetGroupIndex(int g) {
    if (g == gri) return;
    gri = g;
    if (g == 0 && dwn) SetDown(false);
}

void TRButton::SetDown(bool b) {
    if (b == dwn) return;
    if (b) {
        if (gri != 0) zwb = true;
        PressDown();
    } else {
        zwb = false;
        ReleaseUp();
    }
}

void TRButton::SetEnabled(bool b) {
    ui::GraphicControl::SetEnabled(b);
    if (Enabled() == mrke) return;
    if (Enabled()) {
        mrke = true;
        welch = 0;
    } else {
        welch = 1;
        mrke = false;
    }
    Invalidate();
}

void TRButton::Resize() {
    LayoutAll();
    ui::GraphicControl::Resize();
}

void TRButton::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (button == ui::MouseButton::Left) {
        // MouseUp reads zwb: in a group the first click makes it true and the button stays down,
        // the second makes it false and the button rises if alu is set. Without alu a further
        // click does not raise it.
        if (gri != 0) zwb = !zwb;
        PressDown();
    }
    ui::GraphicControl::MouseDown(button, shift, x, y);
}

void TRButton::MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (button == ui::MouseButton::Left) {
        if (gri == 0 || (!zwb && alu)) {
            ReleaseUp();
        } else {
            welch = 3;
            Invalidate();
        }
    }
    ui::GraphicControl::MouseUp(button, shift, x, y);
}

void TRButton::MouseEnter() {
    dr = true;
    if (fl && Enabled()) {
        // With heb a flat button loses flz, and Paint gives it a 3D edge while the pointer is over
        // it. Without heb it stays flat, and rz lets Paint draw the inner lines if it is down.
        // MouseLeave restores both from fl and r.
        flz = !heb;
        if (flz && !r) rz = true;
    }
    LayoutContent();
    Repaint();
    ui::GraphicControl::MouseEnter();
}

void TRButton::MouseLeave() {
    dr = false;
    flz = fl;
    rz = r;
    LayoutContent();
    Repaint();
    ui::GraphicControl::MouseLeave();
}

void TRButton::PressDown() {
    unten = EdgeKind::Sunken;
    // v and h are swapped against ReleaseUp (4 and 5) and bv is 1, so the content moves down and
    // to the right while pressed.
    v = 5;
    h = 4;
    bv = 1;
    welch = 2;
    dwn = true;
    LayoutContent();
    if (gri != 0) {
        if (ui::Component* owner = Owner()) {
            const std::vector<ui::Component*> list = owner->Components();
            for (ui::Component* c : list) {
                auto* other = dynamic_cast<TRButton*>(c);
                // SetDown(false) ends in ReleaseUp, which does not look at the group, so the call
                // does not come back here.
                if (other && other != this && other->gri == gri) other->SetDown(false);
            }
        }
    }
    if (!Enabled()) welch = 1;
    Invalidate();
}

void TRButton::ReleaseUp() {
    unten = EdgeKind::Raised;
    v = 4;
    h = 5;
    bv = 0;
    welch = 0;
    dwn = false;
    LayoutContent();
    if (!Enabled()) welch = 1;
    Invalidate();
}

void TRButton::LayoutContent() {
    const int width = Width(), height = Height();
    int s = 0;
    if (sp != -1 && twi != 0) {
        s = sp;
        frm = gfx::kTextLeft;
    } else {
        frm = gfx::kTextCenter;
    }
    // The value -1 in mg, sp, gtop or ctop asks for automatic placing. Centring with width 100,
    // picture 16, text 42 and bv 0: spacing 4 leaves 38, halved to 19, so the text starts at 19 +
    // 4 + 16 = 39 and ends at 81, again 19 from the right. With spacing -1 the remaining 42 are
    // split in three, which puts the picture at 14.
    if (mg != -1 && tb != 0)
        links = mg + bv;
    else if (tb == 0)
        links = v + bv;
    else
        links = (width - tb - s - twi) / ((sp == -1 && twi > 0) ? 3 : 2) + bv;
    if (gtop == -1)
        oben = (height - teil[welch].bmp.Height()) / 2 + bv;
    else
        oben = gtop + bv;
    int t, b;
    if (ctop == -1) {
        t = v;
        b = height - h;
        vfrm = gfx::kTextVCenter;
    } else {
        t = ctop + bv;
        b = height + t;
        vfrm = 0;
    }
    rct = {links + s + tb, t + 1, width - h, b};
}

void TRButton::LayoutAll() {
    rec = {0, 0, Width(), Height()};
    LayoutContent();
}

void TRButton::CountGlyphs() {
    mbld = bild.Width() > bild.Height() && bild.Height() > 0 ? bild.Width() / bild.Height() : 1;
    if (mbld > 4) mbld = 4;
}

void TRButton::CutGlyph(int i) {
    // The strip is divided by mbld, which follows from its proportions, not by anz. If anz asks
    // for more images, their columns lie past the edge: image 2 of a 32x16 strip would begin at
    // column 32, so no pixel is copied and the fill colour stays.
    const int w = bild.Width() / mbld;
    StateBitmap& img = teil[i];
    img.bmp.Reset(w, bild.Height(), Color());
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < w; ++x)
            if (bild.Contains(i * w + x, y)) img.bmp.SetPixel(x, y, bild.Pixel(i * w + x, y));
    img.transparent = true;
    img.key = img.bmp.Pixel(0, img.bmp.Height() - 1);
}

void TRButton::MakeDisabledGlyph() {
    const gfx::Bitmap& src = teil[0].bmp;
    StateBitmap& img = teil[1];
    img.bmp.Reset(src.Width(), src.Height());
    // Pixels of another colour than this key become neb, which gives a one-coloured silhouette of
    // image 0. That image must have been cut before.
    const gfx::Color a = src.Pixel(0, src.Height() - 1);
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x)
            img.bmp.SetPixel(x, y, src.Pixel(x, y) == a ? a : neb);
    img.transparent = true;
    img.key = a;
}

void TRButton::BuildGlyphs() {
    CountGlyphs();
    CutGlyph(0);
    tb = teil[0].bmp.Width();
    auto disabledImage = [&] {
        if (im)
            MakeDisabledGlyph();
        else
            CutGlyph(1);
    };
    switch (anz) {
    case 1:
        MakeDisabledGlyph();
        teil[2] = teil[0];
        teil[3] = teil[0];
        break;
    case 2:
        disabledImage();
        teil[2] = teil[0];
        teil[3] = teil[0];
        break;
    case 3:
        disabledImage();
        CutGlyph(2);
        teil[3] = teil[0];
        break;
    case 4:
        disabledImage();
        CutGlyph(2);
        CutGlyph(3);
        break;
    // With 0 just image 0 is renewed; the others keep what they had.
    default:
        break;
    }
    // Comes last, because the layout needs tb and the height of the new images.
    LayoutAll();
}

void TRButton::Paint(gfx::Canvas& canvas) {
    const int w = Width(), hgt = Height();
    const gfx::Color face = Color();
    if (mrke) {
        if (!trans) {
            canvas.GetBrush() = gfx::Brush{face, gfx::BrushStyle::Solid};
            // Leaves the outermost pixels to the frame below, which takes the face colour and so
            // does not stand out unless r, dr or trans is set.
            canvas.FillRect({1, 1, w - 1, hgt - 1});
        }
        canvas.GetBrush() = gfx::Brush{(r || dr || trans) ? farb : face, gfx::BrushStyle::Solid};
        canvas.FrameRect({0, 0, w, hgt});
    } else {
        if (r) {
            canvas.SetPen(gfx::Pen{neb});
            canvas.GetBrush() =
                gfx::Brush{nec, trans ? gfx::BrushStyle::Clear : gfx::BrushStyle::Solid};
            canvas.Rectangle(0, 0, w, hgt);
        } else if (!trans) {
            // Without a pen the fill leaves the rightmost column and bottom row.
            canvas.GetBrush() = gfx::Brush{nec, gfx::BrushStyle::Solid};
            canvas.FillRect({0, 0, w - 1, hgt - 1});
        }
        if (r && !fl) Line3(canvas, dwn ? neb : gfx::Color::BtnHighlight(), w, hgt);
    }
    gfx::Font font = Font();
    // A transparent button shows neither picture nor caption, just its frame and edges.
    if (!trans) {
        const StateBitmap& img = teil[welch];
        if (!img.bmp.IsEmpty()) {
            if (img.transparent)
                canvas.DrawTransparent(links, oben + 1, img.bmp, img.key);
            else
                canvas.Draw(links, oben + 1, img.bmp);
        }
        if (!mrke) font.color = neb;
        canvas.SetFont(font);
        canvas.SetBackgroundOpaque(false);
        if (l > 0) canvas.DrawText(rct, Caption(), frm | vfrm);
    }
    // While flz is set, a button gets two inner lines if it is down and rz is set; otherwise it
    // gets the full edge. A disabled button gets neither.
    if (flz) {
        if (mrke && rz && dwn) Line3(canvas, gfx::Color::DkShadow3D(), w, hgt);
    } else if (mrke) {
        DrawEdge3D(canvas, rec, unten);
    }
}

} // namespace common
