/*
 * Builds a puzzle file in memory: a picture is cut into piece images along an edge plan, the draft
 * is laid out as the content LesePuxInhalt parses, and that becomes one zlib stream.
 */
#include "tilbo/PuxSchreiber.h"

#include "platform/base/ByteWriter.h"
#include "platform/codecs/Bmp.h"
#include "tilbo/Zuschnitt.h"

#include <zlib.h>

#include <cassert>

namespace tilbo {

PuxEntwurf Zerschneiden(const gfx::Bitmap& bild, Kantenplan plan) {
    PuxEntwurf e;
    const gfx::Bitmap quelle = bild.ToBgr24();
    e.bilder.resize(plan.spalten);
    for (int c = 0; c < plan.spalten; ++c)
        for (int r = 0; r < plan.zeilen; ++r)
            e.bilder[c].push_back(Stueckbild(quelle, plan, c, r));
    // Moved only after the loops, because Stueckbild reads the plan for each piece.
    e.plan = std::move(plan);
    return e;
}

std::vector<std::uint8_t> PuxInhalt(const PuxEntwurf& e) {
    base::ByteWriter w;
    w.I32(static_cast<std::int32_t>(e.version.size()));
    w.Text(e.version);
    // Highest indices are stored, not counts: 10 columns are written as 9.
    w.I32(e.plan.spalten - 1);
    w.I32(e.plan.zeilen - 1);
    w.U8(e.mitloesung);
    w.U8(e.mitdrehen);
    for (int c = 0; c < e.plan.spalten; ++c)
        for (int r = 0; r < e.plan.zeilen; ++r) {
            w.Bytes(codecs::WriteBmp24(e.bilder[c][r]));
            w.Bytes(e.plan.bu[c][r]);
        }
    w.Text("AUS");
    return w.Take();
}

std::vector<std::uint8_t> Packen(std::span<const std::uint8_t> inhalt) {
    // The worst-case size, so the output fits; compress2 then sets `groesse` to the bytes really
    // used, and the buffer is cut to that.
    uLongf groesse = compressBound(static_cast<uLong>(inhalt.size()));
    std::vector<std::uint8_t> out(groesse);
    const int rc = compress2(out.data(), &groesse, inhalt.data(), static_cast<uLong>(inhalt.size()),
                             Z_BEST_COMPRESSION);
    assert(rc == Z_OK);
    (void)rc;
    out.resize(groesse);
    return out;
}

std::vector<std::uint8_t> PuxDateiBytes(const PuxEntwurf& e) {
    return Packen(PuxInhalt(e));
}

} // namespace tilbo
