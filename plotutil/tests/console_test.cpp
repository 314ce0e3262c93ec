// The console core of the windowed build: rows, the open line, typed input,
// scrolling, the transcript file and the argument list, through a recording
// stand-in for the toolkit layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plotutil/console.h"
#include "plotutil/testing/plot_testing.h"

namespace {

// Runs the console core without a real window: the hooks record what the console asks of the
// window and feed it typed keys. The fixture resets the console and the recorder, then installs
// the hooks, and most tests create the window before they write or read. Output goes in through
// the console's print calls and is checked as rows, open line and scroll position. For a read, the
// console calls the wait hook, which hands queued keys to the character handler while the read
// still wants input. The console and the recorder are process-wide, so anything a test sets must
// be undone between tests.
struct FakeWindow {
    std::string keys;  // typed while a read waits
    std::vector<int> invalidated;
    std::string title;
    int created_left = -1, created_top = -1, created_width = -1, created_height = -1;
};

// The hook lambdas capture nothing, so they reach the recorder through this one static object.
// SetUp assigns over it instead of replacing it, and the reference stays good.
FakeWindow &fake() {
    static FakeWindow w;
    return w;
}

const ConsoleWindowHooks *fake_hooks() {
    static ConsoleWindowHooks hooks;
    hooks.create_window = [](int l, int t, int w, int h) {
        fake().created_left = l;
        fake().created_top = t;
        fake().created_width = w;
        fake().created_height = h;
        // No toolkit delivers a size event here, so the hook reports the size itself while the
        // window is being created. Later expectations rest on these 24 rows, such as the first row
        // shown being 512 - 24 = 488.
        con_on_size(24 * 10 + 10, 10);  // 24 visible rows of 10 pixels, and the extra row
        return 1;
    };
    hooks.set_title = [](const char *text) { fake().title = text; };
    hooks.invalidate_row = [](int slot, int) { fake().invalidated.push_back(slot); };
    hooks.wait_for_input = [] {
        // The waiting state is asked again before every key, so keys queued behind the one that
        // ends a read stay for the next read. The key is removed before it is delivered.
        while (con_input_waiting() && !fake().keys.empty()) {
            const char c = fake().keys[0];
            fake().keys.erase(0, 1);
            con_on_char(static_cast<unsigned char>(c));
        }
    };
    return &hooks;
}

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        con_reset();
        // The recorder is emptied before the hooks go in, so no queued key or title from an
        // earlier test is seen. The environment variable is cleared as well, because a value set
        // in the user's shell would change the window geometry.
        fake() = FakeWindow();
        con_use_window_build(fake_hooks());
        unsetenv("CONWIN_WSIZE");
    }
    void TearDown() override {
        con_reset();
        unsetenv("CONWIN_WSIZE");
    }
};

TEST_F(ConsoleTest, NewlinesCompleteRowsAndTheRestStaysOpen) {
    ASSERT_EQ(con_create_window(), 1);
    con_printf("abc\ndef");
    EXPECT_EQ(con_line_count(), 1);
    EXPECT_STREQ(con_row_text(0), "abc");
    EXPECT_EQ(con_pending_text(), "def");
    con_printf("ghi\n");
    // The open line "def" is continued by the next print and becomes a row when the newline
    // arrives, so row 1 is "def" plus "ghi".
    EXPECT_STREQ(con_row_text(1), "defghi");
    EXPECT_EQ(con_pending_text(), "");
    // The scroll position marks the end of the view, not its top: two complete rows give 2
    // although the window has room for 24.
    EXPECT_EQ(con_vscroll(), 2);
}

TEST_F(ConsoleTest, TheOldestRowGoesAfter512) {
    ASSERT_EQ(con_create_window(), 1);
    for (int i = 0; i < 520; ++i) con_printf("line %d\n", i);
    EXPECT_EQ(con_line_count(), 512);
    EXPECT_EQ(con_vscroll(), 512);
    EXPECT_STREQ(con_row_text(0), "line 8");
    EXPECT_STREQ(con_row_text(511), "line 519");
    int first = 0, last = 0;
    con_rows_shown(&first, &last);
    EXPECT_EQ(last, 512);
    EXPECT_EQ(first, 512 - 24);
}

TEST_F(ConsoleTest, TypedLineIsEchoedAndEndsAtEnterOrTheLimit) {
    ASSERT_EQ(con_create_window(), 1);
    con_write_lines("Plot>", 5, 1);
    // The leading backspace finds nothing typed and must not eat into the prompt, which shares the
    // open line. The second one removes the X, leaving VERSION.
    fake().keys = "\bVERX\bSION\r";
    char line[140];
    ASSERT_EQ(con_read_line(line, 133), 1);
    EXPECT_STREQ(line, "VERSION");
    EXPECT_STREQ(con_row_text(con_line_count() - 1), "Plot>VERSION");
    fake().keys = std::string(140, 'a');
    // The size 133 includes the terminating null, so 132 characters fit. The read ends there
    // without Enter, and 8 of the 140 queued keys are left over.
    ASSERT_EQ(con_read_line(line, 133), 1);
    EXPECT_EQ(std::string(line), std::string(132, 'a')) << "the 132nd character ends the read";
    EXPECT_EQ(con_pending_text(), std::string(132, 'a')) << "without a line break";
}

