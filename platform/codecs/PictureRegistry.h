#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/FitSink.h"
#include "platform/codecs/Jpeg.h"
#include "platform/codecs/ScaledPicture.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace codecs {

enum class PictureReader { Bmp, Ico, Wmf, Emf, Tiff, Jpeg, Png, Gif, Tga, Jpeg2000, Webp, Heif };

// One registered extension. The descriptions are carried, never shown: the
// builders give their dialog an explicit filter.
struct PictureFormat {
    std::string_view extension; // without the dot
    std::string_view description;
    PictureReader reader;
};

// Every registered extension, one entry each.
std::span<const PictureFormat> PictureFormats();

// The entry for an extension ("tga", ".TGA") or a file name, matched
// without regard to case; nullptr when none is registered.
const PictureFormat* FindPictureFormat(std::string_view extensionOrPath);

// The decoded picture: 24 bits, or 32 bits where the file has alpha.
// `keepSide` is the largest side the caller keeps after fitting (0: all);
// readers that can decode smaller (JPEG by DCT scaling, WebP by the
// library's scaling) then return a
// picture at least large enough for that fit, which the caller
// area-averages into the fitted size as before; no side drops below
// kMinScaledSide (or the picture's own side) either. `fullSize` is the
// size the file states: fit sizes computed from it are exactly those of
// the full decode. Pictures larger than Bitmap::SizeAllowed are refused
// before they are decoded. A picture whose file says it is turned (EXIF
// of JPEG and PNG, the TIFF orientation tag) comes back upright, its
// `fullSize` turned with it.
base::Result<ScaledPicture> DecodePictureScaled(std::span<const std::uint8_t> data,
                                                std::string_view extension, int keepSide);
base::Result<gfx::Bitmap> DecodePicture(std::span<const std::uint8_t> data,
                                        std::string_view extension, int keepSide = 0);

// Reads the file and decodes it by its extension.
base::Result<ScaledPicture> LoadPictureScaled(const std::string& path, int keepSide);
base::Result<gfx::Bitmap> LoadPicture(const std::string& path, int keepSide = 0);

// What the builders open: the picture decoded as for `LoadPictureScaled`,
// its transparent parts on white (as the dialog's preview shows them), and
// the size its file states. An empty picture is a failure.
base::Result<ScaledPicture> LoadPictureOnWhite(const std::string& path, int keepSide);

// How the builders fit what they open: `keepSide` as for
// `LoadPictureScaled` (the largest side the fit keeps), `size` the fitted
// size for the size a file states.
struct PictureFit {
    int keepSide = 0;
    FitRule size;
};

// The same, fitted while it is read: the picture area-averaged into
// `fit.size` of the size its file states, as area-averaging the result of
// `LoadPictureOnWhite(path, fit.keepSide)` gives it, but holding only the
// fitted picture where the reader delivers rows.
base::Result<ScaledPicture> LoadPictureOnWhite(const std::string& path, const PictureFit& fit);

// For the preview pane of the open-picture dialog: the picture fitted
// (area-averaged, never enlarged, aspect kept) into boxWidth x boxHeight,
// transparent parts shown on white; 24 bits.
base::Result<gfx::Bitmap> LoadPicturePreview(const std::string& path, int boxWidth, int boxHeight);

} // namespace codecs
