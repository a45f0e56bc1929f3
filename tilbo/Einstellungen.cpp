#include "tilbo/Einstellungen.h"

#include "platform/ui/IniFile.h"

#include <filesystem>
#include <system_error>

namespace tilbo {
namespace {

namespace fs = std::filesystem;
constexpr const char* kAbschnitt = "setup2";

void Rechte(const std::string& pfad, fs::perms p) {
    std::error_code ec;
    if (fs::exists(pfad, ec)) fs::permissions(pfad, p, fs::perm_options::replace, ec);
}

} // namespace

std::string Einstellungen::Pfad(const std::string& dokumente) {
    if (dokumente.empty()) return "pzzlzom.ini";
    return (fs::path(dokumente) / "pzzlzom.ini").string();
}

Einstellungen Einstellungen::Lesen(const std::string& pfad, const std::string& programmordner) {
    const ui::IniFile ini(pfad);
    Einstellungen e;
    e.ordner = ini.ReadString(kAbschnitt, "initial", "");
    std::error_code ec;
    if (e.ordner.empty() || !fs::is_directory(e.ordner, ec)) e.ordner = programmordner;
    e.uhr = ini.ReadBool(kAbschnitt, "Z", false);
    return e;
}

bool Einstellungen::Schreiben(const std::string& pfad) const {
    using P = fs::perms;
    Rechte(pfad, P::owner_read | P::owner_write | P::group_read | P::others_read);
    ui::IniFile ini(pfad);
    const bool ok = ini.WriteBool(kAbschnitt, "Z", uhr).ok() &&
                    ini.WriteString(kAbschnitt, "initial", ordner).ok();
    // Hidden and system have no counterpart here; read-only does.
    Rechte(pfad, P::owner_read | P::group_read | P::others_read);
    return ok;
}

} // namespace tilbo
