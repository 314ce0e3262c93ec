// Replacing a file name's extension, and the kernel's record of the running
// command file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/state/command_file_name.h"
#include "kernel/file_layer/name_extensions.h"
#include "kernel/testing/kernel_testing.h"

namespace {

// These tests replace file name extensions in two ways: des_path_build writes the new name to a
// separate buffer, while set_name_extension changes the name in place and updates its length. The
// last test covers the record of the running command file, which is shared by the whole process
// and therefore cleared at the end.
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
        // Only a dot after the last slash or backslash starts an extension, so "dir.v2/part" keeps
        // its folder and gains ".dat".
        des_path_build(result, c.name, c.extension);
        EXPECT_STREQ(result, c.want) << c.name;
    }
}

TEST(NameExtensions, AFileTypeWordReplacesTheExtensionAndTheLengthFollows) {
    struct Case {
        const char *name;
        int length;
        const char *word, *want;
    } cases[] = {
        {"part.mod", 8, "DES ", "part.des"},
        {"Part,", 5, "DAT ", "Part.dat"},
        {"part.mod and more", 8, "CMD ", "part.cmd"},  // only the first length characters
        {"dir.v2/part", 11, "MOD ", "dir.v2/part.mod"},
        {"part.x", 6, "TABS", "part.tabs"},
    };
    for (const Case &c : cases) {
        // The name grows in its own buffer, as "part.x" does from 6 to 9 characters, so the array
        // needs spare room.
        char name[40] = {};
        std::strcpy(name, c.name);
        int length = c.length;
        // The word has four characters, filled up with blanks that are dropped, and is written in
        // lower case.
        set_name_extension(name, &length, c.word);
        EXPECT_STREQ(name, c.want) << c.name;
        EXPECT_EQ(length, int(std::strlen(c.want)));
    }
}

TEST(CommandFileName, RelativeNamesAreKeptAsFullPathsAndEmptyClears) {
    set_current_file_name("macros/start.cmd");
    const std::string kept = current_file_name();
    EXPECT_EQ(kept.front(), '/');
    EXPECT_NE(kept.find("macros/start.cmd"), std::string::npos);
    set_current_file_name("/abs/x.cmd");
    EXPECT_STREQ(current_file_name(), "/abs/x.cmd");
    // The slash makes this 121 characters, of which the record keeps 96.
    set_current_file_name(std::string(120, 'a').insert(0, "/").c_str());
    EXPECT_EQ(std::string(current_file_name()).size(), 96u);
    set_current_file_name("");
    EXPECT_STREQ(current_file_name(), "");
}

}  // namespace
