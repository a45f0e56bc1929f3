#pragma once

#include <uemf.h>

#include <cstdint>
#include <vector>

namespace codecs::testing {

// EMF files written by libUEMF, the writer graphics editors use: a picture
// of `width` x `height` pixels of 96 per inch, in MM_TEXT (a unit a pixel).
class EmfWriter {
  public:
    EmfWriter(int width, int height);
    ~EmfWriter();
    EmfWriter(const EmfWriter&) = delete;
    EmfWriter& operator=(const EmfWriter&) = delete;

    // Takes a record made by one of libUEMF's record makers.
    void Add(char* record);
    EMFHANDLES* Handles() { return handles_; }
    // The file, its end record added.
    std::vector<std::uint8_t> Finish();

  private:
    EMFTRACK* track_ = nullptr;
    EMFHANDLES* handles_ = nullptr;
};

} // namespace codecs::testing
