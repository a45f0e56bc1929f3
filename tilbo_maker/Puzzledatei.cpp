/*
 * Turns the decoded picture, the crop and the edge plan into the puzzle's pieces and writes them
 * out. Entwurf cuts the whole crop for the file, while Beispielteil repeats only the work its one
 * piece needs, at the same scale, so that it can run after each change.
 */
#include "tilbo_maker/Puzzledatei.h"

#include "platform/base/FileIo.h"
#include "platform/gfx/Resample.h"
#include "tilbo/Geometrie.h"
#include "tilbo/Zuschnitt.h"
#include "tilbo_maker/Texte.h"

#include <algorithm>

#include <utility>

namespace tilbo_maker {

gfx::Bitmap Puzzlebild(const gfx::Bitmap& quelle, const Ausschnitt& a) {
    const gfx::Size e = a.Eingepasst();
    return gfx::Halftone(quelle, e.width, e.height).Copy(a.Rechteck());
}

gfx::Bitmap Beispielteil(const gfx::Bitmap& quelle, const Ausschnitt& a,
                         const tilbo::Kantenplan& plan) {
    // The piece and the two neighbours whose knobs may reach into its cell.
    const int spalten = std::min(2, plan.spalten), zeilen = std::min(2, plan.zeilen);
    // bu is indexed by column, then row, so plan must hold at least `zeilen` entries in each
    // column copied here.
    tilbo::Kantenplan ecke{spalten, zeilen, {}};
    for (int c = 0; c < spalten; ++c)
        ecke.bu.emplace_back(plan.bu[c].begin(), plan.bu[c].begin() + zeilen);
    gfx::Bitmap bild(tilbo::kZelle * spalten, tilbo::kZelle * zeilen, gfx::PixelFormat::Bgr24);
    const gfx::Size e = a.Eingepasst();
    // The fitted picture is shifted by the crop's corner: with the corner at (40, 0) and a fitted
    // width of 400 the target runs from -40 to 360, and pixel 0 here is pixel 40 there.
    const gfx::Point o = a.Ecke();
    // The same weights as the whole fitted picture, written only here.
    gfx::HalftoneScale(quelle, quelle.Bounds(), bild, {-o.x, -o.y, e.width - o.x, e.height - o.y},
                       bild.Bounds());
    return tilbo::Stueckbild(bild, ecke, 0, 0);
}

tilbo::PuxEntwurf Entwurf(const gfx::Bitmap& quelle, const Ausschnitt& a, tilbo::Kantenplan plan,
                          bool mitloesung, bool mitdrehen) {
    tilbo::PuxEntwurf e = tilbo::Zerschneiden(Puzzlebild(quelle, a), std::move(plan));
    e.version = std::string(kPuxVersion);
    e.mitloesung = mitloesung ? 1 : 0;
    e.mitdrehen = mitdrehen ? 1 : 0;
    return e;
}

base::Result<void> SpeicherePux(const std::string& pfad, const tilbo::PuxEntwurf& e) {
    return base::WriteFileAtomically(pfad, tilbo::PuxDateiBytes(e));
}

} // namespace tilbo_maker
