/*
 * Hands the stored request to the application and keeps a confirmed choice in it, where the next
 * Execute() starts from.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/Application.h"

namespace ui {

FileDialog::FileDialog(Component* owner, FileDialogKind kind) : Component(owner) {
    request_.kind = kind;
}

bool FileDialog::Execute() {
    auto answer = App().ExecuteFileDialog(request_);
    if (!answer) return false;
    request_.fileName = answer->fileName;
    request_.filterIndex = answer->filterIndex;
    return true;
}

} // namespace ui
