#include "common/Border.h"

namespace common {
namespace {

// One bevel whose outermost ring lies `a` pixels inside the edges: every ring
// first gets its top row and left column in P, then its right column and
// bottom row in Q, so the top-right and bottom-left corners end up in Q.
void Bevel(gfx::Canvas& cnv, int R, int B, int a, gfx::Color P, gfx::Color Q, int Breite) {
    cnv.GetPen().color = P;
    for (int i = 0; i < Breite; ++i) {
        const int b = a + i;
        cnv.MoveTo(R - b, b);
        cnv.LineTo(b, b);
        cnv.LineTo(b, B - b);
    }
    cnv.GetPen().color = Q;
    for (int i = 0; i < Breite; ++i) {
        const int b = a + i;
        cnv.MoveTo(R - b, b);
        cnv.LineTo(R - b, B - b);
        cnv.LineTo(b - 1, B - b);
    }
}

} // namespace

void borderAt(gfx::Canvas& cnv, int R, int B, gfx::Color Licht, gfx::Color Schatten, bool Innenrand,
              std::uint8_t Breite) {
    Bevel(cnv, R, B, 0, Licht, Schatten, Breite);
    if (Innenrand) Bevel(cnv, R, B, Breite, Schatten, Licht, Breite);
}

void border(gfx::Canvas& cnv, gfx::Color Licht, gfx::Color Schatten, bool Innenrand,
            std::uint8_t Breite) {
    const gfx::Rect clip = cnv.ClipRect();
    borderAt(cnv, clip.right - 1, clip.bottom - 1, Licht, Schatten, Innenrand, Breite);
}

void border(gfx::Canvas& cnv, gfx::Size client, gfx::Color Licht, gfx::Color Schatten,
            bool Innenrand, std::uint8_t Breite) {
    borderAt(cnv, client.width - 1, client.height - 1, Licht, Schatten, Innenrand, Breite);
}

} // namespace common
