// Run-time units: OPEN keywords and names, CLOSE status, scratch files for
// unopened units and the standard units.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "plotutil/format_engine.h"
#include "plotutil/tests/rt_fixture.h"

namespace {

class UnitTest : public RtFixture {};

bool exists(const char *path) {
    struct stat st;
    return stat(path, &st) == 0;
}

TEST_F(UnitTest, WriteToAnUnopenedUnitGoesToItsScratchFile) {
    {
        std::ofstream old("scr7.dat");
        old << "an earlier run left a much longer text here\n";
    }
    testing::internal::CaptureStdout();
    f_write_unit(7, "(i3)", "%d \n", 42);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FCIO WARNING: opening temp seq., formatted file on UNopened unit 7\n");
    f_close_all();  // the scratch file was opened UNKNOWN: it is kept
    EXPECT_EQ(read("scr7.dat"), " 42\n");
}

TEST_F(UnitTest, OpenKeepsTheNormalisedNameAndReopensOnlyAnotherFile) {
    ASSERT_EQ(f_open(3, "  Plot.LOG ", "", "", "", 0), 1);
    ASSERT_NE(rt_unit(3).name, nullptr);
    EXPECT_STREQ(rt_unit(3).name, "plot.log");
    EXPECT_EQ(f_unit_of_file("PLOT.log"), 3);
    EXPECT_EQ(f_open(3, "PLOT.log", "OLD", "", "", 0), 1);
    f_write_unit(3, "('first')", "\n");
    ASSERT_EQ(f_open(3, "other.log", "", "", "", 0), 1);  // closes plot.log first
    EXPECT_EQ(read("plot.log"), "first\n");
    EXPECT_EQ(f_unit_of_file("plot.log"), -1);
}

TEST_F(UnitTest, OpenRefusesUnknownKeywordValues) {
    struct Case {
        const char *status, *form, *access;
        int recl, code;
    } cases[] = {
        {"maybe", "", "", 0, 5}, {"", "binary", "", 0, 6}, {"", "", "DIRECT", 0, 7},
        {"", "", "sideways", 0, 8}, {"OLD", "", "", 0, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(f_open(4, "absent.dat", c.status, c.form, c.access, c.recl), -1) << c.code;
        EXPECT_EQ(rt_unit(4).error, c.code);
        EXPECT_EQ(rtunit_is_open(4), 0);
    }
}

TEST_F(UnitTest, CloseStatusDecidesWhetherTheFileStays) {
    ASSERT_EQ(f_open(2, "gone.tmp", "SCRATCH", "", "", 0), 1);
    EXPECT_EQ(f_close(2, ""), 1);
    EXPECT_FALSE(exists("gone.tmp"));
    ASSERT_EQ(f_open(2, "kept.tmp", "SCRATCH", "", "", 0), 1);
    EXPECT_EQ(f_close(2, "KEEP"), 1);
    EXPECT_TRUE(exists("kept.tmp"));
    ASSERT_EQ(f_open(2, "kept.tmp", "OLD", "", "", 0), 1);
    EXPECT_EQ(f_close(2, "DELETE"), 1);
    EXPECT_FALSE(exists("kept.tmp"));
    EXPECT_EQ(f_close(kInternalUnit, ""), -1);
    EXPECT_EQ(f_close(2, ""), -1);  // no longer open
}

TEST_F(UnitTest, DirectOpenDefaultsToUnformattedAndOpenUnitsAnswer) {
    EXPECT_EQ(rtunit_is_open(20), 0);
    ASSERT_EQ(f_open(20, "direct.dat", "NEW", "", "DIRECT", 16), 1);
    EXPECT_EQ(rtunit_is_open(20), 1);
    EXPECT_EQ(rt_unit(20).access, kAccessDirect);
    EXPECT_NE(rt_unit(20).flags & kUnformatted, 0u);  // direct access defaults to unformatted
    EXPECT_EQ(rtunit_is_open(kInternalUnit), 1);
    EXPECT_EQ(rtunit_is_open(-1), 0);
}

TEST_F(UnitTest, DirectRecordsAreWrittenWholeAtTheirPlace) {
    ASSERT_EQ(f_open(21, "records.dat", "NEW", "FORMATTED", "DIRECT", 6), 1);
    f_write_direct(21, 2, "(i3)", "%d \n", 2);
    f_write_direct(21, 1, "(a)", "%s \n", "one");
    EXPECT_EQ(close_and_read(21, "records.dat"), "one     2   ");
}

TEST_F(UnitTest, StatementsOnUnitsOfTheWrongKindTransferNothing) {
    ASSERT_EQ(f_open(22, "binary.dat", "NEW", "UNFORMATTED", "", 0), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(f_write_unit(22, "(i3)", "%d \n", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FCIO WARNING: Unit 22 is not opened for FORMATTED I/O\n");
    EXPECT_EQ(rt_unit(22).error, 36);
    testing::internal::CaptureStdout();
    EXPECT_EQ(f_write_direct(23, 1, "(i3)", "%d \n", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FCIO WARNING: Unit 23 is NOT opened\n");
}

TEST_F(UnitTest, StandardOutputUnitsStayAfterCloseAll) {
    f_close_all();
    EXPECT_EQ(rtunit_is_open(6), 1);
    testing::internal::CaptureStdout();
    f_write_unit(6, "(' six')", "\n");
    f_write_unit(kStdoutUnit, "('0fifty-two')", "\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "six\n\nfifty-two\n");
}

TEST_F(UnitTest, SequentialRecordsReadBack) {
    {
        std::ofstream in("lines.txt");
        in << "first line\nsecond\n";
    }
    ASSERT_EQ(f_open(24, "lines.txt", "RO", "", "", 0), 1);
    EXPECT_EQ(f_read_init(24, "(a)"), 0);
    EXPECT_EQ(std::string(rt_unit(24).record_start, 10), "first line");
    EXPECT_EQ(rec_read(rt_unit(24)), 0);
    EXPECT_EQ(rec_read(rt_unit(24)), -1);
    EXPECT_TRUE(rt_unit(24).end_of_file);
}

}  // namespace
