/*
 * Measures memory in a forked child, so that neither the address space limit nor a crash touches
 * the test process. The child sends its growth and the result of `work` through a pipe, and the
 * parent reads them and then collects the exit status.
 */
#include "tests/support/PeakMemory.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define SUITE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_UNDER_ASAN 1
#endif
#endif

namespace test_support {
namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM", "VmSize").
std::int64_t StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    // The colon must follow the name directly, so a longer field name does not match. stoll skips
    // the blanks and stops before "kB".
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::stoll(line.substr(n + 1));
    return -1;
}

} // namespace

PeakMemory MeasurePeakMemory(const std::function<bool()>& work, std::int64_t limitBytes) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    // Empties the output buffers so the child does not inherit text it could write a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
#ifndef SUITE_UNDER_ASAN
        // The limit counts all mapped addresses, so what is mapped already is added to it.
        const rlim_t cap = static_cast<rlim_t>(StatusKb("VmSize") * 1024 + limitBytes);
        const rlimit lim{cap, cap};
        setrlimit(RLIMIT_AS, &lim);
#else
        (void)limitBytes;
#endif
        // Resets the peak to what is resident now.
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        const std::int64_t before = StatusKb("VmRSS");
        const bool result = work();
        const std::int64_t growth[2] = {(StatusKb("VmHWM") - before) * 1024, result ? 1 : 0};
        const ssize_t written = write(fds[1], growth, sizeof growth);
        // _exit skips the exit handlers and static destructors copied from the test process.
        _exit(written == sizeof growth ? 0 : 1);
    }
    // With this end left open, read would wait forever after a child that died without writing.
    close(fds[1]);
    std::int64_t growth[2] = {0, 0};
    const ssize_t got = read(fds[0], growth, sizeof growth);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    PeakMemory m;
    m.ok = got == sizeof growth && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    m.growthBytes = growth[0];
    m.result = growth[1] != 0;
    return m;
}

} // namespace test_support
