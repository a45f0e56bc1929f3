/*
 * Registers the program's pictures first, then creates the window, whose constructor already
 * builds its controls.
 */
#include "tilbo_maker/Program.h"

#include "common/Startup.h"
#include "resources/Resources.h"
#include "resources/tilbo_maker/TilboMakerArt.h"
#include "tilbo_maker/TForm1.h"

namespace tilbo_maker {

TForm1* Start() {
    resources::Register(resources::TilboMakerPictures());
    return common::StartSingleWindow<TForm1>(common::kTitleTilboMaker);
}

} // namespace tilbo_maker
