// The CVS statement's version tool gets the statement's words as separate
// arguments: shell characters in them reach the program as they are.
#include "commands/files/tests/file_utilities_fixture.h"

#include "commands/files/utilities/version_tool.h"
#include "kernel/state/settings.h"

namespace {

TEST_F(FileUtilitiesTest, VersionToolRunsFromAnArgumentVector) {
    EXPECT_EQ(velko::version_tool_argv("cvs", "R", " update a;rm x $(y)"),
              (std::vector<std::string>{"cvs", "-d", "R", "update", "a;rm", "x", "$(y)"}));
    vel_putenv("CVS_PATH=echo");
    EXPECT_EQ(cvs_command(" create /repo"), 0);
    EXPECT_EQ(cvs_command(" update a;touch hacked $(touch hacked2)"), 0);
    EXPECT_EQ(read("stdout.txt"), "-d /repo update a;touch hacked $(touch hacked2)\n");
    EXPECT_FALSE(exists("hacked"));
    EXPECT_FALSE(exists("hacked2"));
    vel_putenv("CVS_PATH=false");
    EXPECT_EQ(cvs_command(" update"), 1);
    vel_putenv("CVS_PATH=");
    EXPECT_EQ(cvs_command(" update"), -1);
    EXPECT_EQ(cvs_command(" locations a"), -2);
}

}  // namespace
