/*
 * Checks the file filter helpers on their own, then the dialogs against a test host that answers
 * in place of a user. A test queues its answers first, each dialog takes the next one when it
 * opens, and the host records every request so that the test can look at what was asked. A file
 * dialog with no answer left counts as cancelled.
 */
#include "Probes.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FileDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

const char* kPictureFilter =
    "Alle unterstützten Dateien|*.gif;*.png;*.bmp;*.tga;*.tif;*.tiff;*.emf;*.wmf;*.jpg;*.jpeg;"
    "*.jp2;*.j2k;*.jpc|GIF|*.gif|PNG|*.png|BMP|*.bmp|TGA|*.tga|WMF / EMF|*.emf;*.wmf|TIF / "
    "TIFF|*.tif;*tiff|JPG /JPEG|*.jpg;*.jpeg|JPeg2000|*.jp2;*.j2k;*.jpc";

TEST(FileFilter, SplitsDescriptionsAndPatterns) {
    const auto groups = ui::ParseFileFilter(kPictureFilter);
    // Text between bars alternates between description and patterns, and semicolons split the
    // patterns. Slashes and spaces stay part of a description, and "*tiff" is kept without a dot,
    // as written.
    ASSERT_EQ(groups.size(), 9u);
    EXPECT_EQ(groups[0].description, "Alle unterstützten Dateien");
    EXPECT_EQ(groups[0].patterns.size(), 13u);
    EXPECT_EQ(groups[5].description, "WMF / EMF");
    EXPECT_THAT(groups[6].patterns, ElementsAre("*.tif", "*tiff"));
    EXPECT_EQ(groups[8].description, "JPeg2000");
    EXPECT_TRUE(ui::ParseFileFilter("").empty());
    EXPECT_EQ(ui::ParseFileFilter("Alle|*.*|lose").size(), 1u); // dangling description
}

TEST(FileFilter, PatternsMatchNamesCaseInsensitively) {
    const std::vector<std::string> tif = {"*.tif", "*tiff"};
    struct Case {
        const char* name;
        bool match;
    } cases[] = {
        {"a.tif", true},   {"A.TIF", true}, {"/x/y/b.tiff", true},   {"photo_tiff", true},
        {"a.tifx", false}, {"tif", false},  {"/x.tif/y.png", false}, {"C:\\dir\\pic.Tiff", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::MatchesFileFilter(c.name, tif), c.match) << c.name;
    // "*.*" means every file, even one without a dot.
    EXPECT_TRUE(ui::MatchesFileFilter("noext", {"*.*"}));
    EXPECT_TRUE(ui::MatchesFileFilter("a.b.c", {"?.b.*"}));
    // Guards the running time as well as the answer: a matcher that retried every split between
    // the stars would take far too long on 5000 letters.
    EXPECT_FALSE(ui::MatchesFileFilter(std::string(5000, 'a'), {"*a*a*a*a*b"}));
}

TEST(FileFilter, DefaultExtensionOnlyForNamesWithoutOne) {
    EXPECT_EQ(ui::ApplyDefaultExt("/d/puzzle", "stpx"), "/d/puzzle.stpx");
    EXPECT_EQ(ui::ApplyDefaultExt("/d/puzzle.old", "stpx"), "/d/puzzle.old");
    // The dot in the directory is no extension of the file, and a default given with its own dot
    // does not get a second one.
    EXPECT_EQ(ui::ApplyDefaultExt("/d.x/puzzle", ".celx"), "/d.x/puzzle.celx");
    EXPECT_EQ(ui::ApplyDefaultExt("/d/puzzle", ""), "/d/puzzle");
    EXPECT_EQ(ui::ApplyDefaultExt("", "stpx"), "");
}

class Dialogs : public ::testing::Test {
  protected:
    host_test::TestHost host;
    // Declared after the host, so it is destroyed while the host still exists.
    ui_test::PlainForm form;
};

TEST_F(Dialogs, FileDialogIsRecordedAndAnsweredInOrder) {
    ui::OpenPictureDialog opd(&form);
    opd.SetFilter(kPictureFilter);
    opd.SetOptions(ui::kOptHideReadOnly | ui::kOptPathMustExist | ui::kOptFileMustExist |
                   ui::kOptEnableSizing);
    opd.SetInitialDir("/bilder");
    // Two answers for three Execute calls: a choice, a cancel, then an empty queue.
    host.AnswerFileDialog("/bilder/a.png", 3);
    host.AnswerFileDialog(std::nullopt);
    ASSERT_TRUE(opd.Execute());
    EXPECT_EQ(opd.FileName(), "/bilder/a.png");
    EXPECT_EQ(opd.FilterIndex(), 3);
    EXPECT_FALSE(opd.Execute());
    EXPECT_EQ(opd.FileName(), "/bilder/a.png"); // a cancel keeps the last choice
    EXPECT_FALSE(opd.Execute());                // nothing scripted: cancelled
    ASSERT_EQ(host.FileDialogs().size(), 3u);
    const ui::FileDialogRequest& asked = host.FileDialogs()[0];
    EXPECT_EQ(asked.kind, ui::FileDialogKind::OpenPicture);
    EXPECT_EQ(asked.filter, kPictureFilter);
    EXPECT_EQ(asked.initialDir, "/bilder");
    EXPECT_TRUE(asked.Has(ui::kOptFileMustExist));
    EXPECT_FALSE(asked.Has(ui::kOptOverwritePrompt));
    // The second request already carries the name chosen in the first, so the dialog reopens on
    // it.
    EXPECT_EQ(host.FileDialogs()[1].fileName, "/bilder/a.png");
}

TEST_F(Dialogs, SaveDialogAddsTheDefaultExtension) {
    ui::SaveDialog save(&form);
    save.SetDefaultExt("stpx");
    save.SetOptions(ui::kOptOverwritePrompt);
    host.AnswerFileDialog("/d/neu");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), "/d/neu.stpx");
}

