#include "cellix/Program.h"

#include "cellix/TForm1.h"
#include "common/Startup.h"
#include "resources/Resources.h"

namespace cellix {

TForm1* Start() {
    resources::SetProgram(resources::Program::Cellix);
    return common::StartSingleWindow<TForm1>(common::kTitleCellix);
}

} // namespace cellix
