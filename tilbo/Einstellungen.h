#pragma once

#include <string>

namespace tilbo {

// The player's settings file pzzlzom.ini, section "setup2": "initial" (the
// folder the open dialog starts in) and "Z" (the clock label is shown).
// Read once at the start and written once at the end.
struct Einstellungen {
    std::string ordner; // the folder offered by the open dialog
    bool uhr = false;   // "Z"

    // The documents folder with "pzzlzom.ini" appended; the bare name when
    // the folder is not known.
    static std::string Pfad(const std::string& dokumente);
    // A missing file or key gives the defaults; an "initial" folder that no
    // longer exists gives `programmordner`.
    static Einstellungen Lesen(const std::string& pfad, const std::string& programmordner);
    // Made writable first, read-only afterwards (the file is not ours to edit
    // by hand). False if it could not be written.
    bool Schreiben(const std::string& pfad) const;
};

} // namespace tilbo
