#pragma once

#include <cstddef>
#include <vector>

namespace codecs {

// A renderer that draws every outline and fill pixel by pixel and clips
// only then is kept busy for minutes by a pen thousands of pixels wide,
// letters higher than the picture or shapes far outside it. These edit our
// copy of the records so that nothing real changes and the drawing stays
// bounded by that measure, which cairo, clipping first, stays well within.
// `records` is where the first record starts; the records were checked to
// lie inside the data. `frameExtent` is the longer side in units of a
// placeable frame, 0 without a valid one.

// Before the scan: pens are cut to a sixteenth of the picture, letters to
// its height.
void CutWmfPensAndLetters(std::vector<unsigned char>& b, std::size_t records, int frameExtent);

// After the scan, with the picture `pictureSide` pixels on its longer
// side: when all that is drawn would cost more than about a second, pens
// are thinned until it does not. Returns false when even hairlines would
// cost too much; such a file is no picture anyone made.
bool BoundWmfWork(std::vector<unsigned char>& b, std::size_t records, int frameExtent,
                  int pictureSide);

} // namespace codecs
