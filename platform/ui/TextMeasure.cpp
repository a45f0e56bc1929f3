/*
 * Measures text through a canvas on a one-pixel bitmap that all calls share, and turns captions
 * into the text shown once accelerator marks are resolved.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace ui {

gfx::Size MeasureText(const gfx::Font& font, std::string_view utf8) {
    static gfx::Bitmap scratch(1, 1);
    gfx::Canvas canvas(scratch);
    canvas.SetFont(font);
    return canvas.TextExtent(utf8);
}

std::string StripAccelerators(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // Skips the second '&' too, so "a&&b" gives "a&b"; a lone or final '&' just
            // disappears.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace ui
