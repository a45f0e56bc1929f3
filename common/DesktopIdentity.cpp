#include "common/DesktopIdentity.h"

#include "platform/ui/Application.h"
#include "resources/IconDrawing.h"

#include <vector>

namespace common {

void ShowOnDesktop(std::span<const resources::PictureEntry> pictures, std::string_view icon,
                   const std::string& desktopId) {
    gfx::Bitmap title;
    for (const resources::PictureEntry& e : pictures)
        if (e.name == icon) title = e.draw();
    // The theme's sizes up to 128: what taskbars, title bars and switchers
    // draw. The largest alone would cost more to draw than all the others
    // together; docks take it from the installed theme.
    std::vector<int> sizes;
    for (const int size : resources::kAppIconSizes)
        if (size <= 128) sizes.push_back(size);
    const std::vector<gfx::Bitmap> icons = resources::AppIconsFrom(title, sizes);
    ui::App().SetDesktopIdentity(desktopId, icons);
}

} // namespace common
