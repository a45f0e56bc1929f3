#pragma once

#include "platform/gfx/Bitmap.h"
#include "resources/PictureTable.h"

#include <cstddef>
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
//
// The same thread also makes `memoryMb` of heap present: the first touch of
// the window-sized pictures a start makes (background, board, back buffer)
// costs about a microsecond a page, 2 ms and more for a large window. The
// pictures then come from the heap, not mapped each on its own, and freed
// memory stays there, so they land on those pages: the thresholds glibc
// itself moves to once a picture of 32 MB has been freed.
class PicturesAhead {
  public:
    PicturesAhead(std::span<const resources::PictureEntry> pictures, std::string_view icon,
                  int memoryMb = 0);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Waits for the thread; what the desktop shows of the program.
    const std::vector<gfx::Bitmap>& Icons();

  private:
    std::vector<gfx::Bitmap> icons_;
    void* memory_ = nullptr;
    std::size_t memoryBytes_ = 0;
    std::thread worker_;
};

} // namespace common
