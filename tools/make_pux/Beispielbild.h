#pragma once

#include "platform/gfx/Bitmap.h"

namespace make_pux {

// A landscape drawn by code, for sample puzzles that need no picture file:
// evening sky, sun, two rows of hills, a lake, a small house and a tree.
gfx::Bitmap Beispielbild(int breite, int hoehe);

} // namespace make_pux
