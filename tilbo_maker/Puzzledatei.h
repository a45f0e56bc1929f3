#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"
#include "tilbo/Kantenplan.h"
#include "tilbo/PuxSchreiber.h"
#include "tilbo_maker/Ausschnitt.h"

#include <string>

namespace tilbo_maker {

// The finished picture of the puzzle: `quelle` area-averaged to the fitted
// size of `a` (whatever size it was decoded at) and cut to the crop,
// 76 c x 76 r pixels.
gfx::Bitmap Puzzlebild(const gfx::Bitmap& quelle, const Ausschnitt& a);

// The top-left piece exactly as the file will hold it, from the crop's
// corner alone (the whole fitted picture is not made): the example the
// maker shows at its real size.
gfx::Bitmap Beispielteil(const gfx::Bitmap& quelle, const Ausschnitt& a,
                         const tilbo::Kantenplan& plan);

// Everything the file holds: the pieces cut along `plan`, both options.
tilbo::PuxEntwurf Entwurf(const gfx::Bitmap& quelle, const Ausschnitt& a, tilbo::Kantenplan plan,
                          bool mitloesung, bool mitdrehen);

// Writes the .pux file beside its target and renames it over the target
// only when it is complete, so an existing file stays whole on failure.
base::Result<void> SpeicherePux(const std::string& pfad, const tilbo::PuxEntwurf& e);

} // namespace tilbo_maker
