#include "platform/codecs/EmfRecordCheck.h"

#include "platform/base/ByteReader.h"

#include <cstddef>

namespace codecs {
namespace {

class RecordFields {
  public:
    explicit RecordFields(std::span<const std::uint8_t> record) : r_(record) {}

    std::uint64_t Size() const { return r_.size(); }
    bool Has(std::size_t at, std::size_t bytes = 4) const {
        return at <= r_.size() && bytes <= r_.size() - at;
    }
    // Fields past the record read as 0; callers check `Has` first.
    std::uint32_t U32(std::size_t at) const {
        base::ByteReader r(r_);
        std::uint32_t v = 0;
        return r.Seek(at) && r.ReadU32(v) ? v : 0;
    }
    std::uint16_t U16(std::size_t at) const {
        base::ByteReader r(r_);
        std::uint16_t v = 0;
        return r.Seek(at) && r.ReadU16(v) ? v : 0;
    }
    // `count` items of `bytes` each from `start` on lie inside the record.
    bool ArrayInside(std::uint64_t start, std::uint64_t count, std::uint64_t bytes) const {
        return start <= Size() && count <= (Size() - start) / bytes;
    }
    // A part of the record given by its offset and size.
    bool PartInside(std::size_t offsetAt, std::size_t sizeAt) const {
        if (!Has(offsetAt) || !Has(sizeAt)) return false;
        const std::uint32_t offset = U32(offsetAt), size = U32(sizeAt);
        if (size == 0) return true;
        return offset >= 8 && offset <= Size() && size <= Size() - offset;
    }

    // A device-independent bitmap given by its header and bits parts: the
    // header, its colour table and (uncompressed) every row lie inside.
    bool BitmapInside(std::size_t bmiAt, std::size_t bitsAt) const {
        if (!PartInside(bmiAt, bmiAt + 4) || !PartInside(bitsAt, bitsAt + 4)) return false;
        const std::uint32_t bmi = U32(bmiAt), bmiSize = U32(bmiAt + 4);
        const std::uint32_t bitsSize = U32(bitsAt + 4);
        if (bmiSize == 0) return true; // no bitmap: the bits go unread
        if (bmiSize < 40 || U32(bmi) < 40 || U32(bmi) > bmiSize) return false;
        const std::uint64_t width = static_cast<std::int32_t>(U32(bmi + 4)) < 0 ? 0 : U32(bmi + 4);
        const std::int32_t h = static_cast<std::int32_t>(U32(bmi + 8));
        const std::uint64_t height = h < 0 ? -static_cast<std::int64_t>(h) : h;
        const std::uint16_t bits = U16(bmi + 14);
        const std::uint32_t compression = U32(bmi + 16), used = U32(bmi + 32);
        if (bits == 0 || bits > 32) return false;
        // Pictures of up to 8 bits are drawn through their colour table.
        const std::uint64_t colours = bits > 8 ? 0 : used != 0 ? used : 1u << bits;
        if (colours > (bmiSize - U32(bmi)) / 4) return false;
        // Compressed bits are handed on with their size.
        if (compression != 0 && compression != 3) return true;
        const std::uint64_t row = (width * bits + 31) / 32 * 4;
        return height == 0 || row <= bitsSize / height;
    }

