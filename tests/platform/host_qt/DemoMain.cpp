// The demonstration form on the real host, for the smoke test: prints
// "shown" once its window is up and closes when the file named after
// --quit-file appears.
#include "DemoForm.h"

#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    host_qt::QtHost host(argc, argv);
    std::string quitFile;
    const auto& args = ui::App().Arguments();
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--quit-file") quitFile = args[i + 1];

    ui::App().SetTitle("UI Demo");
    auto* form = ui::App().CreateForm<ui_demo::DemoForm>();
    auto* watch = form->Make<ui::Timer>();
    watch->SetInterval(100);
    bool announced = false;
    watch->OnTimer = [&] {
        if (!announced) {
            announced = true;
            std::printf("shown %d %d %d %d\n", form->Left(), form->Top(), form->Width(),
                        form->Height());
            std::fflush(stdout);
        }
        if (!quitFile.empty() && std::filesystem::exists(quitFile)) form->Close();
    };
    return ui::App().Run();
}
