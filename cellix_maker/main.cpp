#include "cellix_maker/Program.h"
#include "common/DesktopIdentity.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "resources/cellix_maker/CellixMakerArt.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    // SUITE_DESKTOP_ID comes with the desktop entry, from the build.
    common::ShowOnDesktop(resources::CellixMakerPictures(), resources::kMakerIcon,
                          SUITE_DESKTOP_ID);
    cellix_maker::Start();
    return ui::App().Run();
}
