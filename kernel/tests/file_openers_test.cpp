// Output-file opener modes and its question, the text-file opener and
// counter, write_text_line and delete by name.
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/text_units.h"

namespace {

// Each open_out leaves its unit and status in the members, and write_line and close_unit act on
// that unit, so a test has one unit open at a time through these helpers.
class FileOpenersTest : public FileLayerTest {
protected:
    // The hooks and the prompt flag are global and would carry over into the next test. The base
    // class then closes the units and removes the folder.
    void TearDown() override {
        file_opener_hooks() = FileOpenerHooks();
        kernel_flags().prompts_off = 0;
        FileLayerTest::TearDown();
    }

    // Opens name for output; the result, with the unit and status kept.
    int open_out(const char *name, int mode, int ask) {
        // The length covers the whole text, including an ending comma where a test writes one.
        int length = int(std::strlen(name)), size = 500, text = 1;
        return open_output_file(name, &length, &mode, &size, &ask, &text, &unit_, &status_);
    }

    // A failed ASSERT here leaves only this helper; the calling test is marked as failed but runs
    // on.
    void write_line(const char *text) {
        int n = int(std::strlen(text)), packed = 0, status = -1;
        mfwtex(unit_, text, n, packed, &status);
        ASSERT_EQ(status, 0);
    }

    void close_unit() {
        int status = -1;
        mf_close(unit_, &status);
    }

    int unit_ = 0;
    int status_ = 0;
};

int g_questions = 0;
int g_answer = 1;
std::string g_question;
// A plain function put into ask_yes_no, so its count, its answer and the question it saw are kept
// in globals. The text is copied, which keeps it valid after the call.
int answer(const char *question) {
    ++g_questions;
    g_question = question;
    return g_answer;
}

TEST_F(FileOpenersTest, ReplaceUpdateAndAppend) {
    write_file("out.txt", "old line\nsecond\n");
    ASSERT_EQ(open_out("out.txt,", 2, 0), 1);  // append
    write_line("appended");
    close_unit();
    EXPECT_EQ(read_file("out.txt"), "old line\nsecond\nappended\n");
    // Update writes over the old bytes without shortening the file: "new" and its newline take the
    // place of the four bytes "old ", and "line" is left as the second line.
    ASSERT_EQ(open_out("out.txt", 1, 0), 1);  // update at the start
    write_line("new");
    close_unit();
    EXPECT_EQ(read_file("out.txt"), "new\nline\nsecond\nappended\n");
    ASSERT_EQ(open_out("out.txt", 0, 0), 1);  // replace
    write_line("only");
    close_unit();
    EXPECT_EQ(read_file("out.txt"), "only\n");
    ASSERT_EQ(open_out("fresh.txt", 1, 0), 1);  // update of a missing file creates it
    close_unit();
    EXPECT_TRUE(std::filesystem::exists("fresh.txt"));
}

TEST_F(FileOpenersTest, AnExistingFileIsReplacedOnlyAfterYes) {
    write_file("keep.txt", "keep\n");
    file_opener_hooks().ask_yes_no = answer;
    g_answer = 0;
    {
        OutputCapture out;
        // A refusal is not an error: the result is 0 with status 0 and no unit, so a caller must
        // look at the result and not at the status alone.
        EXPECT_EQ(open_out("keep.txt", 0, 1), 0);
        EXPECT_EQ(status_, 0);
        EXPECT_EQ(unit_, 0);
        ASSERT_EQ(out.lines().size(), 1u);
        EXPECT_EQ(out.lines()[0], "keep.txt " + message(10, 5));
    }
    EXPECT_EQ(g_question, message(9, 86));
    EXPECT_EQ(read_file("keep.txt"), "keep\n");
    g_answer = 1;
    OutputCapture out;
    EXPECT_EQ(open_out("keep.txt", 0, 1), 1);
    close_unit();
    // Opening for replacement empties the file even when nothing is written.
    EXPECT_EQ(read_file("keep.txt"), "");
    // No question without the ask flag, for a new file, or with questions off.
    g_questions = 0;
    kernel_flags().prompts_off = 1;
    // The file exists and the ask flag is set, so here prompts_off alone prevents the question,
    // and the file is opened as if the answer were yes.
    EXPECT_EQ(open_out("keep.txt", 0, 1), 1);
    close_unit();
    EXPECT_EQ(open_out("new.txt", 0, 1), 1);
    close_unit();
    EXPECT_EQ(g_questions, 0);
}

TEST_F(FileOpenersTest, FailuresAreReportedAndSetTheErrorFlag) {
    write_file("ro.txt", "x");
    chmod("ro.txt", 0444);
    if (geteuid() != 0) {  // the superuser writes any file
        OutputCapture out;
        EXPECT_EQ(open_out("ro.txt", 0, 1), 0);
        EXPECT_EQ(status_, kFileNoAccess);
        EXPECT_EQ(get_iferr(), 3);
        ASSERT_EQ(out.lines().size(), 1u);
        EXPECT_EQ(out.lines()[0], message(9, 29) + " ro.txt");
    }
    // Cleared so that the 3 checked below can only come from the second failure.
    set_iferr_state(0);
    OutputCapture out;
    EXPECT_EQ(open_out("no/such/dir/x.txt", 0, 0), 0);
    EXPECT_EQ(status_, kFileNotFound);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(out.lines().size(), 1u);
}

TEST_F(FileOpenersTest, CountTextFileMeasuresLinesAndWidth) {
    struct Case {
        // A std::string, since the case with a NUL inside would end early as a C string.
        std::string text;
        int lines, width;
    } cases[] = {
        {"", 0, 0},
        {"abc\r\nde", 2, 3},
        {std::string("ab\0c\n", 5), 1, 3},       // NUL is not counted
        {"say \"hi\"\nxyzxyz\n", 2, 6},          // 8 characters less 1.5 * 2 quotes = 5
        {"\"abcdefghi\n", 1, 8},                  // 10 - 1.5 = 8.5, cut to 8
    };
    for (const Case &c : cases) {
        write_file("count.txt", c.text);
        int lines = -1, width = -1;
        // The width is that of the widest line without its line end, and a last line without a
        // newline still counts. The function's outcome is read through get_last_status.
        count_text_file("count.txt", &lines, &width);
        EXPECT_EQ(get_last_status(), 0);
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(width, c.width) << c.text;
    }
    int lines = -1, width = -1;
    count_text_file("absent.txt", &lines, &width);
    EXPECT_EQ(get_last_status(), kFileNotFound);
    EXPECT_EQ(lines, 0);
}

TEST_F(FileOpenersTest, TextFilesByNameWithDefaultExtension) {
    FILE *f = open_text_file("Notes", ".dat", "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(write_text_line("one", f), 1);
    EXPECT_EQ(write_text_line("two\n", f), 1);  // not a second newline
    std::fclose(f);
    EXPECT_EQ(read_file("Notes.dat"), "one\ntwo\n");  // the name keeps its case
    // NOTES has no file of that spelling, yet Notes.dat is opened: reading searches regardless of
    // case, while writing above kept the case given.
    f = open_text_file("NOTES", ".dat", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(open_text_file("missing", ".dat", "r"), nullptr);
    EXPECT_EQ(file_delete("notes", ".dat"), 0);
    EXPECT_FALSE(std::filesystem::exists("notes.dat"));
    // The second delete finds nothing, which shows that the first one did remove Notes.dat
    // although it was asked for notes.
    EXPECT_EQ(file_delete("notes", ".dat"), kFileNotFound);
}

}  // namespace
