#pragma once

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace common_test {

// A form whose controls are made by a callback inside its constructor, so
// that they see the stored-values phase and Loaded() as in the programs.
class BuiltForm : public ui::Form {
  public:
    explicit BuiltForm(const std::function<void(ui::Form&)>& build, int width = 240,
                       int height = 120) {
        SetBounds(0, 0, width, height);
        SetColor(gfx::Color::FromRgb(0x406080));
        if (build) build(*this);
    }
};

// The host plus a shown form and an event log.
class FormTest : public ::testing::Test {
  protected:
    ui::Form& MakeForm(const std::function<void(ui::Form&)>& build, int width = 240,
                       int height = 120) {
        form_ = ui::App().CreateForm<BuiltForm>(build, width, height);
        form_->Show();
        host_.Render(*form_);
        return *form_;
    }
    ui::Form& form() { return *form_; }

    void Log(const std::string& what) { log_.push_back(what); }
    std::function<void()> Logger(const std::string& what) {
        return [this, what] { Log(what); };
    }
    ui::MouseEvent MouseLogger(const std::string& what) {
        return [this, what](ui::MouseButton, ui::ShiftState, int, int) { Log(what); };
    }

    host_test::TestHost host_;
    ui::Form* form_ = nullptr;
    std::vector<std::string> log_;
};

using Events = std::vector<std::string>;

} // namespace common_test
