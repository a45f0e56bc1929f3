#pragma once

#include "common/TPictBtn.h"
#include "platform/ui/Ui.h"

namespace strapix {

class TForm1;

// The complete picture in a window of its own beside the main window.
class TForm2 : public ui::Form {
  public:
    TForm2();

    ui::Image* hig;
    ui::Label* Label1;
    ui::Image* ic;
    ui::Image* schild2;
    common::TPictBtn* aus;

    // Picture and size for a newly loaded puzzle.
    void TakePicture(const gfx::Bitmap& picture, int width, int height);

  private:
    void FormCreate();
    void FormShow();

    TForm1* form1_ = nullptr;
};

} // namespace strapix
