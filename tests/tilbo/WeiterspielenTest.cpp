/*
 * Drives the whole window through leaving a game and coming back to it. A puzzle is written under
 * two names, and a game begun under the first is taken up under the second, so it has to be found
 * by the puzzle's bytes and not by its file name. The kept file is looked up directly through
 * Ablage, which tells when it is written and when it is removed. Dateien has to run before Ablage
 * or WiederOeffnen, as both use what it sets up.
 */
#include "common/GameStore.h"
#include "tests/support/KeptGames.h"
#include "tests/tilbo/FensterFixture.h"

#include <filesystem>
#include <fstream>

namespace tilbo::test {
namespace {

namespace fs = std::filesystem;
using common::Player;
using common::GameStore;
using gfx::Color;
using gfx::Point;

// Closing and logging out are followed by Neustart before reopening; loading another puzzle leaves
// the same window running.
enum class Abschied { Schliessen, AnderesPuzzle, Abmelden };

class Weiterspielen : public Fenster {
  protected:
    // A new host stands for a new run of the program. It gets the same documents folder before the
    // start, so that both runs share what is stored there.
    void Neustart() {
        host.reset();
        fenster.reset();
        host = std::make_unique<host_test::TestHost>();
        host->SetDocumentsFolder((ordner / "docs").string());
        ASSERT_TRUE(Starten());
    }
    // The puzzle under two names, as after a rename.
    void Dateien(int spalten, int zeilen, std::uint8_t mitdrehen) {
        datei = tilbo::PuxDateiBytes(Landschaft(spalten, zeilen, 3, mitdrehen));
        a = Datei("a.pux", datei);
        b = Datei("umbenannt.pux", datei);
    }
    GameStore Ablage() const { return GameStore(Player::Tilbo, datei); }

    void Verlassen(Abschied wie) {
        switch (wie) {
        case Abschied::Schliessen:
            host->CloseWindow(*f);
            break;
        case Abschied::AnderesPuzzle:
            Oeffnen(Puzzle(2, 2, 0, "anderes.pux"));
            break;
        case Abschied::Abmelden:
            host->EndSession();
            break;
        }
    }
    void WiederOeffnen(Abschied wie, ui::MessageResult antwort) {
        if (wie != Abschied::AnderesPuzzle) Neustart();
        // The answer is laid in before the puzzle is opened, as the question comes up during the
        // opening.
        host->AnswerMessageBox(antwort);
        Oeffnen(b);
    }
    // Turns the piece of `ort` in the band by a right click.
    void Drehen(Point ort) {
        const Point p = ImBand(ort);
        const Tl& t = Stueck(ort);
        host->Click(*f, p.x + t.w0 + 38, p.y + t.w1 + 38, ui::MouseButton::Right);
    }

