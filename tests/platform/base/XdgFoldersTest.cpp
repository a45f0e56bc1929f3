/*
 * Checks how XdgConfigHome and XdgStateHome choose between their own variable and a folder below
 * HOME. The tests change the environment of the whole process and do not restore it, so each one
 * sets both variables before its first call.
 */
#include "platform/base/XdgFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace base {
namespace {

struct Umgebung {
    const char* config; // nullptr: unset
    const char* home;
    std::string expected;
};

class XdgConfigHomeCase : public testing::TestWithParam<Umgebung> {};

// A null value removes the variable, while "" leaves it set but empty; the cases need both states.
void Setze(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST_P(XdgConfigHomeCase, FollowsTheConvention) {
    Setze("XDG_CONFIG_HOME", GetParam().config);
    Setze("HOME", GetParam().home);
    EXPECT_EQ(XdgConfigHome(), GetParam().expected);
}

// An empty or relative path counts as unset, and without HOME the result is empty.
INSTANTIATE_TEST_SUITE_P(Cases, XdgConfigHomeCase,
                         testing::Values(Umgebung{"/x/conf", "/home/a", "/x/conf"},
                                         Umgebung{nullptr, "/home/a", "/home/a/.config"},
                                         Umgebung{"", "/home/a", "/home/a/.config"},
                                         Umgebung{"rel/conf", "/home/a", "/home/a/.config"},
                                         Umgebung{nullptr, nullptr, ""}));

TEST(XdgStateHome, FollowsTheSameConventionBelowLocalState) {
    Setze("HOME", "/home/a");
    Setze("XDG_STATE_HOME", "/x/state");
    EXPECT_EQ(XdgStateHome(), "/x/state");
    Setze("XDG_STATE_HOME", "rel/state");
    EXPECT_EQ(XdgStateHome(), "/home/a/.local/state");
    Setze("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(XdgStateHome(), "/home/a/.local/state");
    Setze("HOME", nullptr);
    EXPECT_EQ(XdgStateHome(), "");
}

} // namespace
} // namespace base
