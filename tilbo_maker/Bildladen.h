#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/ScaledPicture.h"
#include "tilbo_maker/Grenzen.h"

#include <string>

namespace tilbo_maker {

// Reads a picture as the builders do (every format they open, transparent
// parts on white), decoded no larger than the largest puzzle the player's
// window can show needs. Where a reduced decode would not cover the largest
// puzzle this picture allows (a wide panorama, say), it is decoded again
// large enough.
base::Result<codecs::ScaledPicture> BildLaden(const std::string& pfad, Grenzen fenster);

} // namespace tilbo_maker
