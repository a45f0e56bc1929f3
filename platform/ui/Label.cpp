/*
 * Breaks a caption into lines, sizes the label to them and draws them. Lines() does the breaking
 * for both TextSize() and Paint(), so the measured and the drawn lines agree; both pass the
 * current Width(), which matters only with word wrap. Changes that can alter the size of the text
 * go through AdjustBounds(), which takes the new bounds from TextSize(). Changes to alignment,
 * layout or transparency only repaint.
 */
#include "platform/ui/Label.h"

#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

Label::Label(Component* owner) : GraphicControl(owner) {
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
}

void Label::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    AdjustBounds();
}

void Label::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

// Leaves the bounds alone; with auto-size on, the next AdjustBounds() uses the new value to choose
// which edge stays put.
void Label::SetAlignment(ui::Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Invalidate();
}

void Label::SetLayout(ui::TextLayout l) {
    if (l == layout_) return;
    layout_ = l;
    Invalidate();
}

void Label::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    AdjustBounds();
    Invalidate();
}

void Label::SetShowAccelChar(bool v) {
    if (v == showAccelChar_) return;
    showAccelChar_ = v;
    AdjustBounds();
    Invalidate();
}

void Label::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void Label::FontChanged() {
    AdjustBounds();
    Invalidate();
}

// AdjustBounds() does nothing while loading, so the fit skipped then is made here, after the base
// class has done its part.
void Label::Loaded() {
    GraphicControl::Loaded();
    AdjustBounds();
}

// Explicit line breaks always; with word wrap, also between words where a
// line would be wider than `width` (a single long word stays whole).
std::vector<std::string> Label::Lines(int width) const {
    std::vector<std::string> out;
    const std::string& caption = Caption();
    const gfx::Font& font = Font();
    auto measure = [&](const std::string& s) {
        return MeasureText(font, showAccelChar_ ? StripAccelerators(s) : s).width;
    };
    // Paragraphs end at '\n'; a final '\n' starts none (as getline reads them).
    for (std::size_t start = 0; start < caption.size();) {
        std::size_t end = caption.find('\n', start);
        if (end == std::string::npos) end = caption.size();
        std::string paragraph = caption.substr(start, end - start);
        start = end + 1;
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (!wordWrap_) {
            out.push_back(paragraph);
            continue;
        }
        // Blanks are kept as written (leading ones too); a line breaks only
        // at a blank after some text.
        std::string line;
        bool started = false;
        std::size_t pos = 0;
        // The <= gives an empty paragraph, or one ending in a blank, a last empty word: "" still
        // yields a line and "ab " keeps its blank.
        while (pos <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', pos);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(pos, end - pos);
            const std::string candidate = started ? line + " " + word : word;
            const bool hasText = line.find_first_not_of(' ') != std::string::npos;
            // If "aa bb" fits but "aa bb cc" does not, "aa bb" is pushed and "cc" starts the next
            // line; the blank between them is dropped. Without hasText, leading blanks could
            // become a line of their own, and an empty word (a run of blanks) never causes a
            // break, so trailing blanks may exceed the width.
            if (started && hasText && !word.empty() && measure(candidate) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            started = true;
            pos = end + 1;
        }
        out.push_back(line);
    }
    // Only an empty caption gets here with no lines; one empty line keeps an auto-sized label one
    // line high.
    if (out.empty()) out.emplace_back();
    return out;
}

gfx::Size Label::TextSize() const {
    const std::vector<std::string> lines = Lines(Width());
    const gfx::Font& font = Font();
    const int lineHeight = MeasureText(font, "Wg").height;
    int width = 0;
    for (const std::string& l : lines)
        width = std::max(width, MeasureText(font, showAccelChar_ ? StripAccelerators(l) : l).width);
    return {width, lineHeight * static_cast<int>(lines.size())};
}

void Label::AdjustBounds() {
    if (!autoSize_ || IsLoading()) return;
    const gfx::Size size = TextSize();
    if (wordWrap_) {
        // The width is the input to the wrapping, so only the height follows the text.
        SetBounds(Left(), Top(), Width(), size.height);
        return;
    }
    int left = Left();
    // Keeps the right edge in place: left 10, width 65 and text 40 wide give 35, and the edge
    // stays at 75.
    if (alignment_ == ui::Alignment::Right) left = Left() + Width() - size.width;
    SetBounds(left, Top(), size.width, size.height);
}

void Label::Paint(gfx::Canvas& canvas) {
    if (!transparent_) {
        canvas.GetBrush() = gfx::Brush{Color(), gfx::BrushStyle::Solid};
        canvas.FillRect(ClientRect());
    }
    gfx::Font font = Font();
    canvas.SetBackgroundOpaque(false);
    const std::vector<std::string> lines = Lines(Width());
    const int lineHeight = MeasureText(font, "Wg").height;
    const int total = lineHeight * static_cast<int>(lines.size());
    int y = 0;
    // Negative when the text is taller than the label: height 17 and total 39 start the first line
    // at -11.
    if (layout_ == ui::TextLayout::Center) y = (Height() - total) / 2;
    if (layout_ == ui::TextLayout::Bottom) y = Height() - total;
    unsigned flags = showAccelChar_ ? 0u : gfx::kTextNoPrefix;
    if (alignment_ == ui::Alignment::Center) flags |= gfx::kTextCenter;
    if (alignment_ == ui::Alignment::Right) flags |= gfx::kTextRight;
    for (const std::string& line : lines) {
        const gfx::Rect r{0, y, Width(), y + lineHeight};
        if (Enabled()) {
            canvas.SetFont(font);
            canvas.DrawText(r, line, flags);
        } else {
            // Disabled text looks engraved: a light copy one pixel down and right.
            font.color = gfx::Color::BtnHighlight();
            canvas.SetFont(font);
            canvas.DrawText(r.Translated(1, 1), line, flags);
            // Drawn second so that the dark text lies over its light copy.
            font.color = gfx::Color::BtnShadow();
            canvas.SetFont(font);
            canvas.DrawText(r, line, flags);
        }
        y += lineHeight;
    }
}

} // namespace ui
