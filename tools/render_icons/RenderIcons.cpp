// render-icons OUT-DIR NAME=ICON-NAME...
// Draws each program's icon (NAME as its executable is called) at every size
// of the icon theme into OUT-DIR/<n>x<n>/apps/<ICON-NAME>.png, the layout of
// a hicolor theme folder.
#include "platform/codecs/Png.h"
#include "resources/AppIcon.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Works through the pairs in order and stops at the first one that fails, so icons written before
// it stay on disk. Exit code 2 means bad arguments or an unknown program, 1 a failed write.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render-icons OUT-DIR NAME=ICON-NAME...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string pair = argv[i];
        // Only the first '=' splits the pair: "tilbo=puzzle" looks up tilbo and writes puzzle.png.
        // Without any '=' the lookup is skipped and p stays null.
        const auto eq = pair.find('=');
        const resources::SuiteProgram* p =
            eq == std::string::npos ? nullptr : resources::FindSuiteProgram(pair.substr(0, eq));
        if (!p) {
            std::fprintf(stderr, "render-icons: %s: not NAME=ICON-NAME of a program\n",
                         pair.c_str());
            return 2;
        }
        for (const int size : resources::kAppIconSizes) {
            const std::string s = std::to_string(size);
            const std::filesystem::path dir = out / (s + "x" + s) / "apps";
            // Passing ec keeps create_directories from throwing; a folder that could not be made
            // shows up as a failed write below.
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            const std::filesystem::path file = dir / (pair.substr(eq + 1) + ".png");
            if (auto ok = codecs::WritePng(resources::AppIcon(p->program, size), file.string());
                !ok) {
                std::fprintf(stderr, "render-icons: %s: %s\n", file.c_str(),
                             ok.error().message.c_str());
                return 1;
            }
        }
    }
    return 0;
}
