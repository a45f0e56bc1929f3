/*
 * Lists the pictures of a folder, pairs each with its output path and sorts the pairs; the output
 * folder is created last, so an unreadable input folder leaves none behind.
 */
#include "tools/batch/PictureFolder.h"

#include "platform/codecs/PictureRegistry.h"

#include <algorithm>
#include <system_error>

namespace picture_batch {

namespace fs = std::filesystem;

base::Result<std::vector<BatchItem>> PictureFolder(const fs::path& pictures,
                                                   const fs::path& puzzles,
                                                   std::string_view extension) {
    std::error_code ec;
    fs::directory_iterator it(pictures, ec);
    if (ec) return base::Error{pictures.string() + ": " + ec.message()};
    std::vector<BatchItem> items;
    for (const fs::directory_entry& e : it) {
        if (!e.is_regular_file(ec)) continue;
        const fs::path& p = e.path();
        if (!codecs::FindPictureFormat(p.filename().string())) continue;
        fs::path out = puzzles / p.stem();
        // `+=` appends without a separator: "a.png" with ".celx" becomes "a.celx".
        out += std::string(extension);
        items.push_back({p, out});
    }
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::sort(items.begin(), items.end(),
              [](const BatchItem& a, const BatchItem& b) { return a.picture < b.picture; });
    fs::create_directories(puzzles, ec);
    // An existing folder is no error here.
    if (ec || !fs::is_directory(puzzles, ec))
        return base::Error{puzzles.string() + ": not a folder that can be written"};
    return items;
}

} // namespace picture_batch
