#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// How each program of the suite starts: its title, which windows it creates
// in which order, and which one is the main window. The Start* functions
// create the windows; the Run* functions then run the message loop.

// The application titles.
inline constexpr const char* kTitleStrapixBuilder = "Strapix-Builder";
inline constexpr const char* kTitleCellixMaker = "CellixMaker";
inline constexpr const char* kTitleCellix = "Cellix";
inline constexpr const char* kTitleStrapix = "Strapix";
inline constexpr const char* kTitleTilbo = "Tilbo";
inline constexpr const char* kTitleTilboMaker = "TilboMaker";

inline constexpr const char* kTilboOneFileOnly = "Es kann immer nur eine Datei geladen werden!  ";

// Strapix-Builder, CellixMaker, TilboMaker and Cellix: one window, which is the main
// window and owns the taskbar button.
template <typename TForm1> TForm1* StartSingleWindow(const std::string& title) {
    ui::App().SetTitle(title);
    return ui::App().CreateForm<TForm1>();
}

template <typename TForm1> int RunSingleWindow(const std::string& title) {
    StartSingleWindow<TForm1>(title);
    return ui::App().Run();
}

// Strapix: the tiny hidden main window Form3 first, then Form1 and Form2.
// Form1 is shown as a top-level window of its own, captioned with the
// application title so that its taskbar button reads "Strapix"; the side
// window Form2 belongs to it.
template <typename TForm3, typename TForm1, typename TForm2> struct StrapixForms {
    TForm3* form3;
    TForm1* form1;
    TForm2* form2;
};

template <typename TForm3, typename TForm1, typename TForm2>
StrapixForms<TForm3, TForm1, TForm2> StartStrapix() {
    ui::Application& app = ui::App();
    app.SetTitle(kTitleStrapix);
    StrapixForms<TForm3, TForm1, TForm2> f{};
    f.form3 = app.CreateForm<TForm3>();
    f.form1 = app.CreateForm<TForm1>();
    f.form2 = app.CreateForm<TForm2>();
    // The side window goes with the visible window, not with its own button.
    f.form2->SetWindowOwner(f.form1);
    app.SetShowMainForm(false);
    f.form1->SetCaption(app.Title());
    f.form1->Show();
    return f;
}

template <typename TForm3, typename TForm1, typename TForm2> int RunStrapix() {
    StartStrapix<TForm3, TForm1, TForm2>();
    return ui::App().Run();
}

// A player's command line: the arguments joined with single blanks (an
// unquoted path with blanks arrives as several arguments), if that names an
// existing file whose extension, lower-cased, is `extension` (".stpx"). The
// extension is what follows the last dot of the file name. Nullopt otherwise.
std::optional<std::string> PlayerStartFile(const std::vector<std::string>& args,
                                           std::string_view extension);

// Tilbo's command line: with two or more arguments the user is told that only
// one file can be loaded and no window is created (nullopt). With one
// argument the start file is that path if it names an existing file, else
// empty; with none it is empty.
std::optional<std::string> TilboStartFile(const std::vector<std::string>& args);

// Tilbo: Form2, an ordinary window the caller keeps (not the main window),
// then the main window TPzzl, which is given the start file and Form2.
template <typename TForm2, typename TPzzl> struct TilboForms {
    std::unique_ptr<TForm2> form2;
    TPzzl* pzzl;
};

template <typename TForm2, typename TPzzl>
std::optional<TilboForms<TForm2, TPzzl>> StartTilbo(const std::vector<std::string>& args) {
    const std::optional<std::string> startFile = TilboStartFile(args);
    if (!startFile) return std::nullopt;
    ui::Application& app = ui::App();
    app.SetTitle(kTitleTilbo);
    TilboForms<TForm2, TPzzl> f;
    f.form2 = std::make_unique<TForm2>();
    f.form2->CompleteCreation();
    f.pzzl = app.CreateForm<TPzzl>(*startFile, *f.form2);
    // The about window has no taskbar button of its own.
    f.form2->SetWindowOwner(f.pzzl);
    return f;
}

template <typename TForm2, typename TPzzl> int RunTilbo(const std::vector<std::string>& args) {
    auto forms = StartTilbo<TForm2, TPzzl>(args);
    if (!forms) return 0;
    const int rc = ui::App().Run();
    forms->form2.reset();
    return rc;
}

} // namespace common
