#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "tilbo_maker/Program.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    tilbo_maker::Start();
    return ui::App().Run();
}
