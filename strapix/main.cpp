#include "common/DesktopIdentity.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "resources/strapix/StrapixArt.h"
#include "strapix/Program.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    // SUITE_DESKTOP_ID comes with the desktop entry, from the build.
    common::ShowOnDesktop(resources::StrapixPictures(), resources::kIcon, SUITE_DESKTOP_ID);
    strapix::Start();
    return ui::App().Run();
}
