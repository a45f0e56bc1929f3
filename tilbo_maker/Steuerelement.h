#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Alignment.h"

#include <optional>
#include <string_view>
#include <variant>

namespace common {
class TCheck;
class TPictBtn;
class TRButton;
} // namespace common
namespace ui {
class Image;
class Label;
class Panel;
} // namespace ui

namespace tilbo_maker {

class TForm1;

// Where a control of the window goes: the member that holds it, whose type
// is the control's kind.
using Ziel = std::variant<ui::Image * TForm1::*, ui::Label * TForm1::*, ui::Panel * TForm1::*,
                          common::TRButton * TForm1::*, common::TCheck * TForm1::*,
                          common::TPictBtn * TForm1::*>;

// Its parent: the window, or the title panel.
enum class Eltern { Fenster, Titel };

// Left from `platz`, or centred on the button column.
enum class Lage { Frei, Spalte };

// Left, top, width and height in the parent.
struct Platz {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};

// One control of the window as data. A width of 0 lets a label or picture
// take its own size. `text` is a caption; for a picture button the name of
// its strips (name + "_up", "_down"), for an image the name of its picture.
struct Steuerelement {
    std::string_view name;
    Ziel ziel;
    Platz platz;
    std::string_view text = {};
    gfx::Font schrift = {};
    std::optional<gfx::Color> farbe = {}; // background; none: transparent
    Eltern eltern = Eltern::Fenster;
    Lage lage = Lage::Frei;
    ui::Alignment ausrichtung = ui::Alignment::Left;
    bool sichtbar = true;
};

} // namespace tilbo_maker
