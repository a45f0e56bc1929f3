// make-stpx IN OUT.stpx [Mass] [pattern] [--seed=N] [--daneben] [--no-gitter]
// make-stpx IN-FOLDER OUT-FOLDER [Mass] [pattern] [...]
//
// IN is any picture the builders read (BMP, PNG, JPEG, GIF, TIFF, TGA, ICO,
// JPEG 2000, WMF, EMF), chosen by its extension; a folder of them makes one
// puzzle per picture, with progress on the terminal.
// Runs the bar builder's road without its window: fit the picture into the
// work area, grid and margins, cut (all margins), generate the bars in the
// pattern (12, random, as after "Teile erstellen" when not given) and save.
// --seed makes the random patterns repeatable: the per-row clock is replaced
// by a counter starting at N.

#include "bar_puzzle/ClockRandom.h"
#include "bar_puzzle/Pipeline.h"
#include "bar_puzzle/StpxFile.h"
#include "platform/codecs/PictureRegistry.h"
#include "tools/batch/BatchRun.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<long long> Number(std::string_view s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int Usage() {
    std::fprintf(stderr, "usage: make-stpx IN OUT.stpx [Mass 40..70] [pattern 0..12] "
                         "[--seed=N] [--daneben] [--no-gitter]\n"
                         "       make-stpx IN-FOLDER OUT-FOLDER [...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> positional;
    std::optional<std::uint64_t> seed;
    bar_puzzle::BuildOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with("--seed=")) {
            const auto n = Number(a.substr(7));
            if (!n || *n < 0) return Usage();
            seed = static_cast<std::uint64_t>(*n);
        } else if (a == "--daneben") {
            options.Daneben = true;
        } else if (a == "--no-gitter") {
            options.Gitter = false;
        } else if (a.starts_with("--")) {
            return Usage();
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() < 2 || positional.size() > 4) return Usage();
    if (positional.size() >= 3) {
        const auto m = Number(positional[2]);
        if (!m) return Usage();
        options.Mass = static_cast<int>(*m);
    }
    if (positional.size() == 4) {
        const auto p = Number(positional[3]);
        if (!p) return Usage();
        options.Muster = static_cast<int>(*p);
    }

    const std::string in(positional[0]), out(positional[1]);
    auto make = [&](const std::string& picturePath,
                    const std::string& puzzlePath) -> base::Result<std::string> {
        // Decoders that can scale while decoding stop at what the work area keeps.
        auto picture = codecs::LoadPicture(picturePath, options.flaeche);
        if (!picture) return base::Error{picturePath + ": " + picture.error().message};
        // Every picture of a folder starts from the same seed.
        std::uint64_t tick = seed.value_or(0);
        bar_puzzle::ClockRandom random =
            seed ? bar_puzzle::ClockRandom([&tick] { return tick++; }) : bar_puzzle::ClockRandom();
        auto doc = bar_puzzle::BuildDocument(*picture, options, random);
        if (!doc) return base::Error{picturePath + ": " + doc.error().message};
        if (auto saved = bar_puzzle::SaveStpx(puzzlePath, *doc); !saved)
            return base::Error{puzzlePath + ": " + saved.error().message};
        char line[160];
        std::snprintf(line, sizeof line, ": %d x %d cells of %d pixels, %zu bars", doc->Spalten(),
                      doc->Zeilen(), doc->Mass, doc->Steine.size());
        return puzzlePath + line;
    };
    return picture_batch::MakeAll("make-stpx", in, out, ".stpx", make);
}
