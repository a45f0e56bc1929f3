#pragma once

#include <uwmf.h>

#include <cstdint>
#include <vector>

namespace codecs::testing {

// WMF files written by libUEMF, the writer graphics editors use. With a
// frame of `inchesWide` x `inchesHigh` the file gets a placeable header at
// `unitsPerInch`; with a frame of 0 it gets none.
class WmfWriter {
  public:
    WmfWriter(double inchesWide, double inchesHigh, unsigned unitsPerInch = 1000);
    ~WmfWriter();
    WmfWriter(const WmfWriter&) = delete;
    WmfWriter& operator=(const WmfWriter&) = delete;

    // Takes a record made by one of libUEMF's record makers.
    void Add(char* record);
    WMFHANDLES* Handles() { return handles_; }
    // The file, its end record added.
    std::vector<std::uint8_t> Finish();

  private:
    WMFTRACK* track_ = nullptr;
    WMFHANDLES* handles_ = nullptr;
};

} // namespace codecs::testing
