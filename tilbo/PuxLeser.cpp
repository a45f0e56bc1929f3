#include "tilbo/PuxLeser.h"

#include "platform/base/ByteReader.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "tilbo/Entpacken.h"
#include "tilbo/Passen.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <algorithm>
#include <string_view>

namespace tilbo {
namespace {

constexpr int kMaxTeilSeite = kZelle + 2 * kNase;
// Pixel rows of the largest piece picture: 32 bits per pixel.
constexpr std::uint64_t kMaxPixel = std::uint64_t{kMaxTeilSeite} * kMaxTeilSeite * 4;
// The longest piece record: file header, the longest info header, bit masks,
// a full colour table, the pixel rows, the edge codes.
constexpr std::uint64_t kMaxSatz = 14 + 1024 + 12 + 256 * 4 + kMaxPixel + 4;
// Version length, version text, xmax, ymax, the two flags.
constexpr std::size_t kKopf = 4 + 11 + 4 + 4 + 2;

PuxErgebnis Fehler(std::string grund, LadeStatus status = LadeStatus::Ladefehler) {
    PuxErgebnis e;
    e.status = status;
    e.grund = std::move(grund);
    return e;
}

// Length of a gapless BMP at the start of `d`, from its info header:
// file header, info header, bit masks, colour table, pixel rows.
// Also refuses what a piece picture can never be (compressed, too large).
base::Result<std::size_t> BmpLaenge(std::span<const std::uint8_t> d) {
    base::ByteReader r(d);
    std::uint8_t b = 0, m = 0;
    std::uint32_t info = 0;
    if (!r.ReadU8(b) || !r.ReadU8(m) || !r.Seek(14) || !r.ReadU32(info))
        return base::Fail("bmp header cut short");
    if (b != 'B' || m != 'M') return base::Fail("no BM signature");
    std::int64_t breite, hoehe;
    std::uint16_t bits = 0;
    std::uint32_t kompression = 0, bildgroesse = 0, farben = 0;
    std::size_t eintrag;
    if (info == 12) {
        std::uint16_t w = 0, h = 0, ebenen = 0;
        if (!r.ReadU16(w) || !r.ReadU16(h) || !r.ReadU16(ebenen) || !r.ReadU16(bits))
            return base::Fail("bmp header cut short");
        breite = w;
        hoehe = h;
        eintrag = 3;
    } else if (info >= 40 && info <= 1024) {
        std::int32_t w = 0, h = 0;
        std::uint16_t ebenen = 0;
        if (d.size() < 14 + 40 || !r.ReadI32(w) || !r.ReadI32(h) || !r.ReadU16(ebenen) ||
            !r.ReadU16(bits) || !r.ReadU32(kompression) || !r.ReadU32(bildgroesse) ||
            !r.Skip(8) || !r.ReadU32(farben))
            return base::Fail("bmp header cut short");
        breite = w;
        hoehe = h;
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
    // A piece's rows hold at most kMaxPixel bytes; a stated size beyond that
    // is no piece picture and would let one record claim any length.
    if (pixel > kMaxPixel) return base::Fail("bmp image size beyond any piece");
    const std::uint64_t laenge = 14 + info + masken + tabelle * eintrag + pixel;
    if (laenge > d.size()) return base::Fail("bmp runs past the content");
    return static_cast<std::size_t>(laenge);
}

bool IstVersion(std::string_view v) {
    return v == "Version 1.1" || v == "Version 1.2" || v == "Version 1.3";
}

// Whether every piece fits its own cell by the rules of play: no knob over
// the outer border, and each pair of neighbours fits. Else the puzzle could
// never be finished.
std::optional<std::string> Unvollendbar(const PuxDatei& d) {
    for (int c = 0; c <= d.xmax; ++c) {
        for (int r = 0; r <= d.ymax; ++r) {
            const Tl& t = d.stuecke[c][r];
            const std::string wo = "piece " + std::to_string(t.s);
            if (!PasstAmRand(t.bu, c, r, d.xmax, d.ymax)) return wo + ": knob over the border";
            if (c < d.xmax && !passtwaag(t, d.stuecke[c + 1][r]))
                return wo + ": does not fit its right neighbour";
            if (r < d.ymax && !passtsenk(t, d.stuecke[c][r + 1]))
                return wo + ": does not fit the one below";
        }
    }
    return std::nullopt;
}

// How much content a file can hold, told from its start: the parse needs
// no more, so a stream inflating beyond it is refused without being held.
// With `passt` refusing the header's size, only the header is kept
// (`zuGross`); the rest is inflated for its checksum alone.
std::optional<std::size_t> InhaltGrenze(std::span<const std::uint8_t> anfang,
                                        const Groessenpruefung& passt, bool& zuGross) {
    base::ByteReader r(anfang);
    std::int32_t l = 0;
    if (!r.ReadI32(l)) return std::nullopt;
    // No version text: its own length is all the parse reads.
    if (l != 11) return 4 + static_cast<std::size_t>(std::max(l, 0));
    auto text = r.Take(11);
    if (text.empty()) return std::nullopt;
    if (!IstVersion(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())))
        return 4 + 11;
    std::int32_t xmax = 0, ymax = 0;
    if (!r.ReadI32(xmax) || !r.ReadI32(ymax) || !r.Skip(2)) return std::nullopt;
    if (xmax < 0 || ymax < 0 || xmax >= kMaxSeite || ymax >= kMaxSeite) return kKopf;
    if (passt && !passt(xmax + 1, ymax + 1)) {
        zuGross = true;
        return kKopf;
    }
    const std::uint64_t n = static_cast<std::uint64_t>(xmax + 1) * (ymax + 1);
    return static_cast<std::size_t>(kKopf + std::min<std::uint64_t>(n, kMaxTeile) * kMaxSatz + 3);
}

} // namespace

PuxErgebnis LesePuxInhalt(std::span<const std::uint8_t> inhalt, const Groessenpruefung& passt) {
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
    if (passt && !passt(xmax + 1, ymax + 1)) {
        e.status = LadeStatus::ZuGross;
        e.grund = "refused before reading the pieces";
        return e;
    }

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
    if (auto warum = Unvollendbar(d)) return Fehler(*warum);
    e.status = LadeStatus::Geladen;
    return e;
}

PuxErgebnis LesePux(std::span<const std::uint8_t> datei, const Groessenpruefung& passt) {
    try {
        bool zuGross = false;
        auto inhalt = Entpacken(datei, kMaxInhalt, [&](std::span<const std::uint8_t> anfang) {
            return InhaltGrenze(anfang, passt, zuGross);
        });
        if (!inhalt) return Fehler(inhalt.error().message);
        PuxErgebnis e = LesePuxInhalt(inhalt->Bytes(), passt);
        if (zuGross) return e; // the header alone was kept: the check refuses it again
        // What was kept tells the version verdict; a puzzle it cannot be.
        if (inhalt->Ueberlang() && e.status != LadeStatus::Ungueltig)
            return Fehler("content longer than its pieces can be");
        return e;
    } catch (const std::bad_alloc&) {
        return Fehler("memory exhausted");
    }
}

PuxErgebnis LadePux(const std::string& pfad, const Groessenpruefung& passt) {
    auto datei = base::ReadFile(pfad, kMaxInhalt);
    if (!datei) return Fehler(datei.error().message);
    return LesePux(*datei, passt);
}

} // namespace tilbo
