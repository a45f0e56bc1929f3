#include "common/DesktopIdentity.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "resources/tilbo/TilboArt.h"
#include "tilbo/Program.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    // SUITE_DESKTOP_ID comes with the desktop entry, from the build.
    common::ShowOnDesktop(resources::TilboPictures(), resources::kTilboInfo, SUITE_DESKTOP_ID);
    return tilbo::Run(ui::App().Arguments());
}
