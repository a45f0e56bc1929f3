/*
 * Checks how saved games and best times are kept on disk, and how the reader for their binary
 * fields refuses bad input. A store is addressed by a player and the content of a puzzle, given as
 * bytes or as an id worked out beforehand. The tests write through one store, then read back
 * through the same or another one, or change the file behind its back. They work on real files and
 * on the process's environment variables, so the fixture asks for a fresh state folder for each
 * test.
 */
#include "common/GameStore.h"
#include "common/RecordReader.h"
#include "tests/support/ScratchFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using common::GameStore;
using common::Player;
using common::RecordKind;
using Bytes = std::vector<std::uint8_t>;

const Bytes kPuzzle = {'p', 'u', 'z', 'z', 'l', 'e', 1, 2, 3};
const Bytes kSpiel = {9, 8, 7, 6, 5};

// Reads the whole file; one that cannot be opened gives an empty result.
Bytes Lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so shorter content leaves no old tail behind. The stream closes on return, so
// the next read sees all the bytes.
void Schreibe(const std::string& pfad, const Bytes& b) {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class Ablage : public ::testing::Test {
  protected:
    std::filesystem::path state = test_support::FreshStateHome();
};

TEST_F(Ablage, LivesUnderTheXdgStateFolderOrTheHomeFolder) {
    EXPECT_EQ(GameStore::Ordner(), (state / "puzzle-suite").string());
    const GameStore a(Player::Cellix, kPuzzle);
    EXPECT_EQ(std::filesystem::path(a.SpielPfad()).parent_path(),
              state / "puzzle-suite" / "cellix");
    EXPECT_EQ(std::filesystem::path(a.SpielPfad()).filename().string().size(), 64u + 6u);

    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/spieler", 1);
    // A relative path in this variable does not count, so the folder under HOME is expected, just
    // as when the variable is missing.
    setenv("XDG_STATE_HOME", "relativ/zählt/nicht", 1);
    EXPECT_EQ(GameStore::Ordner(), "/home/spieler/.local/state/puzzle-suite");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(GameStore::Ordner(), "/home/spieler/.local/state/puzzle-suite");
    setenv("HOME", home.c_str(), 1);
}

TEST_F(Ablage, KeepsAGameByTheContentOfThePuzzle) {
    const GameStore a(Player::Strapix, kPuzzle);
    EXPECT_FALSE(a.Spiel());
    ASSERT_TRUE(a.SpielBehalten(kSpiel));
    // Another file with the same bytes is the same puzzle; changed bytes are not.
    EXPECT_EQ(GameStore(Player::Strapix, Bytes(kPuzzle)).Spiel(), kSpiel);
    Bytes anders = kPuzzle;
    // Flips one bit, turning the final 3 into a 2; that alone must make it a different puzzle.
    anders.back() ^= 1;
    EXPECT_FALSE(GameStore(Player::Strapix, anders).Spiel());
    // The hash worked out beside the loading finds it as well, asked for at
    // once or after its thread is done; one never asked for just ends.
    common::PuzzleIdAhead sofort(kPuzzle);
    EXPECT_EQ(GameStore(Player::Strapix, sofort.Get()).Spiel(), kSpiel);
    { const common::PuzzleIdAhead ungefragt(anders); }
    common::PuzzleIdAhead spaeter(kPuzzle);
    // Gives the thread time to finish before it is asked, in contrast to the case above that asks
    // at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(spaeter.Get(), common::PuzzleIdOf(kPuzzle));
    // Another player does not take it either.
    EXPECT_FALSE(GameStore(Player::Tilbo, kPuzzle).Spiel());
    a.SpielVergessen();
    EXPECT_FALSE(std::filesystem::exists(a.SpielPfad()));
    EXPECT_FALSE(a.Spiel());
}

TEST_F(Ablage, DamagedOrForeignRecordsAreRefusedAndRemoved) {
    const GameStore a(Player::Tilbo, kPuzzle);
    ASSERT_TRUE(a.SpielBehalten(kSpiel));
    const Bytes gut = Lies(a.SpielPfad());
    for (std::size_t n = 0; n < gut.size(); ++n) {
        // Tries each shorter length, from the empty file to one byte missing. The file is written
        // anew each time because a refused read removes it.
        Schreibe(a.SpielPfad(), Bytes(gut.begin(), gut.begin() + static_cast<long>(n)));
        EXPECT_FALSE(a.Spiel()) << n;
        EXPECT_FALSE(std::filesystem::exists(a.SpielPfad())) << n;
    }
    for (std::size_t i = 0; i < gut.size(); ++i) {
        Bytes kaputt = gut;
        // Changes one bit in each byte in turn, so that damage is noticed wherever it falls in the
        // record.
        kaputt[i] ^= 0x20;
        Schreibe(a.SpielPfad(), kaputt);
        EXPECT_FALSE(a.Spiel()) << i;
    }
    Bytes laenger = gut;
    laenger.push_back(0);
    Schreibe(a.SpielPfad(), laenger);
    EXPECT_FALSE(a.Spiel());
    // A record of another puzzle copied under this one's name.
    const GameStore b(Player::Tilbo, Bytes{1});
    ASSERT_TRUE(b.SpielBehalten(kSpiel));
    // copy_file fails if the target exists, so this relies on the refused read just above having
    // removed the file.
    std::filesystem::copy_file(b.SpielPfad(), a.SpielPfad());
    EXPECT_FALSE(a.Spiel());
    // The untouched bytes must still be accepted, which shows that the refusals came from the
    // changes.
    Schreibe(a.SpielPfad(), gut);
    EXPECT_EQ(a.Spiel(), kSpiel);
}

TEST_F(Ablage, KeepsTheBestTime) {
    const GameStore a(Player::Cellix, kPuzzle);
    EXPECT_FALSE(a.Bestzeit());
    EXPECT_TRUE(a.ZeitEintragen(754));
    // Only a shorter time is taken: 754 again and 800 are turned down, while 60 replaces it.
    EXPECT_FALSE(a.ZeitEintragen(754));
    EXPECT_FALSE(a.ZeitEintragen(800));
    EXPECT_EQ(a.Bestzeit(), 754);
    EXPECT_TRUE(a.ZeitEintragen(60));
    EXPECT_EQ(a.Bestzeit(), 60);
    // Keeping and forgetting the game leaves the best time alone.
    ASSERT_TRUE(a.SpielBehalten(kSpiel));
    a.SpielVergessen();
    EXPECT_EQ(a.Bestzeit(), 60);
    // A damaged best time counts as none.
    Schreibe(a.BestzeitPfad(), {1, 2, 3});
    EXPECT_FALSE(a.Bestzeit());
    // 900 is worse than the earlier 60 but is accepted, as the damaged file leaves nothing to
    // compare with.
    EXPECT_TRUE(a.ZeitEintragen(900));
}

TEST(RecordReader, BoundsEveryField) {
    // Laid out as the reads below take it, low byte first: the number 5, an index of -1, a yes as
    // one byte, and a count of 2. That is 4 + 4 + 1 + 4 = 13 bytes, so the reader must be finished
    // exactly at the end.
    const Bytes b = {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 0, 0, 0};
    common::RecordReader r(b);
    EXPECT_EQ(r.Zahl(5), 5u);
    EXPECT_EQ(r.Index(3), -1);
    EXPECT_TRUE(r.Ja());
    EXPECT_EQ(r.Anzahl(10, 0), 2u);
    EXPECT_TRUE(r.Fertig());
    common::RecordReader zuGross(b);
    // The limit is inclusive: 5 passes with a limit of 5 above, but with 4 it gives 0 and leaves
    // the reader failed.
    EXPECT_EQ(zuGross.Zahl(4), 0u);
    EXPECT_FALSE(zuGross.ok());
    const Bytes drei = {3, 0, 0, 0, 1, 1};
    common::RecordReader zuViele(drei);
    // The count of 3 is within 100, but at one byte per entry it needs 3 bytes and only 2 follow.
    EXPECT_EQ(zuViele.Anzahl(100, 1), 0u);
    EXPECT_FALSE(zuViele.ok());
    const Bytes zwei = {2};
    common::RecordReader keinJa(zwei);
    keinJa.Ja();
    EXPECT_FALSE(keinJa.ok());
}

} // namespace
