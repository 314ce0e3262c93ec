// Replacing a file name's extension, and the kernel's record of the running
// command file.
#include <gtest/gtest.h>

#include <string>

#include "kernel/command_file_name.h"
#include "kernel/name_extensions.h"

namespace {

TEST(NameExtensions, TheLastExtensionOfTheLastComponentIsReplaced) {
    struct Case {
        const char *name, *extension, *want;
    } cases[] = {
        {"part.mod", ".des", "part.des"},
        {"part.mod,", ".des", "part.des"},
        {"part", ".des", "part.des"},
        {"dir.v2/part", ".dat", "dir.v2/part.dat"},
        {"dir.v2\\part", ".dat", "dir.v2\\part.dat"},
        {"a.b.c", ".x", "a.b.x"},
        {"", ".des", ".des"},
    };
    for (const Case &c : cases) {
        char result[64];
        des_path_build(result, c.name, c.extension);
        EXPECT_STREQ(result, c.want) << c.name;
    }
}

TEST(CommandFileName, RelativeNamesAreKeptAsFullPathsAndEmptyClears) {
    set_current_file_name("macros/start.cmd");
    const std::string kept = current_file_name();
    EXPECT_EQ(kept.front(), '/');
    EXPECT_NE(kept.find("macros/start.cmd"), std::string::npos);
    set_current_file_name("/abs/x.cmd");
    EXPECT_STREQ(current_file_name(), "/abs/x.cmd");
    set_current_file_name(std::string(120, 'a').insert(0, "/").c_str());
    EXPECT_EQ(std::string(current_file_name()).size(), 96u);
    set_current_file_name("");
    EXPECT_STREQ(current_file_name(), "");
}

}  // namespace
