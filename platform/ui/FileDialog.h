#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/FileDialogRequest.h"

#include <string>

namespace ui {

// A file dialog as a component: set the properties, Execute(), read FileName().
class FileDialog : public Component {
  public:
    FileDialog(Component* owner, FileDialogKind kind);

    const std::string& Title() const { return request_.title; }
    void SetTitle(const std::string& t) { request_.title = t; }
    const std::string& Filter() const { return request_.filter; }
    void SetFilter(const std::string& f) { request_.filter = f; }
    int FilterIndex() const { return request_.filterIndex; }
    void SetFilterIndex(int i) { request_.filterIndex = i; }
    const std::string& DefaultExt() const { return request_.defaultExt; }
    void SetDefaultExt(const std::string& e) { request_.defaultExt = e; }
    const std::string& InitialDir() const { return request_.initialDir; }
    void SetInitialDir(const std::string& d) { request_.initialDir = d; }
    // The proposed name before Execute(), the chosen path after it.
    const std::string& FileName() const { return request_.fileName; }
    void SetFileName(const std::string& f) { request_.fileName = f; }
    unsigned Options() const { return request_.options; }
    void SetOptions(unsigned o) { request_.options = o; }

    // True when the user confirmed a file; FileName() and FilterIndex() then
    // hold the choice.
    bool Execute();
    const FileDialogRequest& Request() const { return request_; }

  private:
    FileDialogRequest request_;
};

class OpenDialog : public FileDialog {
  public:
    explicit OpenDialog(Component* owner) : FileDialog(owner, FileDialogKind::Open) {}
};

// An open dialog with a preview pane of the highlighted picture.
class OpenPictureDialog : public FileDialog {
  public:
    explicit OpenPictureDialog(Component* owner) : FileDialog(owner, FileDialogKind::OpenPicture) {}
};

class SaveDialog : public FileDialog {
  public:
    explicit SaveDialog(Component* owner) : FileDialog(owner, FileDialogKind::Save) {}
};

} // namespace ui
