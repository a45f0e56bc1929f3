/*
 * Checks that RowsOnThread hands another RowSink the same calls in the same order as that sink
 * would get directly. Feed plays one fixed set of rows into a bare Recorder and into a
 * RowsOnThread wrapped round a second Recorder, and the two logs are compared as strings. The
 * other test covers a refused Begin and a read dropped before Finish.
 */
#include "platform/codecs/RowsOnThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace codecs {
namespace {

// Writes down every call, with the bytes it was given.
class Recorder : public RowSink {
  public:
    base::Result<void> Begin(gfx::Size decoded, gfx::Size, bool alpha) override {
        if (refuse) return base::Fail("refused");
        SetLayout(decoded.width, alpha);
        // The three settings go into the log, so a wrapper that did not carry them over before
        // Begin would differ in its first entry.
        calls.push_back("begin " + std::to_string(orientation) + " " + std::to_string(keepSide) +
                        " " + std::to_string(int(rowOrder)));
        return {};
    }
    void Pixels(int y, int firstX, int step, int count, const std::uint8_t* p) override {
        calls.push_back("pixels " + std::to_string(y) + " " + std::to_string(firstX) + " " +
                        std::to_string(step) + " " +
                        std::string(p, p + std::size_t(count) * bytesPerPixel_));
    }
    void UniformRow(int y, const std::uint8_t* p) override {
        calls.push_back("uniform " + std::to_string(y) + " " + std::string(p, p + bytesPerPixel_));
    }
    bool refuse = false;
    std::vector<std::string> calls;
};

// What a reader does: set the sink up, begin, rows in pieces and whole.
void Feed(RowSink& sink, int w, int h) {
    sink.orientation = 6;
    sink.keepSide = 648;
    sink.rowOrder = gfx::RowOrder::TopDown;
    if (!sink.Begin({w, h}, {w, h}, true)) return;
    std::vector<std::uint8_t> row(std::size_t(w) * 4);
    for (int y = 0; y < h; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<std::uint8_t>(y * 7 + i);
        // Rows cycle through three ways of delivery; with w = 30 the Pixels case covers the odd
        // columns 1, 3 up to 29 with 15 pixels.
        if (y % 5 == 0)
            sink.UniformRow(y, row.data());
        else if (y % 5 == 1)
            sink.Pixels(y, 1, 2, w / 2, row.data());
        else
            sink.Row(y, row.data());
    }
}

TEST(RowsOnThread, TheOtherSinkGetsEveryCallInOrderLargeOrSmall) {
    for (const gfx::Size size : {gfx::Size{1000, 600}, gfx::Size{30, 20}}) {
        SCOPED_TRACE(size.width);
        Recorder direct, behind;
        Feed(direct, size.width, size.height);
        {
            RowsOnThread threaded(behind);
            Feed(threaded, size.width, size.height);
            threaded.Finish();
            // Finish must have delivered everything, so the count is checked while the wrapper is
            // still alive.
            EXPECT_EQ(behind.calls.size(), direct.calls.size());
        }
        EXPECT_EQ(behind.calls, direct.calls);
    }
}

TEST(RowsOnThread, ARefusedBeginIsPassedBackAndAnUnfinishedReadEndsCleanly) {
    Recorder refusing;
    refusing.refuse = true;
    RowsOnThread threaded(refusing);
    EXPECT_FALSE(threaded.Begin({1000, 1000}, {1000, 1000}, false).ok());

    Recorder target;
    {
        RowsOnThread cut(target);
        ASSERT_TRUE(cut.Begin({1000, 1000}, {1000, 1000}, false).ok());
        const std::vector<std::uint8_t> row(3000, 9);
        for (int y = 0; y < 100; ++y)
            cut.Row(y, row.data());
        // A reader that fails here leaves without Finish.
    }
    // One begin plus 100 rows: what was handed over must have reached the target by the time the
    // destructor of cut returns.
    EXPECT_EQ(target.calls.size(), 101u);
}

} // namespace
} // namespace codecs
