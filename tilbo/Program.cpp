/*
 * Hands this program's window classes to the shared start-up templates, after registering its
 * pictures.
 */
#include "tilbo/Program.h"

#include "resources/Resources.h"
#include "resources/tilbo/TilboArt.h"
#include "tilbo/TForm2.h"
#include "tilbo/TPzzl.h"

namespace tilbo {

std::optional<Fenster> Start(const std::vector<std::string>& args) {
    // Comes first so that the pictures are registered before any window is created.
    resources::Register(resources::TilboPictures());
    return common::StartTilbo<TForm2, TPzzl>(args);
}

int Run(const std::vector<std::string>& args) {
    resources::Register(resources::TilboPictures());
    return common::RunTilbo<TForm2, TPzzl>(args);
}

} // namespace tilbo
