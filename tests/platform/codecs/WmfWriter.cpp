/*
 * Drives libUEMF to build a WMF file in memory and hands its bytes back. The constructor opens the
 * track and writes the header, Add appends records in call order, and Finish closes the file. A
 * failing library call becomes a std::runtime_error.
 */
#include "tests/platform/codecs/WmfWriter.h"

#include <cstdlib>
#include <stdexcept>

namespace codecs::testing {

WmfWriter::WmfWriter(double inchesWide, double inchesHigh, unsigned unitsPerInch) {
    // libUEMF builds the file in memory and writes it out at the end.
    if (wmf_start("/dev/null", 1 << 20, 1 << 20, &track_) || wmf_htable_create(128, 128, &handles_))
        throw std::runtime_error("libUEMF cannot start a file");
    // The width alone decides whether there is a frame; a null frame gives a file without the
    // placeable header.
    U_PAIRF* frame =
        inchesWide > 0 ? U_PAIRF_set(static_cast<float>(inchesWide), static_cast<float>(inchesHigh))
                       : nullptr;
    char* header = U_WMRHEADER_set(frame, unitsPerInch);
    std::free(frame);
    // The final 1 makes libUEMF free the record after appending it, so it must not be freed here.
    if (!header || wmf_header_append(reinterpret_cast<U_METARECORD*>(header), track_, 1))
        throw std::runtime_error("libUEMF cannot write the header");
}

WmfWriter::~WmfWriter() {
    if (track_) wmf_free(&track_);
    if (handles_) wmf_htable_free(&handles_);
}

void WmfWriter::Add(char* record) {
    if (!record || wmf_append(reinterpret_cast<U_METARECORD*>(record), track_, 1))
        throw std::runtime_error("libUEMF cannot add a record");
}

// Call it once, after the last Add, since it appends the end record.
std::vector<std::uint8_t> WmfWriter::Finish() {
    Add(U_WMREOF_set());
    if (wmf_finish(track_)) throw std::runtime_error("libUEMF cannot finish the file");
    // The result is a copy, because the buffer belongs to the track that the destructor frees.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(track_->buf);
    return {bytes, bytes + track_->used};
}

} // namespace codecs::testing
