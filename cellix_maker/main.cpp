#include "cellix_maker/Program.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    cellix_maker::Start();
    return ui::App().Run();
}
