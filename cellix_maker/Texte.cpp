/*
 * Joins fixed German fragments into the window's status and size lines; the fragments carry their
 * own spaces, so the order of appending decides whether the sentence reads correctly.
 */
#include "cellix_maker/Texte.h"

namespace cellix_maker {

std::string FestlegenText(bool mindest2, bool eins) {
    if (!mindest2) return std::string(kStatusErstellen);
    std::string t(kStatusLegen);
    if (eins) t += kStatusAusschnitt;
    t += kStatusWabengroesse;
    return t;
}

std::string WennText(bool verschiebbar) {
    std::string t(kStatusErstellen);
    if (verschiebbar) t += kStatusVerschieben;
    return t;
}

std::string PixelText(int breite, int hoehe) {
    return " " + std::to_string(breite) + " x " + std::to_string(hoehe) + " Pixel";
}

} // namespace cellix_maker
