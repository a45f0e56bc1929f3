/*
 * Turns a control into mouse events at its centre, sent to the form that holds it.
 */
#include "tests/support/HeadlessWindow.h"

#include "tests/support/ScratchFiles.h"

namespace test_support {

// stateHome is declared before host_, so XDG_STATE_HOME already points to the fresh folder when
// the host is constructed.
HeadlessWindow::HeadlessWindow() : stateHome(FreshStateHome()) {}

void HeadlessWindow::RestartHost() {
    // The new host lives where the old one did, so `host` stays good.
    host_.reset();
    host_.emplace();
}

gfx::Point HeadlessWindow::Centre(const ui::Control& c) {
    const gfx::Rect r = c.FormRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void HeadlessWindow::Click(const ui::Control& c) {
    const gfx::Point p = Centre(c);
    host.Click(*c.ParentForm(), p.x, p.y);
}

void HeadlessWindow::Press(const ui::Control& c) {
    const gfx::Point p = Centre(c);
    host.MouseMove(*c.ParentForm(), p.x, p.y);
    host.MouseDown(*c.ParentForm(), p.x, p.y);
}

// Sends no move first, unlike Press, so the button simply goes up at this point.
void HeadlessWindow::Release(const ui::Control& c) {
    const gfx::Point p = Centre(c);
    host.MouseUp(*c.ParentForm(), p.x, p.y);
}

void HeadlessWindow::SavePng(ui::Form& form, const std::string& folder, const std::string& name) {
    ASSERT_TRUE(host.RenderPng(form, ScratchPath(folder, name)).ok());
}

} // namespace test_support
