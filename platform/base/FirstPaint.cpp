#include "platform/base/FirstPaint.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace base {

namespace {

// The process start in ms of the boot clock, from /proc (field 22 of stat,
// in clock ticks); -1 when it cannot be read.
double ProcessStartMs() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The command name may hold blanks and parentheses: fields count from the last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) start = std::strtoull(field.c_str(), nullptr, 10);
    const long ticks = sysconf(_SC_CLK_TCK);
    if (start == 0 || ticks <= 0) return -1;
    return static_cast<double>(start) * 1000.0 / static_cast<double>(ticks);
}

} // namespace

void ReportFirstPaint() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* flag = std::getenv("SUITE_REPORT_FIRST_PAINT");
    if (!flag || std::strcmp(flag, "1") != 0) return;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    const double start = ProcessStartMs();
    if (start < 0) return;
    std::fprintf(stderr, "first-paint-ms %.0f\n", nowMs - start);
    std::fflush(stderr);
}

bool ExitAfterFirstPaint() {
    static bool done = false;
    if (done) return false;
    done = true;
    const char* flag = std::getenv("SUITE_EXIT_AFTER_FIRST_PAINT");
    return flag && std::strcmp(flag, "1") == 0;
}

} // namespace base
