/*
 * Plays a puzzle, leaves it and opens the same bytes under another name, to check when a game is
 * offered again, restored exactly, or dropped. The encoded puzzle in datei ties the steps
 * together: Dateien fills it and writes both files, and Ablage builds the store from it, so
 * Dateien has to run before either is used. Whether a game is kept is read from the store's file
 * on disk. A restart replaces the host and the windows, so values to compare are taken beforehand.
 */
#include "common/GameStore.h"
#include "tests/strapix/PlayerWindowFixture.h"
#include "tests/support/KeptGames.h"

#include <filesystem>
#include <fstream>

namespace strapix::testing {
namespace {

namespace fs = std::filesystem;
constexpr gfx::Color kWindow = resources::kStrapixWindow;
using common::Player;
using common::GameStore;

const std::string kFrage = "Dieses Puzzle wurde nicht zu Ende gespielt. Weiterspielen?";

enum class Abschied { Schliessen, AnderesPuzzle, Abmelden };

class Weiterspielen : public PlayerWindow {
  protected:
    // The puzzle under two names, as after a rename.
    void Dateien(const bar_puzzle::Document& doc) {
        datei = bar_puzzle::EncodeStpx(doc);
        a = WriteBytes("a.stpx", datei);
        b = WriteBytes("umbenannt.stpx", datei);
    }
    // Built from datei at each call, so it finds the game by the puzzle's content and not by the
    // file's name.
    GameStore Ablage() const { return GameStore(Player::Strapix, datei); }

    void Verlassen(Abschied wie) {
        switch (wie) {
        case Abschied::Schliessen:
            Click(*f1->aus);
            break;
        case Abschied::AnderesPuzzle:
            Load(Puzzle(40, {{2, 3}, {5}}), "anderes.stpx");
            break;
        case Abschied::Abmelden:
            host.EndSession();
            break;
        }
    }
    // Opens the renamed file, in the same program when it still runs.
    void WiederOeffnen(Abschied wie, ui::MessageResult antwort) {
        // After AnderesPuzzle the program is still running. The other two ways end it, and
        // StartProgram also sets f1 and f2 anew, which belonged to the old windows.
        if (wie != Abschied::AnderesPuzzle) {
            RestartHost();
            StartProgram();
        }
        // The answer has to be waiting before Load, because the question comes up while the file
        // is being opened.
        host.AnswerMessageBox(antwort);
        Load(b);
    }
    // What the window shows in the board's place, which can differ from the picture schild holds.
    gfx::Bitmap Gezeigt() { return host.Render(*f1).Copy(Board()); }

