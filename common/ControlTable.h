#pragma once

#include "common/TCheck.h"
#include "common/TPictBtn.h"
#include "common/TRButton.h"
#include "common/TSlider.h"
#include "resources/Resources.h"

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace common {

// A window's controls written down as data: one row per control (and per
// dialog or timer), in the order they are made: the owner's component
// order, which is also the order they paint in and the order group walks
// visit. The window's constructor builds them with BuildControls and then
// wires the handlers.

// Where a control sits in its parent. Without a width or height the
// control keeps its own: pictures, picture buttons and labels size
// themselves.
struct Place {
    int left = 0;
    int top = 0;
    std::optional<int> width = {};
    std::optional<int> height = {};
};

// How the window dresses a kind of control (its framed button, its check
// label, ...), written once as a function of that kind and named in the
// rows that wear it: `.look = common::Look<TextButton>`.
using LookFn = void (*)(ui::Component&);

template <typename F> struct LookKind;
template <typename K> struct LookKind<void (*)(K&)> { using type = K; };

// A row naming a look of the wrong kind is a mistake in the table: the cast
// throws while the window is made, and every window test sees it.
template <auto Dress> void Look(ui::Component& component) {
    using Kind = typename LookKind<decltype(Dress)>::type;
    Dress(dynamic_cast<Kind&>(component));
}

// One control. `control` is the window's member that receives it; its type
// is the kind made. `parent` is a panel of the window made by an earlier
// row, or none for the window itself. Applied in this order: parent,
// pictures (by resource name; an image's picture, a picture button's two
// strips), look, colour, font, caption, place, hint, cursor, visibility,
// enabled. A dialog or timer takes only its name and look.
template <typename Window, typename... Kinds> struct BasicControlRow {
    std::string_view name;
    std::variant<Kinds * Window::*...> control;
    ui::Panel* Window::*parent = nullptr;
    std::string_view picture = {};
    std::string_view pictureDown = {};
    LookFn look = nullptr;
    std::optional<gfx::Color> colour = {};
    std::optional<gfx::Font> font = {};
    std::string caption = {};
    std::optional<Place> place = {};
    std::string_view hint = {}; // shown as a hint when given
    std::optional<ui::Cursor> cursor = {};
    bool visible = true;
    bool enabled = true;
};

// The kinds every window may use; a program adds its own after them.
template <typename Window, typename... Own>
using ControlRow = BasicControlRow<Window, ui::Image, ui::Label, ui::Panel, ui::ListBox, TRButton,
                                   TCheck, TPictBtn, TSlider, ui::OpenDialog, ui::OpenPictureDialog,
                                   ui::SaveDialog, ui::ColorDialog, ui::Timer, Own...>;

// The settings a row gives a control, after its look.
template <typename Row> void ApplyRow(ui::Control& c, const Row& row) {
    if (row.colour) c.SetColor(*row.colour);
    if (row.font) c.SetFont(*row.font);
    if (!row.caption.empty()) c.SetCaption(row.caption);
    if (row.place) {
        const Place& p = *row.place;
        c.SetBounds(p.left, p.top, p.width.value_or(c.Width()), p.height.value_or(c.Height()));
    }
    if (!row.hint.empty()) {
        c.SetHint(std::string(row.hint));
        c.SetShowHint(true);
    }
    if (row.cursor) c.SetCursor(*row.cursor);
    if (!row.visible) c.Hide();
    if (!row.enabled) c.SetEnabled(false);
}

// Makes the rows' controls in order, owned by `window`, and stores each in
// its member.
template <typename Window, typename... Kinds>
void BuildControls(Window& window, std::span<const BasicControlRow<Window, Kinds...>> rows) {
    for (const BasicControlRow<Window, Kinds...>& row : rows) {
        std::visit(
            [&window, &row](auto member) {
                using Kind =
                    std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                Kind* made = window.template Make<Kind>();
                window.*member = made;
                made->SetName(std::string(row.name));
                if constexpr (std::is_base_of_v<ui::Control, Kind>) {
                    made->SetParent(row.parent ? static_cast<ui::WinControl*>(window.*row.parent)
                                               : static_cast<ui::WinControl*>(&window));
                    if constexpr (std::is_base_of_v<ui::Image, Kind>) {
                        if (!row.picture.empty()) made->SetPicture(resources::Bitmap(row.picture));
                    } else if constexpr (std::is_base_of_v<TPictBtn, Kind>) {
                        if (!row.picture.empty()) made->SetPictUp(resources::Bitmap(row.picture));
                        if (!row.pictureDown.empty())
                            made->SetPictDown(resources::Bitmap(row.pictureDown));
                    }
                }
                if (row.look) row.look(*made);
                if constexpr (std::is_base_of_v<ui::Control, Kind>) ApplyRow(*made, row);
            },
            row.control);
    }
}

} // namespace common
