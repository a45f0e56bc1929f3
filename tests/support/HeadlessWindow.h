#pragma once

#include "platform/host_test/TestHost.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

// The basics every test of a real window on the headless host needs: the
// host, and the mouse aimed at the centre of a control in its own form.
class HeadlessWindow : public ::testing::Test {
  protected:
    HeadlessWindow();

    // The centre of `c` in its form's coordinates.
    static gfx::Point Centre(const ui::Control& c);
    // Move there, press and release the left button.
    void Click(const ui::Control& c);
    // Move there and press the left button (and keep it down).
    void Press(const ui::Control& c);
    // Let the left button go over `c`.
    void Release(const ui::Control& c);

    // Writes what `form` shows to `name` in the scratch folder `folder`,
    // for a person to look at.
    void SavePng(ui::Form& form, const std::string& folder, const std::string& name);

    // Ends the program (its forms go with the host) and starts a new host,
    // as when the user starts the program again; `host` names the new one.
    void RestartHost();

    // Kept games of the programs go here, one folder per test.
    std::filesystem::path stateHome;

  private:
    std::optional<host_test::TestHost> host_{std::in_place};

  protected:
    host_test::TestHost& host = *host_;
};

} // namespace test_support
