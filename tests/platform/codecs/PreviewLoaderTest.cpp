#include "platform/codecs/PreviewLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace codecs {
namespace {

using namespace std::chrono_literals;

// A decoder the test holds up: each path waits until the test lets it go,
// so what the loader does while a decode runs is seen without timing.
struct HeldDecoder : std::enable_shared_from_this<HeldDecoder> {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started, released;
    std::vector<std::pair<std::uint64_t, int>> delivered; // ticket, picture width (0: none)

    PreviewLoader::Decoder Decoder() {
        // The worker may outlive the loader (and the test): it keeps us.
        return [self = shared_from_this()](const std::string& path, int w,
                                           int h) -> base::Result<gfx::Bitmap> {
            auto& started = self->started;
            auto& released = self->released;
            auto& changed = self->changed;
            std::unique_lock lock(self->mutex);
            started.push_back(path);
            changed.notify_all();
            changed.wait(lock, [&] { return std::count(released.begin(), released.end(), path); });
            if (path == "kaputt") return base::Fail("unreadable");
            return gfx::Bitmap(std::min(w, static_cast<int>(path.size())), h);
        };
    }
    PreviewLoader::Delivery Delivery() {
        return [self = shared_from_this()](std::uint64_t ticket, std::optional<gfx::Bitmap> pic) {
            std::lock_guard lock(self->mutex);
            self->delivered.push_back({ticket, pic ? pic->Width() : 0});
            self->changed.notify_all();
        };
    }
    void Release(const std::string& path) {
        std::lock_guard lock(mutex);
        released.push_back(path);
        changed.notify_all();
    }
    // Waits (bounded, so a broken loader fails instead of hanging).
    bool AwaitStarted(std::size_t n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return started.size() >= n; });
    }
    bool AwaitDelivered(std::size_t n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return delivered.size() >= n; });
    }
};

TEST(PreviewLoader, OnlyTheNewestHighlightIsDecodedAndShown) {
    auto held = std::make_shared<HeldDecoder>();
    HeldDecoder& d = *held;
    PreviewLoader loader(200, 150, d.Delivery(), d.Decoder());
    const std::uint64_t first = loader.Request("erstes.png");
    ASSERT_TRUE(d.AwaitStarted(1));
    // While the first decodes, asking returns at once; the middle request
    // is replaced before the worker ever takes it.
    loader.Request("zweites.png");
    const std::uint64_t third = loader.Request("drittes-bild.png");
    EXPECT_FALSE(loader.IsCurrent(first));
    EXPECT_TRUE(loader.IsCurrent(third));
    d.Release("erstes.png");
    ASSERT_TRUE(d.AwaitStarted(2));
    d.Release("drittes-bild.png");
    ASSERT_TRUE(d.AwaitDelivered(1));
    std::lock_guard lock(d.mutex);
    EXPECT_EQ(d.started, (std::vector<std::string>{"erstes.png", "drittes-bild.png"}));
    ASSERT_EQ(d.delivered.size(), 1u); // the first decode's picture was dropped
    EXPECT_EQ(d.delivered[0], (std::pair<std::uint64_t, int>{third, 16}));
}

TEST(PreviewLoader, UnreadableFilesDeliverNothingAndAnEmptyPathOnlyDrops) {
    auto held = std::make_shared<HeldDecoder>();
    HeldDecoder& d = *held;
    PreviewLoader loader(200, 150, d.Delivery(), d.Decoder());
    const std::uint64_t bad = loader.Request("kaputt");
    d.Release("kaputt");
    ASSERT_TRUE(d.AwaitDelivered(1));
    {
        std::lock_guard lock(d.mutex);
        EXPECT_EQ(d.delivered[0], (std::pair<std::uint64_t, int>{bad, 0}));
    }
    loader.Request("bild.png");
    ASSERT_TRUE(d.AwaitStarted(2));
    const std::uint64_t none = loader.Request("");
    EXPECT_TRUE(loader.IsCurrent(none));
    d.Release("bild.png");
    // The picture decoded for a highlight that moved on is not delivered.
    loader.Request("ende");
    ASSERT_TRUE(d.AwaitStarted(3));
    d.Release("ende");
    ASSERT_TRUE(d.AwaitDelivered(2));
    std::lock_guard lock(d.mutex);
    EXPECT_EQ(d.delivered.size(), 2u);
    EXPECT_EQ(d.delivered[1].second, 4);
}

TEST(PreviewLoader, GoingAwayDuringADecodeDoesNotWaitAndDeliversNothing) {
    auto held = std::make_shared<HeldDecoder>();
    HeldDecoder& d = *held;
    {
        PreviewLoader loader(200, 150, d.Delivery(), d.Decoder());
        loader.Request("langsam.png");
        ASSERT_TRUE(d.AwaitStarted(1));
    } // destroyed while the decode is held: returns at once
    d.Release("langsam.png");
    // Nothing may come; a bounded wait stands for "never".
    std::unique_lock lock(d.mutex);
    EXPECT_FALSE(d.changed.wait_for(lock, 200ms, [&] { return !d.delivered.empty(); }));
}

} // namespace
} // namespace codecs
