#include "tilbo/PuxLeser.h"

#include "platform/base/ByteReader.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "tilbo/Entpacken.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

namespace tilbo {
namespace {

constexpr int kMaxTeilSeite = kZelle + 2 * kNase;

PuxErgebnis Fehler(std::string grund, LadeStatus status = LadeStatus::Ladefehler) {
    PuxErgebnis e;
    e.status = status;
    e.grund = std::move(grund);
    return e;
}

std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
           std::uint32_t(d[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

// Length of a gapless BMP at the start of `d`, from its info header:
// file header, info header, bit masks, colour table, pixel rows.
// Also refuses what a piece picture can never be (compressed, too large).
base::Result<std::size_t> BmpLaenge(std::span<const std::uint8_t> d) {
    if (d.size() < 18) return base::Fail("bmp header cut short");
    if (d[0] != 'B' || d[1] != 'M') return base::Fail("no BM signature");
    const std::uint32_t info = U32(d, 14);
    std::int64_t breite, hoehe;
    int bits;
    std::uint32_t kompression = 0, bildgroesse = 0, farben = 0;
    std::size_t eintrag;
    if (info == 12) {
        if (d.size() < 26) return base::Fail("bmp header cut short");
        breite = U16(d, 18);
        hoehe = U16(d, 20);
        bits = U16(d, 24);
        eintrag = 3;
    } else if (info >= 40 && info <= 1024) {
        if (d.size() < 14 + 40) return base::Fail("bmp header cut short");
        breite = static_cast<std::int32_t>(U32(d, 18));
        hoehe = static_cast<std::int32_t>(U32(d, 22));
        bits = U16(d, 28);
        kompression = U32(d, 30);
        bildgroesse = U32(d, 34);
        farben = U32(d, 46);
        eintrag = 4;
    } else {
        return base::Fail("unknown bmp info header");
    }
    if (kompression != 0 && !(kompression == 3 && (bits == 16 || bits == 32)))
        return base::Fail("compressed or unknown bmp encoding");
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return base::Fail("unknown bmp bit depth");
    const std::int64_t h = std::llabs(hoehe);
    if (breite < 1 || breite > kMaxTeilSeite || h < 1 || h > kMaxTeilSeite)
        return base::Fail("piece picture of impossible size");
    std::uint64_t tabelle = 0;
    if (bits <= 8) {
        if (farben > (1u << bits)) return base::Fail("bmp colour table too long");
        tabelle = farben ? farben : (1u << bits);
    } else {
        if (farben > 256) return base::Fail("bmp colour table too long");
        tabelle = farben;
    }
    const std::uint64_t masken = (kompression == 3 && info == 40) ? 12 : 0;
    const std::uint64_t zeile = (static_cast<std::uint64_t>(breite) * bits + 31) / 32 * 4;
    std::uint64_t pixel = zeile * static_cast<std::uint64_t>(h);
    if (kompression == 3 && bildgroesse != 0) pixel = bildgroesse;
    const std::uint64_t laenge = 14 + info + masken + tabelle * eintrag + pixel;
    if (laenge > d.size()) return base::Fail("bmp runs past the content");
    return static_cast<std::size_t>(laenge);
}

bool IstVersion(std::string_view v) {
    return v == "Version 1.1" || v == "Version 1.2" || v == "Version 1.3";
}

} // namespace

PuxErgebnis LesePuxInhalt(std::span<const std::uint8_t> inhalt) {
    base::ByteReader r(inhalt);
    std::int32_t l = 0;
    if (!r.ReadI32(l)) return Fehler("content too short for the version length");
    // A negative length gives no text, which is no version text either.
    std::string version;
    if (l > 0) {
        auto text = r.Take(static_cast<std::size_t>(l));
        if (text.empty()) return Fehler("version text cut short");
        version.assign(text.begin(), text.end());
    }
    if (!IstVersion(version)) return Fehler("unknown version text", LadeStatus::Ungueltig);

    PuxErgebnis e;
    PuxDatei& d = e.datei;
    d.version = std::move(version);
    std::int32_t xmax = 0, ymax = 0;
    if (!r.ReadI32(xmax) || !r.ReadI32(ymax) || !r.ReadU8(d.mitloesung) || !r.ReadU8(d.mitdrehen))
        return Fehler("content too short for the puzzle header");
    if (xmax < 0 || ymax < 0) return Fehler("puzzle without pieces");
    if (xmax >= kMaxSeite || ymax >= kMaxSeite ||
        static_cast<std::int64_t>(xmax + 1) * (ymax + 1) > kMaxTeile)
        return Fehler("too many pieces");
    d.xmax = xmax;
    d.ymax = ymax;

    d.stuecke.assign(d.Spalten(), std::vector<Tl>(d.Zeilen()));
    int j = 0;
    for (int c = 0; c <= xmax; ++c) {
        for (int row = 0; row <= ymax; ++row, ++j) {
            auto laenge = BmpLaenge(r.Rest());
            if (!laenge)
                return Fehler("piece " + std::to_string(j) + ": " + laenge.error().message);
            auto bmp = codecs::ReadBmp(r.Take(*laenge));
            if (!bmp) return Fehler("piece " + std::to_string(j) + ": " + bmp.error().message);
            Tl& t = d.stuecke[c][row];
            t.b = bmp->bitmap.Format() == gfx::PixelFormat::Bgr24 ? std::move(bmp->bitmap)
                                                                  : bmp->bitmap.ToBgr24();
            if (!r.ReadBytes(t.bu)) return Fehler("edge codes cut short");
            if (t.b.Width() != SollBreite(t.bu) || t.b.Height() != SollHoehe(t.bu))
                return Fehler("piece " + std::to_string(j) + ": size contradicts its edge codes");
            zuweisen(t);
            t.s = j;
        }
    }
    std::array<std::uint8_t, 3> marke{};
    if (!r.ReadBytes(marke)) return Fehler("end marker missing");
    if (std::memcmp(marke.data(), "AUS", 3) != 0) return Fehler("end marker is not AUS");
    if (!r.AtEnd()) return Fehler("content goes on after the end marker");
    e.status = LadeStatus::Geladen;
    return e;
}

PuxErgebnis LesePux(std::span<const std::uint8_t> datei) {
    try {
        auto inhalt = Entpacken(datei, kMaxInhalt);
        if (!inhalt) return Fehler(inhalt.error().message);
        return LesePuxInhalt(inhalt->Bytes());
    } catch (const std::bad_alloc&) {
        return Fehler("memory exhausted");
    }
}

PuxErgebnis LadePux(const std::string& pfad) {
    auto datei = base::ReadFile(pfad, kMaxInhalt);
    if (!datei) return Fehler(datei.error().message);
    return LesePux(*datei);
}

} // namespace tilbo
