#include "common/DesktopIdentity.h"

#include "platform/ui/Application.h"
#include "resources/IconDrawing.h"
#include "resources/Resources.h"

#include <vector>

namespace common {

std::vector<gfx::Bitmap> DesktopIcons(std::span<const resources::PictureEntry> pictures,
                                      std::string_view icon) {
    gfx::Bitmap title;
    for (const resources::PictureEntry& e : pictures)
        if (e.name == icon) title = e.draw();
    // The theme's sizes up to 128: what taskbars, title bars and switchers
    // draw. The largest alone would cost more to draw than all the others
    // together; docks take it from the installed theme.
    std::vector<int> sizes;
    for (const int size : resources::kAppIconSizes)
        if (size <= 128) sizes.push_back(size);
    return resources::AppIconsFrom(title, sizes);
}

void ShowOnDesktop(const std::vector<gfx::Bitmap>& icons, const std::string& desktopId) {
    ui::App().SetDesktopIdentity(desktopId, icons);
}

PicturesAhead::PicturesAhead(std::span<const resources::PictureEntry> pictures,
                             std::string_view icon)
    : worker_([this, pictures, icon] {
          resources::Register(pictures);
          resources::DrawAll();
          icons_ = DesktopIcons(pictures, icon);
      }) {}

PicturesAhead::~PicturesAhead() {
    if (worker_.joinable()) worker_.join();
}

const std::vector<gfx::Bitmap>& PicturesAhead::Icons() {
    if (worker_.joinable()) worker_.join();
    return icons_;
}

} // namespace common
