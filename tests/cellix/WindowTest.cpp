/*
 * Drives the player's window f through a simulated host and checks layout, colours, messages and
 * clock when a puzzle is loaded, refused, cancelled or replaced. The fixture's helpers load files
 * and drop cells, while the host answers dialogs, moves the time on and records the boxes and
 * dialogs it was asked for. Those records grow during a test, so the checks compare counts or look
 * at the last entry. Where a damaged file is meant to get past the checksum, the test computes a
 * new one after the change.
 */
#include "cellix/Wabenmaler.h"
#include "honeycomb/Checksum.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Png.h"
#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"
#include "tests/cellix/PlayerWindow.h"

#include <filesystem>
#include <sys/stat.h>
#include <tuple>

namespace cellix::testing {
namespace {

using gfx::Color;
using gfx::Point;

// Colour of an empty field, and of the ring as well when the faded picture is on.
constexpr std::uint32_t kFlaeche = 0xE3EDD1;

TEST_F(PlayerWindow, StartsIdleCentredAroundTheTitlePicture) {
    EXPECT_EQ(ui::App().Title(), "Cellix");
    EXPECT_EQ(f->Label1->Caption(), "       Cellix");
    // Centred in an area of 1280 x 994: left is 951 / 2 = 475 and top 797 / 2 = 398, both cut down
    // to whole pixels.
    EXPECT_EQ(f->BoundsRect(), gfx::Rect::FromXywh((1280 - 329) / 2, (994 - 197) / 2, 329, 197));
    EXPECT_EQ(f->Bild->BoundsRect(), gfx::Rect::FromXywh(18, 58, 129, 121));
    EXPECT_TRUE(f->Bild->Picture() == resources::Bitmap(resources::kCellixStart));
    EXPECT_TRUE(f->Laden->Visible());
    for (const ui::Control* c :
         {static_cast<ui::Control*>(f->grund), static_cast<ui::Control*>(f->sehen),
          static_cast<ui::Control*>(f->fehl), static_cast<ui::Control*>(f->jn),
          static_cast<ui::Control*>(f->Label2), static_cast<ui::Control*>(f->Labelz),
          static_cast<ui::Control*>(f->Rot)})
        EXPECT_FALSE(c->Visible()) << c->Caption();
    // Rot is hidden yet already pressed, so a marking colour is set before the player can pick
    // one.
    EXPECT_TRUE(f->Rot->Down());
    EXPECT_EQ(f->Markierfarbe(), Color::FromRgb(0xFF1010));
    EXPECT_EQ(PixelAt(150, 12), 0x008000u); // title bar
    EXPECT_EQ(PixelAt(0, 0), 0xC0CCC0u);    // raised outer frame
}

TEST_F(PlayerWindow, LoadShowsBoardSlotsAndTheButtonsTheOptionsAsk) {
    struct Case {
        const char* what;
        bool dauerbild, umrandung;
        bool sehen;
        // With the faded picture sehen and grund are hidden, and jn stands 52 higher, at 85
        // instead of 137.
        int jnTop;
    } cases[] = {
        {"plain ring", false, false, true, 137},
        {"faded picture", true, false, false, 85},
        {"picture ring", false, true, true, 137},
    };
    for (const auto& c : cases) {
        honeycomb::CelxDocument d = Puzzle();
        d.dauerbildAn = c.dauerbild;
        d.umrandungAn = c.umrandung;
        d.korrekturAn = true;
        // Point (26, 20) lies inside the first cell; black is put there to see it arrive as
        // kSchwarzErsatz.
        d.Bild.SetPixel(26, 20, Color::Black());
        Load(d);
        ASSERT_TRUE(f->spielLaeuft()) << c.what;
        // Board width + 200 by board height + s + 94, centred.
        EXPECT_EQ(f->BoundsRect(), gfx::Rect::FromXywh((1280 - 356) / 2, (994 - 318) / 2, 356, 318))
            << c.what;
        EXPECT_EQ(Board(), gfx::Rect::FromXywh(18, 128, 156, 172)) << c.what;
        EXPECT_EQ(f->Loesung->BoundsRect(), Board()) << c.what;
        EXPECT_FALSE(f->Loesung->Visible()) << c.what;
        EXPECT_EQ(f->sehen->Visible(), c.sehen) << c.what;
        EXPECT_EQ(f->grund->Visible(), c.sehen) << c.what;
        EXPECT_TRUE(f->jn->Visible()) << c.what;
        EXPECT_EQ(f->jn->Top(), c.jnTop) << c.what;
        EXPECT_EQ(f->Label2->Caption(), "10 Teile") << c.what;
        EXPECT_TRUE(f->Label2->Visible()) << c.what;
        EXPECT_EQ(f->Spiel().rest(), 10) << c.what;

        const gfx::Bitmap& board = f->Bild->Picture();
        const Color ring = board.Pixel(0, 0);
        if (c.umrandung)
            EXPECT_EQ(ring, d.Bild.Pixel(0, 0)) << c.what;
        else
            EXPECT_EQ(ring.Rgb(), c.dauerbild ? kFlaeche : 0xB0C0A0u) << c.what;
        // Inside the first cell: the empty field or the faded picture; a black
        // picture pixel counts as 0x010000.
        EXPECT_EQ(f->Loesung->Picture().Pixel(26, 20), kSchwarzErsatz) << c.what;
        // The picture pixel is 0x010000 by now, so red is (1 + 454) / 3 = 151, the same as 454 /
        // 3. The one is lost in the division, and the background's share alone gives the expected
        // value.
        if (c.dauerbild)
            EXPECT_EQ(board.Pixel(26, 20), Color(2 * 0xE3 / 3 + 0, 2 * 0xED / 3, 2 * 0xD1 / 3))
                << c.what;
        else
            EXPECT_EQ(board.Pixel(26, 20).Rgb(), kFlaeche) << c.what;

        // Three slots with a cell each, their hexagons drawn behind them.
        const int g = (356 - 172 - 6 - 3 * 52) / 4;
        for (int i = 0; i < 3; ++i) {
            const ui::Image* sl = f->Schieber[i];
            EXPECT_TRUE(sl->Visible()) << c.what;
            // g is 22 / 4 = 5 here, so the slots stand at x = 13, 70 and 127.
            EXPECT_EQ(sl->BoundsRect(), gfx::Rect::FromXywh((52 + g) * i + g + 8, 54, 52, 52))
                << c.what;
            // schieberTeil counts cells from 1 while Teile is indexed from 0.
            const honeycomb::Teil& t = f->Spiel().Teile()[f->schieberTeil(i) - 1];
            EXPECT_EQ(sl->Picture().Pixel(26, 26), f->Loesung->Picture().Pixel(t.X + 26, t.Y + 26))
                << c.what;
            // 20 rows down, the hexagon's left side runs upright along the edge of its square, so
            // the slot's first column shows the outline there.
            EXPECT_EQ(f->hig->Picture().Pixel(f->schieberX(i), 54 + 20).Rgb(), 0x88AA88u) << c.what;
        }
    }
}

TEST_F(PlayerWindow, BadFilesGiveTheirMessageAndLeaveTheWindowIdle) {
    const std::string good = WritePuzzle("good.celx", Puzzle());
    auto bytes = base::ReadFile(good);
    ASSERT_TRUE(bytes.ok());
    auto write = [](const std::string& name, std::vector<std::uint8_t> b) {
        const std::string path = TempPath(name);
        EXPECT_TRUE(base::WriteFileAtomically(path, b).ok());
        return path;
    };
    std::vector<std::uint8_t> flipped = *bytes;
    // One changed bit, with the old checksum left in place, so the two no longer agree.
    flipped[200] ^= 0x40;
    std::vector<std::uint8_t> cells = *bytes; // n far too large, checksum made anew
    cells[17] = 0x7F;
    const std::size_t end = cells.size() - 4;
    // The checksum covers everything but the last four bytes and is stored in them, lowest byte
    // first: 0x11223344 becomes 44 33 22 11. Made anew, it lets the file through to the check of
    // its fields, which gives the other message.
    const std::uint32_t sum = honeycomb::checksum(std::span(cells).first(end));
    for (int i = 0; i < 4; ++i)
        cells[end + i] = static_cast<std::uint8_t>(sum >> (8 * i));
    const std::string folder = TempPath("folder.celx");
    std::filesystem::create_directories(folder);
    // Opening a pipe for reading normally blocks until a writer appears, so a loader that simply
    // opened it would hang the test instead of failing it.
    const std::string pipe = TempPath("pipe.celx");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
        const char* text;
    } cases[] = {
        {"checksum", write("flipped.celx", flipped), "Ungültige oder beschädigte Datei"},
        {"short",
         write("short.celx", std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 14)),
         "Ungültige oder beschädigte Datei"},
        {"missing", TempPath("does-not-exist.celx"), "Fehler beim Öffnen der Datei"},
        {"fields", write("cells.celx", cells), "Fehler beim Öffnen der Datei"},
        {"empty", write("empty.celx", {}), "Ungültige oder beschädigte Datei"},
        {"a folder", folder, "Fehler beim Öffnen der Datei"},
        {"a named pipe with no writer", pipe, "Fehler beim Öffnen der Datei"},
        // Cell sizes the maker never writes: the window is not laid out for them.
        {"cell size 8", WritePuzzle("s8.celx", Puzzle(8)), "Fehler beim Öffnen der Datei"},
        {"cell size 60", WritePuzzle("s60.celx", Puzzle(60)), "Fehler beim Öffnen der Datei"},
    };
    for (const auto& c : cases) {
        // A game with a cell placed is running before each bad file, so the refusal has to clear
        // away slots, last cell, buttons and clock; starting from an idle window would not show
        // that.
        Load(good);
        DropHome(FullSlot());
        ASSERT_TRUE(f->letzteWabe->Visible());
        const std::size_t before = host.MessageBoxes().size();
        Load(c.path);
        ASSERT_EQ(host.MessageBoxes().size(), before + 1) << c.what;
        const ui::MessageBoxRequest& box = host.MessageBoxes().back();
        EXPECT_EQ(box.text, c.text) << c.what;
        EXPECT_EQ(box.caption, "FEHLER (Cellix)") << c.what;
        EXPECT_EQ(box.icon, ui::MessageIcon::Error) << c.what;
        EXPECT_FALSE(f->spielLaeuft()) << c.what;
        EXPECT_EQ(f->BoundsRect().Width(), 329) << c.what;
        EXPECT_EQ(f->BoundsRect().Height(), 197) << c.what;
        EXPECT_TRUE(f->Bild->Picture() == resources::Bitmap(resources::kCellixStart)) << c.what;
        for (const ui::Control* hidden :
             {static_cast<ui::Control*>(f->Schieber[0]), static_cast<ui::Control*>(f->letzteWabe),
              static_cast<ui::Control*>(f->sehen), static_cast<ui::Control*>(f->grund),
              static_cast<ui::Control*>(f->jn), static_cast<ui::Control*>(f->Label2)})
            EXPECT_FALSE(hidden->Visible()) << c.what;
        EXPECT_FALSE(ui::App().Confinement().has_value()) << c.what;
        // The clock has stopped.
        const long long t = f->Spielzeit();
        host.Advance(3000);
        EXPECT_EQ(f->Spielzeit(), t) << c.what;
    }
    EXPECT_EQ(host.FileDialogs().back().filter, "Cellix|*.celx");
    EXPECT_EQ(host.FileDialogs().back().defaultExt, "celx");
    EXPECT_TRUE(host.FileDialogs().back().Has(ui::kOptFileMustExist));
    EXPECT_TRUE(host.FileDialogs().back().Has(ui::kOptPathMustExist));
}

