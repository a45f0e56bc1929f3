/*
 * Registers the Cellix pictures before the window is made, because TForm1's constructor already
 * loads from them.
 */
#include "cellix/Program.h"

#include "cellix/TForm1.h"
#include "common/Startup.h"
#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"

namespace cellix {

TForm1* Start() {
    resources::Register(resources::CellixPictures());
    return common::StartSingleWindow<TForm1>(common::kTitleCellix);
}

} // namespace cellix
