// Makes a honeycomb puzzle, cut as the maker cuts a fitted picture: the
// largest centred grid for the cell size.
//   make-celx OUT.celx [--size S] [--width W --height H] [--dauerbild]
//             [--ohne-korrektur] [--ohne-umrandung]
//       from a landscape drawn by code, W x H (default 738 x 369, cells of 84);
//   make-celx IN OUT.celx [--size S] [...]
//       from a picture, fitted as the maker fits it; without --size the cell
//       size is the one the maker ticks for it;
//   make-celx IN-FOLDER OUT-FOLDER [--size S] [...]
//       one puzzle per picture of the folder, with progress on the terminal.
#include "cellix_maker/Einpassen.h"
#include "cellix_maker/Wabenklassen.h"
#include "honeycomb/CellGrid.h"
#include "honeycomb/CelxWriter.h"
#include "honeycomb/GridFit.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/gfx/Resample.h"
#include "resources/landscape/Landscape.h"
#include "tools/batch/BatchRun.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: make-celx OUT.celx [--size S] [--width W --height H] "
                         "[--dauerbild] [--ohne-korrektur] [--ohne-umrandung]\n"
                         "       make-celx IN OUT.celx [--size S] [...]\n"
                         "       make-celx IN-FOLDER OUT-FOLDER [--size S] [...]\n");
    return 2;
}

// Cuts `picture` (already at its fitted size) into cells of `size` and saves it.
base::Result<std::string> Save(const gfx::Bitmap& picture, int size, honeycomb::CelxDocument doc,
                               const std::string& out) {
    const auto m = honeycomb::CellSize::makemass(size);
    const auto fit = honeycomb::GridFit::Berechnen(picture.Width(), picture.Height(), m);
    if (fit.spalten < 3 || fit.zeilen < 4) {
        return base::Error{std::to_string(picture.Width()) + "x" +
                           std::to_string(picture.Height()) + " is too small for cells of " +
                           std::to_string(size)};
    }
    doc.Wabengroesse = size;
    doc.Bild =
        picture.Copy(gfx::Rect::FromXywh(fit.randLinks, fit.randOben, fit.breite, fit.hoehe));
    doc.Teile = honeycomb::CellGrid(m, fit.spalten, fit.zeilen).Teile();
    if (auto saved = honeycomb::SaveCelx(out, doc); !saved)
        return base::Error{out + ": " + saved.error().message};
    return out + ": " + std::to_string(doc.Teile.size()) + " cells of " + std::to_string(size) +
           ", picture " + std::to_string(fit.breite) + "x" + std::to_string(fit.hoehe);
}

// The picture fitted as the maker shows it, and the cell size it ticks.
base::Result<std::string> FromPicture(const std::string& in, const std::string& out,
                                      std::optional<int> size, const honeycomb::CelxDocument& doc) {
    auto loaded = codecs::LoadPictureOnWhite(in, cellix_maker::kQuerBreite);
    if (!loaded) return base::Error{in + ": " + loaded.error().message};
    const gfx::Size fitted =
        cellix_maker::Einpassen(loaded->fullSize.width, loaded->fullSize.height);
    int s = size.value_or(0);
    if (!size) {
        const cellix_maker::Klassenwahl wahl = cellix_maker::Startwahl(fitted);
        if (!wahl.Moeglich()) return base::Error{in + ": too small for the smallest cells"};
        s = honeycomb::kWabengroessen[static_cast<std::size_t>(wahl.gewaehlt)];
    }
    const gfx::Bitmap picture = gfx::Halftone(loaded->bitmap, fitted.width, fitted.height);
    auto saved = Save(picture, s, doc, out);
    if (!saved) return base::Error{in + ": " + saved.error().message};
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::vector<std::string> positional;
    std::optional<int> size;
    std::optional<int> width, height;
    honeycomb::CelxDocument doc;
    doc.korrekturAn = true;
    doc.umrandungAn = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](std::optional<int>& v) {
            if (i + 1 >= argc) return false;
            v = std::atoi(argv[++i]);
            return true;
        };
        if (a == "--size") {
            if (!number(size)) return Usage();
        } else if (a == "--width") {
            if (!number(width)) return Usage();
        } else if (a == "--height") {
            if (!number(height)) return Usage();
        } else if (a == "--dauerbild") {
            doc.dauerbildAn = true;
        } else if (a == "--ohne-korrektur") {
            doc.korrekturAn = false;
        } else if (a == "--ohne-umrandung") {
            doc.umrandungAn = false;
        } else if (!a.empty() && a[0] != '-' && positional.size() < 2) {
            positional.push_back(a);
        } else {
            return Usage();
        }
    }
    if (positional.empty() || (size && !honeycomb::CellSize::Zulaessig(*size))) return Usage();

    if (positional.size() == 1) {
        const int w = width.value_or(738), h = height.value_or(369);
        if (w <= 0 || h <= 0 || !gfx::Bitmap::SizeAllowed(w, h)) return Usage();
        auto saved = Save(landscape::Landscape(landscape::Lake(), w, h), size.value_or(84), doc,
                          positional[0]);
        if (!saved) {
            std::fprintf(stderr, "make-celx: %s\n", saved.error().message.c_str());
            return 1;
        }
        std::printf("%s\n", saved->c_str());
        return 0;
    }
    // The size of a picture is its own.
    if (width || height) return Usage();
    return picture_batch::MakeAll("make-celx", positional[0], positional[1], ".celx",
                                  [&](const std::string& in, const std::string& out) {
                                      return FromPicture(in, out, size, doc);
                                  });
}
