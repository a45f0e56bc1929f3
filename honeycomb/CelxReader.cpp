/*
 * Turns the bytes of a puzzle file into a checked document, or into a fault with its reason.
 * LoadCelx bounds the size and reads the file, then ReadCelx works through it in stages, each
 * relying on the one before. Faults found up to the magic count as Damaged, later ones as
 * Unreadable, unless the caller's own check refuses the picture.
 */
#include "honeycomb/CelxReader.h"

#include "honeycomb/CellSize.h"
#include "honeycomb/CelxFormat.h"
#include "honeycomb/Checksum.h"
#include "platform/base/ByteReader.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/BmpHeader.h"

#include <algorithm>
#include <filesystem>

namespace honeycomb {

namespace {

// The result starts afresh, so a partly filled document never leaves with these faults.
CelxLoad Refuse(CelxFault fault, std::string why) {
    CelxLoad out;
    out.fault = fault;
    out.why = std::move(why);
    return out;
}

} // namespace

CelxLoad ReadCelx(std::span<const std::uint8_t> bytes, const CelxSizeCheck& check) {
    // With 15 bytes or more the body has at least 11, so loading the checksum and comparing the 10
    // bytes of the magic both stay inside the data.
    if (bytes.size() < kCelxMinFileSize) return Refuse(CelxFault::Damaged, "file too short");
    const auto body = bytes.first(bytes.size() - kCelxChecksumSize);
    if (base::LoadU32Le(bytes.data() + body.size()) != checksum(body))
        return Refuse(CelxFault::Damaged, "checksum differs");
    if (!std::equal(kCelxMagic.begin(), kCelxMagic.end(), body.begin()))
        return Refuse(CelxFault::Damaged, "wrong magic");

    // The fields are read from the checked body only: nothing, the picture
    // included, may reach into the checksum.
    base::ByteReader r(body);
    CelxLoad out;
    CelxDocument& doc = out.document;
    std::int32_t n = 0;
    if (!r.Skip(kCelxMagic.size()) || !r.ReadI32(doc.Wabengroesse) || !r.ReadI32(n))
        return Refuse(CelxFault::Unreadable, "file ends in the header");
    if (!CellSize::Zulaessig(doc.Wabengroesse))
        return Refuse(CelxFault::Unreadable, "cell size not allowed");
    // Dividing the remaining bytes avoids an overflow in n * 12: 30 bytes left allow 2 cells. The
    // test must precede the resize, so that the count cannot demand memory the file does not back.
    if (n < 0 || static_cast<std::size_t>(n) > r.Remaining() / kTeilSize)
        return Refuse(CelxFault::Unreadable, "cell count does not fit the file");
    doc.Teile.resize(static_cast<std::size_t>(n));
    for (Teil& t : doc.Teile)
        if (!r.ReadI32(t.X) || !r.ReadI32(t.Y) || !r.ReadI32(t.W))
            return Refuse(CelxFault::Unreadable, "file ends in the cells");
    std::uint8_t dauerbild = 0, korrektur = 0, umrandung = 0;
    if (!r.ReadU8(dauerbild) || !r.ReadU8(korrektur) || !r.ReadU8(umrandung) ||
        !r.Skip(kCelxFillerBytes))
        return Refuse(CelxFault::Unreadable, "file ends in the options");
    // Only the value 1 switches this option on, while any non-zero byte does for the other two: a
    // 2 reads as false here and as true below.
    doc.dauerbildAn = dauerbild == 1;
    doc.korrekturAn = korrektur != 0;
    doc.umrandungAn = umrandung != 0;

    // The picture is judged by the size its header states before the BMP
    // reader allocates for it.
    if (const auto stated = codecs::BmpStatedSize(r.Rest())) {
        if (auto fits =
                CelxDocument::Pruefen(doc.Wabengroesse, doc.Teile, stated->width, stated->height);
            !fits)
            return Refuse(CelxFault::Unreadable, fits.error().message);
        if (check && !check(doc, *stated)) {
            // This fills the existing result instead of calling Refuse, because the caller is to
            // receive the cells and options along with the stated size.
            out.fault = CelxFault::Refused;
            out.why = "refused before decoding the picture";
            out.bildGroesse = *stated;
            return out;
        }
    }
    auto bmp = codecs::ReadBmp(r.Rest());
    if (!bmp) return Refuse(CelxFault::Unreadable, "picture: " + bmp.error().message);
    // Pruefen accepts 24-bit pictures only, so other formats are converted before it runs.
    doc.Bild = bmp->bitmap.Format() == gfx::PixelFormat::Bgr24 ? std::move(bmp->bitmap)
                                                               : bmp->bitmap.ToBgr24();
    // The earlier check judged the stated size; this one judges the bitmap actually decoded.
    if (auto valid = doc.Pruefen(); !valid)
        return Refuse(CelxFault::Unreadable, valid.error().message);
    return out;
}

CelxLoad LoadCelx(const std::string& path, const CelxSizeCheck& check) {
    // No puzzle is this large, so its checksum could never match: it is a
    // damaged or foreign file, told as such without reading it.
    std::error_code ec;
    // When file_size fails it returns the largest value, which would pass as too large. Testing ec
    // after it lets such a file go on to ReadFile, whose failure is reported as Unreadable.
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kCelxMaxFileSize && !ec)
        return Refuse(CelxFault::Damaged, "file larger than any puzzle");
    auto bytes = base::ReadFile(path, kCelxMaxFileSize);
    if (!bytes) return Refuse(CelxFault::Unreadable, bytes.error().message);
    return ReadCelx(*bytes, check);
}

std::string_view FaultText(CelxFault fault) {
    switch (fault) {
    case CelxFault::None:
    case CelxFault::Refused:
        return {};
    case CelxFault::Damaged:
        return "Ungültige oder beschädigte Datei";
    case CelxFault::Unreadable:
        return "Fehler beim Öffnen der Datei";
    }
    return {};
}

} // namespace honeycomb