  private:
    std::span<const std::uint8_t> r_;
};

// Point arrays: count at 24, points from 28 on.
bool PointsInside(const RecordFields& f, std::uint64_t pointBytes, std::uint64_t extraPerPoint) {
    return f.Has(24) && f.ArrayInside(28, f.U32(24), pointBytes + extraPerPoint);
}

// Poly-polygons: polygon count at 24, point count at 28, then the counts
// per polygon and the points.
bool PolyPolyInside(const RecordFields& f, std::uint64_t pointBytes) {
    if (!f.Has(28)) return false;
    const std::uint64_t polygons = f.U32(24), points = f.U32(28);
    if (!f.ArrayInside(32, polygons, 4)) return false;
    std::uint64_t counted = 0;
    for (std::uint64_t i = 0; i < polygons; ++i)
        counted += f.U32(32 + 4 * i);
    return counted <= points && f.ArrayInside(32 + 4 * polygons, points, pointBytes);
}

// Text: characters, their string and their advances.
bool TextInside(const RecordFields& f, std::uint64_t charBytes) {
    if (!f.Has(72)) return false;
    const std::uint64_t chars = f.U32(44), stringAt = f.U32(48), options = f.U32(52);
    const std::uint64_t dxAt = f.U32(72);
    if (chars == 0) return true;
    if (stringAt < 8 || !f.ArrayInside(stringAt, chars, charBytes)) return false;
    const std::uint64_t dxBytes = (options & 0x2000) ? 8 : 4; // ETO_PDY: x and y advances
    return dxAt == 0 || (dxAt >= 8 && f.ArrayInside(dxAt, chars, dxBytes));
}

// Region data: its size, then a 32-byte header whose count of rectangles
// must fit the size.
bool RegionInside(const RecordFields& f, std::size_t sizeAt, std::size_t dataAt) {
    if (!f.Has(sizeAt)) return false;
    const std::uint64_t size = f.U32(sizeAt);
    if (size == 0) return true;
    if (size < 32 || !f.ArrayInside(dataAt, size, 1)) return false;
    return f.U32(dataAt + 8) <= (size - 32) / 16;
}

} // namespace

bool EmfRecordFieldsInside(std::span<const std::uint8_t> record) {
    const RecordFields f(record);
    if (!f.Has(0, 8)) return false;
    switch (f.U32(0)) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: // poly-beziers, polygon, polylines
        return PointsInside(f, 8, 0);
    case 85:
    case 86:
    case 87:
    case 88:
    case 89: // their 16-bit forms
        return PointsInside(f, 4, 0);
    case 56:
        return PointsInside(f, 8, 1); // POLYDRAW: a type byte per point
    case 92:
        return PointsInside(f, 4, 1); // POLYDRAW16
    case 7:
    case 8:
        return PolyPolyInside(f, 8);
    case 90:
    case 91:
        return PolyPolyInside(f, 4);
    case 83:
        return TextInside(f, 1); // EXTTEXTOUTA
    case 84:
        return TextInside(f, 2); // EXTTEXTOUTW
    case 14:                     // EOF: its palette entries
        return f.Has(12) &&
               (f.U32(8) == 0 || (f.U32(12) >= 8 && f.ArrayInside(f.U32(12), f.U32(8), 4)));
    case 49: // CREATEPALETTE: 16-bit count at 14, entries from 16
        return f.Has(14, 2) && f.ArrayInside(16, f.U16(14), 4);
    case 50: // SETPALETTEENTRIES
        return f.Has(16) && f.ArrayInside(20, f.U32(16), 4);
    case 70:
        return f.Has(8) && f.ArrayInside(12, f.U32(8), 1); // GDICOMMENT
    case 71:
        return RegionInside(f, 24, 32); // FILLRGN
    case 72:
        return RegionInside(f, 24, 40); // FRAMERGN
    case 73:
    case 74:
        return RegionInside(f, 24, 28); // INVERTRGN, PAINTRGN
    case 75:
        return RegionInside(f, 8, 16); // EXTSELECTCLIPRGN
    case 76:
    case 77:
    case 114:
    case 116: // BITBLT, STRETCHBLT, ALPHABLEND, TRANSPARENTBLT
        return f.BitmapInside(84, 92);
    case 78:
        return f.BitmapInside(84, 92) && f.BitmapInside(112, 120); // MASKBLT
    case 79:
        return f.BitmapInside(96, 104) && f.BitmapInside(124, 132); // PLGBLT
    case 80:
    case 81:
        return f.BitmapInside(48, 56); // SETDIBITSTODEVICE, STRETCHDIBITS
    case 93:
    case 94:
        return f.BitmapInside(16, 24); // mono and DIB pattern brushes
    case 95:                           // EXTCREATEPEN: its bitmap and its style entries
        return f.BitmapInside(12, 20) && f.Has(48) && f.ArrayInside(52, f.U32(48), 4);
    default:
        return true;
    }
}

} // namespace codecs
