#pragma once

#include <string>

namespace base {

// The user's configuration folder by the XDG convention: $XDG_CONFIG_HOME
// when it is an absolute path, else $HOME/.config; empty when neither is
// known. The folder need not exist.
std::string XdgConfigHome();

// The user's state folder (data that outlives a run but is not worth a
// backup, such as unfinished games): $XDG_STATE_HOME when absolute, else
// $HOME/.local/state; empty when neither is known.
std::string XdgStateHome();

} // namespace base
