/*
 * Holds the German texts of the window and its dialogs, together with the two builders for
 * captions that contain numbers. Some texts also have a fixed form that other code relies on.
 */
#pragma once

#include <string>
#include <string_view>

namespace tilbo_maker {

// Joined directly to kVersion in Label5, so the space at the end separates the two.
inline constexpr std::string_view kFirma = "ZOM-Software   Version ";
inline constexpr std::string_view kVersion = "1.0";
// Serves both as the status text and as the title of the message box.
inline constexpr std::string_view kFehler = "FEHLER";
inline constexpr std::string_view kFehlerBeimLaden = "Fehler beim Laden";
inline constexpr std::string_view kZuKlein =
    "Höhe und/oder Breite des Bildes zu klein für ein Puzzle aus 2 x 2 Teilen";
inline constexpr std::string_view kMomentBitte = "Moment bitte !";

// Status texts.
inline constexpr std::string_view kStatusLaden = "Laden Sie ein Bild";
inline constexpr std::string_view kStatusBereit =
    "Legen Sie die Puzzlegröße fest, verschieben Sie den Ausschnitt mit der Maus "
    "und klicken Sie dann auf \"Speichern\"";

// Buttons and labels.
inline constexpr std::string_view kBildLaden = "Bild laden";
inline constexpr std::string_view kPuzzlegroesse = " Puzzlegröße";
inline constexpr std::string_view kSpalten = "Spalten";
inline constexpr std::string_view kZeilen = "Zeilen";
inline constexpr std::string_view kNeuMischen = "Neu mischen";
inline constexpr std::string_view kMitLoesung = " Lösung ansehen erlauben";
inline constexpr std::string_view kMitDrehen = " Teile verdrehen";
inline constexpr std::string_view kSpeichern = "Speichern";
inline constexpr std::string_view kBeenden = " Danach beenden";

// The text shown to the user, then the pattern, divided by the bar.
inline constexpr std::string_view kPuxFilter = "Puzzle (*.pux)|*.pux";
inline constexpr std::string_view kPuxExt = "pux";
// Entwurf stores this in the puzzle file's version field; it is separate from kVersion, which the
// window shows.
inline constexpr std::string_view kPuxVersion = "Version 1.3";

// " 4 x 3 = 12 Teile "
std::string TeileText(int spalten, int zeilen);
// " 304 x 228 Pixel"
std::string PixelText(int breite, int hoehe);

} // namespace tilbo_maker
