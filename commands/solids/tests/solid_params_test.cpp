// The solids statements' records: the reset values, the file-name rules of
// the setters, which slot a repeated setter fills, the range checks, the
// fixed capacities, and the P<n> and V<n> names the workers are given.
#include <gtest/gtest.h>

#include <string>

#include "commands/files/file_params.h"
#include "commands/solids/solid_params.h"
#include "kernel/messages/output.h"

namespace {

// The setters write to records shared by the whole program, so each test needs a reset before it
// and clean records after it. What one test stores would otherwise show up in the next.
class SolidParamsTest : public ::testing::Test {
protected:
    void SetUp() override { solid_params_reset(); }
    void TearDown() override {
        // Whole new records are assigned here because solid_params_reset() is not enough: it
        // leaves the shape layer's result_var standing, as the first test shows.
        solid_params() = SolidParams{};
        shape_params() = ShapeParams{};
        file_params_reset();
    }
};

TEST_F(SolidParamsTest, ResetLeavesTheNotGivenMarksAndClearsTheShapeCopies) {
    SolidParams &p = solid_params();
    // Fields are filled first, so that the zero counts and empty names below can only come from
    // the second reset.
    solid_params_add_value(4.0);
    solid_params_add_token(3);
    solid_params_set_points("P1", 0, 4);
    shape_params_set_result_var("V1", 0);
    shape_params_set_entity(12);
    solid_params_reset();
    // The mark for a value not given is -1, which keeps it apart from a given 0.
    EXPECT_EQ(p.window, -1);
    EXPECT_EQ(p.hatch, -1);
    EXPECT_EQ(p.colour, -1);
    EXPECT_EQ(p.tile, -1);
    EXPECT_EQ(p.render, -1);
    EXPECT_EQ(p.count, -1);
    EXPECT_EQ(p.value_count, 0);
    EXPECT_EQ(p.token_count, 0);
    EXPECT_EQ(p.range[0].name_length, 0);
    EXPECT_EQ(shape_params().entity, 0);
    EXPECT_STREQ(shape_params().range_name, "");
    // The result variable is left for the statements that clear it.
    EXPECT_STREQ(shape_params().result_var, "V1");
}

// An extension already there is kept, so BOX.SOL becomes box.sol, and only a dot after the last
// slash counts: dir.v2/part still gets .ufo. Tabs and newlines are dropped. The stored length
// includes the closing comma, so "box.ufo," counts 8.
TEST_F(SolidParamsTest, SolidFileNamesGetTheirExtensionLowerCaseAndAComma) {
    struct Case {
        const char *given, *stored;
    } cases[] = {
        {"box", "box.ufo,"},
        {"Parts/Box", "parts/box.ufo,"},
        {"BOX.SOL", "box.sol,"},
        {"a\tb\n", "ab.ufo,"},
        {"dir.v2/part", "dir.v2/part.ufo,"},
    };
    for (const Case &c : cases) {
        solid_params_reset();
        solid_params_set_ufo_file(c.given);
        EXPECT_STREQ(solid_params().ufo_file, c.stored) << c.given;
        EXPECT_EQ(solid_params().ufo_file_length, int(std::string(c.stored).size())) << c.given;
        EXPECT_STREQ(file_params().name, c.stored) << c.given;
    }
}

// Data files and profiles have two slots, point ranges three. Once they are full, a further call
// overwrites the last slot and leaves the earlier ones: "third" replaces "top", and P20 replaces
// P9 while P1 and A stay.
TEST_F(SolidParamsTest, RepeatedSettersFillTheNextSlotAndThenReplaceTheLast) {
    SolidParams &p = solid_params();
    solid_params_set_data_file("bottom");
    solid_params_set_data_file("top");
    solid_params_set_data_file("third");
    EXPECT_STREQ(p.data_file[0], "bottom.dat,");
    EXPECT_STREQ(p.data_file[1], "third.dat,");
    solid_params_set_profile("1111");
    solid_params_set_profile("0000");
    solid_params_set_profile("1010");
    EXPECT_STREQ(p.profile[0], "1111");
    EXPECT_STREQ(p.profile[1], "1010");
    solid_params_set_points("P1", 0, 4);
    solid_params_set_points("A", 2, 5);
    solid_params_set_points("P9", 0, 12);
    solid_params_set_points("P20", 0, 24);
    EXPECT_STREQ(p.range[0].name, "P1");
    EXPECT_EQ(p.range[0].last, 4);
    EXPECT_STREQ(p.range[1].name, "A");
    EXPECT_EQ(p.range[1].index, 2);
    EXPECT_STREQ(p.range[2].name, "P20");
    EXPECT_EQ(p.range[2].last, 24);
    // The first range is also the shape layer's.
    EXPECT_STREQ(shape_params().range_name, "P1");
    EXPECT_EQ(shape_params().range_last, 4);
}

TEST_F(SolidParamsTest, OutOfRangeValuesAreReportedAndKeepTheField) {
    OutputCapture out;
    solid_params_set_colour(300);
    solid_params_set_window(257);
    EXPECT_EQ(solid_params().colour, -1);
    EXPECT_EQ(solid_params().window, -1);
    // One line of output for each refused call, 300 and 257; 256 is still accepted as a window
    // below.
    EXPECT_EQ(out.lines().size(), 2u) << out.text();
    solid_params_set_colour(7);
    solid_params_set_window(256);
    EXPECT_EQ(solid_params().colour, 7);
    EXPECT_EQ(solid_params().window, 256);
    EXPECT_EQ(file_params().pen_group[3], 8);  // the file parameters keep value + 1
    solid_params_set_self_check(5);
    EXPECT_EQ(solid_params().self_check, 1);
}

TEST_F(SolidParamsTest, FixedCapacitiesAreNeverWrittenPast) {
    SolidParams &p = solid_params();
    for (int k = 1; k <= 12; ++k) solid_params_add_value(k);
    EXPECT_EQ(p.value_count, kSolidValueCount);
    // The values count from index 1. The k-th call adds k, so the 8 found here is the eighth
    // number, and 9 to 12 did not overwrite it.
    EXPECT_EQ(p.values[kSolidValueCount], 8.0);
    EXPECT_EQ(shape_params().angle, 12.0);  // the last number given, kept or not
    for (int k = 0; k < kSolidTokenCount; ++k) EXPECT_EQ(solid_params_add_token(k), 1);
    // A full token list answers 0 and its count stays as it was.
    EXPECT_EQ(solid_params_add_token(99), 0);
    EXPECT_EQ(p.token_count, kSolidTokenCount);
    const double point[3] = {1, 2, 3};
    for (int k = 0; k < 10; ++k) solid_params_add_axis_point(point);
    EXPECT_EQ(p.axis_count, kSolidAxisPoints);
}

// P12 gives -12, the digits being read up to the first other character. V names are shifted by
// three more: V2 gives -(2 + 3) = -5. A name without digits gives 0, as does a name of the other
// kind, and a given index such as 3 overrides the name in both functions.
TEST_F(SolidParamsTest, NumberedNamesBecomeNegativeIndices) {
    struct Case {
        const char *name;
        int index, point, result;
    } cases[] = {
        {"P12", 0, -12, 0}, {"p3", 0, -3, 0}, {"P12a", 0, -12, 0}, {"PA", 0, 0, 0},
        {"V2", 0, 0, -5},   {"v10", 0, 0, -13}, {"A", 0, 0, 0},  {"P4", 3, 3, 3},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(solid_point_index(c.name, c.index), c.point) << c.name;
        EXPECT_EQ(solid_result_index(c.name, c.index), c.result) << c.name;
    }
}

}  // namespace
