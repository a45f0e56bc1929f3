/*
 * Collects the sizes a HEIF file states inside its boxes, without decoding: those of HEVC sequence
 * parameter sets in 'hvcC' and the canvases of grid and overlay items. HeifWorkSizes finds 'meta',
 * takes item types from 'iinf' and places from 'iloc', then reads the descriptors from the file or
 * from 'idat'. The readers Fields and Bits keep a flag that stays false after a read past the end,
 * so callers can do a run of reads and test once. A part that does not parse adds no size of its
 * own, while sizes already found are kept.
 */
#include "platform/codecs/HeifSizes.h"

#include "platform/base/ByteReader.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace codecs {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Does not check the length: the caller makes sure that four bytes follow `at`.
std::uint32_t Be32(Bytes b, std::size_t at) {
    return base::LoadU32Be(b.data() + at);
}

// Big-endian fields of a box, each check of length in one place.
class Fields {
  public:
    explicit Fields(Bytes b) : b_(b) {}
    bool ok() const { return ok_; }
    // A failed read moves to the end, so later reads of one byte or more fail as well. Zero bytes
    // is a valid width and gives 0, which 'iloc' relies on for fields it leaves out.
    std::uint64_t U(int bytes) {
        if (bytes < 0 || b_.size() - at_ < static_cast<std::size_t>(bytes)) {
            ok_ = false;
            at_ = b_.size();
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | b_[at_++];
        return v;
    }
    std::string_view FourCc() {
        if (b_.size() - at_ < 4) {
            ok_ = false;
            return {};
        }
        at_ += 4;
        // The view points into the box itself, so it, and the Item::type made from it, last only
        // as long as the file's bytes.
        return {reinterpret_cast<const char*>(b_.data() + at_ - 4), 4};
    }

  private:
    Bytes b_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Calls `visit(type, content)` for each box in `b`; stops at a malformed one.
template <typename Visit> void ForEachBox(Bytes b, Visit visit) {
    std::size_t at = 0;
    while (b.size() - at >= 8) {
        std::uint64_t size = Be32(b, at);
        std::size_t header = 8;
        // A size of 1 means that the real one follows the type in 64 bits; 0 means that the box
        // runs to the end of `b`.
        if (size == 1) {
            if (b.size() - at < 16) return;
            size = std::uint64_t(Be32(b, at + 8)) << 32 | Be32(b, at + 12);
            header = 16;
        } else if (size == 0) {
            size = b.size() - at;
        }
        // The size counts the header too, so a smaller one would make the subtraction below wrap.
        // Comparing with what is left, instead of adding to `at`, keeps a huge 64-bit size from
        // overflowing.
        if (size < header || size > b.size() - at) return;
        const std::string_view type(reinterpret_cast<const char*>(b.data() + at + 4), 4);
        visit(type, b.subspan(at + header, static_cast<std::size_t>(size) - header));
        at += static_cast<std::size_t>(size);
    }
}

// Exp-Golomb and fixed-width fields of a NAL unit, emulation prevention
// bytes already taken out.
class Bits {
  public:
    explicit Bits(std::vector<std::uint8_t> d) : d_(std::move(d)) {}
    bool ok() const { return ok_; }
    std::uint32_t U(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 1 | Bit();
        return v;
    }
    void Skip(int n) {
        pos_ += static_cast<std::size_t>(n);
        if (pos_ > d_.size() * 8) ok_ = false;
    }
    // Counts the zeros before the first 1, then reads as many bits again: 00101 has two zeros, so
    // it gives 4 - 1 + 1 = 4. More than 31 zeros fail, which keeps the shift within 32 bits.
    std::uint32_t Ue() {
        int zeros = 0;
        while (ok_ && Bit() == 0)
            if (++zeros > 31) ok_ = false;
        return ok_ ? (std::uint32_t(1) << zeros) - 1 + U(zeros) : 0;
    }

  private:
    std::uint32_t Bit() {
        if (pos_ >= d_.size() * 8) {
            ok_ = false;
            return 0;
        }
        const std::uint32_t b = d_[pos_ / 8] >> (7 - pos_ % 8) & 1;
        ++pos_;
        return b;
    }
    std::vector<std::uint8_t> d_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// pic_width/height_in_luma_samples of a sequence parameter set.
std::optional<gfx::Size> SpsSize(Bytes nal) {
    std::vector<std::uint8_t> raw;
    raw.reserve(nal.size());
    int zeros = 0;
    for (const std::uint8_t c : nal) {
        // A 3 after two zeros was put in by the encoder and is dropped: 00 00 03 01 becomes 00 00
        // 01.
        if (zeros >= 2 && c == 3) {
            zeros = 0;
            continue;
        }
        zeros = c == 0 ? zeros + 1 : 0;
        raw.push_back(c);
    }
    Bits r(std::move(raw));
    r.Skip(16 + 4); // NAL header, video parameter set id
    // Three bits, so at most 7, which the arrays of 8 below can hold.
    const int subLayers = static_cast<int>(r.U(3));
    r.Skip(1);
    r.Skip(88 + 8); // general profile, tier and level
    bool profile[8] = {}, level[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profile[i] = r.U(1) != 0;
        level[i] = r.U(1) != 0;
    }
    // The flag pairs are padded to eight if there are sub-layers at all: with 2 of them, 6 pairs
    // or 12 bits are skipped.
    if (subLayers > 0) r.Skip(2 * (8 - subLayers));
    for (int i = 0; i < subLayers; ++i)
        r.Skip((profile[i] ? 88 : 0) + (level[i] ? 8 : 0));
    r.Ue();                     // sequence parameter set id
    if (r.Ue() == 3) r.Skip(1); // 4:4:4 with separate colour planes
    // This is the size before cropping, the one the decoder works at; the cropping window comes
    // later and is not read.
    const std::uint32_t w = r.Ue(), h = r.Ue();
    if (!r.ok() || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return gfx::Size{static_cast<int>(w), static_cast<int>(h)};
}

void SizesInHvcc(Bytes c, std::vector<gfx::Size>& out) {
    // The byte after the fixed part counts the arrays. Each has a byte with the unit type in its
    // low 6 bits, a 16-bit count, and units that each follow a 16-bit length.
    constexpr std::size_t kFixed = 22;
    if (c.size() < kFixed + 1) return;
    std::size_t at = kFixed + 1;
    for (int a = 0, arrays = c[kFixed]; a < arrays; ++a) {
        if (c.size() - at < 3) return;
        const int type = c[at] & 0x3F;
        const int count = c[at + 1] << 8 | c[at + 2];
        at += 3;
        for (int n = 0; n < count; ++n) {
            if (c.size() - at < 2) return;
            const std::size_t len = std::size_t(c[at]) << 8 | c[at + 1];
            at += 2;
            if (c.size() - at < len) return;
            constexpr int kSps = 33;
            if (type == kSps)
                if (const auto s = SpsSize(c.subspan(at, len))) out.push_back(*s);
            at += len;
        }
    }
}

struct Item {
    std::uint32_t id = 0;
    std::string_view type;
    int construction = 0; // 0: in the file, 1: in 'idat'
    std::uint64_t offset = 0, length = 0;
};

// Item types from 'iinf'.
void ReadItemTypes(Bytes iinf, std::vector<Item>& items) {
    Fields f(iinf);
    const auto version = f.U(1);
    f.U(3);
    // Version and flags, then the entry count in 2 or 4 bytes. The count itself is not needed, as
    // the walk ends with the box.
    const std::size_t head = 4 + (version == 0 ? 2 : 4);
    if (iinf.size() < head) return;
    ForEachBox(iinf.subspan(head), [&](std::string_view t, Bytes infe) {
        if (t != "infe") return;
        Fields e(infe);
        const auto v = e.U(1);
        e.U(3);
        // Entries before version 2 have no four-letter type.
        if (v < 2) return;
        const auto id = static_cast<std::uint32_t>(e.U(v == 2 ? 2 : 4));
        e.U(2);
        const auto type = e.FourCc();
        if (e.ok()) items.push_back({id, type});
    });
}

// Where each item's data lies, from 'iloc': its first extent, enough for a
// descriptor.
void ReadItemPlaces(Bytes iloc, std::vector<Item>& items) {
    Fields f(iloc);
    const auto version = f.U(1);
    f.U(3);
    const auto sizes = f.U(1), more = f.U(1);
    // Each half byte is the width of a field in bytes: 0x44 means offsets and lengths of 4 bytes
    // each, and 0 that the field is absent.
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15);
    const int baseSize = int(more >> 4), indexSize = version >= 1 ? int(more & 15) : 0;
    const auto count = f.U(version < 2 ? 2 : 4);
    for (std::uint64_t n = 0; n < count && f.ok(); ++n) {
        const auto id = static_cast<std::uint32_t>(f.U(version < 2 ? 2 : 4));
        const int construction = version >= 1 ? int(f.U(2) & 15) : 0;
        f.U(2); // data reference
        const auto base = f.U(baseSize);
        const auto extents = f.U(2);
        std::uint64_t offset = 0, length = 0;
        // Later extents are read though not kept, since the next item's entry starts only after
        // them. The test of ok() ends the loops at a cut-off box, however large a count it states.
        for (std::uint64_t e = 0; e < extents && f.ok(); ++e) {
            f.U(indexSize);
            const auto o = f.U(offsetSize), l = f.U(lengthSize);
            if (e == 0) {
                offset = base + o;
                length = l;
            }
        }
        if (!f.ok()) return;
        for (Item& item : items)
            if (item.id == id) {
                item.construction = construction;
                item.offset = offset;
                item.length = length;
            }
    }
}

// The output size a grid or overlay descriptor states.
std::optional<gfx::Size> CanvasSize(std::string_view type, Bytes data) {
    Fields f(data);
    f.U(1);
    // Bit 0 of the flags chooses 32-bit sizes over 16-bit ones. The grid 00 00 01 01 04 00 03 00
    // has it clear, so after rows and columns come 1024 and 768.
    const bool wide = (f.U(1) & 1) != 0;
    if (type == "grid")
        f.U(2); // rows and columns
    else if (type == "iovl")
        f.U(8); // the canvas fill colour
    else
        return std::nullopt;
    const auto w = f.U(wide ? 4 : 2), h = f.U(wide ? 4 : 2);
    if (!f.ok() || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return gfx::Size{static_cast<int>(w), static_cast<int>(h)};
}

} // namespace

std::vector<gfx::Size> HeifWorkSizes(Bytes file) {
    std::vector<gfx::Size> sizes;
    ForEachBox(file, [&](std::string_view type, Bytes meta) {
        // 'meta' starts with four bytes of version and flags, which are skipped before its inner
        // boxes are walked.
        if (type != "meta" || meta.size() < 4) return;
        std::vector<Item> items;
        Bytes idat;
        ForEachBox(meta.subspan(4), [&](std::string_view t, Bytes box) {
            if (t == "iinf") ReadItemTypes(box, items);
            if (t == "idat") idat = box;
            if (t != "iprp") return;
            ForEachBox(box, [&](std::string_view u, Bytes ipco) {
                if (u != "ipco") return;
                ForEachBox(ipco, [&](std::string_view v, Bytes property) {
                    // Taken from each 'hvcC' whichever item uses it, so the sizes of tiles and
                    // alpha pictures count too.
                    if (v == "hvcC") SizesInHvcc(property, sizes);
                });
            });
        });
        // The places after the types, whatever order the boxes come in.
        ForEachBox(meta.subspan(4), [&](std::string_view t, Bytes box) {
            if (t == "iloc") ReadItemPlaces(box, items);
        });
        for (const Item& item : items) {
            const Bytes in = item.construction == 1 ? idat : file;
            // Offsets count from the start of 'idat' or of the file; other constructions are
            // passed over. With the offset below in.size(), `rest` is at least 1.
            if (item.construction > 1 || item.offset >= in.size()) continue;
            const std::uint64_t rest = in.size() - item.offset;
            // A length of 0 stands for all that follows the offset, and a longer one than is there
            // is cut to `rest`, so that subspan stays inside `in`.
            const std::uint64_t length = item.length == 0 ? rest : std::min(item.length, rest);
            if (const auto s =
                    CanvasSize(item.type, in.subspan(static_cast<std::size_t>(item.offset),
                                                     static_cast<std::size_t>(length))))
                sizes.push_back(*s);
        }
    });
    return sizes;
}

} // namespace codecs
