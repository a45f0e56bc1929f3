/*
 * Joins the numbers of a grid or a pixel size into captions; the spaces at the ends belong to the
 * text.
 */
#include "tilbo_maker/Texte.h"

namespace tilbo_maker {

std::string TeileText(int spalten, int zeilen) {
    return " " + std::to_string(spalten) + " x " + std::to_string(zeilen) + " = " +
           std::to_string(spalten * zeilen) + " Teile ";
}

std::string PixelText(int breite, int hoehe) {
    return " " + std::to_string(breite) + " x " + std::to_string(hoehe) + " Pixel";
}

} // namespace tilbo_maker
