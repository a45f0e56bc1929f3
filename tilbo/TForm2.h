#pragma once

#include "platform/ui/Ui.h"

namespace tilbo {

// The about window: the title picture with the maker's name and the
// version, in a one-pixel frame. It closes on Escape, on a click on the
// picture and when the program loses the focus.
class TForm2 : public ui::Form {
  public:
    TForm2();
    ~TForm2() override;

    ui::Image* Image1;

    // The title picture with its two lines (the main window's empty board).
    const gfx::Bitmap& Bild() const { return Image1->Picture(); }

  private:
    void FormCreate();
    void anfang();
    void mydeactivate();
};

} // namespace tilbo
