/*
 * Plays a game part way, leaves it by closing, logging out or loading another puzzle, then opens
 * the same puzzle under a second name and checks what comes back. A kept game belongs to the bytes
 * of the puzzle file and not to its path, so the fixture holds those bytes and builds a GameStore
 * from them. Dateien has to run first, since Ablage and WiederOeffnen use what it sets. Further
 * tests decline the game, win it, keep nothing, or replace the kept file by cut and contradictory
 * ones.
 */
#include "common/GameStore.h"
#include "honeycomb/CelxWriter.h"
#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"
#include "tests/cellix/PlayerWindow.h"
#include "tests/support/KeptGames.h"

#include <filesystem>
#include <fstream>

namespace cellix::testing {
namespace {

namespace fs = std::filesystem;
using common::Player;
using common::GameStore;

enum class Abschied { Schliessen, AnderesPuzzle, Abmelden };

class Weiterspielen : public PlayerWindow {
  protected:
    // Runs the fixture's SetUp a second time by hand, on the restarted host. Nothing taken from
    // the window before may be held across this call.
    void Neustart() {
        RestartHost();
        PlayerWindow::SetUp();
    }
    // The puzzle under two names, as after a rename.
    void Dateien(const honeycomb::CelxDocument& d) {
        a = WritePuzzle("a.celx", d);
        datei = test_support::ReadBytes(a);
        b = TempPath("umbenannt.celx");
        fs::copy_file(a, b, fs::copy_options::overwrite_existing);
    }
    GameStore Ablage() const { return GameStore(Player::Cellix, datei); }

    void Verlassen(Abschied wie) {
        switch (wie) {
        case Abschied::Schliessen:
            Click(*f->aus);
            break;
        case Abschied::AnderesPuzzle:
            Load(Puzzle(68, 4, 5), "anderes.celx");
            break;
        case Abschied::Abmelden:
            host.EndSession();
            break;
        }
    }
    void WiederOeffnen(Abschied wie, ui::MessageResult antwort) {
        // Loading another puzzle leaves the window open, so only the other two ways need a
        // restart. The answer is queued before Load because the question comes up during it, and b
        // is loaded to show that the name does not matter.
        if (wie != Abschied::AnderesPuzzle) Neustart();
        host.AnswerMessageBox(antwort);
        Load(b);
    }
    // A free field that is not the home of the cell in `slot`.
    int FremdesFeld(int slot) const {
        // Cell numbers count from 1 and fields from 0, so cell 5 belongs on field 4; a 0 in Felder
        // marks an empty field. The result is -1 when no field is free except the cell's own.
        for (int i = 0; i < f->Spiel().Anzahl(); ++i)
            if (f->Spiel().Felder()[i] == 0 && i != f->schieberTeil(slot) - 1) return i;
        return -1;
    }