    std::vector<std::uint8_t> datei;
    std::string a, b;
};

// What the player shows of a game.
struct Anblick {
    gfx::Bitmap brett, band, gezeigt;
    std::vector<int> plaetze;
    std::vector<int> lagen;
    int pos = 0;
    std::int64_t sekunden = 0;
    Color grund;
    bool operator==(const Anblick&) const = default;
};

TEST_F(Weiterspielen, TakesTheGameUpAgainExactlyAsItWasLeft) {
    struct Fall {
        const char* was;
        std::uint8_t mitdrehen;
        bool farbe, inHand;
        Abschied wie;
    } faelle[] = {
        {"closed", 0, false, false, Abschied::Schliessen},
        {"turned pieces and a new background, closed", 1, true, false, Abschied::Schliessen},
        {"closed with a piece in hand", 0, false, true, Abschied::Schliessen},
        {"another puzzle loaded", 1, false, false, Abschied::AnderesPuzzle},
        {"new background, logged out", 0, true, false, Abschied::Abmelden},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The framework runs these two only around the whole test, so each case calls them itself
        // to start from a fresh fixture; the last case is torn down by the framework.
        TearDown();
        SetUp();
        ASSERT_TRUE(Starten());
        Dateien(4, 3, fall.mitdrehen);
        Oeffnen(a);
        // The piece of column 1, row 0 always comes upright.
        AusBandInsBrett({1, 0}, {1, 0});
        if (fall.mitdrehen) Drehen({0, 1});
        if (fall.farbe) {
            host->AnswerColorDialog(Color::FromRgb(0x304050));
            Klick(*f->RButton3);
        }
        // Refused far off the board: flies back into the band.
        AusBandInsBrett({2, 2}, {2, 2}, {0, 300});
        host->Advance(2000);
        if (fall.farbe) {
            host->AnswerColorDialog(Color::FromRgb(0xE0F0D0));
            Klick(*f->RButton3);
        }
        f->Slider1->SetPosition(130);
        host->Advance(3100);
        // Reads f and host at the time of the call, so the same lambda serves the old window and
        // the one made by Neustart.
        auto Sehen = [&] {
            Anblick x;
            x.brett = f->Spiel().brettbild;
            x.band = f->band->Picture();
            x.gezeigt = host->Render(*f).Copy(f->pu->BoundsRect());
            x.plaetze = f->Spiel().plaetze;
            // Two values in one number: lage 2 and z 5 give 205. The entries run column by column,
            // so the same index means the same piece before and after.
            for (const auto& spalte : f->Spiel().stuecke)
                for (const Tl& t : spalte)
                    x.lagen.push_back(t.lage * 100 + t.z);
            x.pos = f->Pos();
            x.sekunden = f->sekunden();
            x.grund = f->Spiel().grundfarbe;
            return x;
        };
        // Taken from the band and still held when the window closes.
        const Point p = ImBand({0, 0});
        host->Advance(10);
        const Anblick vorher = Sehen();
        // The button is pressed and not released. vorher dates from before the press, so the held
        // piece is expected back in its slot.
        if (fall.inHand) {
            host->MouseMove(*f, p.x + 40, p.y + 40);
            host->MouseDown(*f, p.x + 40, p.y + 40);
            host->MouseMove(*f, p.x + 60, p.y + 200);
        }

        Verlassen(fall.wie);
        ASSERT_TRUE(fs::exists(Ablage().SpielPfad()));
        WiederOeffnen(fall.wie, ui::MessageResult::Yes);

        test_support::ExpectResumeQuestion(*host, "Tilbo");
        const Anblick nachher = Sehen();
        EXPECT_EQ(nachher.brett, vorher.brett);
        EXPECT_EQ(nachher.band, vorher.band);
        EXPECT_EQ(nachher.gezeigt, vorher.gezeigt);
        EXPECT_EQ(nachher.plaetze, vorher.plaetze);
        EXPECT_EQ(nachher.lagen, vorher.lagen);
        EXPECT_EQ(nachher.pos, vorher.pos);
        EXPECT_EQ(nachher.sekunden, vorher.sekunden);
        EXPECT_EQ(nachher.grund, vorher.grund);
        // A resumed game runs on at once: one second later the clock is one further, without a
        // press.
        host->Advance(1000);
        EXPECT_EQ(f->sekunden(), vorher.sekunden + 1);
    }
}

TEST_F(Weiterspielen, NeinStartsAfreshAndForgetsTheGame) {
    ASSERT_TRUE(Starten());
    Dateien(3, 2, 0);
    Oeffnen(a);
    AusBandInsBrett({0, 0}, {0, 0});
    host->Advance(2000);
    Verlassen(Abschied::Schliessen);
    WiederOeffnen(Abschied::Schliessen, ui::MessageResult::No);
    EXPECT_EQ(host->MessageBoxes().size(), 1u);
    EXPECT_EQ(f->sekunden(), 0);
    EXPECT_TRUE(f->Spiel().verlauf.empty());
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    host->Advance(3000);
    EXPECT_EQ(f->sekunden(), 0); // not before the first press
}

TEST_F(Weiterspielen, NothingIsKeptBeforeTheClockRunsOrForTheSamePuzzleOpenedAgain) {
    ASSERT_TRUE(Starten());
    Dateien(3, 2, 0);
    Oeffnen(a);
    host->Advance(4000);
    Verlassen(Abschied::Schliessen);
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    Neustart();
    Oeffnen(a);
    AusBandInsBrett({0, 0}, {0, 0});
    // b holds the same bytes as a, so this counts as the same puzzle: it is dealt afresh without a
    // question, and the move just made is dropped.
    Oeffnen(b);
    EXPECT_TRUE(host->MessageBoxes().empty());
    EXPECT_TRUE(f->Spiel().verlauf.empty());
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
}

TEST_F(Weiterspielen, AFinishedPuzzleForgetsTheGameAndKeepsTheBestTime) {
    ASSERT_TRUE(Starten());
    Dateien(2, 2, 0);
    Oeffnen(a);
    AusBandInsBrett({0, 0}, {0, 0});
    host->Advance(65000);
    Verlassen(Abschied::Schliessen);
    WiederOeffnen(Abschied::Schliessen, ui::MessageResult::Yes);
    // The piece at {0, 0} is named because it is home already. The 65 seconds from before the
    // restart count in the result: 60 + 5 gives 0:01:05.
    AllesHeim({{0, 0}});
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));
    EXPECT_EQ(Ablage().Bestzeit(), 65);
    EXPECT_TRUE(f->Zeit->Visible());
    EXPECT_EQ(f->Zeit->Caption(), "Ihre Zeit: 0:01:05");
    EXPECT_EQ(f->Bestzeit->Caption(), "Bestzeit!");
    EXPECT_EQ(f->Zeit->Left(), f->rbutton1->Left());
    EXPECT_GT(f->Zeit->Top(), f->Label3->Top() + f->Label3->Height());
    Png("bestzeit.png");
    // Closing the finished puzzle keeps nothing.
    Verlassen(Abschied::Schliessen);
    EXPECT_FALSE(fs::exists(Ablage().SpielPfad()));

