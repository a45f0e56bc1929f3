#include "tests/cellix/PlayerWindow.h"

namespace cellix::testing {
namespace {

TEST_F(PlayerWindow, Pictures) {
    SavePng("idle.png");
    Load(std::string(SUITE_SOURCE_DIR) + "/samples/sample-klein.celx");
    SavePng("loaded.png");
    DropHome(0);
    DropHome(1);
    SavePng("two.png");
}

} // namespace
} // namespace cellix::testing
