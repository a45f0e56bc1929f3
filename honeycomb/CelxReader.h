#pragma once

#include "honeycomb/CelxDocument.h"

#include "platform/gfx/Point.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace honeycomb {

// The reader's outcomes; the player shows one message for each fault.
enum class CelxFault {
    None,
    Damaged,    // shorter than 15 bytes, wrong checksum or wrong magic
    Unreadable, // cannot be opened, ends early, fields or picture unusable
    Refused,    // the caller's size check refused the picture before it was decoded
};

struct CelxLoad {
    CelxFault fault = CelxFault::None;
    std::string why; // for tests and logs; the user sees FaultText(fault)
    CelxDocument document; // when Refused, all but the picture
    gfx::Size bildGroesse; // the picture's size as its header states it, when Refused

    bool ok() const { return fault == CelxFault::None; }
};

// Size, then checksum, then magic, then the fields and the picture; the
// document is returned only when it keeps every rule of CelxDocument::Pruefen.
// `check`, when given, is asked with the cells and the picture's stated size
// once they fit each other, before the picture is decoded; false refuses.
using CelxSizeCheck = std::function<bool(const CelxDocument& cells, gfx::Size picture)>;
CelxLoad ReadCelx(std::span<const std::uint8_t> bytes, const CelxSizeCheck& check = {});
// Reads the file (opened read-only, never changed) and then as ReadCelx.
CelxLoad LoadCelx(const std::string& path, const CelxSizeCheck& check = {});

// The player's message for a fault: "Ungültige oder beschädigte Datei" or
// "Fehler beim Öffnen der Datei"; empty for None and Refused, whose message
// names the size only the caller knows.
std::string_view FaultText(CelxFault fault);

} // namespace honeycomb
