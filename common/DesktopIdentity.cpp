#include "common/DesktopIdentity.h"

#include "platform/ui/Application.h"
#include "resources/IconDrawing.h"
#include "resources/Resources.h"

#include <cstdlib>
#include <vector>

#include <malloc.h>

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
                             std::string_view icon, int memoryMb) {
    if (memoryMb > 0) {
        const std::size_t bytes = static_cast<std::size_t>(memoryMb) << 20;
        // Pictures below 32 MB from the heap, and the heap keeps what is
        // freed; the block goes back to it once its pages are present.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        memory_ = std::malloc(bytes);
        if (memory_) memoryBytes_ = bytes;
    }
    worker_ = std::thread([this, pictures, icon] {
        auto* page = static_cast<volatile unsigned char*>(memory_);
        for (std::size_t i = 0; i < memoryBytes_; i += 4096)
            page[i] = 0;
        resources::Register(pictures);
        resources::DrawAll();
        icons_ = DesktopIcons(pictures, icon);
    });
}

PicturesAhead::~PicturesAhead() {
    if (worker_.joinable()) worker_.join();
    std::free(memory_);
}

const std::vector<gfx::Bitmap>& PicturesAhead::Icons() {
    if (worker_.joinable()) worker_.join();
    std::free(memory_);
    memory_ = nullptr;
    return icons_;
}

} // namespace common
