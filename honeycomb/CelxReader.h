#pragma once

#include "honeycomb/CelxDocument.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace honeycomb {

// The reader's outcomes; the player shows one message for each fault.
enum class CelxFault {
    None,
    Damaged,    // shorter than 15 bytes, wrong checksum or wrong magic
    Unreadable, // cannot be opened, ends early, fields or picture unusable
};

struct CelxLoad {
    CelxFault fault = CelxFault::None;
    std::string why; // for tests and logs; the user sees FaultText(fault)
    CelxDocument document;

    bool ok() const { return fault == CelxFault::None; }
};

// Size, then checksum, then magic, then the fields and the picture; the
// document is returned only when it keeps every rule of CelxDocument::Pruefen.
CelxLoad ReadCelx(std::span<const std::uint8_t> bytes);
// Reads the file (opened read-only, never changed) and then as ReadCelx.
CelxLoad LoadCelx(const std::string& path);

// The player's message for a fault: "Ungültige oder beschädigte Datei" or
// "Fehler beim Öffnen der Datei"; empty for None.
std::string_view FaultText(CelxFault fault);

} // namespace honeycomb
