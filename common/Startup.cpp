#include "common/Startup.h"

#include <filesystem>
#include <system_error>

namespace common {

std::optional<std::string> TilboStartFile(const std::vector<std::string>& args) {
    if (args.size() >= 2) {
        ui::App().MessageBox(kTilboOneFileOnly, kTitleTilbo, ui::MessageIcon::Warning);
        return std::nullopt;
    }
    if (args.empty()) return std::string();
    // The file system's own name for an existing path; nothing for a path it
    // does not know.
    std::error_code ec;
    if (!std::filesystem::exists(args[0], ec)) return std::string();
    return args[0];
}

} // namespace common
