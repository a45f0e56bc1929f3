#pragma once

#include <cstddef>
#include <vector>

namespace codecs {

// libwmf draws every outline and fill pixel by pixel and clips only then:
// a pen thousands of pixels wide, letters higher than the picture or
// shapes far outside it keep it busy for minutes. This edits our copy of
// the records so that nothing real changes and the drawing stays bounded:
// pens are cut to a sixteenth of the picture, letters to its height, and
// when all that is drawn would still cost more than about a second, pens
// are thinned until it does not. Returns false when even hairlines would
// cost too much; such a file is no picture anyone made.
//
// `records` is where the first record starts; the records were checked to
// lie inside the data. `frameExtent` is the placeable frame's longer side
// in units (0 without one) and `pixelsPerUnit` the scale it is drawn at
// (0 when unknown: then the picture's extent is taken as its longest side).
bool TameWmf(std::vector<unsigned char>& b, std::size_t records, int frameExtent,
             double pixelsPerUnit);

} // namespace codecs
