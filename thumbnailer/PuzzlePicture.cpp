/*
 * Turns a puzzle, given as bytes or as a path, into one picture. The leading bytes select the
 * reader, and the Picture overload for its result either passes the reader's reason on as an error
 * with the format's prefix or gives the picture. Bar and honeycomb documents hold it whole; a tile
 * puzzle is put together from its pieces. For a path only the head is read here, and the reader
 * then loads the file by its path.
 */
#include "thumbnailer/PuzzlePicture.h"

#include "bar_puzzle/StpxFile.h"
#include "honeycomb/CelxFormat.h"
#include "honeycomb/CelxReader.h"
#include "tilbo/Geometrie.h"
#include "tilbo/PuxLeser.h"
#include "tilbo/Zeichnen.h"

#include <fstream>
#include <string_view>

namespace thumbnailer {
namespace {

enum class Kind { Bar, Honeycomb, Tile };

// `start` may be shorter than a magic or even empty; neither comparison matches then, and the tile
// reader decides.
Kind KindOf(std::span<const std::uint8_t> start) {
    const std::string_view s(reinterpret_cast<const char*>(start.data()), start.size());
    if (s.starts_with(bar_puzzle::kStpxMagic)) return Kind::Bar;
    if (s.starts_with(honeycomb::kCelxMagic)) return Kind::Honeycomb;
    return Kind::Tile;
}

base::Result<gfx::Bitmap> Picture(bar_puzzle::StpxLoad load) {
    if (load.outcome != bar_puzzle::StpxOutcome::Ok) return base::Error{"stpx: " + load.reason};
    // A plain return would copy a member, so it is moved out of the load, which was taken by
    // value.
    return std::move(load.document.picture);
}

base::Result<gfx::Bitmap> Picture(honeycomb::CelxLoad load) {
    if (!load.ok()) return base::Error{"celx: " + load.why};
    return std::move(load.document.Bild);
}

// Every piece at home on the board's background, as the player's solution.
base::Result<gfx::Bitmap> Picture(const tilbo::PuxErgebnis& pux) {
    if (pux.status != tilbo::LadeStatus::Geladen) return base::Error{"pux: " + pux.grund};
    const tilbo::PuxDatei& d = pux.datei;
    gfx::Bitmap bild(tilbo::kZelle * d.Spalten(), tilbo::kZelle * d.Zeilen(),
                     gfx::PixelFormat::Bgr24, tilbo::kGrundfarbe);
    for (int c = 0; c < d.Spalten(); ++c)
        for (int r = 0; r < d.Zeilen(); ++r) {
            const tilbo::Tl& t = d.stuecke[c][r];
            // Each piece is drawn w0 left of and w1 above its cell's corner. Background pixels are
            // left out so that they do not wipe out neighbours already drawn.
            tilbo::ZeichneTransparent(bild, tilbo::kZelle * c - t.w0, tilbo::kZelle * r - t.w1,
                                      t.b, tilbo::kGrundfarbe);
        }
    return bild;
}

} // namespace

base::Result<gfx::Bitmap> PuzzlePicture(std::span<const std::uint8_t> file) {
    switch (KindOf(file)) {
    case Kind::Bar:
        return Picture(bar_puzzle::ReadStpx(file));
    case Kind::Honeycomb:
        return Picture(honeycomb::ReadCelx(file));
    case Kind::Tile:
        break;
    }
    return Picture(tilbo::LesePux(file));
}

base::Result<gfx::Bitmap> LoadPuzzlePicture(const std::string& path) {
    std::uint8_t start[16] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return base::Error{path + ": cannot be opened"};
    in.read(reinterpret_cast<char*>(start), sizeof start);
    // Only the bytes really read count: a file of 5 bytes gives a head of 5, not 16 with zeros
    // behind.
    const std::span<const std::uint8_t> head(start, static_cast<std::size_t>(in.gcount()));
    switch (KindOf(head)) {
    case Kind::Bar:
        return Picture(bar_puzzle::LoadStpx(path));
    case Kind::Honeycomb:
        return Picture(honeycomb::LoadCelx(path));
    case Kind::Tile:
        break;
    }
    return Picture(tilbo::LadePux(path));
}

} // namespace thumbnailer