// 21 cells of 52 make a board of 1092 pixels, a window wider than the
// screen. The refusal comes from the picture's header, before any pixel is
// decoded: rows cut off the picture are never missed.
TEST_F(PlayerWindow, APuzzleTooLargeForTheScreenIsRefusedNamingTheSizeItNeeds) {
    auto bytes = base::ReadFile(WritePuzzle("wide.celx", Puzzle(52, 21, 4)));
    ASSERT_TRUE(bytes.ok());
    // Takes 3000 bytes from just before the checksum, whose own four bytes stay at the end and are
    // overwritten below. The variable end has to be worked out after this, since the size has
    // shrunk.
    bytes->erase(bytes->end() - 4 - 3000, bytes->end() - 4);
    const std::size_t end = bytes->size() - 4;
    const std::uint32_t sum = honeycomb::checksum(std::span(*bytes).first(end));
    for (int i = 0; i < 4; ++i)
        (*bytes)[end + i] = static_cast<std::uint8_t>(sum >> (8 * i));
    const std::string path = TempPath("wide-cut.celx");
    ASSERT_TRUE(base::WriteFileAtomically(path, *bytes).ok());
    // The window would need 1092 + 200 = 1292 by 172 + 52 + 94 = 318 pixels, and 1292 exceeds the
    // 1280 available. These are the numbers the message must name.
    Load(path);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{
                  "Das Puzzle passt nicht auf den Bildschirm. Es braucht 1292 x 318 Bildpunkte.",
                  "FEHLER (Cellix)", ui::MessageIcon::Error}));
    EXPECT_FALSE(f->spielLaeuft());
    EXPECT_EQ(f->BoundsRect().Width(), 329);

    // The largest puzzles the maker cuts, 738 x 700 pixels at most, fit.
    for (const auto& [s, spalten, zeilen] : {std::tuple{52, 14, 17}, std::tuple{104, 7, 8}}) {
        // For 14 x 17 cells of 52 the board is 728 wide and 16 * 40 + 52 = 692 high, which makes a
        // window of 928 x 838. The one box still counted below is the refusal from before.
        Load(Puzzle(s, spalten, zeilen));
        EXPECT_EQ(host.MessageBoxes().size(), 1u) << s;
        EXPECT_TRUE(f->spielLaeuft()) << s;
        EXPECT_LE(f->BoundsRect().Width(), ui::App().WorkAreaFor(f).Width()) << s;
        EXPECT_LE(f->BoundsRect().Height(), ui::App().WorkAreaFor(f).Height()) << s;
    }
}

