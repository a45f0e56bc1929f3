#include "cellix/Program.h"
#include "common/DesktopIdentity.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "resources/cellix/CellixArt.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    // SUITE_DESKTOP_ID comes with the desktop entry, from the build.
    common::ShowOnDesktop(resources::CellixPictures(), resources::kCellixIcon, SUITE_DESKTOP_ID);
    cellix::Start();
    return ui::App().Run();
}
