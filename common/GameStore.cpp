/*
 * Keeps one game and one best time per player and puzzle as small checked files. The player and
 * the puzzle's SHA-256 go into both the path and the record's header, so a file copied under
 * another name is refused. Writes run through Schreibe, which packs the content and replaces the
 * file; reads run through Lies, which unpacks it and deletes what fails. A best time is a record
 * whose content is one 32-bit count of seconds.
 */
#include "common/GameStore.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/base/Sha256.h"
#include "platform/base/XdgFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace common {
namespace {

constexpr std::string_view kMarke = "PZSP";
// UnpackRecord refuses any other number and Lies then deletes the file, so raising this drops the
// games and times already kept.
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kPruefLaenge = 8;
// A kept game of the largest puzzles is a few kilobytes; anything far larger
// is not ours.
constexpr std::uint32_t kHoechstensInhalt = 16u << 20;

// These names are folders on disk; changing one leaves that player's kept files behind unread.
const char* Name(Player p) {
    switch (p) {
    case Player::Strapix:
        return "strapix";
    case Player::Cellix:
        return "cellix";
    case Player::Tilbo:
        return "tilbo";
    }
    return "unbekannt";
}

// High half of each byte first, so 0x3f gives "3f" and the 32 bytes give 64 characters.
std::string Hex(const PuzzleId& k) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : k) {
        s += kZiffern[b >> 4];
        s += kZiffern[b & 15];
    }
    return s;
}

} // namespace

PuzzleId PuzzleIdOf(std::span<const std::uint8_t> puzzleDatei) {
    return base::Sha256(puzzleDatei);
}

// The header takes 4 + 2 + 1 + 1 + 32 + 4 = 44 bytes and the checksum 8, so a best time of 4 bytes
// makes a file of 56. UnpackRecord reads the fields in this same order; change both together.
std::vector<std::uint8_t> PackRecord(RecordKind art, Player programm, const PuzzleId& puzzle,
                                     std::span<const std::uint8_t> inhalt) {
    base::ByteWriter w;
    w.Text(kMarke);
    w.U16(kVersion);
    w.U8(static_cast<std::uint8_t>(art));
    w.U8(static_cast<std::uint8_t>(programm));
    w.Bytes(puzzle);
    w.U32(static_cast<std::uint32_t>(inhalt.size()));
    w.Bytes(inhalt);
    const auto pruef = base::Sha256(w.Data());
    w.Bytes(std::span(pruef).first(kPruefLaenge));
    return w.Take();
}

std::optional<std::vector<std::uint8_t>> UnpackRecord(std::span<const std::uint8_t> satz,
                                                      RecordKind art, Player programm,
                                                      const PuzzleId& puzzle) {
    base::ByteReader r(satz);
    const auto marke = r.Take(kMarke.size());
    std::uint16_t version = 0;
    std::uint8_t a = 0, p = 0;
    PuzzleId k{};
    std::uint32_t laenge = 0;
    // Each read moves the reader on, so the order of these tests is the layout itself. The length
    // must account for exactly what is left: neither a cut file nor one with bytes added passes.
    if (!r.ok() || !std::equal(marke.begin(), marke.end(), kMarke.begin()) || !r.ReadU16(version) ||
        version != kVersion || !r.ReadU8(a) || a != static_cast<std::uint8_t>(art) ||
        !r.ReadU8(p) || p != static_cast<std::uint8_t>(programm) || !r.ReadBytes(k) ||
        k != puzzle || !r.ReadU32(laenge) || laenge > kHoechstensInhalt ||
        r.Remaining() != laenge + kPruefLaenge)
        return std::nullopt;
    const auto inhalt = r.Take(laenge);
    // Taken before the checksum is read: the hash covers header and content but not the checksum
    // itself.
    const std::size_t vorher = r.Position();
    const auto pruef = base::Sha256(satz.first(vorher));
    const auto gelesen = r.Take(kPruefLaenge);
    if (!r.ok() || !std::equal(gelesen.begin(), gelesen.end(), pruef.begin())) return std::nullopt;
    return std::vector<std::uint8_t>(inhalt.begin(), inhalt.end());
}

// The thread starts while the members are being initialised; `worker_` is declared last so that
// `id_` and `begun_` are ready before it runs.
PuzzleIdAhead::PuzzleIdAhead(std::span<const std::uint8_t> puzzleDatei)
    : datei_(puzzleDatei), worker_([this] {
          if (!begun_.exchange(true)) id_ = PuzzleIdOf(datei_);
      }) {}

PuzzleIdAhead::~PuzzleIdAhead() {
    if (worker_.joinable()) worker_.join();
}

const PuzzleId& PuzzleIdAhead::Get() {
    // `exchange` hands back the old value, so just one of this call and the thread sees false and
    // does the hashing. If the thread was first, the join below waits for its result; if not, the
    // thread finds the flag set and ends at once.
    if (!begun_.exchange(true)) id_ = PuzzleIdOf(datei_);
    if (worker_.joinable()) worker_.join();
    return id_;
}

