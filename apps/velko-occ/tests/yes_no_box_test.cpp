// The yes/no questions in the windowed program: the yes/no box decides
// whether VARIABLES writes over an existing file (a shell that cannot ask
// keeps the file), and SET yesno= chooses whether "?" asks in a box or on
// the command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "gwin/tests/recording_shell.h"
#include "kernel/state/flags.h"
#include "shell/bridge.h"

namespace {

std::string bytes(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The main window of the windowed program shows the command line, so a
// question can be asked in a box there.
class CommandLineShell : public RecordingShell {
public:
    int command_line_shown() override { return 1; }
};

class YesNoBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        char templ[] = "/tmp/velko-yes-no-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
        old_dir_ = std::filesystem::current_path().string();
        std::filesystem::current_path(dir_);
        windowed_ = graphics_start_state().windowed;
        previous_ = &gwin_shell();
    }
    void TearDown() override {
        gwin_set_shell(previous_);
        graphics_start_state().windowed = windowed_;
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }
    std::string dir_, old_dir_;
    int windowed_ = 0;
    GwinShell *previous_ = nullptr;
};

TEST_F(YesNoBoxTest, TheBoxAnswersWhetherAnExistingFileIsReplaced) {
    bridge_enter_line("NUMERICS YESNO_Q");
    struct Case {
        int answer;
        bool replaced;
    };
    const Case cases[] = {{1, true}, {0, false}, {kCannotAsk, false}};
    int file = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // A new file each time: writing it asks nothing.
        const std::string name = "boxed" + std::to_string(++file);
        graphics_start_state().windowed = 0;
        bridge_enter_line("YESNO_Q = 1");
        bridge_enter_line(("VARIABLES " + name).c_str());
        const std::string old_file = bytes(dir_ + "/" + name + ".var");
        ASSERT_FALSE(old_file.empty());

        RecordingShell shell;
        shell.answer = c.answer;
        gwin_set_shell(&shell);
        graphics_start_state().windowed = 1;
        bridge_enter_line("YESNO_Q = 2");
        bridge_enter_line(("VARIABLES " + name).c_str());
        gwin_set_shell(previous_);
        EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "question_box Velko Message / Overwrite it?"), 1);
        EXPECT_EQ(bytes(dir_ + "/" + name + ".var") != old_file, c.replaced);
    }
}

// SET yesno=popup asks the question of "?" in a Yes/No box, as the window
// does from the start; SET yesno=kb asks it on the command line, where the
// typed answer decides and a box would not be asked.
TEST_F(YesNoBoxTest, SetYesnoChoosesTheBoxOrTheCommandLine) {
    CommandLineShell shell;
    gwin_set_shell(&shell);
    struct Case {
        const char *setting;  // empty: as the program starts
        int box_answer;       // 6 Yes, 7 No
        const char *typed;    // the answer typed when no box asks
        bool boxed;
        int ifyes;
    };
    const Case cases[] = {
        {"", 7, nullptr, true, -1},
        {"SET yesno=kb", 6, "n", false, -1},
        {"SET yesno=kb", 7, "y", false, 1},
        {"SET yesno=popup", 6, nullptr, true, 1},
        {"SET yesno=popup", 7, nullptr, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        if (*c.setting) bridge_enter_line(c.setting);
        shell.calls.clear();
        shell.answer = c.box_answer;
        set_ifyes(c.ifyes == 1 ? 0 : 1);  // the other answer, so that the question must set it
        bridge_enter_line("? Go on");
        const long boxes = std::count_if(shell.calls.begin(), shell.calls.end(), [](const std::string &call) {
            return call.rfind("message_box Velko / Go on", 0) == 0;
        });
        EXPECT_EQ(boxes, c.boxed ? 1 : 0);
        if (c.typed) bridge_enter_line(c.typed);
        EXPECT_EQ(get_ifyes(), c.ifyes);
    }
    gwin_set_shell(previous_);
}

}  // namespace