    Neustart();
    Oeffnen(a);
    EXPECT_FALSE(f->Zeit->Visible());
    AusBandInsBrett({0, 0}, {0, 0});
    host->Advance(90000);
    AllesHeim({{0, 0}});
    EXPECT_EQ(f->Zeit->Caption(), "Ihre Zeit: 0:01:30");
    EXPECT_EQ(f->Bestzeit->Caption(), "Bestzeit: 0:01:05");
    EXPECT_EQ(Ablage().Bestzeit(), 65);
}

TEST_F(Weiterspielen, DamagedOrForeignGamesAreIgnoredAndRemoved) {
    ASSERT_TRUE(Starten());
    Dateien(3, 2, 0);
    Oeffnen(a);
    AusBandInsBrett({0, 0}, {0, 0});
    host->Advance(1500);
    Verlassen(Abschied::Schliessen);
    const std::string pfad = Ablage().SpielPfad();
    const std::vector<std::uint8_t> gut = test_support::ReadBytes(pfad);
    ASSERT_GT(gut.size(), 60u);

    // Expects a silent fresh start and the file gone. As each call leaves no file behind, every
    // case has to write its own beforehand.
    auto Pruefe = [&](const std::string& was) {
        SCOPED_TRACE(was);
        Neustart();
        Oeffnen(b);
        EXPECT_TRUE(host->MessageBoxes().empty());
        EXPECT_TRUE(f->Spiel().geladen);
        EXPECT_TRUE(f->Spiel().verlauf.empty());
        EXPECT_EQ(f->sekunden(), 0);
        EXPECT_FALSE(fs::exists(pfad));
    };
    for (std::size_t n = 0; n < gut.size(); ++n) {
        test_support::WriteCut(pfad, gut, n);
        Pruefe("cut at " + std::to_string(n));
    }
    const auto inhalt =
        common::UnpackRecord(gut, common::RecordKind::Spiel, Player::Tilbo, common::PuzzleIdOf(datei));
    ASSERT_TRUE(inhalt);
    const Spielstand stand = *Dekodieren(*inhalt);
    const struct {
        const char* was;
        // Plain function pointers, so these lambdas cannot capture. A seventh slot 6 would be in
        // order by itself and is wrong only for a puzzle of six pieces.
        void (*aendern)(Spielstand&);
    } falsch[] = {
        {"a slot beyond the band", [](Spielstand& s) { s.verlauf[0].a = 6; }},
        {"a cell beyond the board", [](Spielstand& s) { s.verlauf[1].a = 3; }},
        {"a slot dealt twice", [](Spielstand& s) { s.plaetze[1] = s.plaetze[0]; }},
        {"more pieces than the puzzle has", [](Spielstand& s) { s.plaetze.push_back(6); }},
        {"a turning draw the puzzle never made", [](Spielstand& s) { s.drehzuege.push_back(1); }},
        {"put down twice", [](Spielstand& s) { s.verlauf.push_back(s.verlauf[1]); }},
    };
    for (const auto& fall : falsch) {
        Spielstand s = stand;
        fall.aendern(s);
        // Wrapped anew by the store, so the outer checks pass and only the changed content can be
        // at fault.
        ASSERT_TRUE(Ablage().SpielBehalten(Kodieren(s)));
        Pruefe(fall.was);
    }
    // A kept game of another puzzle under this one's name.
    const auto anderes = tilbo::PuxDateiBytes(Landschaft(3, 2, 4));
    ASSERT_TRUE(GameStore(Player::Tilbo, anderes).SpielBehalten(*inhalt));
    // copy_file fails if the target exists, so this relies on the last Pruefe having seen pfad
    // removed. The content is the same as before; the puzzle it was stored for is what differs.
    fs::copy_file(GameStore(Player::Tilbo, anderes).SpielPfad(), pfad);
    Pruefe("another puzzle's game");
}

} // namespace
} // namespace tilbo::test
