#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "strapix/Program.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    strapix::Start();
    return ui::App().Run();
}
