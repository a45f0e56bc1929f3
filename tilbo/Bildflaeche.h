#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/GraphicControl.h"

namespace tilbo {

// Shows a picture that lives elsewhere (the board and the solution of the
// puzzle), at its natural size, so that a drop on a large board does not
// copy the whole picture. The control takes the picture's size when it is
// given one; call Invalidate() after the picture changed in place.
class Bildflaeche : public ui::GraphicControl {
  public:
    explicit Bildflaeche(ui::Component* owner) : ui::GraphicControl(owner) {}

    // The picture must outlive the control or the next SetBild.
    void SetBild(const gfx::Bitmap* bild);
    const gfx::Bitmap* Bild() const { return bild_; }

  protected:
    void Paint(gfx::Canvas& canvas) override;
    bool PaintsEveryPixel() const override;

  private:
    const gfx::Bitmap* bild_ = nullptr;
};

} // namespace tilbo
