#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/GraphicControl.h"

#include <memory>

namespace ui {

// Shows a picture: at its natural size from the top-left, or stretched to
// the control; optionally with a transparent key colour; optionally sizing
// itself to the picture (AutoSize).
class Image : public GraphicControl {
  public:
    explicit Image(Component* owner);
    ~Image() override;

    const gfx::Bitmap& Picture() const { return picture_; }
    // Copies `b` in (an empty bitmap clears the picture).
    void SetPicture(const gfx::Bitmap& b);
    void SetPicture(gfx::Bitmap&& b);
    // For changing the picture in place; call Invalidate() afterwards.
    gfx::Bitmap& MutablePicture() { return picture_; }
    // A canvas on the picture; an empty picture first becomes a white one of
    // the control's size. The image is invalidated, so what is drawn shows at
    // the next pump.
    gfx::Canvas& Canvas();

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    gfx::StretchMode StretchMode() const { return stretchMode_; }
    void SetStretchMode(gfx::StretchMode m);
    bool Center() const { return center_; }
    void SetCenter(bool v);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    gfx::Color TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(gfx::Color c);

  protected:
    void Paint(gfx::Canvas& canvas) override;
    bool PaintsEveryPixel() const override;
    bool PaintsInPieces() const override { return !(stretch_ && transparent_); }
    const gfx::Bitmap* CopiedPicture(gfx::Point& offset) const override;

  private:
    void PictureChanged();

    gfx::Bitmap picture_;
    std::unique_ptr<gfx::Canvas> canvas_;
    bool autoSize_ = false;
    bool stretch_ = false;
    gfx::StretchMode stretchMode_ = gfx::StretchMode::ColorOnColor;
    bool center_ = false;
    bool transparent_ = false;
    gfx::Color transparentColor_ = gfx::Color::White();
};

} // namespace ui
