#pragma once

#include <string>

namespace base {

// The user's configuration folder by the XDG convention: $XDG_CONFIG_HOME
// when it is an absolute path, else $HOME/.config; empty when neither is
// known. The folder need not exist.
std::string XdgConfigHome();

} // namespace base
