/*
 * Passes rows through a ring of slots from the reader's thread to a worker that calls the target
 * sink. The reader claims a slot, fills it and publishes it; the worker takes everything published
 * as one batch and frees it afterwards. Two running counts under the mutex tell a full ring from
 * an empty one, while slot contents are touched outside it. Finish must run before the target's
 * result is used, and the target must outlive this object.
 */
#include "platform/codecs/RowsOnThread.h"

#include <algorithm>
#include <cstring>

namespace codecs {
namespace {

// Rows enough for the summing thread to lose its processor for a few
// milliseconds on a busy machine without holding the reader up: 2 MB of
// rows, at least 64 and at most 1024 of them.
constexpr std::size_t kRingBytes = 2 << 20, kMinSlots = 64, kMaxSlots = 1024;
// The worker is woken once this many rows wait: a wake-up for each row
// would cost the reader more than the summing it moves away.
constexpr std::size_t kBatch = 16;

} // namespace

RowsOnThread::~RowsOnThread() {
    Finish();
}

base::Result<void> RowsOnThread::Begin(gfx::Size decoded, gfx::Size stated, bool alpha) {
    target_.keepSide = keepSide;
    target_.orientation = orientation;
    target_.rowOrder = rowOrder;
    auto begun = target_.Begin(decoded, stated, alpha);
    if (!begun) return begun;
    SetLayout(decoded.width, alpha);
    if (std::int64_t(decoded.width) * decoded.height >= kMinPixels) {
        const std::size_t rowBytes = std::size_t(decoded.width) * bytesPerPixel_;
        // A row of 1000 pixels at 3 bytes gives 2097152 / 3000 = 699 slots. Sized before the
        // thread starts, because the worker indexes the ring without the lock.
        slots_.resize(std::clamp(kRingBytes / rowBytes, kMinSlots, kMaxSlots));
        worker_ = std::thread([this] { Work(); });
    }
    return {};
}

RowsOnThread::Slot& RowsOnThread::Claim() {
    std::unique_lock lock(mutex_);
    if (handed_ - taken_ == slots_.size()) {
        readerWaits_ = true;
        wakeWorker_.notify_one();
        wakeReader_.wait(lock, [this] { return handed_ - taken_ < slots_.size(); });
        readerWaits_ = false;
    }
    return slots_[handed_ % slots_.size()];
}

void RowsOnThread::Publish() {
    std::lock_guard lock(mutex_);
    ++handed_;
    // A sleeping worker is left alone with 5 rows waiting; they go out once 16 have gathered or
    // Finish sets done_.
    if (workerWaits_ && handed_ - taken_ >= kBatch) wakeWorker_.notify_one();
}

void RowsOnThread::Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) {
    if (!worker_.joinable()) return target_.Pixels(y, firstX, step, count, pixels);
    Slot& s = Claim();
    s.uniform = false;
    s.y = y;
    s.firstX = firstX;
    s.step = step;
    s.count = count;
    s.bytes.assign(pixels, pixels + std::size_t(count > 0 ? count : 0) * bytesPerPixel_);
    Publish();
}

void RowsOnThread::UniformRow(int y, const std::uint8_t* pixel) {
    if (!worker_.joinable()) return target_.UniformRow(y, pixel);
    Slot& s = Claim();
    s.uniform = true;
    s.y = y;
    s.bytes.assign(pixel, pixel + bytesPerPixel_);
    Publish();
}

void RowsOnThread::Work() {
    for (;;) {
        std::size_t from, to;
        {
            std::unique_lock lock(mutex_);
            if (handed_ == taken_ && !done_) {
                workerWaits_ = true;
                wakeWorker_.wait(
                    lock, [this] { return done_ || handed_ - taken_ >= kBatch || readerWaits_; });
                workerWaits_ = false;
            }
            // The thread ends only once the ring is empty, so rows published before Finish still
            // reach the target.
            if (handed_ == taken_ && done_) return;
            from = taken_;
            to = handed_;
        }
        // Read without the lock: Claim cannot hand these slots out again until taken_ moves past
        // them, which is why it moves only after the loop.
        for (std::size_t i = from; i < to; ++i) {
            const Slot& s = slots_[i % slots_.size()];
            if (s.uniform)
                target_.UniformRow(s.y, s.bytes.data());
            else
                target_.Pixels(s.y, s.firstX, s.step, s.count, s.bytes.data());
        }
        std::lock_guard lock(mutex_);
        taken_ = to;
        if (readerWaits_) wakeReader_.notify_one();
    }
}

void RowsOnThread::Finish() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        done_ = true;
        wakeWorker_.notify_one();
    }
    worker_.join();
}

} // namespace codecs
