#pragma once

#include "platform/ui/WinControl.h"

#include <string>
#include <vector>

namespace ui {

enum class BorderStyle { None, Single };

// A list of lines in its font and colour, top line first. Shows only: no
// selection or scrolling by the user.
class ListBox : public WinControl {
  public:
    explicit ListBox(Component* owner);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    void AddItem(const std::string& line);
    void Clear();
    // Line height in pixels, from the font.
    int ItemHeight() const;
    ui::BorderStyle BorderStyle() const { return border_; }
    void SetBorderStyle(ui::BorderStyle b);

  protected:
    void Paint(gfx::Canvas& canvas) override;
    void FontChanged() override { Invalidate(); }

  private:
    std::vector<std::string> items_;
    ui::BorderStyle border_ = ui::BorderStyle::Single;
};

} // namespace ui
