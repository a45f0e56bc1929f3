/*
 * Ties each program's name, enum value, picture table and icon name together in one constant
 * table, and answers lookups by scanning it. AppIcon() finds the row, calls its picture function,
 * has TitleIcon() draw the icon and hands that bitmap to AppIconFrom() for cutting out and
 * scaling. A failed lookup yields nullptr or an empty bitmap.
 */
#include "resources/AppIcon.h"

#include "resources/cellix/CellixArt.h"
#include "resources/cellix_maker/CellixMakerArt.h"
#include "resources/strapix/StrapixArt.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"
#include "resources/tilbo/TilboArt.h"
#include "resources/tilbo_maker/TilboMakerArt.h"

namespace resources {
namespace {

constexpr SuiteProgram kPrograms[] = {
    {"strapix", Program::Strapix, StrapixPictures, kIcon},
    {"strapix-builder", Program::StrapixBuilder, StrapixBuilderPictures, kBuilderIcon},
    {"cellix", Program::Cellix, CellixPictures, kCellixIcon},
    {"cellix-maker", Program::CellixMaker, CellixMakerPictures, kMakerIcon},
    {"tilbo", Program::Tilbo, TilboPictures, kTilboInfo},
    {"tilbo-maker", Program::TilboMaker, TilboMakerPictures, kTilboMakerIcon},
};

} // namespace

std::span<const SuiteProgram> SuitePrograms() {
    return kPrograms;
}

const SuiteProgram* FindSuiteProgram(std::string_view name) {
    for (const SuiteProgram& p : kPrograms)
        if (p.name == name) return &p;
    return nullptr;
}

gfx::Bitmap TitleIcon(std::span<const PictureEntry> pictures, std::string_view icon) {
    for (const PictureEntry& e : pictures)
        if (e.name == icon) return e.draw();
    return {};
}

// Program::None has no row in the table, so it ends in the empty bitmap.
gfx::Bitmap AppIcon(Program program, int size) {
    for (const SuiteProgram& s : kPrograms)
        if (s.program == program) return AppIconFrom(TitleIcon(s.pictures(), s.icon), size);
    return {};
}

} // namespace resources
