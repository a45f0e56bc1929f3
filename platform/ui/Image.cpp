/*
 * Keeps one bitmap and draws it at its natural size, centred, stretched or with a key colour left
 * out. The option setters return early when nothing changes; otherwise they invalidate, and Paint
 * later works from the stored values. PaintsEveryPixel and CopiedPicture predict what Paint will
 * do, so a change to placement or conditions in one must be carried into the others.
 */
#include "platform/ui/Image.h"

#include "platform/gfx/Resample.h"

#include <typeinfo>

namespace ui {

Image::Image(Component* owner) : GraphicControl(owner) {
    // Made once on the member bitmap; new pictures are assigned into that same member, so the
    // canvas is never rebuilt.
    canvas_ = std::make_unique<gfx::Canvas>(picture_);
    SetBounds(0, 0, 105, 105);
}

Image::~Image() = default;

void Image::SetPicture(const gfx::Bitmap& b) {
    picture_ = b;
    PictureChanged();
}

void Image::SetPicture(gfx::Bitmap&& b) {
    picture_ = std::move(b);
    PictureChanged();
}

void Image::PictureChanged() {
    // The canvas keeps its pen and brush, but not a clip of the old size.
    canvas_->SetClipRect(picture_.Bounds());
    // An empty picture leaves the control at its current size instead of collapsing it to nothing.
    if (autoSize_ && !picture_.IsEmpty())
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

gfx::Canvas& Image::Canvas() {
    if (picture_.IsEmpty() && Width() > 0 && Height() > 0)
        picture_.Reset(Width(), Height(), gfx::Color::White());
    // The picture may have been resized in place since the last call.
    canvas_->SetOrigin({0, 0});
    canvas_->SetClipRect(picture_.Bounds());
    Invalidate();
    return *canvas_;
}

void Image::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    // Switching it off keeps the size the control has by then.
    if (autoSize_) PictureChanged();
}

void Image::SetStretch(bool v) {
    if (v == stretch_) return;
    stretch_ = v;
    Invalidate();
}

void Image::SetStretchMode(gfx::StretchMode m) {
    if (m == stretchMode_) return;
    stretchMode_ = m;
    Invalidate();
}

void Image::SetCenter(bool v) {
    if (v == center_) return;
    center_ = v;
    Invalidate();
}

void Image::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void Image::SetTransparentColor(gfx::Color c) {
    if (c == transparentColor_) return;
    transparentColor_ = c;
    Invalidate();
}

// Centred or not, a picture at least as large as the control covers it: 200 pixels centred in 105
// start at -47 and end at 153.
bool Image::PaintsEveryPixel() const {
    if (picture_.IsEmpty() || transparent_ || Width() == 0 || Height() == 0) return false;
    if (stretch_) return true;
    if (center_) return picture_.Width() >= Width() && picture_.Height() >= Height();
    return picture_.Width() >= Width() && picture_.Height() >= Height();
}

const gfx::Bitmap* Image::CopiedPicture(gfx::Point& offset) const {
    // A derived class may paint otherwise.
    if (typeid(*this) != typeid(Image)) return nullptr;
    if (picture_.IsEmpty() || transparent_ || picture_.Format() != gfx::PixelFormat::Bgr24)
        return nullptr;
    // Stretching to the picture's own size is a plain copy, so only a real change of size is
    // turned down.
    if (stretch_ && (picture_.Width() != Width() || picture_.Height() != Height())) return nullptr;
    offset = {0, 0};
    // Must match the offset in Paint: a picture 100 wide in a control 105 wide gives 2, one 110
    // wide gives -2.
    if (center_) offset = {(Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2};
    return &picture_;
}

void Image::Paint(gfx::Canvas& canvas) {
    if (picture_.IsEmpty()) return;
    if (stretch_ && (picture_.Width() != Width() || picture_.Height() != Height())) {
        // Without an area there is nothing to scale to.
        if (Width() <= 0 || Height() <= 0) return;
        if (!transparent_) {
            canvas.SetStretchMode(stretchMode_);
            canvas.StretchDraw(ClientRect(), picture_);
            return;
        }
        // Key colour after scaling by nearest pixel, so it stays exact.
        gfx::Bitmap scaled(Width(), Height());
        gfx::NearestScale(picture_, picture_.Bounds(), scaled, scaled.Bounds());
        canvas.DrawTransparent(0, 0, scaled, transparentColor_);
        return;
    }
    int x = 0, y = 0;
    if (center_) {
        x = (Width() - picture_.Width()) / 2;
        y = (Height() - picture_.Height()) / 2;
    }
    if (transparent_)
        canvas.DrawTransparent(x, y, picture_, transparentColor_);
    else
        canvas.Draw(x, y, picture_);
}

} // namespace ui