    std::vector<std::uint8_t> datei;
    std::string a, b;
};

TEST_F(Weiterspielen, TakesTheGameUpAgainExactlyAsItWasLeft) {
    struct Fall {
        const char* was;
        bool gitter;
        bool farbe;
        Abschied wie;
    } faelle[] = {
        {"closed", false, false, Abschied::Schliessen},
        {"closed, grid and background", true, true, Abschied::Schliessen},
        {"another puzzle loaded", true, false, Abschied::AnderesPuzzle},
        {"logged out", false, true, Abschied::Abmelden},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The first and last case encode the same puzzle, and so do the middle two. Without a
        // fresh state a best time left by one would turn up in the other.
        test_support::FreshStateHome();
        RestartHost();
        StartProgram();
        Dateien(Puzzle(40, {{2, 2, 2}, {1, 3, 2}, {3, 3}}, fall.gitter));
        Load(a);
        DropHome();
        if (fall.farbe) {
            host.AnswerColorDialog(gfx::Color::FromRgb(0x203040));
            Click(*f1->hinter);
        }
        // A bar dropped where it does not belong, over the one placed first.
        DropOnCell(0, 0);
        if (fall.farbe) {
            host.AnswerColorDialog(gfx::Color::FromRgb(0xE0F0C0));
            Click(*f1->hinter);
        }
        DropHome();
        Click(*f1->next);
        // The clock counts whole seconds, so 4200 ms read as 4.
        host.Advance(4200);
        // Taken by value, since the window they come from does not outlive a restart.
        const gfx::Bitmap brett = f1->schild->Picture();
        const gfx::Bitmap gezeigt = Gezeigt();
        const int sekunden = f1->Clock().Seconds();
        const int aktuell = f1->Spiel().Current();
        const auto belegt = f1->Spiel().Belegt();
        ASSERT_EQ(sekunden, 4);

        Verlassen(fall.wie);
        // The game must be on disk as soon as the player has left it, before the puzzle is opened
        // again.
        ASSERT_TRUE(fs::exists(Ablage().SpielPfad()));
        WiederOeffnen(fall.wie, ui::MessageResult::Yes);

        test_support::ExpectResumeQuestion(host, "Strapix");
        EXPECT_EQ(f1->schild->Picture(), brett);
        EXPECT_EQ(Gezeigt(), gezeigt);
        // Two bars dropped home and one dropped on cell (0, 0).
        EXPECT_EQ(f1->Spiel().Placed(), 3);
        EXPECT_EQ(f1->Spiel().Current(), aktuell);
        EXPECT_EQ(Bar().Width(), f1->Spiel().CurrentStein().L * 40);
        // The rows hold 3 + 3 + 2 = 8 bars, and three of them are placed.
        EXPECT_EQ(f1->Label4->Caption(), "noch 5 Teile ");
        EXPECT_FALSE(f1->anf->Visible());
        EXPECT_FALSE(f1->zusatz->Visible());
        EXPECT_EQ(f1->Clock().Seconds(), sekunden);
        // A resumed clock runs on at once, without waiting for a drag as in a new game.
        host.Advance(1000);
        EXPECT_EQ(f1->Clock().Seconds(), sekunden + 1);
        // Played to the end, won or lost, the kept game is gone; only a
        // win leaves a best time.
        while (!f1->Spiel().Finished())
            DropHome();
        // Whether the bar dropped on cell (0, 0) belonged there depends on which one was dealt, so
        // the outcome is read from the picture in stern.
        const bool won = f1->stern->Picture() == resources::Bitmap(resources::kGut);
        host.Advance(4000);
        EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
        EXPECT_EQ(Ablage().Bestzeit().has_value(), won);
        EXPECT_EQ(f1->Label5->Visible(), won);
    }
}

TEST_F(Weiterspielen, NeinStartsAfreshAndForgetsTheGame) {
    Dateien(Pairs());
    Load(a);
    DropHome();
    host.Advance(2000);
    Verlassen(Abschied::Schliessen);
    WiederOeffnen(Abschied::Schliessen, ui::MessageResult::No);
    EXPECT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(f1->Spiel().Placed(), 0);
    EXPECT_EQ(f1->Clock().Seconds(), 0);
    EXPECT_TRUE(f1->anf->Visible());
    // The answer itself removes the kept game; it does not wait for a new one to replace it.
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    host.Advance(3000);
    EXPECT_EQ(f1->Clock().Seconds(), 0); // not before the first drag
}

TEST_F(Weiterspielen, NothingIsKeptBeforeTheFirstDragOrForTheSamePuzzleOpenedAgain) {
    Dateien(Pairs());
    Load(a);
    host.AnswerColorDialog(gfx::Color::FromRgb(0x102030));
    // A new background colour alone does not count as a game begun.
    Click(*f1->hinter);
    Verlassen(Abschied::Schliessen);
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    RestartHost();
    StartProgram();
    Load(a);
    DropHome();
    Load(b); // the same puzzle again: a new game, no question
    EXPECT_TRUE(host.MessageBoxes().empty());
    EXPECT_EQ(f1->Spiel().Placed(), 0);
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
}

TEST_F(Weiterspielen, AWinForgetsTheGameAndKeepsTheBestTime) {
    // Two bars: one is placed before leaving, so the first drop after reopening ends the game.
    Dateien(Puzzle(40, {{2}, {2}}));
    Load(a);
    DropHome();
    host.Advance(12000);
    Verlassen(Abschied::Schliessen);
    WiederOeffnen(Abschied::Schliessen, ui::MessageResult::Yes);
    DropHome();
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    // The 12 seconds were all played before leaving, so the best time shows that the resumed clock
    // kept them.
    EXPECT_EQ(Ablage().Bestzeit(), 12);
    EXPECT_TRUE(f1->Label5->Visible());
    EXPECT_EQ(f1->Label5->Caption(), "Ihre Zeit: 00:00:12");
    EXPECT_EQ(f1->Label6->Caption(), "Bestzeit!");
    SavePng(*f1, "bestzeit.png");
    // Slower the next time: the best time is shown and kept.
    Load(a);
    EXPECT_FALSE(f1->Label5->Visible());
    DropHome();
    // 20 seconds against the kept 12, so this win must not replace the best time.
    host.Advance(20000);
    DropHome();
    EXPECT_EQ(f1->Label5->Caption(), "Ihre Zeit: 00:00:20");
    EXPECT_EQ(f1->Label6->Caption(), "Bestzeit: 00:00:12");
    EXPECT_EQ(Ablage().Bestzeit(), 12);
    host.Advance(4000);
    EXPECT_TRUE(f1->Label6->Visible());
    // Centred under "Puzzle laden", where the bar was.
    EXPECT_EQ(f1->Label5->Top(), f1->Home().y);
    EXPECT_EQ(f1->Label6->Left(),
              f1->Laden->Left() + (f1->Laden->Width() - f1->Label6->Width()) / 2);
}

TEST_F(Weiterspielen, DamagedOrForeignGamesAreIgnoredAndRemoved) {
    Dateien(Pairs());
    Load(a);
    DropHome();
    host.Advance(1500);
    Click(*f1->next);
    Verlassen(Abschied::Schliessen);
    const std::string pfad = Ablage().SpielPfad();
    const std::vector<std::uint8_t> gut = test_support::ReadBytes(pfad);
    // Guards the loop below, which would prove little or nothing on a missing or tiny file.
    ASSERT_GT(gut.size(), 60u);

    // Opens the renamed copy in a new program and expects a fresh game, no question and the kept
    // file gone. Because the file is removed, each case has to put its own record in place first.
    auto Pruefe = [&](const char* was) {
        SCOPED_TRACE(was);
        RestartHost();
        StartProgram();
        Load(b);
        EXPECT_TRUE(host.MessageBoxes().empty());
        EXPECT_EQ(f1->Spiel().Placed(), 0);
        EXPECT_TRUE(f1->anf->Visible());
        EXPECT_FALSE(fs::exists(pfad));
    };
    // Covers every shorter length, from the empty file to one byte missing.
    for (std::size_t n = 0; n < gut.size(); ++n) {
        test_support::WriteCut(pfad, gut, n);
        Pruefe(("cut at " + std::to_string(n)).c_str());
    }
    // Records that pass the check but do not fit this puzzle or its game.
    const auto L = Brettschritt::Art::Legen;
    // Pairs has bars 0 to 5 on a grid of 6 x 2. So bar 6 does not exist, two cells from column 5
    // would end at 7, and row 2 lies below the last row. With every bar placed there is none left
    // to be the current one.
    const struct {
        const char* was;
        Spielstand stand;
    } falsch[] = {
        {"bar out of range", {3, 0, kWindow, {{L, 6, {0, 0}, {}}}}},
        {"cell outside the grid", {3, 0, kWindow, {{L, 1, {5, 0}, {}}}}},
        {"row outside the grid", {3, 0, kWindow, {{L, 1, {0, 2}, {}}}}},
        {"bar placed twice", {3, 0, kWindow, {{L, 1, {0, 0}, {}}, {L, 1, {2, 0}, {}}}}},
        {"current bar already placed", {3, 1, kWindow, {{L, 1, {0, 0}, {}}}}},
        {"every bar placed",
         {3,
          0,
          kWindow,
          {{L, 0, {0, 0}, {}},
           {L, 1, {2, 0}, {}},
           {L, 2, {4, 0}, {}},
           {L, 3, {0, 1}, {}},
           {L, 4, {2, 1}, {}},
           {L, 5, {4, 1}, {}}}}},
    };
    for (const auto& f : falsch) {
        // Written through the store, so that the file is well formed and just its content is
        // wrong.
        ASSERT_TRUE(Ablage().SpielBehalten(Kodieren(f.stand)));
        Pruefe(f.was);
    }
    // A kept game of another puzzle under this one's name.
    const auto anderes = bar_puzzle::EncodeStpx(Puzzle(40, {{2, 2, 2}, {2, 4}}));
    ASSERT_TRUE(GameStore(Player::Strapix, anderes).SpielBehalten(gut));
    // Without options copy_file fails if the target exists. It works here because the Pruefe
    // before it expects pfad to be gone.
    fs::copy_file(GameStore(Player::Strapix, anderes).SpielPfad(), pfad);
    Pruefe("another puzzle's game");
}

} // namespace
} // namespace strapix::testing
