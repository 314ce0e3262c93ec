// FORMAT interpretation: records built from FORMAT texts and items, on file
// units with and without carriage control and on the internal unit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plotutil/format_engine.h"
#include "plotutil/tests/rt_fixture.h"

namespace {

// An internal WRITE as the utility's code makes one: the statement start on
// the internal unit, then the items.
template <typename... Items>
int internal_write(char *buffer, int length, const char *format, const char *transfer_list, Items... items) {
    f_iwrite_init(buffer, length, format);
    return wrtfmt(kInternalUnit, transfer_list, items...);
}

class FormatTest : public RtFixture {};

TEST_F(FormatTest, ReversionStartsANewRecordAtTheFormatStartOrTheLastGroup) {
    open_unit(7, "plain.txt");
    EXPECT_EQ(f_write_unit(7, "(' X',2i3)", "%d %d %d %d %d \n", 1, 2, 3, 4, 5), 5);
    EXPECT_EQ(f_write_unit(7, "(1x,(2i3))", "%d %d %d %d %d \n", 1, 2, 3, 4, 5), 5);
    EXPECT_EQ(close_and_read(7, "plain.txt"), " X  1  2\n X  3  4\n X  5\n   1  2\n  3  4\n  5\n");
}

TEST_F(FormatTest, RecordsOfAFileUnit) {
    struct Case {
        const char *format;
        const char *expected;
    } cases[] = {
        {"(i4/)", "  42\n \n"},        // the slash leaves an empty record, written as one blank
        {"('It''s',i3)", "It's 42\n"},
        {"(\"say \"\"\",i2)", "say \"42\n"},
        {"(2hab,i3)", "ab 42\n"},
        {"(i2,3x,'|')", "42   |\n"},
        {"(sp,i4,ss,i4)", " +42  42\n"},
        {"(t5,i2,tl4,'<')", "  <\n"},  // the record ends at the position: text right of it is not written
        {"(i3,:,' tail')", " 42\n"},
        {"(i3,' tail')", " 42 tail\n"},
        {"(b'pic',i3)", "pic\n"},  // the picture takes the item's place
    };
    for (const Case &c : cases) {
        open_unit(8, "records.txt");
        const int items = std::strstr(c.format, "sp,") ? 2 : 1;
        if (items == 2)
            f_write_unit(8, c.format, "%d %d \n", 42, 42);
        else
            f_write_unit(8, c.format, "%d \n", 42);
        EXPECT_EQ(close_and_read(8, "records.txt"), c.expected) << c.format;
    }
}

TEST_F(FormatTest, TextItemsUnderA) {
    char buffer[32];
    internal_write(buffer, 12, "(a5,'|',a3,'|',a)", "%s %s %s \n", "abc", "abcdef", "xy");
    EXPECT_STREQ(buffer, "  abc|abc|xy");
}

TEST_F(FormatTest, ArraysOfFloatsAndDoubles) {
    const float floats[3] = {1.5f, 2.5f, 3.5f};
    const double doubles[3] = {1.5, 2.5, 3.5};
    char buffer[32];
    EXPECT_EQ(internal_write(buffer, 15, "(3f5.1)", "%Af \n", 3, floats), 3);
    EXPECT_STREQ(buffer, "  1.5  2.5  3.5");
    EXPECT_EQ(internal_write(buffer, 15, "(3f5.1)", "%Alf \n", 3, doubles), 3);
    EXPECT_STREQ(buffer, "  1.5  2.5  3.5");
}

TEST_F(FormatTest, CarriageControlOfTheFirstCharacter) {
    open_unit(9, "cc.txt", true);
    f_write_unit(9, "('1page')", "\n");
    f_write_unit(9, "('0gap')", "\n");
    f_write_unit(9, "(' plain')", "\n");
    f_write_unit(9, "('+over')", "\n");
    f_write_unit(9, "(1x,'Prompt>',$)", "\n");
    f_write_unit(9, "(' ')", "\n");
    EXPECT_EQ(close_and_read(9, "cc.txt"), "\fpage\n\ngap\nplain\nover\rPrompt>\n");
}

TEST_F(FormatTest, SplitStatementWritesOneRecord) {
    open_unit(10, "split.txt", true);
    f_write_unit(10, "(1x,10f6.2)", "%g ", 1.25);
    EXPECT_EQ(wrtfmt(10, "%g ", 2.5), 1);
    wrtfmt(10, "\n");
    EXPECT_EQ(close_and_read(10, "split.txt"), "  1.25  2.50\n");
}

TEST_F(FormatTest, RecordLongerThanTheBufferIsContinuedNotDropped) {
    const std::string text(300, 'x');
    open_unit(11, "long.txt");
    f_write_unit(11, "(a)", "%s \n", text.c_str());
    EXPECT_EQ(close_and_read(11, "long.txt"), std::string(256, 'x') + "\n" + std::string(44, 'x') + "\n");
    open_unit(12, "long_cc.txt", true);
    f_write_unit(12, "(1x,a)", "%s \n", text.c_str());
    f_write_unit(12, "(' next')", "\n");
    EXPECT_EQ(close_and_read(12, "long_cc.txt"), std::string(255, 'x') + "\n" + std::string(45, 'x') + "\nnext\n");
}

TEST_F(FormatTest, InternalWriteStaysInsideItsBuffer) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    internal_write(buffer, 4, "(i3/i3)", "%d %d \n", 1, 2);
    EXPECT_EQ(std::string(buffer, 4), "  1 ");
    EXPECT_EQ(buffer[4], 0);
    EXPECT_EQ(std::string(buffer + 5, 11), std::string(11, '#'));
    EXPECT_EQ(rt_unit(kInternalUnit).error, 53);
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(internal_write(buffer, 3, "(i5)", "%d \n", 7), 0);  // wider than the buffer
    EXPECT_EQ(std::string(buffer + 3, 13), std::string(1, '\0') + std::string(12, '#'));
}

