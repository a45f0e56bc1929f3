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
    EXPECT_EQ(Einstellungen::Pfad(""), "pzzlzom.ini");
}

TEST(Einstellungen, MissingFileOrKeysGiveTheDefaults) {
    const fs::path dir = fs::temp_directory_path() / "tilbo-einstellungen";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string pfad = (dir / "pzzlzom.ini").string();
    Einstellungen e = Einstellungen::Lesen(pfad, "/prog");
    EXPECT_EQ(e.ordner, "/prog");
    EXPECT_FALSE(e.uhr);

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

} // namespace
} // namespace tilbo
