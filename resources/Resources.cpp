#include "resources/Resources.h"

#include "resources/PictureTable.h"

#include <map>
#include <string>

namespace resources {
namespace {

Program gProgram = Program::None;

std::span<const PictureEntry> ProgramPictures(Program p) {
    switch (p) {
    case Program::Strapix:
        return StrapixPictures();
    case Program::Cellix:
        return CellixPictures();
    case Program::CellixMaker:
        return CellixMakerPictures();
    case Program::StrapixBuilder:
        return StrapixBuilderPictures();
    case Program::Tilbo:
        return TilboPictures();
    case Program::TilboMaker:
        return TilboMakerPictures();
    default:
        return {};
    }
}

const PictureEntry* Find(std::span<const PictureEntry> table, std::string_view name) {
    for (const auto& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace

void SetProgram(Program program) { gProgram = program; }
Program CurrentProgram() { return gProgram; }

const gfx::Bitmap& Bitmap(std::string_view name) {
    // Drawn on first use; keyed by program too, as names repeat across programs.
    static std::map<std::pair<Program, std::string>, gfx::Bitmap> cache;
    const auto key = std::make_pair(gProgram, std::string(name));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const PictureEntry* e = Find(ProgramPictures(gProgram), name);
    if (!e) e = Find(CommonPictures(), name);
    gfx::Bitmap drawn = e ? e->draw() : gfx::Bitmap();
    return cache.emplace(key, std::move(drawn)).first->second;
}

} // namespace resources
