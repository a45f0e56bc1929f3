/*
 * Gives windows their shared frame behaviour by setting looks and event handlers on controls that
 * the caller owns. The Look and Dress functions set appearance, and the Attach functions and
 * AddDragSource install handlers. Those handlers hold references to the form or panel passed in,
 * so it must outlive any event that can still reach them.
 */
#include "common/WindowFrame.h"

#include "resources/Resources.h"

#include "platform/ui/Application.h"

namespace common {

void TitleDrag(ui::Form& form, ui::MouseButton button) {
    if (button != ui::MouseButton::Left) return;
    form.StartSystemMove();
}

void AddDragSource(ui::Control& source, ui::Form& form) {
    // Assigned to the source's mouse-down event, so each title part that should move the window
    // needs its own call.
    source.OnMouseDown = [&form](ui::MouseButton button, ui::ShiftState, int, int) {
        TitleDrag(form, button);
    };
}

void MinimiseAll() {
    ui::App().Minimize();
}

void AttachAbout(ui::Control& icon, ui::Control& panel, ui::Control& picture) {
    // Showing and hiding hang on different controls: the open panel covers the icon, so the
    // pointer's exit is noticed at the picture.
    icon.OnMouseEnter = [&panel] { panel.Show(); };
    picture.OnMouseLeave = [&panel] { panel.Hide(); };
}

void AboutPanelLook(ui::Panel& panel) {
    panel.SetBevelOuter(ui::Bevel::None);
    // Starts hidden; the enter handler from AttachAbout brings it up.
    panel.Hide();
}

void AboutPictureLook(ui::Image& picture) {
    picture.SetAutoSize(true);
}

void BlackTitleLook(ui::Label& title) {
    title.SetAutoSize(false);
    title.SetColor(gfx::Color::Black());
    title.SetFont(gfx::Font::Arial(16, true, gfx::Color::White()));
    title.SetLayout(ui::TextLayout::Center);
}

void BlackTitleIconLook(ui::Image& icon) {
    icon.SetAutoSize(true);
    icon.SetTransparent(true);
    icon.SetTransparentColor(gfx::Color::Black());
}

void DressFrameButton(TPictBtn& button, resources::FrameGlyph glyph,
                      const resources::FrameButtonColors& colors) {
    // pbOver goes with the two-frame strips set below. The click handler is left to the caller.
    button.SetPictType(TPicts::pbOver);
    button.SetAllowUp(false);
    button.SetPictUp(resources::FrameButtonStrip(glyph, colors, resources::StripPress::Up));
    button.SetPictDown(resources::FrameButtonStrip(glyph, colors, resources::StripPress::Down));
}

void AttachFrameButtons(TPictBtn& mini, TPictBtn& aus, ui::Form& form) {
    mini.SetPictType(TPicts::pbOver);
    mini.SetAllowUp(false);
    mini.SetPictUp(resources::Bitmap("mini"));
    mini.SetPictDown(resources::Bitmap("mini_d"));
    // Needs no form, because minimising goes through the application, while the close handler
    // below acts on this one window.
    mini.OnClick = [] { MinimiseAll(); };
    aus.SetPictType(TPicts::pbOver);
    aus.SetAllowUp(false);
    aus.SetPictUp(resources::Bitmap("aus"));
    aus.SetPictDown(resources::Bitmap("aus_d"));
    aus.OnClick = [&form] { form.Close(); };
}

void AttachFrameButtons(TPictBtn& mini, TPictBtn& aus, ui::Form& form,
                        const resources::FrameButtonColors& miniColors,
                        const resources::FrameButtonColors& ausColors) {
    DressFrameButton(mini, resources::FrameGlyph::Minimise, miniColors);
    DressFrameButton(aus, resources::FrameGlyph::Close, ausColors);
    mini.OnClick = [] { MinimiseAll(); };
    aus.OnClick = [&form] { form.Close(); };
}

void DressTextButton(TPictBtn& button, const gfx::Bitmap& up, const gfx::Bitmap& down,
                     const gfx::Font& font, const std::string& caption) {
    // pbAll goes with strips that have a third, disabled frame, unlike the pbOver frame buttons.
    button.SetPictType(TPicts::pbAll);
    button.SetPictUp(up);
    button.SetPictDown(down);
    button.SetTransparency(true);
    button.SetFont(font);
    button.SetCaption(caption);
}

} // namespace common
