#include "platform/base/XdgFolders.h"

#include <cstdlib>

namespace base {

std::string XdgConfigHome() {
    // A relative value is to be ignored, as the convention says.
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && c[0] == '/') return c;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') return std::string(h) + "/.config";
    return {};
}

} // namespace base
