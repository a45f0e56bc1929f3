#pragma once

#include "platform/gfx/Bitmap.h"
#include "resources/PictureTable.h"

#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace common {

// The program's icon (the picture `icon` of its own `pictures`) at the
// theme's sizes up to 128, as its windows carry it.
std::vector<gfx::Bitmap> DesktopIcons(std::span<const resources::PictureEntry> pictures,
                                      std::string_view icon);

// Tells the desktop which entry the running program is (`desktopId`, the
// entry's file name without ".desktop") and gives its windows `icons`, so
// taskbars show the same sign as the menus.
void ShowOnDesktop(const std::vector<gfx::Bitmap>& icons, const std::string& desktopId);

// The pictures a program draws by code and its icons, drawn on a thread of
// their own while the toolkit starts (it loads its libraries and meets the
// display for several milliseconds, on one core): `pictures` is registered
// as the program's table and every picture of it drawn and kept.
class PicturesAhead {
  public:
    PicturesAhead(std::span<const resources::PictureEntry> pictures, std::string_view icon);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Waits for the drawing; what the desktop shows of the program.
    const std::vector<gfx::Bitmap>& Icons();

  private:
    std::vector<gfx::Bitmap> icons_;
    std::thread worker_;
};

} // namespace common
