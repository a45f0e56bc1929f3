#include "cellix_maker/Program.h"
#include "common/DesktopIdentity.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "resources/cellix_maker/CellixMakerArt.h"

namespace {

// About what its start's pictures take (the window-sized ones and the
// board), made present while the toolkit starts.
constexpr int kStartMemoryMb = 6;

} // namespace

int main(int argc, char** argv) {
    // Drawn while the toolkit starts.
    common::PicturesAhead ahead(resources::CellixMakerPictures(), resources::kMakerIcon,
                                kStartMemoryMb);
    host_qt::QtHost host(argc, argv);
    // SUITE_DESKTOP_ID comes with the desktop entry, from the build.
    common::ShowOnDesktop(ahead.Icons(), SUITE_DESKTOP_ID);
    cellix_maker::Start();
    return ui::App().Run();
}
