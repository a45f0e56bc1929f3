#pragma once

#include "common/TPictBtn.h"
#include "resources/common/ButtonStrips.h"

#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

#include <string>

namespace common {

// The frame every borderless window of the suite wears: moved by dragging
// its title, a minimise and a close button, and an about picture that shows
// while the pointer rests on the window's icon.

// From a drag source's mouse-down: a left press hands the window to the
// window system's interactive move, as a press on a native caption would.
// Other buttons do nothing.
void TitleDrag(ui::Form& form, ui::MouseButton button);
// Makes a left press on `source` drag `form`.
void AddDragSource(ui::Control& source, ui::Form& form);

// Every window of the program goes to the taskbar button.
void MinimiseAll();

// Shows `panel` when the pointer enters `icon` and hides it when the pointer
// leaves `picture` (the about picture inside the panel, which covers the
// icon). Leaving the icon does nothing.
void AttachAbout(ui::Control& icon, ui::Control& panel, ui::Control& picture);

// The looks of the frame's parts, for a window's control table. The about
// picture: a hidden panel without bevel, which the table gives the
// picture's size and places over the window's icon, and the picture in it.
void AboutPanelLook(ui::Panel& panel);
void AboutPictureLook(ui::Image& picture);

// The black title strip of the bar programs: the title label (white bold
// Arial 16, centred, not sized to its text; the window places it) and the
// icon, sized to its picture (set first) with black left out.
void BlackTitleLook(ui::Label& title);
void BlackTitleIconLook(ui::Image& icon);

// A 22x22 minimise or close button: two-frame strips (normal, pointer over).
void DressFrameButton(TPictBtn& button, resources::FrameGlyph glyph,
                      const resources::FrameButtonColors& colors);
// Dresses both buttons in the common pictures and wires them: minimise the
// application, close `form`.
void AttachFrameButtons(TPictBtn& mini, TPictBtn& aus, ui::Form& form);
// The same in the program's own colours for each button.
void AttachFrameButtons(TPictBtn& mini, TPictBtn& aus, ui::Form& form,
                        const resources::FrameButtonColors& miniColors,
                        const resources::FrameButtonColors& ausColors);

// A picture button with a caption on a three-frame strip (normal, pointer
// over, disabled): the strip's top-left colour is left out, so the button
// takes the strip's rounded shape.
void DressTextButton(TPictBtn& button, const gfx::Bitmap& up, const gfx::Bitmap& down,
                     const gfx::Font& font, const std::string& caption);

} // namespace common
