// The yes/no question of a statement in the text-only program: at a
// terminal (a pseudo-terminal here) the question is shown with its answer
// hint and answers are read until one begins with the yes or the no letter;
// the end of input ends it with no; with standard input not a terminal no
// question is asked and the answer is yes. The prompt the window shows on
// its status line is written before the line that answers it is read, and
// a statement still waiting when the input ends keeps what was typed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

size_t count(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class TypedQuestions : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-questions-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string bytes(const std::string &name) const {
        std::ifstream f(dir_ + "/" + name, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // The child's side: the test's folder and home, then the program.
    [[noreturn]] void exec_program() const {
        if (chdir(dir_.c_str()) != 0) _exit(126);
        setenv("VELKO_HOME", dir_.c_str(), 1);
        execl(VELKO_PROGRAM, "velko-occ", "-alpha", static_cast<char *>(nullptr));
        _exit(127);
    }

    // Runs the typed lines with standard input and output on a file each;
    // what the program printed.
    std::string run_from_file(const std::string &input) {
        {
            std::ofstream in(dir_ + "/typed.txt", std::ios::binary);
            in << input;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            const int in = open((dir_ + "/typed.txt").c_str(), O_RDONLY);
            const int out = open((dir_ + "/printed.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
            exec_program();
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return bytes("printed.txt");
    }

    // Runs the typed lines on a pseudo-terminal (its input all sent at
    // once, ended with the end-of-file character); what the terminal
    // showed, carriage returns dropped. A program still running after 30
    // seconds is killed and the test fails.
    std::string run_at_terminal(const std::string &input) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master, 0);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return std::string();
        const std::string slave_name = ptsname(master);
        const pid_t pid = fork();
        if (pid == 0) {
            close(master);
            setsid();
            const int slave = open(slave_name.c_str(), O_RDWR);
            if (slave < 0 || dup2(slave, 0) < 0 || dup2(slave, 1) < 0 || dup2(slave, 2) < 0) _exit(126);
            exec_program();
        }
        const std::string typed = input + "\x04";
        EXPECT_EQ(write(master, typed.data(), typed.size()), ssize_t(typed.size()));
        std::string shown;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool timed_out = false;
        for (;;) {
            if (std::chrono::steady_clock::now() > deadline) {
                timed_out = true;
                kill(pid, SIGKILL);
                break;
            }
            struct pollfd p = {master, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char block[4096];
            const ssize_t n = read(master, block, sizeof block);
            if (n <= 0) break;  // the program closed the terminal
            // A program that asks again and again shows enough for the
            // failure in its first lines.
            if (shown.size() < 65536) shown.append(block, size_t(n));
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        close(master);
        EXPECT_FALSE(timed_out) << "the program did not end:\n" << shown.substr(0, 2000);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::string plain;
        for (char c : shown)
            if (c != '\r') plain += c;
        return plain;
    }

    std::string dir_;
};

const char *const kQuestion = "Overwrite it? (Y/N)";
const char *const kNotAnAnswer = "(E) The answer must begin with the yes or the no letter";

TEST_F(TypedQuestions, AtATerminalTheAnswerDecidesWhetherTheFileIsReplaced) {
    struct Case {
        const char *answers;  // typed after the statement that asks
        bool replaced;
        size_t questions, refusals;
    };
    const Case cases[] = {
        {"x\nn\n", false, 2, 1},      // a stray answer asks again; no keeps the old file
        {"y\n", true, 1, 0},          //
        {"Yes please\n", true, 1, 0}, // the first letter counts, in either case
        {"\nNO\n", false, 2, 1},      // an empty answer is not an answer
        {"", false, 1, 0},            // the end of input ends the question with no
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answers);
        run_from_file("NUMERICS Q\nQ = 1\nVARIABLES vars\n");
        const std::string old_file = bytes("vars.var");
        ASSERT_FALSE(old_file.empty());
        const std::string shown = run_at_terminal(std::string("NUMERICS Q\nQ = 2\nVARIABLES vars\n") + c.answers);
        EXPECT_EQ(count(shown, "vars.var (E) already exists"), 1u) << shown;
        EXPECT_EQ(count(shown, kQuestion), c.questions) << shown;
        EXPECT_EQ(count(shown, kNotAnAnswer), c.refusals) << shown;
        EXPECT_EQ(bytes("vars.var") != old_file, c.replaced) << shown;
    }
}

TEST_F(TypedQuestions, WithoutATerminalNoQuestionIsAskedAndTheFileIsReplaced) {
    run_from_file("NUMERICS Q\nQ = 1\nVARIABLES vars\n");
    const std::string old_file = bytes("vars.var");
    // The "n" behind the statement is not taken as an answer.
    const std::string printed = run_from_file("NUMERICS Q\nQ = 2\nVARIABLES vars\nn\n");
    // Nothing of the question is shown, not even the line before it.
    EXPECT_EQ(count(printed, "Overwrite it?"), 0u) << printed;
    EXPECT_EQ(count(printed, "already exists"), 0u) << printed;
    EXPECT_NE(bytes("vars.var"), old_file);
}

const char *const kModel = "LINES;A (0,0,0),(10,0,0);;\n";

TEST_F(TypedQuestions, TheDescriptionIsAskedForAndKeptWhereverTheInputEnds) {
    struct Case {
        const char *typed;        // after the model's line
        const char *description;  // the description file, "-" for none
        size_t prompts;           // "Description >" shown: once before each line read under it
        bool after;               // the statement behind it ran
    };
    const Case cases[] = {
        {"SAVE m\nmy part\n\nTELL 'after'\n", "my part\n", 2, true},
        {"SAVE m\nmy part\nsecond\n", "my part\nsecond\n", 2, false},  // the input ends inside it
        {"SAVE m\nmy part\nsecond", "my part\nsecond\n", 2, false},    // and without a last newline
        {"SAVE m\n!\nTELL 'after'\n", "-", 1, true},                    // "!" drops it
        {"SAVE m;\nTELL 'after'\n", "-", 0, true},                       // ";" asks nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        std::filesystem::remove(dir_ + "/m.des");
        const std::string printed = run_from_file(std::string(kModel) + c.typed);
        EXPECT_EQ(count(printed, "Description >\n"), c.prompts) << printed;
        EXPECT_EQ(count(printed, "after\n"), c.after ? 1u : 0u) << printed;
        EXPECT_EQ(count(printed, "(E)"), 0u) << printed;
        if (std::string(c.description) == "-") {
            EXPECT_FALSE(std::filesystem::exists(dir_ + "/m.des")) << printed;
        } else {
            EXPECT_EQ(bytes("m.des"), c.description) << printed;
        }
        // The prompt comes before the answer is read: ahead of the file's
        // "saved" line, which the end of the description writes.
        if (c.prompts > 0) {
            EXPECT_LT(printed.find("Description >"), printed.find("m.des saved")) << printed;
        }
    }
}

TEST_F(TypedQuestions, AtATerminalThePromptWaitsOnTheAnswersLine) {
    const std::string shown = run_at_terminal(std::string(kModel) + "SAVE m\nmy part\n\nTELL 'after'\n");
    // The prompt ends in a blank, not a line end; the terminal's echo of
    // the typed line follows it.
    EXPECT_NE(shown.find("Description > "), std::string::npos) << shown;
    EXPECT_EQ(count(shown, "Description >\n"), 0u) << shown;
    EXPECT_NE(shown.find("Command > "), std::string::npos) << shown;
    EXPECT_EQ(bytes("m.des"), "my part\n");
    EXPECT_NE(shown.find("after"), std::string::npos) << shown;
}

TEST_F(TypedQuestions, AQuestionLeftOpenByTheEndOfInputIsNamed) {
    struct Case {
        const char *typed;
        const char *question;
    };
    const Case cases[] = {
        {"BEZIER\n", "Dashed(Y or N) ?"},
        {"BSPLINE\nyes\n\n", "Last point ?"},
        {"NUMERICS H\n? Height : H\n", "Height ?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string printed = run_from_file(c.typed);
        EXPECT_EQ(count(printed, std::string("The input ended before this question was answered: ") + c.question), 1u)
            << printed;
    }
}

}  // namespace
