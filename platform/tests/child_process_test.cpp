// Child programs: arguments reach the child unsplit and unexpanded, exit
// statuses come back, the shell road runs a whole line, and the editor is
// chosen from VISUAL, EDITOR or xdg-open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/temp_files.h"

namespace {

std::string read_all(const std::string &path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(RunChild, ArgumentsAreNotGivenToAShell) {
    std::string out;
    const int fd = velko::make_temp_file("velko-child-", &out);
    ASSERT_GE(fd, 0);
    // A shell would expand the variable and split the blank; printf gets
    // the argument as one word and prints it as it stands.
    const std::string word = "$HOME a;b 'q'";
    EXPECT_EQ(velko::run_child({"sh", "-c", "printf %s \"$1\" > \"$2\"", "sh", word, out}), 0);
    EXPECT_EQ(read_all(out), word);
    std::remove(out.c_str());
}

TEST(RunChild, StatusesAndFailures) {
    EXPECT_EQ(velko::run_child({"sh", "-c", "exit 3"}), 3);
    EXPECT_EQ(velko::run_child({"velko-no-such-program-here"}), -1);
    EXPECT_EQ(velko::run_child({}), -1);
}

TEST(EditorCommand, VisualThenEditorThenXdgOpen) {
    struct Case {
        const char *visual;
        const char *editor;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"vim -n", "nano", {"vim", "-n", "x.cmd"}},
        {"", "nano", {"nano", "x.cmd"}},
        {nullptr, nullptr, {"xdg-open", "x.cmd"}},
    };
    for (const Case &c : cases) {
        if (c.visual) setenv("VISUAL", c.visual, 1);
        else unsetenv("VISUAL");
        if (c.editor) setenv("EDITOR", c.editor, 1);
        else unsetenv("EDITOR");
        EXPECT_EQ(velko::editor_command("x.cmd"), c.want);
    }
    unsetenv("VISUAL");
    unsetenv("EDITOR");
}

}  // namespace
