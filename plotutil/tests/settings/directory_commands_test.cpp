// DIRECTORY and PATH: listings by pattern, the working folder changed,
// shown and taken back, and the failures as numbered messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "plotutil/command_line.h"
#include "plotutil/settings/directory_commands.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// Each test hands whole command lines to run(), which returns the text the command wrote, and
// compares it with the expected text character for character. SetUp fills a folder of its own with
// a few empty files, and here() tells which folder the process is in afterwards.
class DirectoryCommands : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        char real[PATH_MAX];
        // The expected texts are built from the resolved path, since getcwd reports a folder
        // without symbolic links.
        ASSERT_NE(realpath(folder_.c_str(), real), nullptr);
        home_ = real;
        int status = 12345;
        mf_init_locations(&status);
        for (const char *name : {"a.plo", "B.PLO", "c.txt", ".hidden", "sub/x.plo"}) {
            // The folder has to exist before a file can be written in it.
            if (std::string(name).rfind("sub/", 0) == 0) mkdir("sub", 0700);
            write(name, "");
        }
    }
    // Runs the command on the line as the loop does: the command word is
    // read first.
    std::string run(void (*command)(), const std::string &line) {
        command_line_set(line.c_str());
        char word[kCommandLineLength + 1];
        int length = 0;
        char delimiter = 0;
        next_token(word, &length, &delimiter);
        // Capturing starts after the command word is taken, so the result holds the command's own
        // output.
        capture();
        command();
        return messages();
    }
    std::string here() {
        char buffer[PATH_MAX];
        return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
    }
    std::string home_;
};

// Case is ignored in matching and in order: *.plo finds B.PLO, which stands between a.plo and
// c.txt. The name .hidden is left out, so the bare command counts 4.
TEST_F(DirectoryCommands, ListingsByPattern) {
    const struct {
        const char *line;
        const char *shown;
    } cases[] = {
        {"DIRECTORY", "\n\n Directory of *\na.plo               B.PLO               c.txt\nsub\n\n Files listed: 4 \n \n"},
        {"DIRECTORY *.plo", "\n\n Directory of *.plo\na.plo               B.PLO\n\n Files listed: 2 \n \n"},
        {"DIRECTORY   sub/*.PLO  ", "\n\n Directory of sub/*.PLO\nx.plo\n\n Files listed: 1 \n \n"},
        {"DIRECTORY sub/", "\n\n Directory of sub/\nx.plo\n\n Files listed: 1 \n \n"},
        {"DIRECTORY *.none", "\n\n Directory of *.none\n\n Files listed: 0 \n \n"},
        {"DIRECTORY nowhere/*", "\n (E) the folder cannot be listed\n \n"},
    };
    for (const auto &c : cases) EXPECT_EQ(run(cmd_directory, c.line), c.shown) << c.line;
}

// The rows build on one another: the failed /nowhere must leave the process in sub, where the row
// before put it.
TEST_F(DirectoryCommands, PathChangesShowsAndTakesBackTheWorkingFolder) {
    const struct {
        const char *line;
        std::string shown;
        std::string folder;  // the working folder afterwards
    } cases[] = {
        {"PATH   ?", "\nCurrent directory is " + home_ + "/", home_},
        {"PATH sub", "\nAttaching to sub", home_ + "/sub"},
        {"PATH ?", "\nCurrent directory is " + home_ + "/sub/", home_ + "/sub"},
        {"PATH /nowhere", "\n (E) the folder cannot be entered: /nowhere", home_ + "/sub"},
        {"PATH", "\nAttaching to home directory " + home_ + "/", home_},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(cmd_path, c.line), c.shown) << c.line;
        EXPECT_EQ(here(), c.folder) << c.line;
    }
}

}  // namespace
