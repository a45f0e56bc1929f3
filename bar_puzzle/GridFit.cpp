/*
 * Counts the whole cells that fit a picture and splits the leftover pixels into margins.
 */
#include "bar_puzzle/GridFit.h"

namespace bar_puzzle {

int HalfToEven(int x) {
    const int half = x / 2;
    if (x % 2 == 0) return half;
    // x is odd: the exact value is half + 0.5 (or half - 0.5 for negatives).
    const int other = x > 0 ? half + 1 : half - 1;
    // For 43, half is 21 and other is 22, so the even 22 is returned; rechnen then leaves 21 for
    // the opposite side.
    return half % 2 == 0 ? half : other;
}

GridFit rechnen(int Mass, int width, int height) {
    GridFit f;
    if (Mass <= 0 || width <= 0 || height <= 0) return f;
    f.Spalten = width / Mass;
    f.Zeilen = height / Mass;
    if (const int excess = width - Mass * f.Spalten; excess > 0) {
        f.randLinks = HalfToEven(excess);
        f.randRechts = excess - f.randLinks;
        f.art = Randart::Waagerecht;
    }
    if (const int excess = height - Mass * f.Zeilen; excess > 0) {
        f.randOben = HalfToEven(excess);
        f.randUnten = excess - f.randOben;
        f.art = Randart::Senkrecht;
    }
    return f;
}

} // namespace bar_puzzle
