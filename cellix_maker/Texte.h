#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cellix_maker {

inline constexpr std::string_view kVersion = "1.0";
inline constexpr std::string_view kFirma = "ZOM-Software   Version ";
inline constexpr std::string_view kFehler = "FEHLER";
inline constexpr std::string_view kFehlerBeimLaden = "Fehler beim Laden";
inline constexpr std::string_view kZuKlein =
    "Höhe und/oder Breite des Bildes zu klein für die Verarbeitung";
inline constexpr std::string_view kMomentBitte = "Moment bitte !";

// Status texts.
inline constexpr std::string_view kStatusLaden = "Laden Sie ein Bild";
inline constexpr std::string_view kStatusErstellen = "Klicken Sie auf \"Erstellen\"";
inline constexpr std::string_view kStatusVerschieben = " oder verschieben Sie den Bildausschnitt";
inline constexpr std::string_view kStatusLegen = "Legen Sie die ";
inline constexpr std::string_view kStatusAusschnitt = "Ausschnittsgröße sowie die ";
inline constexpr std::string_view kStatusWabengroesse =
    "Wabengröße fest und klicken Sie dann auf \"Erstellen\"";
inline constexpr std::string_view kStatusFertig =
    "Klicken Sie auf \"Speichern\" oder \"Zurücksetzen\" oder laden Sie neu";

// Buttons and labels.
inline constexpr std::string_view kLaden = "Laden";
inline constexpr std::string_view kMaskenfarbe = "Maskenfarbe";
inline constexpr std::string_view kErstellen = "Erstellen";
inline constexpr std::string_view kZuruecksetzen = "Zurücksetzen";
inline constexpr std::string_view kSpeichern = "Speichern";
inline constexpr std::string_view kWabengroesse = " Wabengröße";
inline constexpr std::array<std::string_view, 4> kKlassenNamen = {" sehr klein", " klein",
                                                                  " normal", " groß"};
inline constexpr std::string_view kBildgroesse = "Bildgröße";
inline constexpr std::string_view kWaagerecht = "waagerecht";
inline constexpr std::string_view kSenkrecht = "senkrecht";
inline constexpr std::string_view kUmrandung = " Umrandung zeigen";
inline constexpr std::string_view kKorrektur = " Korrektur erlauben";
inline constexpr std::string_view kDauerbild = " Dauerbild anzeigen";
inline constexpr std::string_view kBeenden = " Danach Beenden";

inline constexpr std::string_view kCelxFilter = "Cellix|*.celx";
inline constexpr std::string_view kCelxExt = "celx";

// The status after a load: what can be chosen, given that there are at
// least two size classes and whether any crop size button can be used.
std::string FestlegenText(bool mindest2, bool eins);
// The status while a class is chosen: the second part only while the crop
// can be moved.
std::string WennText(bool verschiebbar);
// " 672 x 340 Pixel"
std::string PixelText(int breite, int hoehe);

} // namespace cellix_maker
