#include "common/DesktopIdentity.h"

#include "platform/ui/Application.h"
#include "resources/AppIcon.h"

#include <vector>

namespace common {

void ShowOnDesktop(resources::Program program, const std::string& desktopId) {
    // The theme's sizes up to 128: what taskbars, title bars and switchers
    // draw. The largest alone would cost more to draw than all the others
    // together; docks take it from the installed theme.
    std::vector<gfx::Bitmap> icons;
    for (const int size : resources::kAppIconSizes)
        if (size <= 128) icons.push_back(resources::AppIcon(program, size));
    ui::App().SetDesktopIdentity(desktopId, icons);
}

} // namespace common
