#pragma once

#include "platform/gfx/Point.h"

#include <algorithm>

namespace gfx {

// One step of at most `step` from `value` towards `target`, never beyond it:
// the gliding pieces of the players land exactly on their targets.
constexpr int StepTowards(int value, int target, int step) {
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return value;
}

// The same on each axis, with a step of its own per axis.
constexpr Point StepTowards(Point value, Point target, Point step) {
    return {StepTowards(value.x, target.x, step.x), StepTowards(value.y, target.y, step.y)};
}

} // namespace gfx
