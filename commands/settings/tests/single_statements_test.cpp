// The single-purpose statements: range refusals of PEN, FONT, DASH and the
// tolerances, the switches' stored senses, and hatch definitions built from
// their families.
#include <gtest/gtest.h>

#include <string>

#include "cmdlang/coordinates/working_plane.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/single_statements.h"
#include "graphics/styles/hatches.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_settings.h"
#include "model/testing/model_testing.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

// The statements under test write records shared by the whole process, so each test calls a
// statement and then reads the matching record back. The fixture puts attributes, work plane,
// switches and hatches back after each test, which lets a test count on start values such as pen 1
// and font 0.
class SingleStatementsTest : public ::testing::Test {
protected:
    void TearDown() override {
        current_attributes() = CurrentAttributes{};
        working_plane_reset();
        program_switches_reset();
        hatch_table_reset();
    }
};

TEST_F(SingleStatementsTest, OutOfRangeValuesLeaveTheCurrentValues) {
    OutputCapture out;
    // Both ends of the pen range are tried: 0 and 256 leave the start pen 1 in place, while 255
    // further down is still accepted.
    set_current_pen_checked(256);
    set_current_pen_checked(0);
    statement_font(16);
    statement_dash(256);
    EXPECT_EQ(current_attributes().pen, 1);
    EXPECT_EQ(current_attributes().font, 0);
    EXPECT_EQ(current_attributes().dash, 0);
    set_current_pen_checked(255);
    // Fonts are numbered from 1 but stored from 0, so the highest accepted number, 15, is read
    // back as 14.
    statement_font(15);
    statement_dash(0);
    EXPECT_EQ(current_attributes().pen, 255);
    EXPECT_EQ(current_attributes().font, 14);
}

TEST_F(SingleStatementsTest, ApproximationIsEvenAndSilentlyBounded) {
    OutputCapture out;
    // The value is taken down to an even number, not to the nearest one: 9.7 gives 8, although 10
    // is closer.
    statement_approximation(9.7);
    EXPECT_EQ(current_attributes().approximation, 8);
    // A value above the limit is dropped rather than cut to the limit, so the 8 from the call
    // before must remain, and nothing may be printed.
    statement_approximation(300);
    EXPECT_EQ(current_attributes().approximation, 8);
    EXPECT_EQ(out.text(), "");
}

// The stored number does not mean "on" for every statement. Centre lines and submodels store 1 for
// suppressed, so ON gives 0 for centre lines and OFF gives 1 for submodels. Rub-out, paging and
// SWITCH store 1 for on.
TEST_F(SingleStatementsTest, SwitchesKeepTheirSense) {
    // Start values: centre lines suppressed, rub-out and paging on.
    EXPECT_EQ(program_switches().option[kStatementCentreline], 1);
    EXPECT_EQ(program_switches().option[kStatementRubout], 1);
    EXPECT_EQ(program_switches().option[kStatementPage], 1);
    struct Step {
        int statement, word, stored;
    } steps[] = {
        {kStatementCentreline, kWordOn, 0}, {kStatementCentreline, kNoWord, 1},
        {kStatementSubmodel, kWordOff, 1},  {kStatementRubout, kWordOff, 0},
        {kStatementRubout, kNoWord, 1},     {kStatementSwitch, kWordOn, 1},
        {kStatementSwitch, kNoWord, 0},     {kStatementPage, kWordOff, 0},
    };
    // The rows run in order with no reset between them. Each row without a word follows one that
    // stored the opposite value for the same statement, so a call that did nothing would be
    // noticed.
    for (const Step &s : steps) {
        statement_switch(s.statement, s.word);
        EXPECT_EQ(program_switches().option[s.statement], s.stored) << s.statement << " " << s.word;
    }
}

TEST_F(SingleStatementsTest, NegativeToleranceIsRefusedAndTheOthersApply) {
    OutputCapture out;
    const double x = 0.5, y = -1;
    // One pointer per axis; null means that the axis was not given. The refused y must not stop x
    // from being stored.
    const double *values[3] = {&x, &y, nullptr};
    statement_tolerance(values, nullptr);
    EXPECT_DOUBLE_EQ(tolerance_set_record().axis[0], 0.5);
    EXPECT_DOUBLE_EQ(tolerance_set_record().axis[1], 0.0);
    EXPECT_NE(out.text().find("parameter out of range"), std::string::npos);
}

TEST_F(SingleStatementsTest, DashValuesGoNegatedForActualSize) {
    const double values[3] = {2, 1, 0.5};
    // The last argument asks for actual size, which the table records by the sign: 2 is stored as
    // -2 and 0.5 as -0.5.
    statement_dash_define(4, values, 3, 1);
    EXPECT_FLOAT_EQ(dash_table().pattern[4][0], -2.0f);
    EXPECT_FLOAT_EQ(dash_table().pattern[4][2], -0.5f);
}

TEST_F(SingleStatementsTest, HatchFamiliesTakeTheirPensAnglesAndValues) {
    HatchRequest r;
    hatch_request_clear(&r);
    // The pen is set before the families are added, and the first family's entry is expected to
    // carry it.
    hatch_request_pen(&r, 3);
    const double gaps[2] = {2.5, 1};
    hatch_request_family(&r, 45, gaps, 2, 1);
    hatch_request_family(&r, 135, gaps, 1, 0);
    hatch_define_request(7, r);
    int pens[2];
    double angles[2], values[8];
    ASSERT_EQ(hatch_table_entry(7, pens, angles, values), 1);
    int pen = 0, dash = 0, thickness = 0;
    // The table holds pen, dash and thickness packed in one word, so the pen number has to be
    // unpacked before it can be compared.
    splpen(&pens[0], &pen, &dash, &thickness);
    EXPECT_EQ(pen, 3);
    EXPECT_DOUBLE_EQ(angles[0], 45);
    EXPECT_DOUBLE_EQ(angles[1], 135);
    EXPECT_DOUBLE_EQ(values[0], -2.5);
    // Each family takes four places in the values, so the second family starts at index 4. Its
    // last argument was 0, which keeps 2.5 positive, whereas the first family's 1 turned the same
    // gap into -2.5.
    EXPECT_DOUBLE_EQ(values[4], 2.5);

    OutputCapture out;
    hatch_request_family(&r, 90, gaps, 1, 0);  // a third family
    HatchRequest empty;
    // A request with neither families nor fill must not create an entry, so hatch 8 stays unknown
    // to the inquiry.
    hatch_define_request(8, empty);
    EXPECT_EQ(hatch_table_entry(8, pens, angles, values), 0);
    EXPECT_NE(out.text().find("parameter out of range"), std::string::npos);

    HatchRequest fill;
    hatch_request_fill(&fill, 2);
    hatch_define_request(9, fill);
    ASSERT_EQ(hatch_table_entry(9, pens, angles, values), 1);
    // A fill is told from line families by a negative first pen word: fill pen 2 is read back as
    // -2.
    EXPECT_EQ(pens[0], -2);
}

TEST_F(SingleStatementsTest, SfbIsRefusedAtThisInstallation) {
    OutputCapture out;
    statement_sfb();
    EXPECT_EQ(out.text(), "This Command is not available at this installation\n");
}

}  // namespace
