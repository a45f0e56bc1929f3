#include "tilbo_maker/Puzzledatei.h"

#include "platform/base/FileIo.h"
#include "platform/gfx/Resample.h"
#include "tilbo_maker/Texte.h"

#include <utility>

namespace tilbo_maker {

gfx::Bitmap Puzzlebild(const gfx::Bitmap& quelle, const Ausschnitt& a) {
    const gfx::Size e = a.Eingepasst();
    return gfx::Halftone(quelle, e.width, e.height).Copy(a.Rechteck());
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
