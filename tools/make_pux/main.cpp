// make-pux IN OUT.pux COLS ROWS [--seed N] [--version TEXT] [--flags A B]
// make-pux IN-FOLDER OUT-FOLDER COLS ROWS [...]
// Cuts a picture into a tile puzzle. IN is a picture in any format the
// builders read (by its extension), ":demo" for the landscape drawn by
// code, or a folder of pictures (one puzzle each, progress on the terminal). The bundled samples
// are made with
//   make-pux :demo samples/sample.pux 4 3 --seed 1 --flags 1 0
//   make-pux :demo samples/sample-gedreht.pux 6 4 --seed 2 --flags 1 1
#include "platform/base/FileIo.h"
#include "platform/codecs/PictureRegistry.h"
#include "resources/landscape/Landscape.h"
#include "tilbo/Geometrie.h"
#include "tilbo/Kantenplan.h"
#include "tilbo/PuxLeser.h"
#include "tilbo/PuxSchreiber.h"
#include "tools/batch/BatchRun.h"
#include "tools/make_pux/CentreCrop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Returns 2, so a wrong command line can be told from a failed run, which gives 1.
int Gebrauch() {
    std::fprintf(stderr,
                 "usage: make-pux IN OUT.pux COLS ROWS [--seed N] [--version TEXT] [--flags A B]\n"
                 "       make-pux IN-FOLDER OUT-FOLDER COLS ROWS [...]\n"
                 "  IN      picture (BMP, PNG, JPEG, GIF, TIFF, TGA, ...), or :demo for a\n"
                 "          landscape drawn by code\n"
                 "  --flags solution-view and turning bytes (default 1 0)\n");
    return 2;
}

// Accepts a decimal number only if it fills the whole text and lies in lo..hi: "12x" and "" both
// fail. `out` is written on success alone, so a default set by the caller survives a refusal.
bool Zahl(const char* s, long lo, long hi, long& out) {
    char* ende = nullptr;
    const long v = std::strtol(s, &ende, 10);
    if (ende == s || *ende != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Gebrauch();
    const std::string ein = argv[1], aus = argv[2];
    long spalten = 0, zeilen = 0;
    // The product is formed only after both factors have passed their own limits.
    if (!Zahl(argv[3], 1, tilbo::kMaxSeite, spalten) ||
        !Zahl(argv[4], 1, tilbo::kMaxSeite, zeilen) || spalten * zeilen > tilbo::kMaxTeile) {
        std::fprintf(stderr, "make-pux: COLS and ROWS must be 1..%d with at most %d pieces\n",
                     tilbo::kMaxSeite, tilbo::kMaxTeile);
        return 2;
    }
    // Without --seed the clock supplies one, masked to 31 bits so that it is never negative and
    // fits the range --seed accepts. The result line prints it, so it can be given again.
    long saat =
        static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff);
    std::string version = "Version 1.3";
    long loesung = 1, drehen = 0;
    for (int i = 5; i < argc; ++i) {
        const std::string_view a = argv[i];
        // An option whose value is missing fails its own test and ends in the usage message at the
        // bottom of the chain.
        if (a == "--seed" && i + 1 < argc) {
            if (!Zahl(argv[++i], 0, 0xffffffffL, saat)) return Gebrauch();
        } else if (a == "--version" && i + 1 < argc) {
            version = argv[++i];
        } else if (a == "--flags" && i + 2 < argc) {
            // Both values are limited to 0..255 because each is later stored in a single byte.
            if (!Zahl(argv[i + 1], 0, 255, loesung) || !Zahl(argv[i + 2], 0, 255, drehen))
                return Gebrauch();
            i += 2;
        } else {
            return Gebrauch();
        }
    }

    // The picture is made exactly kZelle pixels per column and row, so both the drawn landscape
    // and the cropped picture match the grid.
    const int breite = tilbo::kZelle * static_cast<int>(spalten);
    const int hoehe = tilbo::kZelle * static_cast<int>(zeilen);
    // Captures by reference, which holds because MakeAll runs it before main returns. In a folder
    // run every picture shares the same grid, seed, version and flags.
    auto machen = [&](const std::string& bildpfad,
                      const std::string& puzzlepfad) -> base::Result<std::string> {
        gfx::Bitmap bild;
        // The name arrives here intact because MakeAll hands on a path that is not a folder as it
        // stands.
        if (bildpfad == ":demo") {
            bild = landscape::Landscape(landscape::Evening(), breite, hoehe);
        } else {
            auto geladen = codecs::LoadPicture(bildpfad);
            if (!geladen) return base::Error{bildpfad + ": " + geladen.error().message};
            bild = make_pux::CentreCropFit(*geladen, breite, hoehe);
        }
        tilbo::PuxEntwurf e = tilbo::Zerschneiden(
            bild, tilbo::ZufallsKanten(static_cast<int>(spalten), static_cast<int>(zeilen),
                                       static_cast<std::uint32_t>(saat)));
        // These fields must be set before PuxDateiBytes turns the draft into the bytes that are
        // written.
        e.version = version;
        e.mitloesung = static_cast<std::uint8_t>(loesung);
        e.mitdrehen = static_cast<std::uint8_t>(drehen);
        const auto datei = tilbo::PuxDateiBytes(e);
        if (auto ok = base::WriteFileAtomically(puzzlepfad, datei); !ok)
            return base::Error{puzzlepfad + ": " + ok.error().message};
        char zeile[160];
        // Only numbers go into the fixed buffer; the path, whose length is open, is joined to it
        // as a string.
        std::snprintf(zeile, sizeof zeile, ": %ld x %ld pieces, seed %ld, %zu bytes", spalten,
                      zeilen, saat, datei.size());
        return puzzlepfad + zeile;
    };
    return picture_batch::MakeAll("make-pux", ein, aus, ".pux", machen);
}
