// The common library's message lines, numbered messages and file-layer
// reports, its terminal layer, and the start-up and shutdown steps that use
// them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/file_layer/file_locations.h"
#include "kernel/messages/message_catalog.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/plot_messages.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/startup/plot_startup.h"
#include "plotutil/startup/terminal.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// Every message report_file_error can print, by (group, number).
const int kReportMessages[][2] = {{9, 29}, {2, 36}, {11, 17}, {10, 5}, {2, 38}, {2, 37}, {6, 24}, {8, 35},
                                  {2, 15}, {11, 21}, {2, 39}, {11, 20}, {11, 18}, {11, 19}, {13, 8}, {11, 24},
                                  {2, 8},  {9, 27}};

// The tests work in folder_ with relative file names, and capture() followed by messages() gives
// the text printed in between. Each test chooses its own settings and catalogue.
class CommonLibrary : public DeviceFixture {
protected:
    void TearDown() override {
        // The hooks are shared program state that outlives a test, so they go back to their
        // default values before the base class clears up. Otherwise hooks set in one test would
        // still act in the next.
        plot_system_hooks() = PlotSystemHooks();
        DeviceFixture::TearDown();
    }
    // A catalogue whose texts name their numbers ("M9.29"), named by the
    // setting UtilsMessageFile; (2, 8) is left out.
    void use_test_catalogue() {
        // Leaving out (2, 8) gives the report test a number it can ask for without finding a text.
        std::vector<velko::MessageSourceEntry> entries;
        for (const auto &m : kReportMessages)
            if (!(m[0] == 2 && m[1] == 8))
                entries.push_back({m[0], m[1], "M" + std::to_string(m[0]) + "." + std::to_string(m[1])});
        const std::vector<uint8_t> bytes = velko::build_message_file(entries);
        write("test.msg", std::string(bytes.begin(), bytes.end()));
        write("velko.ini", "[dummy]\nUtilsMessageFile=test.msg\n");
        config_use_ini_file((folder_ + "/velko.ini").c_str());
        int status = 0;
        // The call with 0 lets go of a catalogue that is already open, so that the call with 1
        // takes the file just named in the settings. A failed assertion here leaves this helper
        // but not the test that called it.
        utility_message_file(0, &status);
        utility_message_file(1, &status);
        ASSERT_EQ(status, 0);
    }
};

TEST_F(CommonLibrary, FileErrorsBecomeNumberedMessages) {
    use_test_catalogue();
    // Codes 12, 13 and 14 give two lines: M11.21 with the code less 10, then a second message. For
    // code 14 the detail picks that second message, so {14, 5} gives 4 and then M11.18. Code 4
    // puts the name before the message, and an empty name leaves no blank at the end of the line.
    const struct {
        int code, detail;
        const char *text;
        const char *shown;
    } cases[] = {
        {0, 2, "plot.plo", ""},
        {1, 2, "plot.plo", "\n M9.29 plot.plo"},
        {2, 2, "plot.plo", "\n M2.36 plot.plo"},
        {3, 2, "plot.plo", "\n M11.17 plot.plo"},
        {4, 2, "plot.plo", "\n plot.plo M10.5"},
        {5, 2, "plot.plo", "\n M2.38 plot.plo"},
        {6, 2, "plot.plo", "\n M2.37 plot.plo"},
        {7, 8, "/nowhere", "\n M6.24 /nowhere"},
        {10, 10, "*.plo", "\n M8.35"},
        {9, 2, "plot.plo", "\n M2.15 plot.plo"},
        {12, 9, "plot.plo", "\n M11.21 2 \n M11.24"},
        {13, 3, "plot.plo", "\n M11.21 3 \n M2.39 plot.plo"},
        {13, 3, "", "\n M11.21 3 \n M2.39"},
        {14, 4, "a", "\n M11.21 4 \n M11.20 a"},
        {14, 5, "a", "\n M11.21 4 \n M11.18 a"},
        {14, 6, "a", "\n M11.21 4 \n M11.19 a"},
        {14, 7, "a", "\n M11.21 4 \n M13.8 a"},
        {14, 8, "a", "\n M11.21 4 \n M6.24 a"},
        {14, 10, "a", "\n M11.21 4 \n M8.35"},
        // (2, 8) is not in this catalogue: the report still says which
        // message was meant.
        {14, 2, "a", "\n M11.21 4 \n Message not found: 2  8  a"},
        // The file layer's own negative codes are reported too.
        {-1, 2, "nosuch.fnt", "\n M9.27 nosuch.fnt"},
        {-2, 2, "fonts", "\n M2.37 fonts"},
    };
    for (const auto &c : cases) {
        // Capturing starts afresh for each case, so the comparison sees one report and not those
        // before it.
        capture();
        report_file_error(c.text, int(std::strlen(c.text)), c.code, c.detail);
        EXPECT_EQ(messages(), c.shown) << c.code << " " << c.detail;
    }
}

