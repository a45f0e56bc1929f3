#include "tests/platform/codecs/EmfWriter.h"

#include <stdexcept>

namespace codecs::testing {

EmfWriter::EmfWriter(int width, int height) {
    // libUEMF builds the file in memory and writes it out at the end.
    if (emf_start("/dev/null", 1 << 20, 1 << 20, &track_) || emf_htable_create(128, 128, &handles_))
        throw std::runtime_error("libUEMF cannot start a file");
    // 96 pixels per inch: the frame in 0.01 mm, the reference device alike.
    const U_RECTL bounds{0, 0, width - 1, height - 1};
    const U_RECTL frame{0, 0, width * 2540 / 96, height * 2540 / 96};
    const U_SIZEL device{960, 960}, millimetres{254, 254};
    Add(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, device, millimetres, 0));
}

EmfWriter::~EmfWriter() {
    if (track_) emf_free(&track_);
    if (handles_) emf_htable_free(&handles_);
}

void EmfWriter::Add(char* record) {
    if (!record || emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), track_, U_REC_FREE))
        throw std::runtime_error("libUEMF cannot add a record");
}

std::vector<std::uint8_t> EmfWriter::Finish() {
    Add(U_EMREOF_set(0, nullptr, track_));
    if (emf_finish(track_, handles_)) throw std::runtime_error("libUEMF cannot finish the file");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(track_->buf);
    return {bytes, bytes + track_->used};
}

} // namespace codecs::testing
