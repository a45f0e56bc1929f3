/*
 * Reads and writes the puzzle file: magic, cell side, bar count, bar records, eight flag bytes,
 * then a bitmap up to the end. LoadStpx fetches the bytes through ReadStpxFile and parses them
 * with ReadStpx, which tests the cheap parts before decoding the picture. SaveStpx applies the
 * same playability test before encoding. ReadStpx and EncodeStpx must keep the same field order.
 */
#include "bar_puzzle/StpxFile.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/BmpHeader.h"

#include <algorithm>
#include <utility>

namespace bar_puzzle {
namespace {

StpxLoad Failure(std::string reason) {
    StpxLoad r;
    r.outcome = StpxOutcome::Failed;
    r.reason = std::move(reason);
    return r;
}

StpxLoad WrongMagic() {
    StpxLoad r;
    r.outcome = StpxOutcome::WrongMagic;
    r.reason = "wrong magic";
    return r;
}

} // namespace

StpxLoad ReadStpx(std::span<const std::uint8_t> bytes, const StpxSizeCheck& check) {
    base::ByteReader in(bytes);
    auto magic = in.Take(kStpxMagic.size());
    if (magic.empty()) return Failure("shorter than the magic");
    if (!std::equal(magic.begin(), magic.end(), kStpxMagic.begin())) return WrongMagic();

    Document doc;
    std::int32_t n = 0;
    if (!in.ReadI32(doc.Mass) || !in.ReadI32(n)) return Failure("ends inside the header");
    if (doc.Mass <= 0) return Failure("grid unit not positive");
    // This has to come before the cast to unsigned below, where a negative n would turn into a
    // huge count.
    if (n <= 0) return Failure("no bars");
    // Checked before allocating, so a huge n costs nothing.
    if (static_cast<std::uint64_t>(n) * kSteinSize > in.Remaining())
        return Failure("ends inside the bar records");
    doc.Steine.resize(static_cast<std::size_t>(n));
    // The results of these reads need no test, because the remaining length was compared with the
    // full record size above.
    for (Stein& s : doc.Steine) {
        in.ReadI32(s.W);
        in.ReadI32(s.X);
        in.ReadI32(s.Y);
        in.ReadI32(s.L);
    }
    std::uint8_t gitter = 0, daneben = 0;
    if (!in.ReadU8(gitter) || !in.ReadU8(daneben) || !in.Skip(6))
        return Failure("ends inside the flags");
    // Only the value 1 switches a flag on; any other byte reads as off.
    doc.Gitter = gitter == 1;
    doc.Daneben = daneben == 1;

    // Judged by the size the header states, before anything is decoded.
    if (const auto stated = codecs::BmpStatedSize(in.Rest())) {
        if (auto bars = CheckBars(doc.Mass, doc.Steine, *stated); !bars)
            return Failure(bars.error().message);
        // The check is optional. It sees the bars and flags while doc.picture is still empty, and
        // a refusal hands back that same document without a picture.
        if (check && !check(doc, *stated)) {
            StpxLoad r;
            r.outcome = StpxOutcome::Refused;
            r.document = std::move(doc);
            r.pictureSize = *stated;
            r.reason = "refused before decoding the picture";
            return r;
        }
    }
    auto bmp = codecs::ReadBmp(in.Rest());
    if (!bmp) return Failure("picture: " + bmp.error().message);
    doc.picture = bmp->bitmap.Format() == gfx::PixelFormat::Bgr24 ? std::move(bmp->bitmap)
                                                                  : bmp->bitmap.ToBgr24();

    // Repeated on the decoded size, since the earlier test is skipped when no size could be read
    // from the bitmap header.
    if (auto playable = CheckPlayable(doc); !playable) return Failure(playable.error().message);

    StpxLoad r;
    r.outcome = StpxOutcome::Ok;
    // Taken before doc is moved from on the next line.
    r.pictureSize = {doc.picture.Width(), doc.picture.Height()};
    r.document = std::move(doc);
    return r;
}

StpxFile ReadStpxFile(const std::string& path) {
    StpxFile f;
    // Only the first bytes are fetched here, so a file with the wrong magic or an excessive size
    // is turned away without being read whole. Branches that set just a reason keep the default
    // outcome of StpxFile.
    auto start = base::ReadFileStart(path, kStpxMagic.size());
    if (!start) {
        f.reason = start.error().message;
    } else if (start->bytes.size() < kStpxMagic.size()) {
        f.reason = "shorter than the magic";
    } else if (!std::equal(kStpxMagic.begin(), kStpxMagic.end(), start->bytes.begin())) {
        f.outcome = StpxOutcome::WrongMagic;
        f.reason = "wrong magic";
    } else if (start->fileSize > kStpxMaxFileSize) {
        f.reason = "larger than any puzzle";
    } else if (auto bytes = base::ReadFile(path, kStpxMaxFileSize); !bytes) {
        f.reason = bytes.error().message;
    } else {
        f.outcome = StpxOutcome::Ok;
        f.bytes = std::move(*bytes);
    }
    return f;
}

StpxLoad LoadStpx(const std::string& path, const StpxSizeCheck& check) {
    StpxFile f = ReadStpxFile(path);
    // Kept apart from Failure so that callers can tell a foreign file from a damaged one.
    if (f.outcome == StpxOutcome::WrongMagic) return WrongMagic();
    if (f.outcome != StpxOutcome::Ok) return Failure(std::move(f.reason));
    return ReadStpx(f.bytes, check);
}

std::vector<std::uint8_t> EncodeStpx(const Document& doc) {
    base::ByteWriter out;
    out.Text(kStpxMagic);
    out.I32(doc.Mass);
    out.I32(static_cast<std::int32_t>(doc.Steine.size()));
    for (const Stein& s : doc.Steine) {
        out.I32(s.W);
        out.I32(s.X);
        out.I32(s.Y);
        out.I32(s.L);
    }
    const std::uint8_t daneben = doc.Daneben ? 1 : 0;
    out.U8(doc.Gitter ? 1 : 0);
    out.U8(daneben);
    // These six bytes repeat the daneben flag; ReadStpx skips them.
    for (int i = 0; i < 6; ++i)
        out.U8(daneben);
    out.Bytes(codecs::WriteBmp24(doc.picture));
    return out.Take();
}

base::Result<void> SaveStpx(const std::string& path, const Document& doc) {
    // Testing first means an unplayable document never reaches the file at path.
    if (auto playable = CheckPlayable(doc); !playable) return playable;
    const auto bytes = EncodeStpx(doc);
    return base::WriteFileAtomically(path, bytes);
}

} // namespace bar_puzzle
