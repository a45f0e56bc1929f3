/*
 * Turns a command line into the path to open at start, without reading the file. For a player,
 * nullopt means there is no usable file. For Tilbo it means that no window may be created, while
 * an empty string means starting without a file.
 */
#include "common/Startup.h"

#include <filesystem>
#include <system_error>

namespace common {

std::optional<std::string> PlayerStartFile(const std::vector<std::string>& args,
                                           std::string_view extension) {
    if (args.empty()) return std::nullopt;
    std::string path = args.front();
    for (std::size_t i = 1; i < args.size(); ++i)
        path += " " + args[i];
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory: in "a.b/c" the dot is at 1 and the slash
    // at 3, so there is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    std::string ext = path.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext != extension) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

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
