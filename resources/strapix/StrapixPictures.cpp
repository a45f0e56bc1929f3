#include "resources/PictureTable.h"

namespace resources {

std::span<const PictureEntry> StrapixPictures() { return {}; }

} // namespace resources
