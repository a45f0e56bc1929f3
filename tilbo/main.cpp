#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "tilbo/Program.h"

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    return tilbo::Run(ui::App().Arguments());
}
