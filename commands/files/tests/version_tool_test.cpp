// The CVS statement's version tool gets the statement's words as separate
// arguments: shell characters in them reach the program as they are.
#include "commands/files/tests/file_utilities_fixture.h"

#include "commands/files/utilities/version_tool.h"
#include "kernel/state/settings.h"
#include "links/tool_settings.h"

#include <unistd.h>

namespace {

// The words are split at blanks alone, so "a;rm" stays one argument and "$(y)" arrives unexpanded,
// after the "-d R" pair.
TEST_F(FileUtilitiesTest, VersionToolRunsFromAnArgumentVector) {
    EXPECT_EQ(velko::version_tool_argv("cvs", "R", " update a;rm x $(y)"),
              (std::vector<std::string>{"cvs", "-d", "R", "update", "a;rm", "x", "$(y)"}));
    tool_settings().version_tool = "echo";
    EXPECT_EQ(cvs_command(" create /repo"), 0);
    EXPECT_EQ(cvs_command(" update a;touch hacked $(touch hacked2)"), 0);
    // The "-d /repo" comes from the create statement above, which has to run first. The file holds
    // the output of the last run alone.
    EXPECT_EQ(read("stdout.txt"), "-d /repo update a;touch hacked $(touch hacked2)\n");
    EXPECT_FALSE(exists("hacked"));
    EXPECT_FALSE(exists("hacked2"));
    tool_settings().version_tool = "false";
    EXPECT_EQ(cvs_command(" update"), 1);
    tool_settings().version_tool = "";
    EXPECT_EQ(cvs_command(" update"), -1);
    EXPECT_EQ(cvs_command(" locations a"), -2);
    // The settings are shared by the whole process, so a test that changes them puts the defaults
    // back.
    tool_settings() = ToolSettings{};
}

TEST_F(FileUtilitiesTest, TheToolsRedirectionFilesAreNeverFollowedThroughALink) {
    tool_settings().version_tool = "echo";
    EXPECT_EQ(cvs_command(" create R"), 0);
    for (const char *name : {"stdinp.txt", "stdout.txt", "stderr.txt"}) {
        write("kept.txt", "kept\n");
        // symlink fails on a name that exists, and earlier runs may have left these files behind.
        unlink(name);
        ASSERT_EQ(symlink("kept.txt", name), 0);
        EXPECT_EQ(cvs_command(" update"), -1) << name;
        EXPECT_EQ(read("kept.txt"), "kept\n") << name;
        // Without this the next round could be refused because of this link and not its own.
        unlink(name);
    }
    EXPECT_EQ(cvs_command(" update"), 0);
    EXPECT_EQ(read("stdout.txt"), "-d R update\n");
    tool_settings() = ToolSettings{};
}

}  // namespace
