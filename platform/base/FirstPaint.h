#pragma once

// Start-up timing, shared by the Qt host and the start-up reference program.

namespace base {

// With SUITE_REPORT_FIRST_PAINT=1 in the environment, the first call prints
// "first-paint-ms <n>" to stderr: monotonic milliseconds since the process
// started. Later calls do nothing.
void ReportFirstPaint();

// With SUITE_EXIT_AFTER_FIRST_PAINT=1 in the environment, true at the first
// call only: the host then ends its loop, so that timing the whole process
// measures start-up to the first painted frame.
bool ExitAfterFirstPaint();

} // namespace base
