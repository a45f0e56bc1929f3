/*
 * Draws bar frames over a picture by inverting the pixels beneath them.
 */
#include "bar_puzzle/Outlines.h"

#include "platform/gfx/Canvas.h"

namespace bar_puzzle {
namespace {

void Frame(gfx::Canvas& canvas, const Stein& s, int Mass) {
    canvas.Rectangle(s.X * Mass, s.Y * Mass, (s.X + s.L) * Mass, (s.Y + 1) * Mass);
}

gfx::Canvas OutlineCanvas(gfx::Bitmap& bild) {
    gfx::Canvas canvas(bild);
    // The clear brush leaves the inside of the rectangle untouched, so only the frame is inverted.
    canvas.SetBrush({gfx::Color::White(), gfx::BrushStyle::Clear});
    canvas.SetPen({gfx::Color::Black(), 1, gfx::PenStyle::Solid, gfx::PenMode::NotXor});
    return canvas;
}

} // namespace

void DrawOutline(gfx::Bitmap& bild, const Stein& stein, int Mass) {
    gfx::Canvas canvas = OutlineCanvas(bild);
    Frame(canvas, stein, Mass);
}

void DrawOutlines(gfx::Bitmap& bild, std::span<const Stein> steine, int Mass) {
    gfx::Canvas canvas = OutlineCanvas(bild);
    for (const Stein& s : steine)
        Frame(canvas, s, Mass);
}

void ShowLayout(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, std::span<const Stein> steine,
                int Mass) {
    // Starting from the clean copy matters: inverting a frame that is already there would erase
    // it.
    bild = vorlage;
    DrawOutlines(bild, steine, Mass);
}

} // namespace bar_puzzle
