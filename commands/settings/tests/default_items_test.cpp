// DEFAULT's items: box ordering, the approximation made even, the arrow
// flag of bare sizes, point ranges, the workspace check and units.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/settings/default_items.h"
#include "commands/settings/run_settings.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

class DefaultItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_records_startup();
        set_iferr(0);
    }
    void TearDown() override {
        settings_records_startup();
        view_reset();
        current_attributes() = CurrentAttributes{};
    }
};

TEST_F(DefaultItemsTest, BoxCornersAreOrderedPerAxisAndFlatAxesWidened) {
    struct Case {
        double a[3], b[3], first[3], second[3];
    } cases[] = {
        {{0, 0, 0}, {10, 0, 5}, {10, 25, 5}, {0, -25, 0}},
        {{3, -1, 8}, {1, -2, 2}, {3, -1, 8}, {1, -2, 2}},
        {{1, 1, 1}, {1, 1, 1}, {26, 26, 26}, {-24, -24, -24}},
    };
    for (const Case &c : cases) {
        default_box(c.a, c.b);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(defaults_block().box[0][i], c.first[i]);
            EXPECT_DOUBLE_EQ(defaults_block().box[1][i], c.second[i]);
            EXPECT_DOUBLE_EQ(view_state().box_max[i], c.first[i]);
            EXPECT_DOUBLE_EQ(view_state().box_min[i], c.second[i]);
        }
    }
}

TEST_F(DefaultItemsTest, ApproximationIsMadeEvenAndRangeChecked) {
    OutputCapture out;
    default_approximation(7);
    EXPECT_EQ(defaults_block().approximation, 6);
    EXPECT_EQ(current_attributes().approximation, 6);
    default_approximation(600);
    EXPECT_EQ(defaults_block().approximation, 6);
    EXPECT_NE(out.text().find("4 500"), std::string::npos) << out.text();
}

TEST_F(DefaultItemsTest, BareSizeSetsTheArrowSizeOnlyAfterAnArrowItem) {
    default_begin();
    default_bare_size(2.5);
    EXPECT_DOUBLE_EQ(defaults_block().d, 100.0);
    default_arrow_type(3, 1);
    default_bare_size(2.5);
    EXPECT_EQ(defaults_block().arrow, 3);
    EXPECT_DOUBLE_EQ(defaults_block().d, 2.5);
    OutputCapture out;
    default_arrow_type(25, 1);
    EXPECT_EQ(defaults_block().arrow, 3);
    EXPECT_NE(out.text().find("parameter out of range"), std::string::npos);
    default_begin();
    default_bare_size(7);
    EXPECT_DOUBLE_EQ(defaults_block().d, 2.5);
}

TEST_F(DefaultItemsTest, PointRangesMustRunUpwardFromZero) {
    OutputCapture out;
    default_points(1, 5);
    EXPECT_EQ(defaults_block().points[1], 5);
    default_points(8, 3);
    default_points(-1, 3);
    EXPECT_EQ(defaults_block().points[0], 1);
    EXPECT_EQ(defaults_block().points[1], 5);
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(DefaultItemsTest, SmallWorkspaceIsReportedThroughTheErrorFlag) {
    OutputCapture out;
    default_workspace(1000);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(out.text(), " Invalid workspace size specified. \n");
    out.clear();
    default_workspace(2048);
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(DefaultItemsTest, UnitsSetTheDefaultAndTheCurrentUnit) {
    default_units(10);  // "in", the tenth word of |mm|cm|dm|m|dc|hc|km|mi|ft|in|yd|
    EXPECT_STREQ(defaults_block().units, "IN  ");
    EXPECT_STREQ(working_values().units, "IN  ");
    EXPECT_NEAR(working_values().unit_factor, 1.0 / 25.4, 1e-12);
    default_units(0);
    EXPECT_STREQ(defaults_block().units, "PP  ");
}

TEST_F(DefaultItemsTest, AttributeTextsAreCutAndAnEleventhIsRefused) {
    const std::string long_text(80, 'a');
    const char *texts[11] = {"one", long_text.c_str(), "3", "4", "5", "6", "7", "8", "9", "10", "eleven"};
    OutputCapture out;
    default_attributes(texts, 11);
    EXPECT_STREQ(defaults_block().attribute[0], "one");
    EXPECT_EQ(std::strlen(defaults_block().attribute[1]), 64u);
    EXPECT_STREQ(defaults_block().attribute[9], "10");
    EXPECT_NE(out.text().find("parameter out of range"), std::string::npos);
}

}  // namespace
