#pragma once

#include "platform/gfx/Point.h"

namespace cellix {

// A picture gliding back in steps of a tenth of the way (at least a pixel)
// per coordinate, landing exactly on its target.
class Gleiten {
  public:
    Gleiten(gfx::Point von, gfx::Point ziel);

    gfx::Point Ziel() const { return ziel_; }
    // The next position from `jetzt`; the target once it would be passed.
    gfx::Point Schritt(gfx::Point jetzt) const;

  private:
    gfx::Point ziel_;
    int dx_;
    int dy_;
};

} // namespace cellix