TEST_F(FormatTest, SevenNestedGroupsAreAccepted) {
    char buffer[8];
    internal_write(buffer, 3, "((((((((i3))))))))", "%d \n", 5);
    EXPECT_STREQ(buffer, "  5") << "outer parentheses and seven levels inside";
}

struct FatalCase {
    const char *format;
    const char *transfer_list;
    const char *message;
};

TEST_F(FormatTest, FatalFormatErrorsEndTheProgram) {
    const FatalCase cases[] = {
        {"(((((((((i3)))))))))", "%d \n", "nested too deeply"},
        {"(f6.2)", "%d \n", "expecting 'I', 'O', 'Z', 'Q', or 'A' edit field - not F"},
        {"(i3)", "%f \n", "expecting 'D', 'E', 'F', or 'G' edit field"},
        {"('abc", "\n", "premature end of format w/WRITE"},
        {"(' no data')", "%d \n", "no data edit descriptor"},
        {"(1x,(' x'))", "%d \n", "no data edit descriptor"},
        {"(i0)", "%d \n", "field width must be > 0"},
        {"(f6)", "%f \n", "missing decimal precision"},
        {"(k5)", "%d \n", "unsupported field descriptor"},
        {"(i3,&)", "%d %d \n", "unexpected char"},
    };
    for (const FatalCase &c : cases) {
        char buffer[64];
        EXPECT_EXIT(
            {
                internal_write(buffer, 40, c.format, c.transfer_list, 1, 2);
                std::exit(0);
            },
            testing::ExitedWithCode(1), c.message)
            << c.format;
    }
}

TEST_F(FormatTest, FatalListingShowsTheLabelAndWhereTheErrorWas) {
    const FormatEntry table[] = {{100, "(i3,q5)"}, {0, nullptr}};
    char buffer[16];
    EXPECT_EXIT(internal_write(buffer, 8, f_find_format(100, table), "%d %d \n", 1, 2), testing::ExitedWithCode(1),
                "FCIO ERROR: Q edit can't be specified w/width or precision\n100 FORMAT\\(i3,q5<<\\?>>\\)");
}

TEST_F(FormatTest, AbsentLabelAndBadUnitNumberAreFatalOnStandardOutput) {
    const FormatEntry table[] = {{100, "(i3)"}, {0, nullptr}};
    // The run-time writes these to standard output; the child sends it to
    // standard error, where the death test reads.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f_find_format(7392, table);
        },
        testing::ExitedWithCode(1), "FCIO ERROR: format reference wasn't found for '7392'");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f_write_unit(54, "(i3)", "%d \n", 1);
        },
        testing::ExitedWithCode(1), "FCIO ERROR: bad unit number used \\(54\\), valid units: 1 to 50");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f_write_unit(-2, "(i3)", "%d \n", 1);
        },
        testing::ExitedWithCode(1), "bad unit number used \\(-2\\)");
}

}  // namespace
