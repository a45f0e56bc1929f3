/*
 * Shows a Yes/No question box and counts every result other than Yes as a no.
 */
#include "common/ResumeQuestion.h"

#include "platform/ui/Application.h"

namespace common {

bool AskToResume(const std::string& titel) {
    return ui::App().MessageBox("Dieses Puzzle wurde nicht zu Ende gespielt. Weiterspielen?", titel,
                                ui::MessageIcon::Question,
                                ui::MessageButtons::YesNo) == ui::MessageResult::Yes;
}

} // namespace common