GameStore::GameStore(Player programm, std::span<const std::uint8_t> puzzleDatei)
    : programm_(programm), puzzle_(PuzzleIdOf(puzzleDatei)) {}

GameStore::GameStore(Player programm, const PuzzleId& puzzle)
    : programm_(programm), puzzle_(puzzle) {}

std::string GameStore::Ordner() {
    const std::string basis = base::XdgStateHome();
    return basis.empty() ? std::string() : basis + "/puzzle-suite";
}

// An empty path means there is no state folder; Lies, Schreibe and SpielVergessen each test for it
// before touching the disk.
std::string GameStore::Pfad(const char* endung) const {
    const std::string ordner = Ordner();
    if (ordner.empty()) return {};
    return ordner + "/" + Name(programm_) + "/" + Hex(puzzle_) + endung;
}

std::string GameStore::SpielPfad() const {
    return Pfad(".spiel");
}

std::string GameStore::BestzeitPfad() const {
    return Pfad(".bestzeit");
}

std::optional<std::vector<std::uint8_t>> GameStore::Lies(const std::string& pfad,
                                                         RecordKind art) const {
    if (pfad.empty()) return std::nullopt;
    std::error_code fehler;
    if (!std::filesystem::exists(pfad, fehler)) return std::nullopt;
    // The extra 64 bytes leave room for the 52 of header and checksum around content of the
    // largest size.
    auto bytes = base::ReadFile(pfad, kHoechstensInhalt + 64);
    std::optional<std::vector<std::uint8_t>> inhalt;
    if (bytes.ok()) inhalt = UnpackRecord(*bytes, art, programm_, puzzle_);
    // A damaged or foreign file would be refused every time; it goes.
    if (!inhalt) std::filesystem::remove(pfad, fehler);
    return inhalt;
}

bool GameStore::Schreibe(const std::string& pfad, RecordKind art,
                         std::span<const std::uint8_t> inhalt) const {
    if (pfad.empty()) return false;
    std::error_code fehler;
    // An error here is not looked at, since the result comes from the write that follows.
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), fehler);
    const auto satz = PackRecord(art, programm_, puzzle_, inhalt);
    return base::WriteFileAtomically(pfad, satz).ok();
}

std::optional<std::vector<std::uint8_t>> GameStore::Spiel() const {
    return Lies(SpielPfad(), RecordKind::Spiel);
}

bool GameStore::SpielBehalten(std::span<const std::uint8_t> inhalt) const {
    return Schreibe(SpielPfad(), RecordKind::Spiel, inhalt);
}

void GameStore::SpielVergessen() const {
    const std::string pfad = SpielPfad();
    std::error_code fehler;
    if (!pfad.empty()) std::filesystem::remove(pfad, fehler);
}

// Empty bytes count as another puzzle, so the kept game stays.
bool GameStore::GleichesPuzzle(std::span<const std::uint8_t> neu) const {
    if (neu.empty() || PuzzleIdOf(neu) != puzzle_) return false;
    SpielVergessen();
    return true;
}

std::optional<std::int64_t> GameStore::Bestzeit() const {
    const auto inhalt = Lies(BestzeitPfad(), RecordKind::Bestzeit);
    if (!inhalt) return std::nullopt;
    base::ByteReader r(*inhalt);
    std::uint32_t sekunden = 0;
    // Lies checks the record but not what its content means, so content that is not exactly four
    // bytes is caught and removed here.
    if (!r.ReadU32(sekunden) || !r.AtEnd()) {
        std::error_code fehler;
        std::filesystem::remove(BestzeitPfad(), fehler);
        return std::nullopt;
    }
    return sekunden;
}

bool GameStore::ZeitEintragen(std::int64_t sekunden) const {
    // Keeps the cast to 32 bits below from wrapping; -5 is recorded as 0.
    sekunden = std::clamp<std::int64_t>(sekunden, 0, 0xFFFFFFFF);
    const auto bisher = Bestzeit();
    // An equal time is no new best: with 90 kept, 90 returns false and 89 is written.
    if (bisher && *bisher <= sekunden) return false;
    base::ByteWriter w;
    w.U32(static_cast<std::uint32_t>(sekunden));
    Schreibe(BestzeitPfad(), RecordKind::Bestzeit, w.Data());
    return true;
}

WinLines ZeitEintragen(const std::optional<GameStore>& ablage, std::int64_t sekunden,
                       const std::function<std::string(std::int64_t)>& zeittext) {
    // Recording comes before reading, so `best` already takes this game into account. With 90 kept
    // and 120 played, the second line shows the text for 90; without a store, or with no time to
    // read back, it says "Bestzeit!".
    const bool neu = ablage && ablage->ZeitEintragen(sekunden);
    const auto best = ablage ? ablage->Bestzeit() : std::nullopt;
    return {"Ihre Zeit: " + zeittext(sekunden),
            neu || !best ? std::string("Bestzeit!") : "Bestzeit: " + zeittext(*best)};
}

} // namespace common
