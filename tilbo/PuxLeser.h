#pragma once

#include "tilbo/PuxDatei.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tilbo {

// The .pux file is one zlib stream; its inflated content, all integers
// 32-bit signed little-endian:
//   L, version text of L bytes ("Version 1.1", "Version 1.2" or "Version 1.3"),
//   xmax, ymax, mitloesung (1 byte), mitdrehen (1 byte),
//   (xmax+1)*(ymax+1) piece records column by column, each an uncompressed
//   BMP (length from its info header) followed by the 4 edge codes,
//   "AUS", and nothing after it.
//
// Bounds, refused as a load error before anything large is allocated:
//   file size and inflated content at most kMaxInhalt bytes;
//   columns and rows each 1..kMaxSeite, pieces at most kMaxTeile;
//   a piece picture exactly 76 + 24 per knob wide and high (so at most 124);
//   content longer than its header's pieces can be is not kept while inflating.
// A puzzle that could never be finished (a knob over the outer border, two
// neighbours that do not fit) is refused as a load error too.
inline constexpr std::size_t kMaxInhalt = 256u << 20;
inline constexpr int kMaxSeite = 100;
inline constexpr int kMaxTeile = 2500;

enum class LadeStatus {
    Geladen,    // the puzzle is complete and valid
    Ungueltig,  // not one of the three version texts: "Die zu öffnende Datei ist ungültig!  "
    Ladefehler, // anything else that went wrong: "Fehler beim Laden.  "
    ZuGross,    // the caller's size check refused the puzzle before its pieces were read
};

// Asked with the puzzle's columns and rows as soon as the header tells them;
// false refuses the puzzle (ZuGross) before any piece is read or kept.
using Groessenpruefung = std::function<bool(int spalten, int zeilen)>;

struct PuxErgebnis {
    LadeStatus status = LadeStatus::Ladefehler;
    PuxDatei datei;    // complete only when status is Geladen; xmax and ymax also when ZuGross
    std::string grund; // why it failed; for tests and logs, never shown to the user
};

// Parses inflated content.
PuxErgebnis LesePuxInhalt(std::span<const std::uint8_t> inhalt, const Groessenpruefung& passt = {});
// Inflates the bytes of a whole file and parses them.
PuxErgebnis LesePux(std::span<const std::uint8_t> datei, const Groessenpruefung& passt = {});
// Reads, inflates and parses the file at `pfad`.
PuxErgebnis LadePux(const std::string& pfad, const Groessenpruefung& passt = {});

} // namespace tilbo
