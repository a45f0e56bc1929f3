/*
 * Builds the demo window entirely in its constructor, with fixed positions that the colour
 * constants and probe points in the header rely on. After that only three handlers act: a left
 * press on the title hands the window over for moving, a click on the close box closes the form,
 * and the timer counts up once a second into the counter label.
 */
#include "DemoForm.h"

#include "platform/ui/Application.h"

namespace ui_demo {

DemoForm::DemoForm() {
    SetName("DemoForm");
    SetCaption("UI Demo");
    SetBounds(100, 80, kWidth, kHeight);
    SetColor(kBackground);

    title = Make<ui::Label>();
    title->SetCaption("Demo-Fenster");
    // Width and height of 0 leave the extent to the label's text.
    title->SetBounds(8, 6, 0, 0);
    title->SetFont({.name = "Arial", .height = 16, .bold = true, .color = gfx::Color::White()});
    title->SetTransparent(true);
    title->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState, int, int) {
        if (b == ui::MouseButton::Left) StartSystemMove();
    };

    // A red square whose top-left corner is keyed out.
    gfx::Bitmap pic(40, 40, gfx::PixelFormat::Bgr24, kMark);
    // Row y keys out its first 10 - y pixels: ten in row 0, one in row 9. kKeyAt (21, 41) is
    // picture pixel (1, 1), inside this triangle.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10 - y; ++x)
            pic.SetPixel(x, y, kKey);
    mark = Make<ui::Image>();
    mark->SetBounds(20, 40, 40, 40);
    mark->SetAutoSize(true);
    mark->SetPicture(pic);
    mark->SetTransparent(true);
    mark->SetTransparentColor(kKey);
    mark->SetCursor(ui::Cursor::HandPoint);

    panel = Make<ui::Panel>();
    panel->SetBounds(150, 40, 150, 100);
    panel->SetBevelOuter(ui::Bevel::None);
    panel->SetColor(kPanel);
    hello = Make<ui::Label>();
    // From here the label's bounds count from the panel: (10, 10) in a panel at (150, 40) is (160,
    // 50) in the form.
    hello->SetParent(panel);
    hello->SetCaption("Hallo");
    hello->SetBounds(10, 10, 0, 0);
    hello->SetTransparent(true);
    hello->SetHint("Ein Gruß");
    hello->SetShowHint(true);

    lines = Make<ui::ListBox>();
    lines->SetBounds(20, 150, 200, 70);
    lines->SetItems({"Erste Zeile", "Zweite Zeile", "Dritte"});

    closeBox = Make<ui::Panel>();
    closeBox->SetBounds(292, 4, 20, 20);
    closeBox->SetColor(kClose);
    closeBox->SetCaption("X");
    closeBox->OnClick = [this] { Close(); };

    counter = Make<ui::Label>();
    counter->SetBounds(240, 200, 0, 0);
    counter->SetCaption("0");
    counter->SetFont({.name = "Arial", .height = 13, .color = gfx::Color::White()});
    counter->SetTransparent(true);

    ticker = Make<ui::Timer>();
    ticker->SetInterval(1000);
    ticker->OnTimer = [this] { counter->SetCaption(std::to_string(++ticks)); };
}

} // namespace ui_demo
