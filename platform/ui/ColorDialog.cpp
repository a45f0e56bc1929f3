/*
 * Passes the stored request to the application and copies a returned answer back; without one,
 * nothing changes.
 */
#include "platform/ui/ColorDialog.h"

#include "platform/ui/Application.h"

namespace ui {

bool ColorDialog::Execute() {
    auto answer = App().ExecuteColorDialog(request_);
    if (!answer) return false;
    request_.color = answer->color;
    request_.customColors = answer->customColors;
    return true;
}

} // namespace ui
