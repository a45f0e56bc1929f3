/*
 * Creates the Qt host before the builder starts, then runs the application.
 */
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "strapix_builder/Program.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    strapix_builder::Start();
    return ui::App().Run();
}
