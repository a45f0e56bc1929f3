#pragma once

#include <tiffio.h>

namespace codecs {

// The part of libtiff its reader uses. libtiff pulls in six compression
// libraries (zstd, LZMA, JBIG, Lerc, libdeflate, zlib),
// whose start costs a JPEG fit more than its margin: it is opened on first
// use, so that a process that reads no TIFF does not pay for it at start.
struct TiffLib {
    decltype(&TIFFClientOpenExt) ClientOpenExt = nullptr;
    decltype(&TIFFClose) Close = nullptr;
    decltype(&TIFFGetField) GetField = nullptr;
    decltype(&TIFFGetFieldDefaulted) GetFieldDefaulted = nullptr;
    decltype(&TIFFIsTiled) IsTiled = nullptr;
    decltype(&TIFFOpenExt) OpenExt = nullptr;
    decltype(&TIFFOpenOptionsAlloc) OpenOptionsAlloc = nullptr;
    decltype(&TIFFOpenOptionsFree) OpenOptionsFree = nullptr;
    decltype(&TIFFOpenOptionsSetErrorHandlerExtR) OpenOptionsSetErrorHandlerExtR = nullptr;
    decltype(&TIFFOpenOptionsSetMaxSingleMemAlloc) OpenOptionsSetMaxSingleMemAlloc = nullptr;
    decltype(&TIFFOpenOptionsSetWarningHandlerExtR) OpenOptionsSetWarningHandlerExtR = nullptr;
    decltype(&TIFFRGBAImageBegin) RGBAImageBegin = nullptr;
    decltype(&TIFFRGBAImageEnd) RGBAImageEnd = nullptr;
    decltype(&TIFFRGBAImageGet) RGBAImageGet = nullptr;
    decltype(&TIFFRGBAImageOK) RGBAImageOK = nullptr;
    decltype(&TIFFReadScanline) ReadScanline = nullptr;
    decltype(&TIFFScanlineSize) ScanlineSize = nullptr;
};

// nullptr when the library cannot be opened.
const TiffLib* Libtiff();

} // namespace codecs
