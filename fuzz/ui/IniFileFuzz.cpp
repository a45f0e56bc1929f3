// The settings file reader on arbitrary text, up to the size it reads. What
// it writes must read back to the same settings, and so to the same text.
#include "platform/ui/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ui::IniFile ini("pzzlzom.ini", text);
    (void)ini.ReadBool("setup2", "Z", false);
    (void)ini.ReadString("Setup2", "initial", "");
    (void)ini.ReadInteger("setup2", "z", 0);
    const std::string written = ini.Text();
    const ui::IniFile again("pzzlzom.ini", written);
    if (again.Text() != written || again.Sections() != ini.Sections()) std::abort();
    for (const std::string& s : ini.Sections())
        if (!again.SectionExists(s)) std::abort();
    return 0;
}
