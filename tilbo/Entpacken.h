#pragma once

#include "platform/base/Result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tilbo {

// Inflated bytes. The buffer is not cleared before inflating into it, so
// reserving generously costs only the pages actually written.
class Puffer {
  public:
    std::span<const std::uint8_t> Bytes() const { return {daten_.get(), groesse_}; }
    std::size_t Groesse() const { return groesse_; }

  private:
    friend base::Result<Puffer> Entpacken(std::span<const std::uint8_t>, std::size_t);
    std::unique_ptr<std::uint8_t[]> daten_;
    std::size_t groesse_ = 0;
};

// Inflates one zlib stream (RFC 1950) completely. Bytes after the end of the
// stream are ignored. A stream cut short gives what could be inflated up to
// the cut (the caller's parse then runs short). Corrupt data, a failed
// checksum or more than `maxBytes` of output is an error.
base::Result<Puffer> Entpacken(std::span<const std::uint8_t> stream, std::size_t maxBytes);

} // namespace tilbo