// No test catalogue is set up here, and the list is checked in full, (2, 8) included. The check
// asks for a length above 0 and not for a wording, so texts may be reworded but not dropped.
TEST_F(CommonLibrary, TheShippedCatalogueHoldsEveryReportMessage) {
    int status = 0;
    utility_message_file(1, &status);
    ASSERT_EQ(status, 0);
    for (const auto &m : kReportMessages) {
        char text[96];
        EXPECT_GT(get_message_text_by_value(m[0], m[1], text), 0) << m[0] << " " << m[1];
    }
}

// The expected text shows which calls open a line. msg_text, msg_line and plot_message start with
// a line end, while msg_int, msg_words, msg_cont and plot_message_cont go on in the open line.
// Each number brings a blank on both sides, hence the two blanks between -17 and 0.
TEST_F(CommonLibrary, MessageLinesNumbersAndPrompts) {
    use_test_catalogue();
    // Each int holds one character code, so three of them print as "abc" and a count of 0 prints
    // nothing.
    const int words[] = {'a', 'b', 'c'};
    capture();
    msg_text("one");
    msg_int(-17);
    msg_int(0);
    msg_words(words, 3);
    msg_words(words, 0);
    // The count cuts the text: 3 characters of "twelve" and then 2 of "abc" make "tweab".
    msg_line("twelve", 3);
    msg_cont("abc", 2);
    plot_message(9, 29);
    plot_message_cont(10, 5);
    plot_message(99, 1);
    plot_print(" a printed line \n");  // it ends the open line first
    EXPECT_EQ(messages(), "\none -17  0 abc\ntweab\n M9.29 M10.5\n Message not found: 99  1 \n a printed line \n");

    write("answers.txt", "a reply\n");
    ASSERT_TRUE(con_open_input_file("answers.txt"));
    char reply[134];
    // The length starts at -1, a value no answer can have, so a prompt that left it unset would
    // show.
    int length = -1;
    capture();
    EXPECT_EQ(msg_prompt(" C to Continue or A abort <C>", reply, &length), 1);
    // Compare the plot_print above, which had to end an open line first. Here the text follows the
    // prompt directly, with no extra line end.
    plot_print(" \n");  // the answer ended the prompt's line
    EXPECT_EQ(messages(), "\n C to Continue or A abort <C> \n");
    EXPECT_STREQ(reply, "a reply");
    EXPECT_EQ(length, 7);
    capture();
    EXPECT_EQ(msg_prompt("Again>", reply, &length), 0);  // the end of input
    EXPECT_EQ(messages(), "\nAgain>");
    EXPECT_EQ(length, 0);

    // Right after a typed line the line that answer ended is the new line.
    write("more.txt", "PLOT\n");
    // The answer is read outside the capture, so the first message appears without a leading line
    // end and the second one with it.
    ASSERT_TRUE(con_open_input_file("more.txt"));
    ASSERT_EQ(con_read_line(reply, sizeof reply), 1);
    capture();
    plot_message(9, 29);
    plot_message(9, 29);
    EXPECT_EQ(messages(), " M9.29\n M9.29");
}

