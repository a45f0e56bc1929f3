// The .pux reader on arbitrary input. The first target takes inflated
// content, so the fuzzer is not stopped by the zlib checksum; the second
// takes whole files. Whatever loads is dealt and played on a little.
#include "tilbo/PuxLeser.h"
#include "tilbo/Puzzle.h"

#include <cstddef>
#include <cstdint>

namespace {

void Spielen(tilbo::Puzzle& p) {
    for (int k = 0; k < p.bandbild.Slots() && k < 4; ++k) {
        p.ImBandDrehen(k);
        if (auto teil = p.AusBandNehmen(k)) {
            if (auto zelle = p.Ablageziel(*teil, {0, 0}))
                p.Ablegen(*teil, *zelle, k);
            else
                p.InsBandZurueck(*teil, k);
        }
    }
    for (int y = 0; y < p.brettbild.Height(); y += 13)
        for (int x = 0; x < p.brettbild.Width(); x += 11)
            if (auto zelle = p.Anfassen(x, y))
                if (auto teil = p.Abheben(*zelle)) p.Ablegen(*teil, *zelle, std::nullopt);
    p.Untergrund(gfx::Color(1, 2, 3));
    gfx::Bitmap band(520, tilbo::kBandHoehe, gfx::PixelFormat::Bgr24);
    for (int pos : {-7, 0, 65, p.bandbild.Width() - 100})
        p.bandbild.Kopieren(band, pos);
    (void)p.prf();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto e = PUX_LESEN(std::span<const std::uint8_t>(data, size));
    if (e.status == tilbo::LadeStatus::Geladen) {
        tilbo::Puzzle p;
        p.Austeilen(std::move(e.datei), tilbo::SaatZufall(1));
        Spielen(p);
    }
    return 0;
}
