#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace common {

// Which player a stored record belongs to.
enum class Player : std::uint8_t { Strapix = 1, Cellix = 2, Tilbo = 3 };

// What a stored record holds.
enum class RecordKind : std::uint8_t { Spiel = 1, Bestzeit = 2 };

// A puzzle file's content hash: the same puzzle wherever its file lies.
using PuzzleId = std::array<std::uint8_t, 32>;

PuzzleId PuzzleIdOf(std::span<const std::uint8_t> puzzleDatei);

// The hash of a puzzle file worked out on a thread of its own while the
// puzzle is read and laid out (half a millisecond for the samples). The
// bytes must outlive it; it waits for the thread when it goes.
class PuzzleIdAhead {
  public:
    explicit PuzzleIdAhead(std::span<const std::uint8_t> puzzleDatei);
    ~PuzzleIdAhead();
    PuzzleIdAhead(const PuzzleIdAhead&) = delete;
    PuzzleIdAhead& operator=(const PuzzleIdAhead&) = delete;

    const PuzzleId& Get();

  private:
    std::span<const std::uint8_t> datei_;
    PuzzleId id_{};
    // Whoever comes first works it out: on a busy machine the thread may not
    // have begun when the hash is wanted.
    std::atomic<bool> begun_{false};
    std::thread worker_;
};

// A record on disk: "PZSP", version, kind, player, the puzzle's hash, the
// length of the content, the content, and the first 8 bytes of the SHA-256
// of all that came before. Anything else is refused.
std::vector<std::uint8_t> PackRecord(RecordKind art, Player programm, const PuzzleId& puzzle,
                                     std::span<const std::uint8_t> inhalt);
std::optional<std::vector<std::uint8_t>> UnpackRecord(std::span<const std::uint8_t> satz,
                                                      RecordKind art, Player programm,
                                                      const PuzzleId& puzzle);

// The kept games and best times of one player for one puzzle, under
// $XDG_STATE_HOME/puzzle-suite/<player>/ (default ~/.local/state), one file
// each, named by the puzzle's hash. Files that do not pass the check are
// removed when read. Without a home folder nothing is kept.
class GameStore {
  public:
    GameStore(Player programm, std::span<const std::uint8_t> puzzleDatei);
    GameStore(Player programm, const PuzzleId& puzzle);

    // The folder of the suite's state, empty when there is none.
    static std::string Ordner();

    const PuzzleId& Puzzle() const { return puzzle_; }
    std::string SpielPfad() const;
    std::string BestzeitPfad() const;

    // The content of the kept game, if one is kept and passes the check.
    std::optional<std::vector<std::uint8_t>> Spiel() const;
    // Writes the game atomically; false when it could not be kept.
    bool SpielBehalten(std::span<const std::uint8_t> inhalt) const;
    void SpielVergessen() const;

    // Before another file is opened: when it is this very puzzle, the game
    // starts afresh, so the kept one is forgotten and true returned.
    bool GleichesPuzzle(std::span<const std::uint8_t> neu) const;

    std::optional<std::int64_t> Bestzeit() const;
    // Records the time of a won game; true when it beats the kept best time
    // (or none was kept).
    bool ZeitEintragen(std::int64_t sekunden) const;

  private:
    std::optional<std::vector<std::uint8_t>> Lies(const std::string& pfad, RecordKind art) const;
    bool Schreibe(const std::string& pfad, RecordKind art,
                  std::span<const std::uint8_t> inhalt) const;
    std::string Pfad(const char* endung) const;

    Player programm_;
    PuzzleId puzzle_;
};

// The two lines a won game shows: "Ihre Zeit: " and the time, then
// "Bestzeit!" when it is a new best time, else "Bestzeit: " and the best
// time; the time is recorded on the way. Times in the player's own form.
struct WinLines {
    std::string zeit;
    std::string bestzeit;
};
WinLines ZeitEintragen(const std::optional<GameStore>& ablage, std::int64_t sekunden,
                       const std::function<std::string(std::int64_t)>& zeittext);

} // namespace common