// Two pipes take the place of a terminal: the terminal layer reads what type() puts into in_, and
// written() collects what the layer sends to out_.
class Terminal : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(in_), 0);
        ASSERT_EQ(pipe(out_), 0);
        tty_use_descriptors(in_[0], out_[1]);
    }
    void TearDown() override {
        // The layer gives up the descriptors before they are closed, since the system may hand the
        // same numbers to the next pipe. The mode is also kept between tests and is set back to 0.
        tty_use_descriptors(-1, -1);
        tty_set_mode(0);
        // Ends that type() or written() closed hold -1 and are skipped, so no descriptor is closed
        // twice.
        for (int fd : {in_[0], in_[1], out_[0], out_[1]})
            if (fd >= 0) close(fd);
    }
    // The write end has to be closed first, or read() would wait for more instead of reporting the
    // end. A test can therefore call this once for each pair of pipes, after its last output.
    std::string written() {
        close(out_[1]);
        out_[1] = -1;
        std::string text;
        char buffer[256];
        ssize_t n;
        while ((n = read(out_[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
        return text;
    }
    // The text waits in the pipe until the layer reads it, so it must be short enough to fit
    // there. Closing the write end gives the reader an end of input; without that, a read past the
    // text would block.
    void type(const std::string &text, bool close_after = true) {
        ASSERT_EQ(write(in_[1], text.data(), text.size()), ssize_t(text.size()));
        if (close_after) {
            close(in_[1]);
            in_[1] = -1;
        }
    }
    int in_[2] = {-1, -1}, out_[2] = {-1, -1};
};

TEST_F(Terminal, LineEndsGoBeforeOrAfterTheText) {
    // Each write pairs a text with a number of line ends, where -1 stands for a form feed. Mode 0
    // puts them before the text and mode 1 after it: ("cd", 2) in mode 1 gives "cd" and then two
    // line ends.
    const struct {
        int mode;
        std::vector<std::pair<std::string, int>> writes;
        const char *shown;
    } cases[] = {
        // At the start of a line one line end fewer is needed before it.
        {0, {{"ab", 1}, {"cd", 1}, {"ef", 2}}, "ab\r\ncd\r\n\r\nef"},
        {0, {{"ab", 0}, {"cd", 0}, {"ef", -1}}, "abcd\fef"},
        {1, {{"ab", 1}, {"cd", 2}, {"ef", -1}}, "ab\r\ncd\r\n\r\nef\f"},
    };
    for (const auto &c : cases) {
        // written() closed the last case's output pipe, so each case needs new ones. The first
        // turn replaces the pair gtest's own SetUp made, and gtest's TearDown closes the last.
        TearDown();
        SetUp();
        tty_set_mode(c.mode);
        for (const auto &w : c.writes) tty_write(w.first.c_str(), int(w.first.size()), w.second);
        EXPECT_EQ(written(), c.shown) << c.mode;
    }
}

TEST_F(Terminal, ReadsACharacterOrALine) {
    tty_set_mode(0);
    type("xline one\nrest", true);
    char buffer[40] = {};
    EXPECT_EQ(tty_read(buffer, 1), 1);
    EXPECT_EQ(buffer[0], 'x');
    // The count of 8 leaves out the line end, but a blank is stored in its place as the ninth
    // character.
    EXPECT_EQ(tty_read(buffer, 40), 8);
    EXPECT_EQ(std::string(buffer, 9), "line one ");
    // The last line has no line end: every character is kept.
    EXPECT_EQ(tty_read(buffer, 40), 4);
    EXPECT_EQ(std::string(buffer, 4), "rest");
    EXPECT_EQ(tty_read(buffer, 40), 0);
    EXPECT_EQ(tty_read(buffer, 1), 1);
    EXPECT_EQ(buffer[0], '\r');  // a failed single read
    EXPECT_EQ(tty_set_echo(0), 1);
    EXPECT_EQ(tty_query(1), 0);
    // Only the two single-character reads are echoed, the failed one as its '\r'; the lines read
    // in between leave no trace. This check comes late because written() closes the output.
    EXPECT_EQ(written(), "x\r");  // echoed while echo was on
    const int queries[][2] = {{4, 1}, {5, 80}, {2, 0}, {0, 0}};
    for (const auto &q : queries) EXPECT_EQ(tty_query(q[0]), q[1]) << q[0];
}

TEST_F(CommonLibrary, StartUpOpensTheCatalogueAndShutdownClosesItAndComesHome) {
    use_test_catalogue();
    // The settings file also names the device configuration.
    write("plot.dcf", "*HP\nCLA=PLO MOD=7475A TYP=HP\n");
    // The catalogue is named again because this text takes the place of the settings
    // use_test_catalogue wrote.
    write("velko.ini", "[dummy]\nUtilsMessageFile=test.msg\ndriverconfigfile=plot.dcf\n");
    config_use_ini_file((folder_ + "/velko.ini").c_str());
    int status = 0;
    utility_message_file(0, &status);
    message_file_reopen(VELKO_MSG_FILE, &status);
    con_set_args({"main"});
    plot_system_install();
    capture();
    ASSERT_EQ(plot_system_start("HP", 2), 0) << messages();
    char text[96];
    // The result is the length of "M9.29", which shows that the test catalogue is the one in use.
    EXPECT_EQ(get_message_text_by_value(9, 29, text), 5);
    EXPECT_STREQ(text, "M9.29");
    // The run moves to another folder so that the return to the starting folder can be seen after
    // the shutdown.
    ASSERT_EQ(mkdir("elsewhere", 0700), 0);
    ASSERT_EQ(chdir("elsewhere"), 0);
    plot_shutdown();
    const std::string out = messages();
    EXPECT_EQ(out.substr(out.size() - 1), "\n") << out;
    EXPECT_EQ(get_message_text_by_value(9, 29, text), 0);  // closed
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    char folder[4096];
    // getcwd gives a path without symbolic links, so folder_ is resolved in the same way before
    // the two are compared.
    ASSERT_NE(realpath(folder_.c_str(), folder), nullptr);
    EXPECT_EQ(std::string(here), std::string(folder));
    // A message after the end opens the catalogue again.
    capture();
    plot_message(9, 29);
    EXPECT_EQ(messages(), "\n M9.29");
}

// Command files, help files and the device configuration are looked for in
// the working folder first, then in the search locations of the settings.
TEST_F(CommonLibrary, FilesAreFoundInTheSearchLocations) {
    // The working folder gets just cmds.cmd and velko.ini. The other files lie in std, so finding
    // them depends on the STD location.
    ASSERT_EQ(mkdir("std", 0700), 0);
    write("std/plot.dcf", "*P\nCLA=PLO MOD=7550 TYP=HP\n");
    write("std/lib.cmd", "VERSION\nHELP topic\n");
    write("std/topic.hlp", "a help line from the search location\n");
    // gone.cmd exists in neither folder. Its report must appear, and the run must still end with
    // status 0.
    write("cmds.cmd", "DO lib\nDO gone\n");
    write("velko.ini", "[dummy]\ndriverconfigfile=plot.dcf\n[locations]\nSTD=" + folder_ + "/std\n");
    config_use_ini_file((folder_ + "/velko.ini").c_str());
    plot_system_install();
    con_set_args({"main", "cmds"});
    capture();
    // The argument list is empty on purpose: the words come from con_set_args.
    char *argv[] = {nullptr};
    EXPECT_EQ(plot_main(0, argv), 0);
    const std::string out = messages();
    // The version line comes from the VERSION command in lib.cmd, so it shows that the command
    // file was found.
    EXPECT_NE(out.find("VANTO version"), std::string::npos) << out;
    EXPECT_NE(out.find("a help line from the search location"), std::string::npos) << out;
    EXPECT_NE(out.find(" Unable to open file gone.cmd "), std::string::npos) << out;
}

TEST_F(CommonLibrary, KernelLinesReachTheConsoleWindow) {
    ConsoleWindowHooks window;  // the core alone: no toolkit behind it
    con_use_window_build(&window);
    plot_system_install();
    vel_printf("a line of the kernel's code\n");
    // The text is flushed before the row is read. The line end closes the row and is not part of
    // its text.
    message_flush();
    EXPECT_STREQ(con_row_text(0), "a line of the kernel's code");
}

}  // namespace
