/*
 * Runs a maker callback and turns its outcome into an exit code. A single picture goes straight to
 * the callback; a folder is first expanded into picture and puzzle pairs, which pass through it
 * one by one. Progress and failures go to stderr, and one failure among many still gives 1.
 */
#include "tools/batch/BatchRun.h"

#include "tools/batch/PictureFolder.h"
#include "tools/batch/Progress.h"

#include <cstdio>
#include <system_error>

namespace picture_batch {

int MakeAll(const std::string& tool, const std::filesystem::path& in,
            const std::filesystem::path& out, const std::string& extension,
            const MakePuzzle& make) {
    std::error_code ec;
    // Whatever is not a folder, a missing path or a name like ":demo" included, reaches `make`
    // unchanged.
    if (!std::filesystem::is_directory(in, ec)) {
        auto made = make(in.string(), out.string());
        if (!made) {
            std::fprintf(stderr, "%s: %s\n", tool.c_str(), made.error().message.c_str());
            return 1;
        }
        std::printf("%s\n", made->c_str());
        return 0;
    }
    auto items = PictureFolder(in, out, extension);
    if (!items) {
        std::fprintf(stderr, "%s: %s\n", tool.c_str(), items.error().message.c_str());
        return 1;
    }
    Progress progress(stderr, tool, static_cast<int>(items->size()));
    int made = 0, failed = 0;
    for (const BatchItem& item : *items) {
        // Failures count as finished too, so the number moves on.
        progress.Working(made + failed, item.picture.filename().string());
        if (auto r = make(item.picture.string(), item.puzzle.string()); r) {
            ++made;
        } else {
            ++failed;
            progress.Report(r.error().message);
        }
    }
    progress.Finish(made, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace picture_batch
