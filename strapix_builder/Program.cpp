/*
 * Registers the builder's pictures before creating the window, because TForm1's constructor
 * already looks up bitmaps from the registered resources.
 */
#include "strapix_builder/Program.h"

#include "common/Startup.h"
#include "resources/Resources.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"
#include "strapix_builder/TForm1.h"

namespace strapix_builder {

TForm1* Start() {
    resources::Register(resources::StrapixBuilderPictures());
    return common::StartSingleWindow<TForm1>(common::kTitleStrapixBuilder);
}

} // namespace strapix_builder