TEST_F(ConsoleTest, AnyKeyBringsTheEndBackIntoView) {
    ASSERT_EQ(con_create_window(), 1);
    for (int i = 0; i < 40; ++i) con_printf("row %d\n", i);
    con_on_vscroll(kScrollPageUp, 0);
    con_on_vscroll(kScrollLineUp, 0);
    // The view starts at 40, the end of the rows, and the page and line steps together take it
    // back by 9. The thumb position 300 below is held to the limit of 256.
    EXPECT_EQ(con_vscroll(), 31);
    con_on_hscroll(kScrollThumbTrack, 300);
    EXPECT_EQ(con_hscroll(), 256);
    con_on_vscroll(kScrollOther, 0);
    EXPECT_EQ(con_vscroll(), 31);
    // No read is waiting here, yet the key still resets both scroll positions.
    con_on_char('x');
    EXPECT_EQ(con_vscroll(), 40);
    EXPECT_EQ(con_hscroll(), 0);
}

TEST_F(ConsoleTest, TextBeyond256CharactersLeavesTheWindowButReachesTheTranscript) {
    // mkstemp writes the chosen name into the array, so it cannot be a string literal. Just the
    // name is needed, hence the descriptor is closed at once.
    char path[] = "/tmp/plotutil-transcript-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_TRUE(con_open_transcript_file(path));
    ASSERT_EQ(con_create_window(), 1);
    const std::string long_text(200, 'a');
    con_printf("%s", long_text.c_str());
    // 200 characters are already open and 200 more would make 400, over the 256 limit. The second
    // piece is refused whole with 0, not cut to fit, while the transcript receives both pieces.
    EXPECT_EQ(con_append_text(long_text.c_str(), 0), 0);
    EXPECT_EQ(con_pending_text(), long_text);
    con_close_files(0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), long_text + long_text);
    unlink(path);
}

TEST_F(ConsoleTest, SizeSettingOverridesTheGeometryValueByValue) {
    con_set_geometry(50, 60, 700, 500);
    // Two values are given, so left and top are replaced and width and height stay as set above.
    // Zero counts as a given value, not as a missing one.
    setenv("CONWIN_WSIZE", "0 0", 1);
    ASSERT_EQ(con_create_window(), 1);
    EXPECT_EQ(fake().created_left, 0);
    EXPECT_EQ(fake().created_top, 0);
    EXPECT_EQ(fake().created_width, 700);
    EXPECT_EQ(fake().created_height, 500);
}

TEST_F(ConsoleTest, BatchModeWritesOnlyTheTranscriptAndReadsOnlyTheInputFile) {
    char in_path[] = "/tmp/plotutil-input-XXXXXX";
    const int fd = mkstemp(in_path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "first\n", 6), 6);
    close(fd);
    con_set_batch(1);
    ASSERT_TRUE(con_open_input_file(in_path));
    con_printf("not shown\n");
    EXPECT_EQ(con_line_count(), 0);
    char line[64];
    EXPECT_EQ(con_read_line(line, 64), 1);
    EXPECT_STREQ(line, "first");
    // The file's single line has been used up; the second call shows that the end state lasts.
    EXPECT_EQ(con_read_line(line, 64), 0) << "an exhausted input file ends the input in batch mode";
    EXPECT_EQ(con_read_line(line, 64), 0);
    unlink(in_path);
}

TEST_F(ConsoleTest, ArgumentFieldsAreBlankPadded) {
    // The first word is the program name and is not counted, so three words give a count of 2, and
    // index 1 is the first real argument.
    con_set_args({"main", "-PLOTTER=HP7475", "plot1"});
    int count = 0;
    con_arg_count(&count);
    EXPECT_EQ(count, 2);
    char field[12];
    int length = -1;
    const int size = 12;
    int index = 2;
    con_arg_text(&index, field, &length, &size);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(field, 12), "plot1       ");
    index = 1;
    // The argument has 15 characters and the field 12, so it is cut and the length reports the 12
    // stored. The field carries no terminating null, which is why it is compared by size.
    con_arg_text(&index, field, &length, &size);
    EXPECT_EQ(length, 12);
    EXPECT_EQ(std::string(field, 12), "-PLOTTER=HP7");
    // An index past the last argument gives length 0 and a field of blanks, so stale text from the
    // previous call does not remain.
    index = 3;
    con_arg_text(&index, field, &length, &size);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(std::string(field, 12), std::string(12, ' '));
    std::vector<std::string> many(40, "w");
    // 40 words are refused, but the first 32 are still kept; less the program name, that counts as
    // 31. Exactly 32 words are accepted.
    EXPECT_FALSE(con_set_args(many)) << "more words than the list holds refuse the run";
    con_arg_count(&count);
    EXPECT_EQ(count, 31) << "the list holds 32 entries";
    EXPECT_TRUE(con_set_args(std::vector<std::string>(32, "w")));
}

TEST_F(ConsoleTest, ClosingTheWindowDuringAReadEndsItAndTheInput) {
    // A copy is changed, because the hook table is a static shared by the other tests.
    ConsoleWindowHooks hooks = *fake_hooks();
    // The window goes away with "ab" typed and no Enter. The waiting read must still return that
    // text with 1, and the next read returns 0.
    hooks.wait_for_input = [] {
        con_on_char('a');
        con_on_char('b');
        con_on_destroy();
    };
    con_use_window_build(&hooks);
    ASSERT_EQ(con_create_window(), 1);
    char line[64];
    ASSERT_EQ(con_read_line(line, 64), 1);
    EXPECT_STREQ(line, "ab") << "the read gets what was typed";
    EXPECT_EQ(con_window_gone(), 1);
    EXPECT_EQ(con_read_line(line, 64), 0) << "no further input can arrive";
}

TEST_F(ConsoleTest, ConsoleBuildReportsNoWindow) {
    // A null hook table selects the console build. With hooks the answer is 1 even before a window
    // has been created.
    con_use_window_build(nullptr);
    EXPECT_EQ(con_window_active(), 0);
    con_use_window_build(fake_hooks());
    EXPECT_EQ(con_window_active(), 1);
}

}  // namespace
