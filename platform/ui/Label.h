#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/GraphicControl.h"

namespace ui {

// A caption in a font: transparent or filled with its colour, sized to its
// text when AutoSize is on (the default), aligned, vertically centred or
// word-wrapped. Takes the parent's colour and font until given its own.
class Label : public GraphicControl {
  public:
    explicit Label(Component* owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a);
    ui::TextLayout Layout() const { return layout_; }
    void SetLayout(ui::TextLayout l);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    // '&' underlines the next letter unless this is off.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);

    // The size of the caption in the label's font (all lines when wrapping).
    gfx::Size TextSize() const;

  protected:
    void Paint(gfx::Canvas& canvas) override;
    bool PaintsEveryPixel() const override { return !transparent_; }
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;

  private:
    void AdjustBounds();
    std::vector<std::string> Lines(int width) const;

    bool autoSize_ = true;
    bool transparent_ = false;
    ui::Alignment alignment_ = ui::Alignment::Left;
    ui::TextLayout layout_ = ui::TextLayout::Top;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

} // namespace ui
