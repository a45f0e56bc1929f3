#pragma once

#include <string>

namespace tilbo {

// The player's settings file pzzlzom.ini, section "setup2": "initial" (the
// folder the open dialog starts in) and "Z" (the clock label is shown).
// Read once at the start and written once at the end. It lives in the
// suite's folder of the user's configuration folder; earlier versions kept
// it in the documents folder, from where it is moved once.
struct Einstellungen {
    std::string ordner; // the folder offered by the open dialog
    bool uhr = false;   // "Z"

    // The suite's folder name below the configuration folder.
    static constexpr const char* kSuite = "puzzle-suite";

    // `ordner` with "pzzlzom.ini" appended; the bare name when the folder is
    // not known.
    static std::string Pfad(const std::string& ordner);
    // The settings file below the configuration folder `konfiguration`
    // (<konfiguration>/puzzle-suite/pzzlzom.ini); the bare name when that is
    // not known.
    static std::string KonfigurationsPfad(const std::string& konfiguration);
    // When there is no file at `pfad` but one at `alt`, it is moved to `pfad`
    // (its folder made if need be). The file the settings are to be read
    // from: `pfad`, or `alt` when it is there and could not be moved.
    static std::string Umziehen(const std::string& alt, const std::string& pfad);
    // A missing file or key gives the defaults; an "initial" folder that no
    // longer exists gives `programmordner`.
    static Einstellungen Lesen(const std::string& pfad, const std::string& programmordner);
    // Made writable first, read-only afterwards (the file is not ours to edit
    // by hand). False if it could not be written.
    bool Schreiben(const std::string& pfad) const;
    // Makes the file's folder if it is missing, then writes as Schreiben.
    bool Ablegen(const std::string& pfad) const;
};

} // namespace tilbo
