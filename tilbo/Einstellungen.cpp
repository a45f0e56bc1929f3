/*
 * Locates, moves, reads and writes the player's settings file. Umziehen comes before Lesen, since
 * it returns the path to read from. Failures of the file system calls go into error codes that are
 * mostly passed over, so the caller learns of trouble from the returned path or from the result of
 * writing.
 */
#include "tilbo/Einstellungen.h"

#include "platform/ui/IniFile.h"

#include <filesystem>
#include <system_error>

namespace tilbo {
namespace {

namespace fs = std::filesystem;
constexpr const char* kAbschnitt = "setup2";

// A missing file is left alone, as on the first write.
void Rechte(const std::string& pfad, fs::perms p) {
    std::error_code ec;
    if (fs::exists(pfad, ec)) fs::permissions(pfad, p, fs::perm_options::replace, ec);
}

} // namespace

std::string Einstellungen::Pfad(const std::string& ordner) {
    if (ordner.empty()) return "pzzlzom.ini";
    return (fs::path(ordner) / "pzzlzom.ini").string();
}

std::string Einstellungen::KonfigurationsPfad(const std::string& konfiguration) {
    if (konfiguration.empty()) return Pfad("");
    return Pfad((fs::path(konfiguration) / kSuite).string());
}

std::string Einstellungen::Umziehen(const std::string& alt, const std::string& pfad) {
    std::error_code ec;
    // A file already at `pfad` wins, so old settings never replace it.
    if (alt == pfad || fs::exists(pfad, ec) || !fs::is_regular_file(alt, ec)) return pfad;
    const fs::path ziel(pfad);
    if (ziel.has_parent_path()) fs::create_directories(ziel.parent_path(), ec);
    // Copied, not renamed: the two folders may lie on different file systems.
    if (!fs::copy_file(alt, ziel, ec) || ec) {
        // A partial copy must go, or the next start would find it at `pfad` and prefer it to the
        // intact old file.
        fs::remove(ziel, ec);
        return alt;
    }
    fs::remove(alt, ec);
    return pfad;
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
    // The last write left the file read-only, so it must be opened up before the new values are
    // written.
    Rechte(pfad, P::owner_read | P::owner_write | P::group_read | P::others_read);
    ui::IniFile ini(pfad);
    // Stops at the first failure, but the file is still made read-only afterwards.
    const bool ok = ini.WriteBool(kAbschnitt, "Z", uhr).ok() &&
                    ini.WriteString(kAbschnitt, "initial", ordner).ok();
    // Hidden and system have no counterpart here; read-only does.
    Rechte(pfad, P::owner_read | P::group_read | P::others_read);
    return ok;
}

bool Einstellungen::Ablegen(const std::string& pfad) const {
    const fs::path ziel(pfad);
    std::error_code ec;
    if (ziel.has_parent_path()) fs::create_directories(ziel.parent_path(), ec);
    return Schreiben(pfad);
}

} // namespace tilbo