    std::vector<std::uint8_t> datei;
    std::string a, b;
};

// What the player shows of a game: board, the cell placed last, the slots.
struct Anblick {
    // brett is the board's own bitmap, gezeigt the same area as rendered in the window, with the
    // controls that lie on it.
    gfx::Bitmap brett, gezeigt, letzte;
    gfx::Rect letzteOrt;
    bool letzteSichtbar = false;
    std::array<int, 3> schieber{};
    std::array<bool, 3> voll{};
    std::vector<int> felder;
    int rest = 0;
    long long zeit = 0;
    std::string restText;
    bool operator==(const Anblick&) const = default;
};

TEST_F(Weiterspielen, TakesTheGameUpAgainExactlyAsItWasLeft) {
    struct Fall {
        const char* was;
        bool korrektur, farbe, dauerbild;
        Abschied wie;
    } faelle[] = {
        {"closed", false, false, false, Abschied::Schliessen},
        {"marked and corrected, new background", true, true, false, Abschied::Schliessen},
        {"faded picture, another puzzle loaded", false, false, true, Abschied::AnderesPuzzle},
        {"new background, logged out", true, true, false, Abschied::Abmelden},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Done for each row, so that a game or best time kept by the row before cannot decide the
        // outcome.
        test_support::FreshStateHome();
        Neustart();
        honeycomb::CelxDocument d = Puzzle(52, 4, 5);
        d.korrekturAn = fall.korrektur;
        d.dauerbildAn = fall.dauerbild;
        Dateien(d);
        Load(a);
        DropHome(FullSlot());
        if (fall.farbe) {
            host.AnswerColorDialog(gfx::Color::FromRgb(0x304050));
            Click(*f->grund);
        }
        // A cell on a field that is not its own; the one before is painted in.
        DropOn(FullSlot(), FremdesFeld(FullSlot()));
        if (fall.korrektur) Click(*f->jn);
        DropHome(FullSlot());
        if (fall.farbe) {
            // This second change comes after more cells were laid, so the comparison covers a game
            // whose background changed twice along the way, not just once near its start.
            host.AnswerColorDialog(gfx::Color::FromRgb(0xF0E0D0));
            Click(*f->grund);
        }
        if (fall.korrektur) {
            // The cell placed last moves on to a field that is not its own.
            const int ziel = FremdesFeld(FullSlot());
            Drag(*f->letzteWabe, Field(ziel), 0);
            ASSERT_EQ(f->letzteFeld(), ziel);
        }
        // 3.3 seconds read as 3 whole ones; the extra second further down brings the clock to 4
        // whether or not the 0.3 is carried over.
        host.Advance(3300);
        // Reads f at each call, so after a restart the same lambda looks at the new window. A
        // hidden slot is entered as 0, so a cell number left over in it cannot upset the
        // comparison.
        auto Sehen = [&] {
            Anblick x;
            x.brett = f->Bild->Picture();
            x.gezeigt = host.Render(*f).Copy(Board());
            x.letzte = f->letzteWabe->Picture();
            x.letzteOrt = f->letzteWabe->BoundsRect();
            x.letzteSichtbar = f->letzteWabe->Visible();
            for (int i = 0; i < 3; ++i) {
                x.voll[i] = f->Schieber[i]->Visible();
                x.schieber[i] = x.voll[i] ? f->schieberTeil(i) : 0;
            }
            x.felder = f->Spiel().Felder();
            x.rest = f->Spiel().rest();
            x.zeit = f->Spielzeit();
            x.restText = f->Label2->Caption();
            return x;
        };
        const Anblick vorher = Sehen();
        ASSERT_EQ(vorher.zeit, 3);

        Verlassen(fall.wie);
        ASSERT_TRUE(fs::exists(Ablage().SpielPfad()));
        WiederOeffnen(fall.wie, ui::MessageResult::Yes);

        test_support::ExpectResumeQuestion(host, "Cellix");
        const Anblick nachher = Sehen();
        EXPECT_EQ(nachher.brett, vorher.brett);
        EXPECT_EQ(nachher.gezeigt, vorher.gezeigt);
        EXPECT_EQ(nachher.letzte, vorher.letzte);
        EXPECT_EQ(nachher.letzteOrt, vorher.letzteOrt);
        EXPECT_EQ(nachher.schieber, vorher.schieber);
        EXPECT_EQ(nachher.voll, vorher.voll);
        EXPECT_EQ(nachher.felder, vorher.felder);
        EXPECT_EQ(nachher.rest, vorher.rest);
        EXPECT_EQ(nachher.restText, vorher.restText);
        EXPECT_EQ(nachher.zeit, vorher.zeit);
        EXPECT_EQ(f->jn->Down(), fall.korrektur);
        host.Advance(1000);
        EXPECT_EQ(f->Spielzeit(), vorher.zeit + 1);
        // Played to the end: cells lie wrong, the kept game is gone and no
        // best time is kept.
        for (int slot = FullSlot(); slot >= 0 && f->spielLaeuft(); slot = FullSlot()) {
            // The cell laid wrongly before the break still occupies another cell's home, so that
            // other cell finds its field taken and goes to a free one. The finished board is
            // therefore wrong in every row of the table.
            const int heim = f->schieberTeil(slot) - 1;
            DropOn(slot, f->Spiel().Felder()[heim] == 0 ? heim : FremdesFeld(slot));
        }
        host.Advance(4000);
        EXPECT_FALSE(f->spielLaeuft());
        EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
        EXPECT_FALSE(Ablage().Bestzeit());
        EXPECT_TRUE(f->fehl->Visible());
        EXPECT_FALSE(f->Zeit->Visible());
    }
}

TEST_F(Weiterspielen, NeinStartsAfreshAndForgetsTheGame) {
    Dateien(Puzzle());
    Load(a);
    DropHome(FullSlot());
    host.Advance(2000);
    Verlassen(Abschied::Schliessen);
    WiederOeffnen(Abschied::Schliessen, ui::MessageResult::No);
    EXPECT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(f->Spiel().rest(), f->Spiel().Anzahl());
    EXPECT_EQ(f->Spielzeit(), 0);
    EXPECT_FALSE(f->letzteWabe->Visible());
    // The file is gone as soon as the question is answered, before a cell of the new game is
    // touched.
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    host.Advance(3000);
    EXPECT_EQ(f->Spielzeit(), 0); // not before the first press on a cell
}

TEST_F(Weiterspielen, NothingIsKeptBeforeTheFirstPressOrForTheSamePuzzleOpenedAgain) {
    Dateien(Puzzle());
    Load(a);
    host.Advance(5000);
    Verlassen(Abschied::Schliessen);
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    Neustart();
    Load(a);
    DropHome(FullSlot());
    // b has the same bytes as a, so this counts as starting over: the running game is dropped,
    // neither kept nor asked about.
    Load(b);
    EXPECT_TRUE(host.MessageBoxes().empty());
    EXPECT_EQ(f->Spiel().rest(), f->Spiel().Anzahl());
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
}

TEST_F(Weiterspielen, AWinForgetsTheGameAndKeepsTheBestTime) {
    Dateien(Puzzle());
    Load(a);
    DropHome(FullSlot());
    host.Advance(7000);
    Verlassen(Abschied::Schliessen);
    WiederOeffnen(Abschied::Schliessen, ui::MessageResult::Yes);
    SolveRest();
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    // All seven seconds passed before the window was closed, so the time is right only if the
    // resumed game carries them on.
    EXPECT_EQ(Ablage().Bestzeit(), 7);
    EXPECT_TRUE(f->Zeit->Visible());
    EXPECT_EQ(f->Zeit->Caption(), "Ihre Zeit: 00:00:07");
    EXPECT_EQ(f->Bestzeit->Caption(), "Bestzeit!");
    EXPECT_FALSE(f->fehl->Visible());
    SavePng("bestzeit.png");

    Load(a);
    EXPECT_FALSE(f->Zeit->Visible());
    DropHome(FullSlot());
    host.Advance(9000);
    SolveRest();
    EXPECT_EQ(f->Zeit->Caption(), "Ihre Zeit: 00:00:09");
    // Nine seconds do not beat seven, so the label names the old time and the store keeps it.
    EXPECT_EQ(f->Bestzeit->Caption(), "Bestzeit: 00:00:07");
    EXPECT_EQ(Ablage().Bestzeit(), 7);
    // Centred under "Puzzle laden".
    EXPECT_EQ(f->Bestzeit->Left(),
              f->Laden->Left() + (f->Laden->Width() - f->Bestzeit->Width()) / 2);
    EXPECT_GT(f->Zeit->Top(), f->Laden->Top() + f->Laden->Height());
}

TEST_F(Weiterspielen, DamagedOrForeignGamesAreIgnoredAndRemoved) {
    Dateien(Puzzle());
    Load(a);
    DropHome(FullSlot());
    DropHome(FullSlot());
    host.Advance(1500);
    Verlassen(Abschied::Schliessen);
    const std::string pfad = Ablage().SpielPfad();
    const std::vector<std::uint8_t> gut = test_support::ReadBytes(pfad);
    ASSERT_GT(gut.size(), 60u);

    // Each check uses the file up, because loading removes it; whoever calls this has to put a
    // file at pfad again first.
    auto Pruefe = [&](const std::string& was) {
        SCOPED_TRACE(was);
        Neustart();
        Load(b);
        EXPECT_TRUE(host.MessageBoxes().empty());
        EXPECT_EQ(f->Spiel().rest(), f->Spiel().Anzahl());
        EXPECT_FALSE(fs::exists(pfad));
    };
    // Tries every shorter length, from an empty file up to a single missing byte.
    for (std::size_t n = 0; n < gut.size(); ++n) {
        test_support::WriteCut(pfad, gut, n);
        Pruefe("cut at " + std::to_string(n));
    }
    const int n = static_cast<int>(Puzzle().Teile.size());
    const auto M = Wabenschritt::Art::Malen;
    // A step names its cell and then its field. After the steps come the cell placed last, its
    // field and the three slots, all counted from 0 with -1 for none. With the default puzzle n is
    // 10, so 10 itself is the first number out of range. The rows go through Kodieren, so it is
    // their content that must be refused, not their encoding.
    const struct {
        const char* was;
        Spielstand stand;
    } falsch[] = {
        {"cell beyond the cells", {1, {}, false, {{M, n, 0, {}}}, -1, -1, {1, 2, 3}}},
        {"field beyond the fields", {1, {}, false, {{M, 0, n, {}}}, -1, -1, {1, 2, 3}}},
        {"a field used twice", {1, {}, false, {{M, 0, 0, {}}}, 1, 0, {2, 3, 4}}},
        {"a cell both placed and in a slot", {1, {}, false, {{M, 0, 0, {}}}, -1, -1, {0, 2, 3}}},
        {"a slot empty while cells are left", {1, {}, false, {}, 0, 0, {1, -1, 3}}},
        {"a slot index beyond the cells", {1, {}, false, {}, 0, 0, {1, 2, n}}},
        {"the cell placed last without its field", {1, {}, false, {}, 0, -1, {1, 2, 3}}},
    };
    for (const auto& fall : falsch) {
        ASSERT_TRUE(Ablage().SpielBehalten(Kodieren(fall.stand)));
        Pruefe(fall.was);
    }
    // Every cell placed: nothing left to play.
    Spielstand alle;
    for (int i = 0; i + 1 < n; ++i)
        alle.verlauf.push_back({M, i, i, {}});
    // Cells 0 to n - 2 are painted in and n - 1 is the one placed last, so no cell remains for a
    // slot.
    alle.letzteTeil = alle.letzteFeld = n - 1;
    ASSERT_TRUE(Ablage().SpielBehalten(Kodieren(alle)));
    Pruefe("every cell placed");
    // A kept game of another puzzle under this one's name.
    const std::string anderes = WritePuzzle("anderes.celx", Puzzle(52, 3, 5));
    const std::vector<std::uint8_t> andereDatei = test_support::ReadBytes(anderes);
    ASSERT_TRUE(GameStore(Player::Cellix, andereDatei).SpielBehalten(gut));
    // copy_file without options fails when the target exists, so this relies on the check before
    // it having left pfad free.
    fs::copy_file(GameStore(Player::Cellix, andereDatei).SpielPfad(), pfad);
    Pruefe("another puzzle's game");
}

} // namespace
} // namespace cellix::testing
