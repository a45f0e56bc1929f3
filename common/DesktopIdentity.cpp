#include "common/DesktopIdentity.h"

#include "platform/ui/Application.h"
#include "resources/AppIcon.h"

#include <vector>

namespace common {

void ShowOnDesktop(resources::Program program, const std::string& desktopId) {
    std::vector<gfx::Bitmap> icons;
    for (const int size : resources::kAppIconSizes)
        icons.push_back(resources::AppIcon(program, size));
    ui::App().SetDesktopIdentity(desktopId, icons);
}

} // namespace common
