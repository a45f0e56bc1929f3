/*
 * Checks where the settings file lies, how its folder and clock values are read and written, and
 * how an earlier file moves to the config folder. The path functions are compared as plain
 * strings; the other tests work on real files, each in its own folder below the temporary folder.
 * Umziehen returns the path to use from then on, so it comes before Lesen.
 */
#include "tilbo/Einstellungen.h"

#include "platform/base/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tilbo {
namespace {

namespace fs = std::filesystem;

TEST(Einstellungen, FileLivesInTheDocumentsFolderOrStandsAlone) {
    EXPECT_EQ(Einstellungen::Pfad("/home/a/Dokumente"), "/home/a/Dokumente/pzzlzom.ini");
    // With no folder the bare name is left, without a leading slash that would point to the root
    // folder.
    EXPECT_EQ(Einstellungen::Pfad(""), "pzzlzom.ini");
}

TEST(Einstellungen, MissingFileOrKeysGiveTheDefaults) {
    const fs::path dir = fs::temp_directory_path() / "tilbo-einstellungen";
    // The folder name is the same in each run, so leftovers must go first: an old file would spoil
    // the check for a missing one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string pfad = (dir / "pzzlzom.ini").string();
    // The second argument of Lesen is the folder to fall back on when the file names none.
    Einstellungen e = Einstellungen::Lesen(pfad, "/prog");
    EXPECT_EQ(e.ordner, "/prog");
    EXPECT_FALSE(e.uhr);

    // Only the clock key is present. The folder must still fall back on its own, so one missing
    // key does not discard the other value.
    const std::string text = "[setup2]\nZ=1\n";
    ASSERT_TRUE(base::WriteFileAtomically(
                    pfad, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})
                    .ok());
    e = Einstellungen::Lesen(pfad, "/prog");
    EXPECT_EQ(e.ordner, "/prog");
    EXPECT_TRUE(e.uhr);

    // Written, marked read-only, and written again.
    EXPECT_TRUE((Einstellungen{dir.string(), false}).Schreiben(pfad));
    EXPECT_TRUE((Einstellungen{dir.string(), true}).Schreiben(pfad));
    e = Einstellungen::Lesen(pfad, "/prog");
    EXPECT_EQ(e.ordner, dir.string());
    EXPECT_TRUE(e.uhr);
    // Where nothing can be written, the failure is reported.
    EXPECT_FALSE((Einstellungen{}).Schreiben((dir / "fehlt" / "pzzlzom.ini").string()));
}

TEST(Einstellungen, TheFileLivesInTheSuitesConfigFolder) {
    EXPECT_EQ(Einstellungen::KonfigurationsPfad("/home/a/.config"),
              "/home/a/.config/puzzle-suite/pzzlzom.ini");
    EXPECT_EQ(Einstellungen::KonfigurationsPfad(""), "pzzlzom.ini");
}

TEST(Einstellungen, AnEarlierFileMovesOnceAndKeepsItsValues) {
    const fs::path dir = fs::temp_directory_path() / "tilbo-umzug";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    const std::string alt = (dir / "docs" / "pzzlzom.ini").string();
    const std::string neu = Einstellungen::KonfigurationsPfad((dir / "config").string());
    ASSERT_TRUE((Einstellungen{dir.string(), true}).Schreiben(alt));

    EXPECT_EQ(Einstellungen::Umziehen(alt, neu), neu);
    // The file is moved, not copied: an old one left behind would be a second set of settings.
    EXPECT_FALSE(fs::exists(alt));
    Einstellungen e = Einstellungen::Lesen(neu, "/prog");
    EXPECT_EQ(e.ordner, dir.string());
    EXPECT_TRUE(e.uhr);
    // Written again over the moved file, which came read-only.
    EXPECT_TRUE((Einstellungen{dir.string(), false}).Ablegen(neu));

    // Once moved, a file that turns up in the documents folder again is not
    // taken over the newer one.
    ASSERT_TRUE((Einstellungen{"/", true}).Schreiben(alt));
    // The two files hold different values, so the result tells which one was read: the newer has
    // the clock off and the scratch folder, the older has the clock on and "/".
    EXPECT_EQ(Einstellungen::Umziehen(alt, neu), neu);
    EXPECT_TRUE(fs::exists(alt));
    e = Einstellungen::Lesen(neu, "/prog");
    EXPECT_EQ(e.ordner, dir.string());
    EXPECT_FALSE(e.uhr);
}

TEST(Einstellungen, WhereTheConfigFolderCannotBeMadeTheEarlierFileIsReadInPlace) {
    const fs::path dir = fs::temp_directory_path() / "tilbo-umzug-gesperrt";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    const std::string alt = (dir / "docs" / "pzzlzom.ini").string();
    ASSERT_TRUE((Einstellungen{dir.string(), true}).Schreiben(alt));
    // A file where the folder should be.
    ASSERT_TRUE(base::WriteFileAtomically((dir / "config").string(), {}).ok());
    // This path lies below "config", which is a plain file here, so no folder can be made for it.
    // Umziehen must then hand back the old path and leave the old file readable.
    const std::string neu = Einstellungen::KonfigurationsPfad((dir / "config").string());

    EXPECT_EQ(Einstellungen::Umziehen(alt, neu), alt);
    EXPECT_TRUE(Einstellungen::Lesen(alt, "/prog").uhr);
    EXPECT_FALSE((Einstellungen{}).Ablegen(neu));
}

TEST(Einstellungen, AFileTooLargeToReadKeepsTheUsersValues) {
    const fs::path dir = fs::temp_directory_path() / "tilbo-einstellungen-gross";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string pfad = (dir / "pzzlzom.ini").string();
    // The dashes alone take 1 MiB, while the setting stands right at the start, where it would be
    // lost if the file were written anew.
    const std::string text = "[setup2]\r\nZ=1\r\n;" + std::string(1 << 20, '-') + "\r\n";
    ASSERT_TRUE(base::WriteFileAtomically(
                    pfad, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})
                    .ok());
    const Einstellungen e = Einstellungen::Lesen(pfad, "/prog");
    // Writing must be refused, since these settings do not stand for what the file holds. The
    // comparison below shows that it stayed the same byte for byte.
    EXPECT_FALSE(e.Schreiben(pfad));
    const auto danach = base::ReadFile(pfad);
    ASSERT_TRUE(danach.ok());
    EXPECT_EQ(std::string(danach->begin(), danach->end()), text);
}

} // namespace
} // namespace tilbo
