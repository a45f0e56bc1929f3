// Makes a honeycomb puzzle from a landscape drawn by code, cut as the maker
// cuts a fitted picture: the largest centred grid for the cell size.
//   make_celx OUT.celx [--size S] [--width W --height H] [--dauerbild]
//             [--ohne-korrektur] [--ohne-umrandung]
#include "honeycomb/CelxWriter.h"
#include "honeycomb/GridFit.h"
#include "honeycomb/Wabengitter.h"
#include "tools/make_celx/Landscape.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: make_celx OUT.celx [--size S] [--width W --height H] "
                         "[--dauerbild] [--ohne-korrektur] [--ohne-umrandung]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string out;
    int size = 84, width = 738, height = 369;
    honeycomb::CelxDocument doc;
    doc.korrekturAn = true;
    doc.umrandungAn = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](int& v) {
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
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return Usage();
        }
    }
    if (out.empty() || !honeycomb::Wabenmass::Zulaessig(size) || width <= 0 || height <= 0 ||
        !gfx::Bitmap::SizeAllowed(width, height))
        return Usage();

    const auto m = honeycomb::Wabenmass::makemass(size);
    const auto fit = honeycomb::GridFit::Berechnen(width, height, m);
    if (fit.spalten < 3 || fit.zeilen < 4) {
        std::fprintf(stderr, "make_celx: %dx%d is too small for cells of %d\n", width, height,
                     size);
        return 1;
    }
    const gfx::Bitmap picture = make_celx::Landscape(width, height);
    doc.Wabengroesse = size;
    doc.Bild =
        picture.Copy(gfx::Rect::FromXywh(fit.randLinks, fit.randOben, fit.breite, fit.hoehe));
    doc.Teile = honeycomb::Wabengitter(m, fit.spalten, fit.zeilen).Teile();
    if (auto saved = honeycomb::SaveCelx(out, doc); !saved) {
        std::fprintf(stderr, "make_celx: %s\n", saved.error().message.c_str());
        return 1;
    }
    std::printf("%s: %zu cells of %d, picture %dx%d\n", out.c_str(), doc.Teile.size(), size,
                fit.breite, fit.hoehe);
    return 0;
}
