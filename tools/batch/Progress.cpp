/*
 * Writes the progress of a run either as one line redrawn in place or as plain lines, depending on
 * whether the stream is a terminal. The redrawn line stays open without a newline, so reports and
 * the final count erase it first.
 */
#include "tools/batch/Progress.h"

#include <unistd.h>

namespace picture_batch {

namespace {
constexpr int kBarWidth = 24;
}

Progress::Progress(std::FILE* out, std::string tool, int total)
    : out_(out), tool_(std::move(tool)), total_(total), terminal_(isatty(fileno(out)) != 0) {}

// Only the terminal branch of Working sets lineOpen_, so files and pipes never receive the escape
// codes.
void Progress::ClearLine() {
    if (!lineOpen_) return;
    std::fputs("\r\033[K", out_);
    lineOpen_ = false;
}

void Progress::Working(int done, const std::string& name) {
    if (!terminal_) {
        std::fprintf(out_, "%s: [%d/%d] %s\n", tool_.c_str(), done + 1, total_, name.c_str());
        std::fflush(out_);
        return;
    }
    // Done 5 of 10 fills 12 of the 24 places; a total of 0 would divide by zero and shows a full
    // bar.
    const int filled = total_ > 0 ? done * kBarWidth / total_ : kBarWidth;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kBarWidth, '.');
    ClearLine();
    std::fprintf(out_, "%s [%s] %d/%d %s", tool_.c_str(), bar.c_str(), done + 1, total_,
                 name.c_str());
    std::fflush(out_);
    lineOpen_ = true;
}

void Progress::Report(const std::string& text) {
    ClearLine();
    std::fprintf(out_, "%s: %s\n", tool_.c_str(), text.c_str());
    std::fflush(out_);
}

void Progress::Finish(int made, int failed) {
    ClearLine();
    if (failed == 0)
        std::fprintf(out_, "%s: %d of %d made\n", tool_.c_str(), made, total_);
    else
        std::fprintf(out_, "%s: %d of %d made, %d failed\n", tool_.c_str(), made, total_, failed);
    std::fflush(out_);
}

} // namespace picture_batch
