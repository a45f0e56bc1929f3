#pragma once

#include <cstdint>
#include <functional>

namespace test_support {

// What `work` cost in memory: it runs in a child process, and the answer is
// how far the child's resident set rose above where it started (bytes),
// together with what `work` returned. `ok` is false when the child died
// (for instance when an allocation beyond `limitBytes` of fresh address
// space failed; the limit is not set under AddressSanitizer, which maps
// its shadow memory up front).
struct PeakMemory {
    bool ok = false;
    bool result = false;
    std::int64_t growthBytes = 0;
};

PeakMemory MeasurePeakMemory(const std::function<bool()>& work, std::int64_t limitBytes);

} // namespace test_support