TEST_F(PlayerWindow, CancelledDialogLeavesTheGameAsItWas) {
    Load(Puzzle());
    DropHome(FullSlot());
    host.Advance(2500);
    const long long t = f->Spielzeit();
    const std::vector<int> felder = f->Spiel().Felder();
    // nullopt stands for a cancelled dialog. The clock must run on through it, from 2.5 to 3.5
    // seconds, read as 2 and then 3.
    host.AnswerFileDialog(std::nullopt);
    Click(*f->Laden);
    EXPECT_TRUE(f->spielLaeuft());
    EXPECT_TRUE(f->letzteWabe->Visible());
    EXPECT_EQ(f->Spiel().Felder(), felder);
    host.Advance(1000);
    EXPECT_EQ(f->Spielzeit(), t + 1);
}

TEST_F(PlayerWindow, SecondLoadReplacesTheGame) {
    Load(Puzzle());
    DropHome(FullSlot());
    host.Advance(3000);
    Load(Puzzle(68, 4, 5), "second.celx");
    EXPECT_EQ(s(), 68);
    EXPECT_EQ(f->Spiel().rest(), f->Spiel().Anzahl());
    EXPECT_FALSE(f->letzteWabe->Visible());
    // The three seconds of the first game must not carry over into the second.
    EXPECT_EQ(f->Spielzeit(), 0);
    host.Advance(3000);
    EXPECT_EQ(f->Spielzeit(), 0); // no press on a cell yet
}

