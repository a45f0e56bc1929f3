#pragma once

#include "platform/ui/Form.h"

namespace strapix {

// The program's main window, never shown: closing it ends the program, and
// the visible window closes it when it closes itself.
class TForm3 : public ui::Form {
  public:
    TForm3() {
        SetName("Form3");
        SetBounds(0, 0, 116, 16);
    }
};

} // namespace strapix
