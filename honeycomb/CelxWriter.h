#pragma once

#include "honeycomb/CelxDocument.h"
#include "platform/base/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace honeycomb {

// The whole file, checksum included. A document that breaks the rules of
// CelxDocument::Pruefen is refused: the player could not open it.
base::Result<std::vector<std::uint8_t>> EncodeCelx(const CelxDocument& doc);

// Writes beside `path` and renames over it only once everything is written,
// so an existing puzzle is never left half overwritten.
base::Result<void> SaveCelx(const std::string& path, const CelxDocument& doc);

} // namespace honeycomb
