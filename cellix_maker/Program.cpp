/*
 * Registers the pictures before opening the window, because building the controls of TForm1
 * already fetches the about picture.
 */
#include "cellix_maker/Program.h"

#include "cellix_maker/TForm1.h"
#include "common/Startup.h"
#include "resources/Resources.h"
#include "resources/cellix_maker/CellixMakerArt.h"

namespace cellix_maker {

TForm1* Start() {
    resources::Register(resources::CellixMakerPictures());
    return common::StartSingleWindow<TForm1>(common::kTitleCellixMaker);
}

} // namespace cellix_maker
