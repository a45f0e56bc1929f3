#pragma once

#include "common/TCheck.h"
#include "common/TPictBtn.h"
#include "platform/codecs/OpenPictureFilter.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"

#include <string>
#include <string_view>

namespace common {

// Looks that many windows' control tables share.

// A picture that takes its picture's size.
inline void AutoSized(ui::Image& image) {
    image.SetAutoSize(true);
}

// A picture sized to itself whose top-left colour is left out.
inline void KeyedAtTopLeft(ui::Image& image) {
    image.SetAutoSize(true);
    image.SetTransparent(true);
    image.SetTransparentColor(image.Picture().Pixel(0, 0));
}

// A picture sized to itself, seen through where it is transparent.
inline void SeeThroughPicture(ui::Image& image) {
    image.SetAutoSize(true);
    image.SetTransparent(true);
}

// A caption drawn straight on whatever lies behind it.
inline void SeeThrough(ui::Label& label) {
    label.SetTransparent(true);
}

// A plain panel that only holds other controls.
inline void WithoutBevel(ui::Panel& panel) {
    panel.SetBevelOuter(ui::Bevel::None);
}

// A picture button that latches down on a click, with its second frame
// under the pointer (the players' clock buttons).
inline void LatchingOver(TPictBtn& button) {
    button.SetPictType(TPicts::pbOver);
    button.SetSnap(true);
}

// A picture button that shows its own frame while disabled (the makers'
// size arrows).
inline void WithDisabledFrame(TPictBtn& button) {
    button.SetPictType(TPicts::pbNotEnabled);
}

// The makers' option box, empty or ticked at the start.
inline void OptionBox(TCheck& box) {
    box.SetArt(3);
}

inline void TickedOptionBox(TCheck& box) {
    OptionBox(box);
    box.SetChecked(true);
}

// A timer that ticks only once its window sets an interval.
inline void Stopped(ui::Timer& timer) {
    timer.SetInterval(0);
}

// The builders' open-picture dialog: every picture format the suite reads.
inline void OpenPictures(ui::OpenPictureDialog& dialog) {
    dialog.SetFilter(std::string(codecs::kOpenPictureFilter));
    dialog.SetOptions(ui::kOptHideReadOnly | ui::kOptPathMustExist | ui::kOptFileMustExist |
                      ui::kOptEnableSizing);
}

// The makers' save dialog for their puzzle files: asks before replacing one.
inline void PuzzleSaveDialog(ui::SaveDialog& dialog, std::string_view filter,
                             std::string_view ext) {
    dialog.SetFilter(std::string(filter));
    dialog.SetDefaultExt(std::string(ext));
    dialog.SetOptions(ui::kOptOverwritePrompt | ui::kOptHideReadOnly | ui::kOptPathMustExist);
}

} // namespace common