// Renders the window in its main states for a person to look at.
TEST_F(PlayerWindow, RendersItsStates) {
    SavePng("idle.png");
    honeycomb::CelxDocument d = Puzzle(68, 5, 6);
    d.korrekturAn = true;
    Load(d);
    SavePng("loaded.png");
    // The index is the cell number, from 1, and the value its field, from 0; entry 0 stays unused.
    // The swap sends cell 4 to field 8 and cell 9 to field 3, so two cells end up wrong and there
    // is something to mark.
    std::vector<int> wohin(f->Spiel().Anzahl() + 1);
    for (int w = 1; w < static_cast<int>(wohin.size()); ++w)
        wohin[w] = w - 1;
    std::swap(wohin[4], wohin[9]);
    for (int i = 0; i < 5; ++i) {
        const int slot = FullSlot();
        DropOn(slot, wohin[f->schieberTeil(slot)]);
    }
    Click(*f->jn);
    SavePng("playing.png");
    Click(*f->zt);
    // Stops with one cell left, so that the picture of the verdict can be scheduled before the
    // drop that brings it up.
    while (f->Spiel().rest() > 1) {
        const int slot = FullSlot();
        DropOn(slot, wohin[f->schieberTeil(slot)]);
    }
    // The last drop waits for the verdict; look at it while it shows.
    host.At(host.Now() + 55, [&] { SavePng("verdict.png"); });
    DropOn(FullSlot(), wohin[f->schieberTeil(FullSlot())]);
    SavePng("finished.png");
    Click(*f->fehl);
    Click(*f->Gruen);
    SavePng("marked.png");
    host.MouseMove(*f, 20, 20);
    SavePng("about.png");
    for (auto name :
         {resources::kCellixGut, resources::kCellixNo, resources::kCellixMarkUp,
          resources::kCellixMarkDown, resources::kCellixZeitUp, resources::kCellixZeitDown})
        EXPECT_TRUE(
            codecs::WritePng(resources::Bitmap(name), PicturePath(std::string(name) + ".png"))
                .ok());
}

} // namespace
} // namespace cellix::testing
