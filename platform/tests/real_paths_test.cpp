// Resolved paths against the C library's realpath of the same names: links
// to folders and files, "." and "..", relative names; missing files and
// dangling links refused.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/real_paths.h"

namespace {

class RealPaths : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velko-real-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_EQ(mkdir((dir_ + "/data").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((dir_ + "/data/fonts").c_str(), 0755), 0);
        std::ofstream(dir_ + "/data/fonts/a.fnt") << "font";
        ASSERT_EQ(mkdir((dir_ + "/share").c_str(), 0755), 0);
        ASSERT_EQ(symlink((dir_ + "/data/fonts").c_str(), (dir_ + "/share/fonts").c_str()), 0);
        ASSERT_EQ(symlink("../data/fonts/a.fnt", (dir_ + "/share/b.fnt").c_str()), 0);
        ASSERT_EQ(symlink("nowhere.fnt", (dir_ + "/share/dangling.fnt").c_str()), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string dir_;
};

TEST_F(RealPaths, AgreeWithRealpathAndRefuseWhatIsNotThere) {
    const struct {
        std::string name;
        bool exists;
    } cases[] = {
        {dir_ + "/data/fonts/a.fnt", true},
        {dir_ + "/share/fonts/a.fnt", true},         // through a linked folder
        {dir_ + "/share/b.fnt", true},               // a relative link to a file
        {dir_ + "/share/./fonts/../fonts/a.fnt", true},
        {dir_ + "/share/fonts", true},               // a folder
        {dir_ + "//data///fonts/", true},
        {dir_ + "/share/dangling.fnt", false},
        {dir_ + "/share/fonts/missing.fnt", false},
        {dir_ + "/data/fonts/a.fnt/x", false},       // a file taken for a folder
        {"", false},
    };
    for (const auto &c : cases) {
        std::string got = "untouched";
        char want[PATH_MAX];
        const bool libc = !c.name.empty() && realpath(c.name.c_str(), want) != nullptr;
        ASSERT_EQ(libc, c.exists) << c.name;
        EXPECT_EQ(velko::real_path(c.name, &got), c.exists) << c.name;
        if (c.exists)
            EXPECT_EQ(got, std::string(want)) << c.name;
        else
            EXPECT_EQ(got, "untouched") << c.name;
    }
    // A relative name is resolved from the working folder.
    char here[PATH_MAX];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir((dir_ + "/share").c_str()), 0);
    std::string got;
    const bool found = velko::real_path("./fonts/a.fnt", &got);
    char want[PATH_MAX];
    const bool libc = realpath("./fonts/a.fnt", want) != nullptr;
    ASSERT_EQ(chdir(here), 0);
    ASSERT_TRUE(libc);
    EXPECT_TRUE(found);
    EXPECT_EQ(got, std::string(want));
}

}  // namespace
