/*
 * Keeps the builder's German wording in one place, as compile-time constants that need no source
 * file and no set-up at run time. A view over a string literal stays valid for the whole run, so
 * it can be passed on without a copy. Blanks at the start of or inside a text are part of its
 * layout, so trimming or reflowing one changes what appears on screen.
 */
#pragma once

#include <array>
#include <string_view>

namespace strapix_builder {

// The builder's own texts, exactly as it shows them.
inline constexpr std::string_view kFehler = "FEHLER";
inline constexpr std::string_view kFehlerBeimLaden = "Fehler beim Laden";
inline constexpr std::string_view kFehlerBeimSpeichern = "Fehler beim Speichern";
inline constexpr std::string_view kZuKleinMeldung =
    "Höhe und/oder Breite des Bildes zu klein für die Verarbeitung";

inline constexpr std::string_view kStatusLaden = "Laden Sie ein Bild";
inline constexpr std::string_view kStatusGenerieren = "Generieren Sie die Balken";
inline constexpr std::string_view kStatusMaske = "Die Maske läßt sich mit der Maus schieben";
// Must agree with Zuschnitt::Setzen, where the left button moves the left or right border and the
// right button the top or bottom one.
inline constexpr std::string_view kStatusZuschnitt =
    "Linke Maustaste rechten und linken Rand anklicken; rechte Maustaste oben und unten";
inline constexpr std::string_view kStatusZuKlein = "Bild zu klein für Verarbeitung";
inline constexpr std::string_view kStatusKeinTeil = "Bild zu flach oder zu schmal für ganze Teile";

inline constexpr std::string_view kVerkleinern = "Verkleinern";
inline constexpr std::string_view kBestaetigen = "Bestätigen";
inline constexpr std::string_view kZuKlein = "zu klein";

inline constexpr std::string_view kBildLaden = "Bild laden";
inline constexpr std::string_view kMaskenfarbe = "Maskenfarbe";
inline constexpr std::string_view kTeileErstellen = "Teile erstellen";
inline constexpr std::string_view kTeileAendern = "Teile ändern";
inline constexpr std::string_view kSpeichern = "Speichern";
inline constexpr std::string_view kMomentBitte = "Moment bitte !";
inline constexpr std::string_view kVersion = "Version 1.3";

inline constexpr std::string_view kBeschneiden = " Beschneiden";
inline constexpr std::string_view kEinpassen = " Einpassen";
inline constexpr std::string_view kLRSchneiden = " L.-R. schneiden";
inline constexpr std::string_view kOUSchneiden = " O.-U. schneiden";
inline constexpr std::string_view kGitterErlauben = " Gitter erlauben";
inline constexpr std::string_view kOriginalDaneben = " Original daneben";
inline constexpr std::string_view kNachSpeichernSchliessen = " Nach Speichern   schließen";

inline constexpr std::string_view kMassWort = "Maß     "; // the arrow picture sits in the gap
inline constexpr std::string_view kTeile = " Teile";

// The text before the bar is the label to read, the part after it the pattern to match; the
// extension below has no dot.
inline constexpr std::string_view kStpxFilter = "Strapix (*.stpx)|*.stpx";
inline constexpr std::string_view kStpxExt = "stpx";

// One entry per line, the blank one included. The array size must follow the text: an extra line
// does not compile, a missing one leaves an empty view at the end.
inline constexpr std::array<std::string_view, 9> kHilfeZuschnitt = {
    "Klicken Si e mit der Maus-",
    "taste  auf das Bild.  Linke ",
    "Maustatste für den linken ",
    "und  den  rechten  Rand, ",
    "die rechte Maustaste für",
    "oberen und unteren Rand.",
    "   ",
    " Dann \"Bestätigen\" oder",
    "      Abbruch mit ESC",
};

inline constexpr std::array<std::string_view, 4> kWarnung = {
    "Bilder, bei denen große",
    "Flächen  gleiche  Farbe",
    "haben,  sind für dieses",
    "Puzzle  nicht  geeignet.",
};

} // namespace strapix_builder
