// The CATALOG worker on a folder of its own: the short form's names a line
// follow the width (a width out of range falls back to the default), and
// the detail form gives its folder heading, column titles and one line a
// file with the file's date and size; folders are left out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "cmdlang/statement_services.h"
#include "commands/gui/folder_workers.h"
#include "kernel/output.h"

namespace {

class CatalogWorker : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velko_catalog_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (const char *name : {"a1.mod", "a2.mod", "a3.mod", "a4.mod", "a5.dat"}) {
            const std::string path = folder_ + "/" + name;
            std::ofstream(path) << "12345";
            const utimbuf when{86400 * 365, 86400 * 365};  // 1971-01-01 00:00 UTC
            utime(path.c_str(), &when);
        }
        mkdir((folder_ + "/sub").c_str(), 0755);
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + folder_ + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    CatalogBlock block(int width, int long_listing) const {
        CatalogBlock b;
        const std::string names = folder_ + "/*,";
        names.copy(b.patterns, sizeof b.patterns - 1);
        b.width = width;
        b.long_listing = long_listing;
        return b;
    }
    std::string folder_;
};

TEST_F(CatalogWorker, NamesALineFollowTheWidth) {
    struct Case {
        int width;
        std::vector<std::string> lines;
    };
    const std::string four = "a1.mod          a2.mod          a3.mod          a4.mod";
    const std::vector<Case> cases = {
        {80, {four, "a5.dat"}},
        {200, {four, "a5.dat"}},  // above the widest: the default 80
        {40, {"a1.mod          a2.mod", "a3.mod          a4.mod", "a5.dat"}},
        {16, {"a1.mod", "a2.mod", "a3.mod", "a4.mod", "a5.dat"}},  // at least one column
    };
    for (const Case &c : cases) {
        OutputCapture out;
        const CatalogBlock b = block(c.width, 0);
        int count = -1;
        EXPECT_EQ(catalog_worker(&b, &count), 0);
        EXPECT_EQ(count, 5) << c.width;
        EXPECT_EQ(out.lines(), c.lines) << c.width;
    }
}

TEST_F(CatalogWorker, DetailFormHeadsItsFolderAndGivesDateAndSize) {
    OutputCapture out;
    const CatalogBlock b = block(0, 1);
    int count = 0;
    EXPECT_EQ(catalog_worker(&b, &count), 0);
    EXPECT_EQ(count, 5);
    const std::vector<std::string> &lines = out.lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Catalog of " + folder_);
    EXPECT_EQ(lines[1], "Name             Date              Size");
    EXPECT_EQ(lines[2], "a1.mod           1971-01-01 00:00  5");
    EXPECT_EQ(lines[6], "a5.dat           1971-01-01 00:00  5");
}

}  // namespace
