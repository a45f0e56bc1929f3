#pragma once

#include "platform/codecs/RowSink.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace codecs {

// Hands the rows a reader decodes to another sink on a second thread, so
// that decoding the next rows and summing the last ones overlap. The other
// sink sees the same calls in the same order, so its result is the same.
// Small pictures, where starting a thread costs more than it saves, go to
// it directly.
class RowsOnThread : public RowSink {
  public:
    explicit RowsOnThread(RowSink& target) : target_(target) {}
    ~RowsOnThread() override;
    RowsOnThread(const RowsOnThread&) = delete;
    RowsOnThread& operator=(const RowsOnThread&) = delete;

    base::Result<void> Begin(gfx::Size decoded, gfx::Size stated, bool alpha) override;
    void Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) override;
    void UniformRow(int y, const std::uint8_t* pixel) override;

    // Waits until the other sink has every row handed so far.
    void Finish();

    // Pictures of fewer decoded pixels go to the other sink directly.
    static constexpr std::int64_t kMinPixels = 1 << 18;

  private:
    struct Slot {
        bool uniform = false;
        int y = 0, firstX = 0, step = 1, count = 0;
        std::vector<std::uint8_t> bytes;
    };
    // The slot to fill next, once there is room.
    Slot& Claim();
    void Publish();
    void Work();

    RowSink& target_;
    std::vector<Slot> slots_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wakeWorker_, wakeReader_;
    // Counted in slots since Begin: handed over, taken by the worker.
    std::size_t handed_ = 0, taken_ = 0;
    bool done_ = false, workerWaits_ = false, readerWaits_ = false;
};

} // namespace codecs