TEST_F(Dialogs, ColourDialogPresetAndCustomSlots) {
    ui::ColorDialog cd(&form);
    cd.SetColor(gfx::Color::FromRgb(0xD2D2A0));
    cd.SetCustomColors({gfx::Color::FromRgb(0x112233)});
    host.AnswerColorDialog(gfx::Color::FromRgb(0x445566));
    ASSERT_TRUE(cd.Execute());
    EXPECT_EQ(cd.Color(), gfx::Color::FromRgb(0x445566));
    // Accepting a colour leaves the custom slots alone.
    EXPECT_THAT(cd.CustomColors(), ElementsAre(gfx::Color::FromRgb(0x112233)));
    host.AnswerColorDialog(std::nullopt);
    EXPECT_FALSE(cd.Execute());
    EXPECT_EQ(cd.Color(), gfx::Color::FromRgb(0x445566));
    ASSERT_EQ(host.ColorDialogs().size(), 2u);
    // The record holds the preset as it was when the dialog opened, not the colour chosen
    // afterwards.
    EXPECT_EQ(host.ColorDialogs()[0].color, gfx::Color::FromRgb(0xD2D2A0));
}

TEST_F(Dialogs, MessageBoxesAreRecordedAndReleaseTheCapture) {
    form.CompleteCreation();
    form.Show();
    ui::App().SetCapture(&form);
    host.AnswerMessageBox(ui::MessageResult::No);
    // Runs while the box is open, which is the moment that matters: a capture still held then
    // would keep the mouse from the dialog.
    host.DuringNextDialog([] { EXPECT_EQ(ui::App().CaptureControl(), nullptr); });
    EXPECT_EQ(ui::App().MessageBox("Frage?", "Tilbo", ui::MessageIcon::Question,
                                   ui::MessageButtons::YesNo),
              ui::MessageResult::No);
    // No answer is queued for this one, and a box with only an Ok button yields Ok.
    EXPECT_EQ(ui::App().MessageBox("Fehler beim Laden", "FEHLER", ui::MessageIcon::Error),
              ui::MessageResult::Ok);
    ASSERT_EQ(host.MessageBoxes().size(), 2u);
    EXPECT_EQ(host.MessageBoxes()[1],
              (ui::MessageBoxRequest{"Fehler beim Laden", "FEHLER", ui::MessageIcon::Error,
                                     ui::MessageButtons::Ok}));
}

TEST_F(Dialogs, MinimiseWorkAreaTitleAndDocumentsFolder) {
    ui::App().SetTitle("Cellix");
    EXPECT_EQ(host.ApplicationTitle(), "Cellix");
    host.SetWorkArea({0, 0, 800, 570});
    EXPECT_EQ(ui::App().WorkAreaFor(&form), (gfx::Rect{0, 0, 800, 570}));
    ui::App().Minimize();
    EXPECT_TRUE(host.Minimized());
    host.SetDocumentsFolder("/home/u/Dokumente");
    EXPECT_EQ(ui::App().DocumentsFolder(), "/home/u/Dokumente");
}

TEST_F(Dialogs, EndOfTheSessionReachesEveryFormThatListens) {
    int calls = 0;
    form.OnSessionEnd = [&] { ++calls; };
    // Has no handler, so the end of the session must pass over it without harm. The second
    // EndSession shows that the event is not used up by the first.
    ui_test::PlainForm quiet;
    host.EndSession();
    EXPECT_EQ(calls, 1);
    host.EndSession();
    EXPECT_EQ(calls, 2);
}

} // namespace
