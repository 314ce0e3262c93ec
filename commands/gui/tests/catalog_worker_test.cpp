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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdlang/statements/statement_services.h"
#include "commands/gui/catalog_order.h"
#include "commands/gui/folder_workers.h"
#include "kernel/messages/output.h"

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

// From a line width of 100 on, the detail form shows a model file's
// description text file under its line, indented and cut to the width.
TEST_F(CatalogWorker, DetailFormShowsDescriptionFilesFromLevelFour) {
    const std::string long_line(200, 'x');
    std::ofstream(folder_ + "/a2.des") << "Bracket, left hand\n\n" << long_line << "\n";
    std::ofstream(folder_ + "/a5.des") << "not a model's description\n";
    const std::string indent(17, ' ');
    struct Case {
        int width;
        std::vector<std::string> after_a2;
    } cases[] = {
        {0, {indent + "Bracket, left hand", "", indent + std::string(132 - 17, 'x')}},
        {100, {indent + "Bracket, left hand", "", indent + std::string(100 - 17, 'x')}},
        {99, {}},
        {80, {}},
    };
    for (const Case &c : cases) {
        OutputCapture out;
        const CatalogBlock b = block(c.width, 1);
        int count = 0;
        EXPECT_EQ(catalog_worker(&b, &count), 0);
        // The lines between a2.mod's and a3.mod's; a5.dat is no model file,
        // so nothing comes between it and the next name.
        const std::vector<std::string> &lines = out.lines();
        const auto starting = [&](const char *name) {
            return std::find_if(lines.begin(), lines.end(),
                                [&](const std::string &l) { return l.rfind(name, 0) == 0; });
        };
        ASSERT_NE(starting("a3.mod"), lines.end()) << c.width;
        EXPECT_EQ(std::vector<std::string>(starting("a2.mod ") + 1, starting("a3.mod")), c.after_a2) << c.width;
        EXPECT_EQ(starting("a5.des") - starting("a5.dat"), 1) << c.width;
    }
}

// The listing form breaks pages with a blank line after 54 lines of a
// folder's block; the short form has no breaks.
TEST_F(CatalogWorker, TheListingFormBreaksPages) {
    for (int k = 10; k < 70; ++k) std::ofstream(folder_ + "/b" + std::to_string(k) + ".dat") << "1";
    OutputCapture out;
    CatalogBlock b = block(0, 1);
    int count = 0;
    EXPECT_EQ(catalog_worker(&b, &count), 0);
    EXPECT_EQ(count, 65);
    const std::vector<std::string> &lines = out.lines();
    ASSERT_EQ(lines.size(), 2u + 65u + 1u);
    for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k].empty(), k == 54) << k << ": " << lines[k];
    EXPECT_EQ(lines[55].substr(0, 3), "b57");

    OutputCapture short_form;
    b = block(80, 0);
    EXPECT_EQ(catalog_worker(&b, &count), 0);
    for (const std::string &line : short_form.lines()) EXPECT_FALSE(line.empty());
}

// Quiet: nothing on the screen, but a listing file still gets the lines.
TEST_F(CatalogWorker, QuietListsOnlyIntoTheListingFile) {
    const std::string file = folder_ + "/sub/listing.dat";
    for (const bool named : {false, true}) {
        OutputCapture out;
        CatalogBlock b = block(80, 0);
        b.quiet = 1;
        if (named) (file + ",").copy(b.output, sizeof b.output - 1);
        int count = 0;
        EXPECT_EQ(catalog_worker(&b, &count), 0);
        EXPECT_EQ(count, 5);
        for (const std::string &line : out.lines()) EXPECT_EQ(line.find("a1.mod"), std::string::npos) << line;
    }
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "a1.mod          a2.mod          a3.mod          a4.mod");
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
