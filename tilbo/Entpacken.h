#pragma once

#include "platform/base/Result.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace tilbo {

// Inflated bytes, grown in place as the stream yields them.
class Puffer {
  public:
    std::span<const std::uint8_t> Bytes() const { return {daten_.get(), groesse_}; }
    std::size_t Groesse() const { return groesse_; }
    // Bytes reserved for the content: at most the bound its start tells.
    std::size_t Kapazitaet() const { return kapazitaet_; }
    // The stream went on beyond the bound the content's start allowed; only
    // the bytes up to the bound are kept.
    bool Ueberlang() const { return ueberlang_; }

  private:
    friend base::Result<Puffer> Entpacken(std::span<const std::uint8_t>, std::size_t,
                                          const std::function<std::optional<std::size_t>(
                                              std::span<const std::uint8_t>)>&);
    struct Freigeben {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t, Freigeben> daten_;
    std::size_t groesse_ = 0;
    std::size_t kapazitaet_ = 0;
    bool ueberlang_ = false;
};

// How many bytes of content can belong to a stream whose content starts with
// `anfang`; nothing while the start is too short to tell.
using Obergrenze = std::function<std::optional<std::size_t>(std::span<const std::uint8_t> anfang)>;

// Inflates one zlib stream (RFC 1950) in a single pass. Bytes after the end of
// the stream are ignored. A stream cut short gives what could be inflated up to
// the cut (the caller's parse then runs short). Corrupt data, a failed checksum
// or more than `maxBytes` of output is an error. Once `grenze` names a bound,
// output beyond it is still inflated, so that its checksum is known, but not
// kept (`Ueberlang`).
base::Result<Puffer> Entpacken(std::span<const std::uint8_t> stream, std::size_t maxBytes,
                               const Obergrenze& grenze = {});

} // namespace tilbo
