#include "platform/base/XdgFolders.h"

#include <cstdlib>

namespace base {

namespace {

std::string Folder(const char* variable, const char* belowHome) {
    // A relative value is to be ignored, as the convention says.
    if (const char* c = std::getenv(variable); c && c[0] == '/') return c;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') return std::string(h) + belowHome;
    return {};
}

} // namespace

std::string XdgConfigHome() {
    return Folder("XDG_CONFIG_HOME", "/.config");
}

std::string XdgStateHome() {
    return Folder("XDG_STATE_HOME", "/.local/state");
}

} // namespace base
