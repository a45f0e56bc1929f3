#include "resources/tilbo/TilboArt.h"

namespace resources {

using gfx::Color;

// The tile player's frame buttons; the tile maker wears them too.
FrameButtonColors TilboFrameColors() {
    FrameButtonColors f;
    f.face = Color::FromRgb(0xB8BBFF);
    f.over = Color::FromRgb(0xDADCFF);
    f.outline = Color::FromRgb(0x30389C);
    f.glyph = Color::FromRgb(0x1F2391);
    f.overGlyph = Color::FromRgb(0x1F2391);
    f.back = kTilboPanel;
    return f;
}

FrameButtonColors TilboCloseColors() {
    return CloseColors(TilboFrameColors(), kCloseRed);
}

} // namespace resources
