/*
 * Runs preview decodes on one detached thread that shares a mutex-guarded block with the loader.
 * Request overwrites the waiting path and raises a counter; the worker takes the path together
 * with that counter's value, decodes without the lock, then compares the value again before
 * delivering. The destructor only sets a flag, which the worker reads before taking a path and
 * again before delivering.
 */
#include "platform/codecs/PreviewLoader.h"

#include "platform/codecs/PictureRegistry.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace codecs {

// Lives as long as the loader or its worker, whichever ends last.
struct PreviewLoader::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    int boxWidth = 0, boxHeight = 0;
    Delivery deliver;
    Decoder decode;
    std::uint64_t newest = 0; // ticket of the newest request
    std::optional<std::string> waiting; // its path, until the worker takes it
    bool closed = false;
};

PreviewLoader::PreviewLoader(int boxWidth, int boxHeight, Delivery deliver, Decoder decode)
    : shared_(std::make_shared<Shared>()) {
    Shared& s = *shared_;
    s.boxWidth = boxWidth;
    s.boxHeight = boxHeight;
    s.deliver = std::move(deliver);
    s.decode = decode ? std::move(decode) : Decoder(LoadPicturePreview);
    // The worker holds the shared state, so the loader may go at any time.
    std::thread([s = shared_] {
        for (;;) {
            std::string path;
            std::uint64_t ticket = 0;
            {
                std::unique_lock lock(s->mutex);
                s->wake.wait(lock, [&] { return s->closed || s->waiting.has_value(); });
                if (s->closed) return;
                path = std::move(*s->waiting);
                s->waiting.reset();
                ticket = s->newest;
            }
            auto pic = s->decode(path, s->boxWidth, s->boxHeight);
            std::optional<gfx::Bitmap> result;
            if (pic.ok() && !pic->IsEmpty()) result = std::move(*pic);
            // Held through the delivery, so the destructor waits out a running callback and no
            // newer request slips in after the check. The callback must not call back into the
            // loader: the mutex is not recursive.
            std::lock_guard lock(s->mutex);
            if (s->closed) return;
            if (ticket == s->newest) s->deliver(ticket, std::move(result));
        }
    }).detach();
}

PreviewLoader::~PreviewLoader() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
    }
    shared_->wake.notify_all();
}

std::uint64_t PreviewLoader::Request(const std::string& path) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(shared_->mutex);
        // Raised for an empty path too: with ticket 1 decoding, the counter becomes 2 and the
        // result for 1 is dropped.
        ticket = ++shared_->newest;
        if (path.empty())
            shared_->waiting.reset();
        else
            shared_->waiting = path;
    }
    shared_->wake.notify_all();
    return ticket;
}

bool PreviewLoader::IsCurrent(std::uint64_t ticket) const {
    std::lock_guard lock(shared_->mutex);
    return ticket == shared_->newest;
}

} // namespace codecs
