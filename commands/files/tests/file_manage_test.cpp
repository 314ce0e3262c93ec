// DELETE, RENAME and COPY: model files take their description files along,
// a rename that would leave a companion behind or replace one changes
// nothing, wildcard runs work on every match, and copies build their target
// names from the patterns.
#include "commands/files/tests/file_utilities_fixture.h"

#include "commands/files/listing/file_search.h"
#include "commands/files/utilities/file_manage.h"

namespace {

int run(int operation, const std::string &a, const std::string &b = "", int wildcard = 0) {
    const std::string x = a + ",", y = b.empty() ? "" : b + ",";
    return file_copy_rename_delete(operation, x.c_str(), int(x.size()), y.c_str(), int(y.size()), wildcard);
}

TEST_F(FileUtilitiesTest, DeleteTakesTheDescriptionFileAlong) {
    write("a.mod", "model");
    write("a.des", "text\n");
    write("b.mod", "model");
    run(1, "a.mod");
    run(1, "b.mod");
    EXPECT_EQ(names(), std::set<std::string>{});
    EXPECT_EQ(get_iferr(), 0);
    // A missing file is reported; a folder is refused and stays.
    ::mkdir("dir.mod", 0755);
    run(1, "dir.mod");
    EXPECT_TRUE(exists("dir.mod"));
    EXPECT_NE(get_iferr(), 0);
    set_iferr(0);
    run(1, "gone.mod");
    EXPECT_NE(get_iferr(), 0);
}

TEST_F(FileUtilitiesTest, WildcardDeleteWorksOnEveryMatchOnly) {
    for (const char *n : {"old1.mod", "old1.des", "old2.mod", "older.mod", "keep.mod"}) write(n, "x");
    run(1, "old#.mod", "", 1);
    EXPECT_EQ(names(), (std::set<std::string>{"keep.mod", "older.mod"}));
}

TEST_F(FileUtilitiesTest, RenameChecksBothCompanionsBeforeMovingAnything) {
    write("a.mod", "A");
    write("a.des", "a text\n");
    write("b.mod", "B");
    run(2, "a.mod", "b.mod");  // the target exists
    EXPECT_EQ(read("a.mod"), "A");
    EXPECT_EQ(read("b.mod"), "B");
    EXPECT_NE(get_iferr(), 0);
    set_iferr(0);
    write("c.des", "other text\n");
    run(2, "a.mod", "c.mod");  // c.mod is free but c.des is taken
    EXPECT_EQ(names(), (std::set<std::string>{"a.mod", "a.des", "b.mod", "c.des"}));
    EXPECT_EQ(read("c.des"), "other text\n");
    EXPECT_NE(get_iferr(), 0);
    set_iferr(0);
    run(2, "a.mod", "d.mod");
    EXPECT_EQ(names(), (std::set<std::string>{"d.mod", "d.des", "b.mod", "c.des"}));
    EXPECT_EQ(read("d.des"), "a text\n");
    EXPECT_EQ(get_iferr(), 0);
}

TEST_F(FileUtilitiesTest, CopyOfAModelCopiesItsDescriptionUnderAnotherName) {
    write("a.mod", std::string("\x01\x00\x02\x00", 4));
    write("a.des", "text\n");
    run(3, "a.mod", "c.mod");
    EXPECT_EQ(read("c.mod"), std::string("\x01\x00\x02\x00", 4));
    EXPECT_EQ(read("c.des"), "text\n");
    run(3, "a.mod", "a.bak");  // a backup of the model alone
    EXPECT_TRUE(exists("a.bak"));
    EXPECT_FALSE(exists("a.des.bak"));
    EXPECT_EQ(names().count("a.des"), 1u);
    // Where no question may be asked, an existing target description is
    // left as it was and reported; the model file itself is copied.
    write("a.des", "new text\n");
    write("a.mod", "new model");
    kernel_flags().prompts_off = 1;
    run(3, "a.mod", "c.mod");
    kernel_flags().prompts_off = 0;
    EXPECT_EQ(read("c.mod"), "new model");
    EXPECT_EQ(read("c.des"), "text\n");
    EXPECT_NE(get_iferr(), 0);
}

TEST_F(FileUtilitiesTest, CopyOntoItselfDoesNothingAndWildcardCopiesFollowThePatterns) {
    write("x1.dat", "one\n");
    write("x2.dat", "two\n");
    run(3, "x1.dat", "./x1.dat");
    EXPECT_EQ(read("x1.dat"), "one\n");
    run(3, "x*.dat", "y*.txt", 1);
    EXPECT_EQ(read("y1.txt"), "one\n");
    EXPECT_EQ(read("y2.txt"), "two\n");
}

// Two sources whose target names meet would leave only the last one: the
// copy is refused before any file is written.
TEST_F(FileUtilitiesTest, AWildcardCopyOfSeveralFilesOntoOneNameCopiesNothing) {
    write("x1.dat", "one\n");
    write("x2.dat", "two\n");
    write("sub.dat", "kept\n");
    run(3, "x*.dat", "sub.dat", 1);
    EXPECT_EQ(names(), (std::set<std::string>{"x1.dat", "x2.dat", "sub.dat"}));
    EXPECT_EQ(read("sub.dat"), "kept\n");
    EXPECT_NE(get_iferr(), 0);
}

TEST(WildcardNames, PatternsAndTargetNames) {
    struct Case {
        const char *pattern, *name;
        bool match;
    } cases[] = {{"a#?.dat", "a1x.dat", true}, {"a#?.dat", "ab.dat", false}, {"~*", "b2", true},
                 {"~*", "2b", false},          {"*.mod", "A.MOD", true},    {"?", "", false}};
    for (const Case &c : cases) EXPECT_EQ(velko::name_matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    EXPECT_EQ(velko::wildcard_target_name("part12.mod", "new*.bak", "part*.mod"), "new12.bak");
    EXPECT_EQ(velko::wildcard_target_name("ab.mod", "?-?.mod", "??.mod"), "a-b.mod");
    EXPECT_EQ(velko::wildcard_target_name("other.mod", "new*.mod", "part*.mod"), "");
    EXPECT_EQ(velko::wildcard_target_name("p1.mod", "fixed.mod", "p*.mod"), "fixed.mod");
    // Each kind of one-character wildcard gives back its own characters in
    // order: the "?" of the target takes what the "?" of the source matched.
    EXPECT_EQ(velko::wildcard_target_name("a1x.dat", "?#.dat", "a#?.dat"), "x1.dat");
}

}  // namespace
