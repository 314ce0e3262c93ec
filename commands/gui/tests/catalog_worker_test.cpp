// The CATALOG worker on a folder of its own: the short form's names a line
// follow the width (a width out of range falls back to the default), and
// the detail form gives its folder heading, column titles and one line a
// file with the file's date and size; folders are left out; the date
// filter keeps the files of a day, before it or after it, and the orders
// sort by name, date or size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdlang/statement_services.h"
#include "commands/gui/catalog_order.h"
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

// Dates written otherwise, or days that do not exist, are refused.
TEST(CatalogDates, OnlyWholeDaysThatExist) {
    struct Case {
        const char *text;
        bool valid;
        long day;
    } cases[] = {
        {"1970-01-01", true, 0},     {"1971-01-01", true, 365}, {"2024-02-29", true, 19782},
        {" 2000-03-01,", true, 11017}, {"2023-02-29", false, 0}, {"2020-13-01", false, 0},
        {"2020-1-01", false, 0},     {"2020", false, 0},        {"01.02.2020", false, 0},
    };
    for (const Case &c : cases) {
        long day = -1;
        EXPECT_EQ(catalog_day_of_text(c.text, &day), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(day, c.day) << c.text;
        }
    }
}

TEST_F(CatalogWorker, DateFilterAndOrders) {
    // a2 a day later and the largest, a4 two days later, a5 the smallest.
    auto change = [&](const char *name, long seconds, const char *text) {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path) << text;
        const utimbuf when{seconds, seconds};
        utime(path.c_str(), &when);
    };
    const long day = 86400;
    change("a2.mod", 366 * day + 3600, "123456789");
    change("a4.mod", 367 * day + 7200, "123456");
    change("a5.dat", 365 * day + 60, "1");
    struct Case {
        int compare;
        const char *date;
        int order;
        const char *names;
    } cases[] = {
        {-1, "", 0, "a1.mod a2.mod a3.mod a4.mod a5.dat"},
        {-1, "", 1, "a5.dat a4.mod a3.mod a2.mod a1.mod"},
        {-1, "", 2, "a1.mod a3.mod a5.dat a2.mod a4.mod"},
        {-1, "", 3, "a4.mod a2.mod a5.dat a1.mod a3.mod"},
        {-1, "", 4, "a5.dat a1.mod a3.mod a4.mod a2.mod"},
        {0, "1971-01-02", 0, "a2.mod"},
        {1, "1971-01-02", 0, "a1.mod a3.mod a5.dat"},
        {2, "1971-01-02", 0, "a4.mod"},
        {2, "1971-01-01", 3, "a4.mod a2.mod"},
        {0, "1999-12-31", 0, ""},
    };
    for (const Case &c : cases) {
        OutputCapture out;
        CatalogBlock b = block(80, 0);
        b.date_compare = c.compare;
        std::snprintf(b.date_text, sizeof b.date_text, "%s", c.date);
        b.order = c.order;
        int count = -1;
        EXPECT_EQ(catalog_worker(&b, &count), 0);
        std::string names;
        for (const std::string &line : out.lines()) {
            std::istringstream words(line);
            for (std::string w; words >> w;) names += (names.empty() ? "" : " ") + w;
        }
        EXPECT_EQ(names, c.names) << c.compare << " " << c.date << " " << c.order;
        EXPECT_EQ(count, int(std::string(c.names).size() + 1) / 7) << c.date;
    }
    // A date written otherwise is refused.
    OutputCapture out;
    CatalogBlock b = block(80, 0);
    b.date_compare = 0;
    std::snprintf(b.date_text, sizeof b.date_text, "%s", "1971-1-2");
    int count = -1;
    EXPECT_EQ(catalog_worker(&b, &count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_NE(out.text().find("(E) CATALOG dates are written YYYY-MM-DD"), std::string::npos) << out.text();
}

}  // namespace
