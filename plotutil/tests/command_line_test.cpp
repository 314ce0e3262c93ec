// Command lines: the token reader's separators and the input levels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/rt_units.h"
#include "plotutil/testing/plot_testing.h"

namespace {

// Checks next_token on whole lines and read_command_line over nested input files. The token cases
// set a command line and compare each text and the delimiter that ended it; the level cases put
// temporary files straight into CommandInput and read through them. Captured standard output shows
// which file lines were echoed.
struct Token {
    std::string text;
    char delimiter;
};

std::vector<Token> tokens_of(const char *line) {
    command_line_set(line);
    std::vector<Token> out;
    for (;;) {
        char token[kCommandLineLength + 1];
        int length = 0;
        char delimiter = 0;
        next_token(token, &length, &delimiter);
        if (length == 0 && delimiter == 0) break;
        out.push_back({std::string(token, size_t(length)), delimiter});
        // Delimiter 0 marks the last token: "A=B" gives A with '=' and then B with 0.
        if (delimiter == 0) break;
    }
    return out;
}

TEST(NextToken, Separators) {
    struct Case {
        const char *line;
        std::vector<Token> tokens;
    } cases[] = {
        {"A,B", {{"A", ','}, {"B", 0}}},
        {"A , B", {{"A", ','}, {"B", 0}}},
        {"A=B", {{"A", '='}, {"B", 0}}},
        {"A B", {{"A", ' '}, {"B", 0}}},
        {"A+B  ", {{"A", '+'}, {"B", 0}}},
        {"SET SCALE 1:50", {{"SET", ' '}, {"SCALE", ' '}, {"1:50", 0}}},
        {"FILE A,B C", {{"FILE", ' '}, {"A", ','}, {"B", ' '}, {"C", 0}}},
        {"     ", {}},
    };
    for (const Case &c : cases) {
        const std::vector<Token> got = tokens_of(c.line);
        // An ASSERT, since the loop below indexes both lists with the same i and would overrun a
        // shorter one.
        ASSERT_EQ(got.size(), c.tokens.size()) << c.line;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.tokens[i].text) << c.line;
            EXPECT_EQ(got[i].delimiter, c.tokens[i].delimiter) << c.line << " token " << i;
        }
    }
}

FILE *file_with(const char *text) {
    FILE *f = std::tmpfile();
    std::fputs(text, f);
    // Without this the reader would begin after the text just written.
    std::rewind(f);
    return f;
}

class InputLevels : public testing::Test {
protected:
    void SetUp() override {
        con_reset();
        command_input_reset();
        rt_reset_units();
        // Comes after rt_reset_units, which would forget whatever the start had entered in the
        // unit table.
        f_rt_start();
    }
    void TearDown() override {
        command_input_reset();
        rt_reset_units();
        con_reset();
    }
    std::string next_line(int *status) {
        read_command_line("Plot>", status);
        // The length is -1 after a read that met a file's end; unclamped, it would become a huge
        // size_t.
        return std::string(command_line_text(), size_t(command_line_length() < 0 ? 0 : command_line_length()));
    }
};

TEST_F(InputLevels, InnermostFileFirstThenTheEnclosingOne) {
    CommandInput &in = command_input();
    in.do_files[0] = file_with("from the command file\n");
    in.do_files[1] = file_with("outer one\nouter two\n");
    in.do_files[2] = file_with("inner\n");
    // Depth 2 makes do_files[2] the innermost level; reading falls back to 1 and then to 0, the
    // command file's place.
    in.do_depth = 2;
    int status = -1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(next_line(&status), "inner");
    EXPECT_EQ(next_line(&status), "");  // the inner file ended: an empty read
    EXPECT_EQ(status, 0);
    EXPECT_EQ(command_line_length(), -1);
    EXPECT_EQ(in.do_depth, 1);
    EXPECT_EQ(next_line(&status), "outer one");
    EXPECT_EQ(next_line(&status), "outer two");
    EXPECT_EQ(next_line(&status), "");
    EXPECT_EQ(next_line(&status), "from the command file");
    EXPECT_EQ(next_line(&status), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "file lines are not shown while ECHO is off";
}

TEST_F(InputLevels, EchoShowsFileLinesAndBangLinesAlways) {
    CommandInput &in = command_input();
    in.login_file = file_with("! note\nquiet\nloud\n");
    int status = -1;
    testing::internal::CaptureStdout();
    next_line(&status);
    next_line(&status);
    // Set between the second and third reads, so "quiet" stays unshown and "loud" appears, while
    // "! note" is shown with echo still off.
    in.echo = 1;
    next_line(&status);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " ! note \n loud \n");
}

}  // namespace
