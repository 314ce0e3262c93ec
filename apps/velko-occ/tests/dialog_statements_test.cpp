// PROMPT, FILE and FOLDER in the running program, their dialogs answered
// through the event queue as a user's answer arrives: the answer read
// into the variables once the statement's level has ended (also inside a
// command file, which then goes on), IFYES from OK or Cancel, the path
// shortened to its name unless the whole path was asked for, and the
// folder made the working folder with "change".
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "gwin/window_events.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

namespace {

class DialogStatements : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared = (bridge_enter_line("NUMERICS V1, V2"), bridge_enter_line("STRINGS S1, S2"), true);
        (void)declared;
        gwin_clear_events(0);
        char folder[] = "/tmp/velko-dialog-statements-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(chdir(folder_.c_str()), 0);
        bridge_enter_line("V1 = 0");
        bridge_enter_line("V2 = 0");
        bridge_enter_line("S1 = 'none'");
        bridge_enter_line("S2 = 'none'");
    }
    void TearDown() override {
        gwin_clear_events(0);
        ASSERT_EQ(chdir("/tmp"), 0);
        std::remove((folder_ + "/ask.cmd").c_str());
        rmdir((folder_ + "/sub").c_str());
        rmdir(folder_.c_str());
    }
    static void answer(int key, const std::string &text) {
        GwinEvent e;
        e.kind = GwinEventKind::kAnswer;
        e.key = key;
        e.text = text;
        gwin_post_event(1, e);
    }
    static double number(const char *name) {
        double v = -1;
        hst_get_num(name, 0, &v);
        return v;
    }
    static std::string text(const char *name) {
        char t[140] = {};
        hst_get_str(name, 0, t);
        return t;
    }
    std::string folder_;
};

TEST_F(DialogStatements, PromptAnswersFillTheVariablesAndCancelLeavesThem) {
    answer(1, "12, word");
    bridge_enter_line("PROMPT prompt='Size', 10, default='4' : V1, S1");
    EXPECT_EQ(number("V1"), 12);
    EXPECT_EQ(text("S1"), "word");
    EXPECT_EQ(get_ifyes(), 1);
    answer(2, "99, other");
    bridge_enter_line("PROMPT prompt='Size' : V1, S1");
    EXPECT_EQ(number("V1"), 12);
    EXPECT_EQ(text("S1"), "word");
    EXPECT_EQ(get_ifyes(), -1);
    // The next statement runs as usual afterwards.
    bridge_enter_line("V2 = 3");
    EXPECT_EQ(number("V2"), 3);
}

TEST_F(DialogStatements, ACommandFileGoesOnAfterItsPromptWasAnswered) {
    std::ofstream(folder_ + "/ask.cmd") << "PROMPT 'Value' : V1\nV2 = V1 + 1\n";
    answer(1, "41");
    bridge_enter_line("DO ask");
    EXPECT_EQ(number("V1"), 41);
    EXPECT_EQ(number("V2"), 42);
}

TEST_F(DialogStatements, FileStoresTheNameOrTheWholePath) {
    const struct {
        const char *line;
        int key;
        const char *chosen, *stored;
    } cases[] = {
        {"FILE S1", 1, "/data/models/part.mod", "part.mod"},
        {"FILE S1, saveas, title='Save', full=yes", 1, "C:\\models\\part.mod", "C:/models/part.mod"},
        {"FILE S1, openmultiple", 2, "/ignored", ""},  // cancelled: empty
    };
    for (const auto &c : cases) {
        answer(c.key, c.chosen);
        bridge_enter_line(c.line);
        EXPECT_EQ(text("S1"), c.stored) << c.line;
    }
    char here[256] = {};
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(std::string(here), folder_);  // the working folder is kept
}

TEST_F(DialogStatements, FolderWithChangeMakesTheChosenFolderTheWorkingFolder) {
    ASSERT_EQ(mkdir((folder_ + "/sub").c_str(), 0700), 0);
    answer(1, folder_ + "/sub");
    bridge_enter_line("FOLDER S2, title='Where', change");
    EXPECT_EQ(text("S2"), folder_ + "/sub");
    char here[256] = {};
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(std::string(here), folder_ + "/sub");
}

}  // namespace
