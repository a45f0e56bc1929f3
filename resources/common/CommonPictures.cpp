#include "resources/PictureTable.h"

namespace resources {

std::span<const PictureEntry> CommonPictures() { return {}; }

} // namespace resources
