// Tests of the HIDE_* settings read by the hidden-line and shaded requests.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "hiddenline/hl_settings.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/settings.h"

namespace {

// The lambda holds its own copy of the map, so the lookup outlives the temporary map each test
// passes in. A name not in the map returns false and leaves *value alone, which keeps an absent
// setting distinct from one present with an empty value.
HlSettingLookup table(const std::map<std::string, std::string> &values) {
    return [values](const char *name, std::string *value) {
        auto it = values.find(name);
        if (it == values.end()) return false;
        *value = it->second;
        return true;
    };
}

TEST(HlSettings, HideModeChoosesTheModeByExactSpelling) {
    struct Case {
        const char *mode;
        int advanced, qsx;
    } cases[] = {{"ADVANCED", 1, 0}, {"advanced", 1, 0}, {"QSX", 1, 1}, {"qsx", 1, 1},
                 {"Advanced", 0, 0}, {"Qsx", 0, 0},     {"", 0, 0},    {"ADVANCED ", 0, 0}};
    for (const Case &c : cases) {
        // Both fields start at 7, a value no case expects, so a 0 afterwards shows that the read
        // wrote it.
        hl_state().advanced = hl_state().qsx_mode = 7;
        hl_read_hide_settings(table({{"HIDE_MODE", c.mode}}), 24);
        EXPECT_EQ(hl_state().advanced, c.advanced) << c.mode;
        EXPECT_EQ(hl_get_qsx_mode(), c.qsx) << c.mode;
    }
}

TEST(HlSettings, MissingKeysGiveTheDefaults) {
    // The state is shared and no fixture resets it between tests, so each field is first given a
    // value other than its default; otherwise a read that skipped a missing key could still pass.
    hl_state().minimum_app = 3;
    hl_state().mode_threshold = 9.0;
    hl_state().non_orthogonal = 1;
    hl_state().patch2824 = 1;
    hl_read_hide_settings(table({}), 24);
    EXPECT_EQ(hl_get_minimum_app(), 8);
    EXPECT_EQ(hl_get_mode_threshold(), 0.2);
    EXPECT_EQ(hl_get_non_orthogonal(), 0);
    EXPECT_EQ(hl_state().patch2824, 0);
    EXPECT_EQ(hl_state().advanced, 0);
}

TEST(HlSettings, GivenValuesAreRead) {
    // PATCH2824 counts by being present, so its empty value still gives 1. HIDE_PIPES_HATCH needs
    // an advanced mode to be read, and qsx is one.
    hl_read_hide_settings(table({{"PATCH2824", ""},
                                 {"HIDE_MODE", "qsx"},
                                 {"HIDE_PIPES_HATCH", "3"},
                                 {"HIDE_MINIMUM_APP", "12"},
                                 {"HIDE_MODE_THRESHOLD", "0.35"},
                                 {"HIDE_MODE_NON_ORTHOGONAL", "YES"}}),
                          36);
    const HlState &s = hl_state();
    EXPECT_EQ(s.patch2824, 1);
    EXPECT_EQ(s.pipes_hatch, 3);
    EXPECT_EQ(s.advanced_approx, 36);
    EXPECT_EQ(s.minimum_app, 12);
    EXPECT_EQ(s.mode_threshold, 0.35);
    EXPECT_EQ(s.non_orthogonal, 1);
    // The flag is 1 from the read above, so the 0 shows that "Yes" is not taken for "YES" and that
    // the read clears the old value.
    hl_read_hide_settings(table({{"HIDE_MODE_NON_ORTHOGONAL", "Yes"}}), 36);
    EXPECT_EQ(hl_get_non_orthogonal(), 0);
}

TEST(HlSettings, PipesHatchIsReadOnlyInTheAdvancedMode) {
    // The three reads build on each other: the first leaves 5 and 16, the plain one must not turn
    // them into 9 and 48, and the last, advanced but without the key, resets the hatch to 0.
    hl_read_hide_settings(table({{"HIDE_MODE", "advanced"}, {"HIDE_PIPES_HATCH", "5"}}), 16);
    EXPECT_EQ(hl_state().pipes_hatch, 5);
    hl_read_hide_settings(table({{"HIDE_PIPES_HATCH", "9"}}), 48);
    EXPECT_EQ(hl_state().pipes_hatch, 5);  // plain mode leaves both alone
    EXPECT_EQ(hl_state().advanced_approx, 16);
    hl_read_hide_settings(table({{"HIDE_MODE", "ADVANCED"}}), 20);
    EXPECT_EQ(hl_state().pipes_hatch, 0);
}

TEST(HlSettings, ShadeReadsOnlyTheModeAndNotItsTwoPassVariant) {
    hl_read_hide_settings(table({{"HIDE_MODE", "qsx"}, {"HIDE_MINIMUM_APP", "11"}}), 24);
    hl_read_shade_settings(table({{"HIDE_MODE", "qsx"}}));
    EXPECT_EQ(hl_state().advanced, 0);
    EXPECT_EQ(hl_get_qsx_mode(), 1);  // left as the hidden-line request set it
    EXPECT_EQ(hl_get_minimum_app(), 11);
    hl_read_shade_settings(table({{"HIDE_MODE", "advanced"}}));
    EXPECT_EQ(hl_state().advanced, 1);
}

TEST(HlSettings, TheStoreLookupReadsTheProgramSettings) {
    ASSERT_EQ(vel_putenv("HIDE_MINIMUM_APP=17"), 0);
    ASSERT_EQ(vel_putenv("HIDE_MODE_THRESHOLD=0.5"), 0);
    hl_read_hide_settings(hl_store_lookup(), 24);
    EXPECT_EQ(hl_get_minimum_app(), 17);
    EXPECT_EQ(hl_get_mode_threshold(), 0.5);
}

TEST(HlSettings, TolerancesFollowTheLargestExtent) {
    // The extents are 2, 5 and 1, so the largest, 5, gives tol = 5 * 1e-9 = 5e-9, with tol2 twice
    // and tol10 ten times that. A box without extent gives 0.
    const double lo[3] = {-1, 0, 2}, hi[3] = {1, 5, 3};
    hl_set_tolerances(lo, hi);
    EXPECT_DOUBLE_EQ(hl_state().tol, 5e-9);
    EXPECT_DOUBLE_EQ(hl_state().tol2, 1e-8);
    EXPECT_DOUBLE_EQ(hl_state().tol10, 5e-8);
    const double zero[3] = {0, 0, 0};
    hl_set_tolerances(zero, zero);
    EXPECT_EQ(hl_state().tol, 0.0);
}

}  // namespace
