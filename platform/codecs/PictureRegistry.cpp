/*
 * Loads picture files through the reader their extension selects and returns them upright: whole,
 * scaled, on white or fitted to a size. One path decodes into a bitmap and turns it afterwards;
 * DecodePictureScaled and LoadPictureScaled do this, and the plainer calls build on them. The
 * other, LoadFitted, pushes rows through a sink that fits them as they arrive, so orientation and
 * size wishes must be set before decoding starts. Files that are not streamed are read whole, up
 * to a limit set by their reader. Errors travel up as results, unchanged.
 */
#include "platform/codecs/PictureRegistry.h"

#include "platform/base/FileIo.h"
#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/FitSink.h"
#include "platform/codecs/Gif.h"
#include "platform/codecs/Heif.h"
#include "platform/codecs/Ico.h"
#include "platform/codecs/Jpeg.h"
#include "platform/codecs/Jpeg2000.h"
#include "platform/codecs/Metafile.h"
#include "platform/codecs/Orientation.h"
#include "platform/codecs/Png.h"
#include "platform/codecs/RowsOnThread.h"
#include "platform/codecs/Tga.h"
#include "platform/codecs/Tiff.h"
#include "platform/codecs/Webp.h"
#include "platform/gfx/Resample.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace codecs {
namespace {

// Lookup ignores case and takes the first row that fits. Several extensions may share a reader.
// The array's size is written out, so a new row must raise it.
constexpr std::array<PictureFormat, 18> kFormats = {{
    {"bmp", "Bitmaps", PictureReader::Bmp},
    {"ico", "Symbole", PictureReader::Ico},
    {"wmf", "Metadateien", PictureReader::Wmf},
    {"emf", "Erweiterte Metadateien", PictureReader::Emf},
    {"tif", "TIFF-Bilder", PictureReader::Tiff},
    {"tiff", "TIFF-Bilder", PictureReader::Tiff},
    {"jpeg", "JPEG-Grafikdatei", PictureReader::Jpeg},
    {"jpg", "JPEG-Grafikdatei", PictureReader::Jpeg},
    {"PNG", "Portable Network Graphics", PictureReader::Png},
    {"GIF", "GIF-Bild", PictureReader::Gif},
    {"TGA", "TGA-Format", PictureReader::Tga},
    {"jp2", "JPEG 2000 Image", PictureReader::Jpeg2000},
    {"j2k", "JPEG 2000 Image", PictureReader::Jpeg2000},
    {"jpc", "JPEG 2000 Image", PictureReader::Jpeg2000},
    {"webp", "WebP-Bild", PictureReader::Webp},
    {"heic", "HEIC-Bild", PictureReader::Heif},
    {"heif", "HEIF-Bild", PictureReader::Heif},
    {"avif", "AVIF-Bild", PictureReader::Heif},
}};

// Larger files are refused unread.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 30;

// Metafiles get the lower limit of 64 MiB, other files 1 GiB.
std::uint64_t MostBytes(PictureReader reader) {
    const bool metafile = reader == PictureReader::Wmf || reader == PictureReader::Emf;
    return metafile ? kMaxMetafileBytes : kMaxFileBytes;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes a path, a name or a bare extension: "/a.b/photo.JPG" gives "JPG", and "png" comes back as
// it is. Folders go first, or the dot in "/a.b/photo" would count.
std::string_view ExtensionOf(std::string_view s) {
    const std::size_t slash = s.find_last_of('/');
    if (slash != std::string_view::npos) s.remove_prefix(slash + 1);
    const std::size_t dot = s.find_last_of('.');
    return dot == std::string_view::npos ? s : s.substr(dot + 1);
}

// Decodes at full size and as stored; turning the picture is left to the caller. The switch has no
// default, so a compiler can warn when a new reader lacks its case.
base::Result<gfx::Bitmap> Decode(PictureReader reader, std::span<const std::uint8_t> data) {
    switch (reader) {
    case PictureReader::Bmp: {
        // The BMP reader returns more than the picture; only the bitmap is passed on.
        auto img = ReadBmp(data);
        if (!img) return img.error();
        return std::move(img->bitmap);
    }
    case PictureReader::Ico:
        return ReadIco(data);
    case PictureReader::Wmf:
        return ReadWmf(data);
    case PictureReader::Emf:
        return ReadEmf(data);
    case PictureReader::Tiff:
        return ReadTiff(data);
    case PictureReader::Jpeg:
        return ReadJpeg(data);
    case PictureReader::Png:
        return ReadPng(data);
    case PictureReader::Gif:
        return ReadGif(data);
    case PictureReader::Tga:
        return ReadTga(data);
    case PictureReader::Jpeg2000:
        return ReadJpeg2000(data);
    case PictureReader::Webp:
        return ReadWebp(data);
    case PictureReader::Heif:
        return ReadHeif(data);
    }
    return base::Fail("unknown reader");
}

// How the file says its picture is to be turned; HEIF pictures come
// turned from their reader.
Orientation OrientationOf(PictureReader reader, std::span<const std::uint8_t> data) {
    // Formats not named here count as stored upright.
    switch (reader) {
    case PictureReader::Jpeg:
        return JpegOrientation(data);
    case PictureReader::Png:
        return PngOrientation(data);
    case PictureReader::Tiff:
        return TiffOrientation(data);
    default:
        return 1;
    }
}

// A reader that makes its picture whole hands it on row by row.
base::Result<void> PushRows(base::Result<ScaledPicture> decoded, RowSink& sink) {
    if (!decoded) return decoded.error();
    const gfx::Bitmap& bmp = decoded->bitmap;
    // The row order is stated before Begin, and rows follow only once Begin has accepted the size;
    // its error ends the push.
    sink.rowOrder = gfx::RowOrder::TopDown;
    // Passes two sizes: that of the rows to come, and the picture's full size, which is larger
    // after a reduced decode.
    auto begun = sink.Begin({bmp.Width(), bmp.Height()}, decoded->fullSize,
                            bmp.Format() == gfx::PixelFormat::Bgra32);
    if (!begun) return begun.error();
    for (int y = 0; y < bmp.Height(); ++y)
        sink.Row(y, bmp.Row(y));
    return {};
}

base::Result<void> PushRows(base::Result<gfx::Bitmap> decoded, RowSink& sink) {
    if (!decoded) return decoded.error();
    // Taken before the bitmap is moved away. Without a reduced decode, the full size is the
    // bitmap's own.
    const gfx::Size size{decoded->Width(), decoded->Height()};
    return PushRows(ScaledPicture{std::move(*decoded), size}, sink);
}

// Feeds a sink from bytes in memory. The readers with a Decode function of their own push their
// rows themselves; the others make a whole bitmap first, which PushRows then hands on.
base::Result<void> DecodeInto(PictureReader reader, std::span<const std::uint8_t> data,
                              RowSink& sink) {
    switch (reader) {
    case PictureReader::Bmp:
        return DecodeBmp(data, sink);
    case PictureReader::Tiff:
        return DecodeTiff(data, sink);
    case PictureReader::Jpeg:
        return DecodeJpeg(data, sink);
    case PictureReader::Png:
        return DecodePng(data, sink);
    case PictureReader::Gif:
        return DecodeGif(data, sink);
    case PictureReader::Tga:
        return DecodeTga(data, sink);
    case PictureReader::Jpeg2000:
        return DecodeJpeg2000(data, sink);
    case PictureReader::Webp:
        // WebP is also decoded whole, but `keepSide` lets its reader make a smaller picture.
        return PushRows(ReadWebpScaled(data, sink.keepSide), sink);
    case PictureReader::Ico:
    case PictureReader::Wmf:
    case PictureReader::Emf:
    case PictureReader::Heif:
        return PushRows(Decode(reader, data), sink);
    }
    return base::Fail("unknown reader");
}

} // namespace

std::span<const PictureFormat> PictureFormats() {
    return kFormats;
}

const PictureFormat* FindPictureFormat(std::string_view extensionOrPath) {
    const std::string_view ext = ExtensionOf(extensionOrPath);
    // The pointer leads into the constant table, so it stays valid and is never freed.
    for (const PictureFormat& f : PictureFormats())
        if (SameText(f.extension, ext)) return &f;
    return nullptr;
}

base::Result<ScaledPicture> DecodePictureScaled(std::span<const std::uint8_t> data,
                                                std::string_view extension, int keepSide) {
    const PictureFormat* f = FindPictureFormat(extension);
    if (!f) return base::Fail("no reader for this extension");
    ScaledPicture pic;
    // Only these two readers take `keepSide`; the others decode at full size and report the
    // bitmap's own size as the full size.
    if (f->reader == PictureReader::Jpeg || f->reader == PictureReader::Webp) {
        auto scaled = f->reader == PictureReader::Jpeg ? ReadJpegScaled(data, keepSide)
                                                       : ReadWebpScaled(data, keepSide);
        if (!scaled) return scaled.error();
        pic = std::move(*scaled);
    } else {
        auto bmp = Decode(f->reader, data);
        if (!bmp) return bmp.error();
        pic.bitmap = std::move(*bmp);
        pic.fullSize = {pic.bitmap.Width(), pic.bitmap.Height()};
    }
    // Tested before turning, because Orient makes a second bitmap for a picture that needs it.
    if (pic.bitmap.IsEmpty() || !gfx::Bitmap::SizeAllowed(pic.bitmap.Width(), pic.bitmap.Height()))
        return base::Fail("picture empty or too large");
    Orient(pic, OrientationOf(f->reader, data));
    return pic;
}

// The same decode without the full size, so a caller cannot tell from the result whether it was
// reduced.
base::Result<gfx::Bitmap> DecodePicture(std::span<const std::uint8_t> data,
                                        std::string_view extension, int keepSide) {
    auto pic = DecodePictureScaled(data, extension, keepSide);
    if (!pic) return pic.error();
    return std::move(pic->bitmap);
}

base::Result<ScaledPicture> LoadPictureScaled(const std::string& path, int keepSide) {
    const PictureFormat* f = FindPictureFormat(path);
    if (!f) return base::Fail("no reader for this extension");
    if (f->reader == PictureReader::Jpeg) {
        // Streamed: the compressed file never needs to be in memory whole.
        auto pic = ReadJpegFileScaled(path, keepSide);
        if (pic && !gfx::Bitmap::SizeAllowed(pic->bitmap.Width(), pic->bitmap.Height()))
            return base::Fail("picture too large");
        // The streamed decoder leaves no bytes to search, so the head of the file is read again
        // for the orientation.
        if (pic) Orient(*pic, JpegFileOrientation(path));
        return pic;
    }
    auto bytes = base::ReadFile(path, MostBytes(f->reader));
    if (!bytes) return bytes.error();
    // The path can stand in for the extension because FindPictureFormat takes either.
    return DecodePictureScaled(*bytes, path, keepSide);
}

base::Result<gfx::Bitmap> LoadPicture(const std::string& path, int keepSide) {
    auto pic = LoadPictureScaled(path, keepSide);
    if (!pic) return pic.error();
    return std::move(pic->bitmap);
}

base::Result<ScaledPicture> LoadPictureOnWhite(const std::string& path, int keepSide) {
    auto pic = LoadPictureScaled(path, keepSide);
    if (!pic) return pic.error();
    if (pic->bitmap.IsEmpty()) return base::Fail("empty picture");
    // A full size that was not stated is filled in from the bitmap, so callers get positive sides.
    if (pic->fullSize.width <= 0 || pic->fullSize.height <= 0)
        pic->fullSize = {pic->bitmap.Width(), pic->bitmap.Height()};
    // Only a picture that HasRealAlpha confirms is laid on white; others keep their bitmap as it
    // is.
    if (HasRealAlpha(pic->bitmap)) pic->bitmap = FlattenOnto(pic->bitmap, gfx::Color::White());
    return pic;
}

namespace {

// Shared by LoadPictureOnWhite and LoadPicturePreview, which differ in the fit they pass and in
// `alwaysOnWhite`. The sinks are set up first, then the reader runs, then both are finished.
base::Result<ScaledPicture> LoadFitted(const std::string& path, const PictureFit& fit,
                                       bool alwaysOnWhite) {
    const PictureFormat* f = FindPictureFormat(path);
    if (!f) return base::Fail("no reader for this extension");
    // Declared before the sink that feeds it, so it is destroyed after it, on the early error
    // returns as well.
    FitSink fitter(fit.size, alwaysOnWhite);
    // The rows are summed on a second thread while the next are decoded.
    RowsOnThread sink(fitter);
    // Must be set before decoding, as readers consult it to choose a reduced resolution.
    sink.keepSide = fit.keepSide;
    // JPEG, PNG and TIFF are streamed: the compressed file never needs to
    // be in memory whole.
    if (f->reader == PictureReader::Jpeg || f->reader == PictureReader::Png ||
        f->reader == PictureReader::Tiff) {
        // PNG and TIFF readers tell the sink their orientation themselves.
        if (f->reader == PictureReader::Jpeg) sink.orientation = JpegFileOrientation(path);
        auto done = f->reader == PictureReader::Jpeg  ? DecodeJpegFile(path, sink)
                    : f->reader == PictureReader::Png ? DecodePngFile(path, sink)
                                                      : DecodeTiffFile(path, sink);
        if (!done) return done.error();
    } else {
        auto bytes = base::ReadFile(path, MostBytes(f->reader));
        if (!bytes) return bytes.error();
        // For files held in memory, the orientation comes from the same bytes and is set before
        // the first row.
        sink.orientation = OrientationOf(f->reader, *bytes);
        auto done = DecodeInto(f->reader, *bytes, sink);
        if (!done) return done.error();
    }
    // The order matters: rows may still be under way on the second thread, and they have to reach
    // the fitter before it is finished.
    sink.Finish();
    auto fitted = fitter.Finish();
    if (!fitted) return fitted.error();
    return ScaledPicture{std::move(*fitted), fitter.Stated()};
}

} // namespace

base::Result<ScaledPicture> LoadPictureOnWhite(const std::string& path, const PictureFit& fit) {
    // Passes false for `alwaysOnWhite`, where the preview passes true.
    return LoadFitted(path, fit, false);
}

base::Result<gfx::Bitmap> LoadPicturePreview(const std::string& path, int boxWidth, int boxHeight) {
    // The clamps below need an upper limit of at least 1.
    if (boxWidth <= 0 || boxHeight <= 0) return base::Fail("empty preview box");
    // Fitted as it is read, so a preview costs what the box holds, whatever
    // the file claims.
    const FitRule box = [boxWidth, boxHeight](int w, int h) {
        // A picture of 800 x 200 in a box of 200 x 100 gets the smaller of 0.25 and 0.5 and
        // becomes 200 x 50. The 1.0 keeps small pictures from being enlarged.
        const double s = std::min({1.0, double(boxWidth) / w, double(boxHeight) / h});
        // A picture of 1000 x 2 in a box of 100 x 100 would round to a height of 0; the lower
        // limit makes it 1.
        return gfx::Size{std::clamp(static_cast<int>(std::lround(w * s)), 1, boxWidth),
                         std::clamp(static_cast<int>(std::lround(h * s)), 1, boxHeight)};
    };
    // The longer side of the box serves as `keepSide`, so a reduced decode is still large enough
    // for the box.
    auto pic = LoadFitted(path, {std::max(boxWidth, boxHeight), box}, true);
    if (!pic) return pic.error();
    return std::move(pic->bitmap);
}

} // namespace codecs
