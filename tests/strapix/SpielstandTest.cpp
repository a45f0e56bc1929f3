/*
 * Checks how a kept game is turned into bytes and back: what Kodieren writes must decode to an
 * equal value when Dekodieren is given the puzzle's bar count, and a record that is cut, extended
 * or out of range must yield nothing. The damaged records come from patching one byte at a fixed
 * offset, so the table in the second test depends on the record's layout.
 */
#include "strapix/Spielstand.h"

#include <gtest/gtest.h>

namespace strapix {
namespace {

using Art = Brettschritt::Art;

const Spielstand kStand{3723,
                        2,
                        gfx::Color::FromRgb(0x203040),
                        {{Art::Legen, 1, {0, 0}, {}},
                         {Art::Hintergrund, 0, {}, gfx::Color::FromRgb(0xE0F0C0)},
                         {Art::Legen, 0, {4, 1}, {}}}};

TEST(Spielstand, ReadsBackWhatWasWrittenAndNothingCut) {
    const auto bytes = Kodieren(kStand);
    EXPECT_EQ(Dekodieren(bytes, 6), kStand);
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(Dekodieren(std::span(bytes).first(n), 6)) << n;
    auto laenger = bytes;
    laenger.push_back(0);
    EXPECT_FALSE(Dekodieren(laenger, 6));
}

TEST(Spielstand, RefusesFieldsOutOfBounds) {
    struct Fall {
        const char* was;
        std::size_t stelle;
        std::uint8_t wert;
    } faelle[] = {
        {"a day or more on the clock", 2, 0x02}, // 3723 + 131072 s
        {"current bar beyond the bars", 4, 6},       {"colour beyond 24 bits", 11, 1},
        {"more steps than the bars allow", 12, 200}, {"unknown step", 16, 3},
        {"bar of a step beyond the bars", 17, 9},
    };
    for (const Fall& f : faelle) {
        auto bytes = Kodieren(kStand);
        bytes[f.stelle] = f.wert;
        EXPECT_FALSE(Dekodieren(bytes, 6)) << f.was;
    }
    // With a bar count of 0 even the unpatched record is refused.
    EXPECT_FALSE(Dekodieren(Kodieren(kStand), 0));
}

} // namespace
} // namespace strapix
