#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace codecs {

// The filter of the builders' open-picture dialog: description|patterns pairs.
inline constexpr std::string_view kOpenPictureFilter =
    "Alle unterstützten Dateien|*.gif;*.png;*.bmp;*.tga;*.tif;*.tiff;*.emf;*.wmf;*.jpg;*.jpeg;"
    "*.jp2;*.j2k;*.jpc;*.webp;*.heic;*.heif;*.avif|GIF|*.gif|PNG|*.png|BMP|*.bmp|TGA|*.tga|"
    "WMF / EMF|*.emf;*.wmf|TIF / TIFF|*.tif;*tiff|JPG /JPEG|*.jpg;*.jpeg|JPeg2000|*.jp2;*.j2k;*.jpc|"
    "WebP|*.webp|HEIC / HEIF|*.heic;*.heif|AVIF|*.avif";

struct FilterEntry {
    std::string description;
    std::vector<std::string> patterns; // "*.gif", "*tiff"
};

// Splits a description|patterns|... filter into its entries.
std::vector<FilterEntry> ParseFilter(std::string_view filter);

// Whether a file name matches one wildcard pattern ('*' any run, '?' one
// character), without regard to case. "*tiff" matches every name ending in
// tiff; only the name after the last '/' is matched.
bool MatchesPattern(std::string_view pattern, std::string_view fileName);

// Whether it matches any pattern of an entry.
bool MatchesFilter(const FilterEntry& entry, std::string_view fileName);

} // namespace codecs
