// The name resolver: rewriting of names and the case-insensitive match on
// the disk; the temporary files.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/path_resolver.h"
#include "platform/temp_files.h"

namespace {

// Checks the rewriting of names against a fixed set of rules, the case-insensitive match against a
// real folder tree, and the making of temporary files. The rules built here are plain lambdas, so
// the rewriting tests need no such drives, folders or settings on the machine. The disk tests
// share a fixture that builds a fresh tree before each test and removes it afterwards.
velko::PathRules test_rules() {
    velko::PathRules r;
    // Only the capital letter is mapped, yet the table expects "d:parts/a.mod" and
    // "//d/parts/a.mod" under /data too, so the resolver has to raise the letter before it asks.
    r.drive_folder = [](char d) { return d == 'D' ? std::string("/data/") : std::string(); };
    r.location_folder = [](const std::string &w) { return w == "STD" ? std::string("/opt/std/") : std::string(); };
    r.envchar = '$';
    // False means the setting is unset and leaves *value alone; "$OTHER/a.mod" comes back
    // unchanged through this path.
    r.setting_value = [](const std::string &name, std::string *value) {
        if (name != "MODELS") return false;
        *value = "/srv/models";
        return true;
    };
    return r;
}

TEST(RewritePath, TableOfNames) {
    struct Case {
        const char *name;
        const char *host;
    } cases[] = {
        {"a.mod", "a.mod"},
        {"dir\\sub\\a.mod", "dir/sub/a.mod"},
        {"D:\\parts\\a.mod", "/data/parts/a.mod"},   // mapped drive
        {"d:parts/a.mod", "/data/parts/a.mod"},
        {"//d/parts/a.mod", "/data/parts/a.mod"},    // the Unix-path form of a drive
        {"C:\\parts\\a.mod", "parts/a.mod"},         // unmapped drive: relative
        {"STD/a.cmd", "/opt/std/a.cmd"},
        {"std\\a.cmd", "/opt/std/a.cmd"},
        {"@a.cmd", "a.cmd"},                          // "@" without a folder: the working folder
        {"$MODELS/a.mod", "/srv/models/a.mod"},
        {"x/$MODELS/a.mod", "x/srv/models/a.mod"},  // any component, separators collapsed
        {"$OTHER/a.mod", "$OTHER/a.mod"},            // unset setting: unchanged
        {"a//b///c", "a/b/c"},
        {"/abs/a.mod", "/abs/a.mod"},
    };
    velko::PathRules r = test_rules();
    for (const Case &c : cases) EXPECT_EQ(velko::rewrite_path(c.name, r), c.host) << c.name;
}

TEST(RewritePath, WithoutRulesOnlySeparatorsChange) {
    velko::PathRules none;
    EXPECT_EQ(velko::rewrite_path("std\\$X\\a.mod", none), "std/$X/a.mod");
    // The drive prefix goes even without rules, leaving a relative name as for an unmapped drive.
    EXPECT_EQ(velko::rewrite_path("C:\\a.mod", none), "a.mod");
}

class DiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array, not a pointer to a literal, because mkdtemp writes the final name into it.
        char tmpl[] = "/tmp/velko-resolver-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ + "/Models/Sub");
        std::ofstream(dir_ + "/Models/Part.MOD") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string dir_;
};

TEST_F(DiskTest, NamesDifferingInCaseFindTheExistingFile) {
    EXPECT_EQ(velko::match_existing_case(dir_ + "/models/part.mod"), dir_ + "/Models/Part.MOD");
    EXPECT_EQ(velko::match_existing_case(dir_ + "/MODELS/SUB/"), dir_ + "/Models/Sub/");
    // An exact name is taken as it is.
    EXPECT_EQ(velko::match_existing_case(dir_ + "/Models/Part.MOD"), dir_ + "/Models/Part.MOD");
}

TEST_F(DiskTest, NewNamesKeepTheirFormInExistingFolders) {
    EXPECT_EQ(velko::match_existing_case(dir_ + "/models/new.mod"), dir_ + "/Models/new.mod");
    // The match ends at the first component that is not on the disk: "models" becomes "Models",
    // while "New/deep.mod" keeps its given form.
    EXPECT_EQ(velko::match_existing_case(dir_ + "/models/New/deep.mod"), dir_ + "/Models/New/deep.mod");
}

TEST_F(DiskTest, RelativeNamesResolveInTheWorkingFolder) {
    char here[PATH_MAX];
    // The working folder belongs to the whole process, so it is kept here and put back for the
    // tests that follow.
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    EXPECT_EQ(velko::resolve_path("MODELS\\PART.MOD", velko::PathRules()), "Models/Part.MOD");
    // The lower-case "models" cancels against the "..", so only "Models/x.mod" is left; x.mod need
    // not exist.
    EXPECT_EQ(velko::absolute_path("models/../Models/./x.mod"), dir_ + "/Models/x.mod");
    ASSERT_EQ(chdir(here), 0);
}

TEST(AbsolutePath, RemovesDotsLexically) {
    EXPECT_EQ(velko::absolute_path("/a/b/../c/./d"), "/a/c/d");
    // A ".." at the root has nothing to remove and is dropped.
    EXPECT_EQ(velko::absolute_path("/../.."), "/");
    EXPECT_EQ(velko::absolute_path("/a/b/"), "/a/b/");
}

TEST(TempFiles, UniqueFilesInTheTemporaryFolder) {
    char tmpl[] = "/tmp/velko-tmpdir-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    setenv("TMPDIR", tmpl, 1);
    EXPECT_EQ(velko::temp_folder(), tmpl);
    std::string a, b;
    int fa = velko::make_temp_file("test-", &a);
    int fb = velko::make_temp_file("test-", &b);
    ASSERT_GE(fa, 0);
    ASSERT_GE(fb, 0);
    EXPECT_NE(a, b);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(a.rfind(std::string(tmpl) + "/test-", 0), 0u);
    close(fa);
    close(fb);
    unsetenv("TMPDIR");
    std::filesystem::remove_all(tmpl);
}

}  // namespace
