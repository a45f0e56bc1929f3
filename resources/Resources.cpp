#include "resources/Resources.h"

#include <map>
#include <string>
#include <utility>

namespace resources {
namespace {

std::span<const PictureEntry> gPictures;

const PictureEntry* Find(std::span<const PictureEntry> table, std::string_view name) {
    for (const auto& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace

void Register(std::span<const PictureEntry> pictures) {
    gPictures = pictures;
}

const gfx::Bitmap& Bitmap(std::string_view name) {
    // Drawn on first use; keyed by table too, as names repeat across the
    // programs' tables and a picture handed out stays valid.
    static std::map<std::pair<const PictureEntry*, std::string>, gfx::Bitmap> cache;
    const auto key = std::make_pair(gPictures.data(), std::string(name));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const PictureEntry* e = Find(gPictures, name);
    if (!e) e = Find(CommonPictures(), name);
    gfx::Bitmap drawn = e ? e->draw() : gfx::Bitmap();
    return cache.emplace(key, std::move(drawn)).first->second;
}

void DrawAll() {
    for (const PictureEntry& e : gPictures)
        Bitmap(e.name);
    for (const PictureEntry& e : CommonPictures())
        Bitmap(e.name);
}

} // namespace resources
