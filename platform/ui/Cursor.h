#pragma once

namespace ui {

// Pointer shapes. `Default` on a control means "as the parent"; as the
// application's override it means "no override".
enum class Cursor {
    Default,
    Arrow,
    None, // hidden pointer
    HourGlass,
    HandPoint,
    No,
    Cross,
    SizeAll,
    IBeam,
};

} // namespace ui
