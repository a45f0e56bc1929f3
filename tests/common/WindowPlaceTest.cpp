#include "common/WindowPlace.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(CentredPlace, CentresOnTheWorkAreaButKeepsTheTitleOnIt) {
    const gfx::Rect wa = gfx::Rect::FromXywh(100, 40, 1280, 984);
    const struct {
        gfx::Size window;
        gfx::Point at;
    } cases[] = {
        {{892, 499}, {100 + 194, 40 + 242}},
        {{893, 500}, {100 + 193, 40 + 242}}, // odd remainders drop towards the left and top
        {{1280, 984}, {100, 40}},
        {{968, 1185}, {100 + 156, 40}}, // taller than the screen: top on the work area
        {{3000, 2000}, {100, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.width << " x " << c.window.height);
        EXPECT_EQ(CentredPlace(wa, c.window), c.at);
    }
}

} // namespace
} // namespace common
