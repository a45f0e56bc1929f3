#include "common/DesktopIdentity.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "resources/tilbo_maker/TilboMakerArt.h"
#include "tilbo_maker/Program.h"

namespace {

// About what its start's pictures take (the window-sized ones and the
// board), made present while the toolkit starts.
constexpr int kStartMemoryMb = 4;

} // namespace

int main(int argc, char** argv) {
    // Drawn while the toolkit starts.
    common::PicturesAhead ahead(resources::TilboMakerPictures(), resources::kTilboMakerIcon,
                                kStartMemoryMb);
    host_qt::QtHost host(argc, argv);
    // SUITE_DESKTOP_ID comes with the desktop entry, from the build.
    common::ShowOnDesktop(ahead.Icons(), SUITE_DESKTOP_ID);
    tilbo_maker::Start();
    return ui::App().Run();
}
