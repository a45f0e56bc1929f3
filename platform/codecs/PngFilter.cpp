/*
 * Undoes PNG row filters by adding to each raw byte a prediction from bytes already decoded,
 * modulo 256. UnfilterPngRow turns the pixel width into a template argument, then the row's filter
 * number picks the loop. Rows must come top to bottom, because `prior` is the finished row above,
 * all zeros for the first.
 */
#include "platform/codecs/PngFilter.h"

#include <cstdlib>
#include <cstring>

namespace codecs {
namespace {

template <int Bpp> void Sub(const std::uint8_t* raw, std::uint8_t* out, std::size_t n) {
    std::memcpy(out, raw, Bpp);
    for (std::size_t i = Bpp; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(raw[i] + out[i - Bpp]);
}

void Up(const std::uint8_t* raw, const std::uint8_t* prior, std::uint8_t* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(raw[i] + prior[i]);
}

template <int Bpp>
void Average(const std::uint8_t* raw, const std::uint8_t* prior, std::uint8_t* out, std::size_t n) {
    for (std::size_t i = 0; i < Bpp; ++i)
        out[i] = static_cast<std::uint8_t>(raw[i] + (prior[i] >> 1));
    // The sum is taken as int, so 255 and 255 average to 255 instead of wrapping first.
    for (std::size_t i = Bpp; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(raw[i] + ((out[i - Bpp] + prior[i]) >> 1));
}

// The pixel's channels go together: each depends on the one to its left,
// so a row is one chain of Bpp-wide steps.
template <int Bpp>
void Paeth(const std::uint8_t* raw, const std::uint8_t* prior, std::uint8_t* out, std::size_t n) {
    // With left and upper-left taken as zero, the predictor comes down to the byte above.
    for (std::size_t i = 0; i < Bpp; ++i)
        out[i] = static_cast<std::uint8_t>(raw[i] + prior[i]);
    for (std::size_t x = Bpp; x < n; x += Bpp)
        for (int k = 0; k < Bpp; ++k) {
            const std::size_t i = x + k;
            const int a = out[i - Bpp], b = prior[i], c = prior[i - Bpp];
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            // Ties go to a, then b, as PNG requires; a=10, b=20, c=12 gives distances 8, 2, 6, so
            // b.
            const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            out[i] = static_cast<std::uint8_t>(raw[i] + pred);
        }
}

template <int Bpp>
bool Unfilter(int filter, const std::uint8_t* raw, const std::uint8_t* prior, std::uint8_t* out,
              std::size_t n) {
    switch (filter) {
    case 0:
        std::memcpy(out, raw, n);
        return true;
    case 1:
        Sub<Bpp>(raw, out, n);
        return true;
    case 2:
        Up(raw, prior, out, n);
        return true;
    case 3:
        Average<Bpp>(raw, prior, out, n);
        return true;
    case 4:
        Paeth<Bpp>(raw, prior, out, n);
        return true;
    // `out` stays unwritten, and Direct fails the picture.
    default:
        return false;
    }
}

} // namespace

bool UnfilterPngRow(int filter, const std::uint8_t* raw, const std::uint8_t* prior,
                    std::uint8_t* out, std::size_t n, int bpp) {
    // `n` must be a nonzero multiple of the pixel width, since the first pixel is written
    // unchecked.
    return bpp == 4 ? Unfilter<4>(filter, raw, prior, out, n)
                    : Unfilter<3>(filter, raw, prior, out, n);
}

} // namespace codecs
