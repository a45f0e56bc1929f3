#pragma once

namespace host_qt {

// With SUITE_REPORT_FIRST_PAINT=1 in the environment, the first call prints
// "first-paint-ms <n>" to stderr: monotonic milliseconds since the process
// started. Later calls do nothing.
void ReportFirstPaint();

} // namespace host_qt
