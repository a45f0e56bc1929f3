/*
 * Turns a puzzle document into .celx bytes and saves them. EncodeCelx checks the document first,
 * then appends each section in file order. SaveCelx encodes everything in memory before it touches
 * the path, so a refused document leaves the disk unchanged.
 */
#include "honeycomb/CelxWriter.h"

#include "honeycomb/CelxFormat.h"
#include "honeycomb/Checksum.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

namespace honeycomb {

base::Result<std::vector<std::uint8_t>> EncodeCelx(const CelxDocument& doc) {
    if (auto valid = doc.Pruefen(); !valid) return valid.error();
    base::ByteWriter w;
    w.Text(kCelxMagic);
    w.I32(doc.Wabengroesse);
    w.I32(static_cast<std::int32_t>(doc.Teile.size()));
    for (const Teil& t : doc.Teile) {
        w.I32(t.X);
        w.I32(t.Y);
        w.I32(t.W);
    }
    const std::uint8_t umrandung = doc.umrandungAn ? 1 : 0;
    w.U8(doc.dauerbildAn ? 1 : 0);
    w.U8(doc.korrekturAn ? 1 : 0);
    w.U8(umrandung);
    // The filler repeats the umrandung flag, so its bytes are 1 when that is on.
    for (std::size_t i = 0; i < kCelxFillerBytes; ++i)
        w.U8(umrandung);
    w.Bytes(codecs::WriteBmp24(doc.Bild));
    // Must come last: it covers every byte appended so far, but not itself.
    w.U32(checksum(w.Data()));
    return w.Take();
}

base::Result<void> SaveCelx(const std::string& path, const CelxDocument& doc) {
    auto bytes = EncodeCelx(doc);
    if (!bytes) return bytes.error();
    return base::WriteFileAtomically(path, *bytes);
}

} // namespace honeycomb
