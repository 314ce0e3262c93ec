// Path-pattern listings: dates of the filter (leap years, the accepted
// years), the extension order, and walks through folders with wildcards.
#include "commands/files/tests/file_utilities_fixture.h"

#include <utime.h>

#include <algorithm>
#include <vector>

#include "commands/files/listing/path_listing.h"

namespace {

// Checks the listing code from its parts up to whole runs: date parsing, the extension order, then
// walks over a small folder tree. A parsed date yields a start in UTC seconds and the length of
// the span it names, and the date filter compares modification times with that span. One options
// object is carried through the walk test, so a setting stays in force until it is changed.
TEST(ListingDates, ValidAndInvalidDates) {
    long long seconds = 0, unit = 0;
    ASSERT_TRUE(velko::listing_date_parse("01/02/99", &seconds, &unit));
    EXPECT_EQ(seconds, 917827200LL);
    EXPECT_EQ(unit, 86400);
    ASSERT_TRUE(velko::listing_date_parse("01/02/99/10", &seconds, &unit));
    EXPECT_EQ(seconds, 917827200LL + 36000);
    // The finest part typed sets the span: a day is 86400 seconds, an hour 3600, a full time 1.
    EXPECT_EQ(unit, 3600);
    ASSERT_TRUE(velko::listing_date_parse("29/02/96/1:2:3", &seconds, &unit));
    EXPECT_EQ(unit, 1);
    // In turn: no such day, no leap year, a year outside the accepted ones, month 13, hour 24,
    // trailing text, wrong separators.
    for (const char *bad : {"31/02/99", "29/02/99", "01/01/05", "1/13/80", "01/02/99/24", "01/02/99x", "01-02-99"})
        EXPECT_FALSE(velko::listing_date_parse(bad, &seconds, &unit)) << bad;
}

TEST(ListingOrder, ByExtension) {
    std::vector<std::string> names = {"c", "a.mod", "b.dat"};
    std::sort(names.begin(), names.end(), velko::extension_order);
    // "dat" sorts before "mod", and the name without an extension comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"b.dat", "a.mod", "c"}));
}

std::vector<std::string> listing(const velko::PathListingOptions &o) {
    std::vector<std::string> lines;
    // The run's own result is dropped here, so a refused filter would look like an empty listing.
    velko::path_listing_run(o, [&](const std::string &l) { lines.push_back(l); });
    return lines;
}

TEST_F(FileUtilitiesTest, WalksFoldersWithWildcardsAndFiltersByDate) {
    ::mkdir("data", 0755);
    ::mkdir("data/s1", 0755);
    ::mkdir("data/s2", 0755);
    write("data/s1/x.dat", "1");
    write("data/s2/y.dat", "22");
    write("data/s2/z.mod", "3");
    write("data/top.dat", "4");
    velko::PathListingOptions o;
    o.sort_mode = 1;
    o.start_path = "data/*/*.dat";
    // The star stands for one folder level, so data/top.dat is not listed.
    EXPECT_EQ(listing(o), (std::vector<std::string>{"data/s1/x.dat", "data/s2/y.dat"}));
    // Plain listings list a matching folder like a file; examined ones do not.
    o.start_path = "data/s*";
    EXPECT_EQ(listing(o), (std::vector<std::string>{"data/s1", "data/s2"}));
    o.long_form = true;
    o.start_path = "data";
    const std::vector<std::string> long_lines = listing(o);
    ASSERT_EQ(long_lines.size(), 1u);
    // Just the leading fields are compared; what follows them is left open.
    EXPECT_EQ(long_lines[0].substr(0, 15), "data/top.dat,1,");
    // The date filter against modification times set by hand.
    o.long_form = false;
    // With recursion the pattern's last part is matched in the subfolders too, which brings in s1
    // and s2.
    o.recursive = true;
    o.start_path = "data/*.dat";
    // Noon is 43200 seconds into the day, so "=" must match the whole day and not just its first
    // second. The other files keep today's time and fall under ">".
    struct utimbuf old_time = {917870400, 917870400};  // 1 February 1999 12:00 UTC
    ::utime("data/s1/x.dat", &old_time);
    o.date_filter = "=01/02/99";
    EXPECT_EQ(listing(o), (std::vector<std::string>{"data/s1/x.dat"}));
    o.date_filter = ">01/02/99";
    EXPECT_EQ(listing(o), (std::vector<std::string>{"data/s2/y.dat", "data/top.dat"}));
    o.date_filter = "<01/02/99";
    EXPECT_TRUE(listing(o).empty());
    o.date_filter = "=31/02/99";
    // Called directly, because the result is what tells a refused date from a listing without
    // matches.
    EXPECT_FALSE(velko::path_listing_run(o, [](const std::string &) {}));
}

}  // namespace
