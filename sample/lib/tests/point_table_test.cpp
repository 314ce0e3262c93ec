// The numbered point table: kept in number order, replacing points of the
// same number, growing by whole steps of 64 entries.
#include <vector>

#include "sample/lib/point_table.h"
#include "sample/lib/tests/library_fixture.h"
#include "sample/testing/sample_testing.h"

namespace {

// Walks the table by position, so the result shows the stored order as well as the numbers.
std::vector<int> numbers() {
    std::vector<int> out;
    for (int k = 0; k < lib_points_count(); ++k) {
        int number = 0;
        double p[3];
        lib_points_get(k, &number, p);
        out.push_back(number);
    }
    return out;
}

// Gives -1 for a number not in the table, which no point of these tests has as its x.
double x_of(int wanted) {
    for (int k = 0; k < lib_points_count(); ++k) {
        int number = 0;
        double p[3];
        lib_points_get(k, &number, p);
        if (number == wanted) return p[0];
    }
    return -1;
}

}  // namespace

TEST_F(LibraryTest, PointsAreKeptInNumberOrderAndReplacedByNumber) {
    const double p5[3] = {5, 0, 0}, p2[3] = {2, 0, 0}, p9[3] = {9, 0, 0}, again[3] = {55, 0, 0};
    lib_points_insert(5, p5);
    lib_points_insert(2, p2);
    lib_points_insert(9, p9);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 5, 9}));
    lib_points_insert(5, again);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(x_of(5), 55.0);

    lib_points_clear();
    const double one[3] = {1, 0, 0}, four[3] = {4, 0, 0}, eight[3] = {8, 0, 0};
    lib_points_insert(1, one);
    lib_points_insert(4, four);
    lib_points_insert(8, eight);
    // Numbers 3 to 6 go in as one run: 4 is replaced (x from 4 to 40), 3, 5 and 6 are new, and 8
    // has to move up without being overwritten.
    const double run[12] = {30, 0, 0, 40, 0, 0, 50, 0, 0, 60, 0, 0};
    ASSERT_TRUE(samplelib::point_table_insert(3, 4, run));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 4, 5, 6, 8}));
    EXPECT_EQ(x_of(4), 40.0);
    EXPECT_EQ(x_of(8), 8.0);
}

TEST_F(LibraryTest, TheTableGrowsByWholeStepsOf64Entries) {
    // When other tests ran earlier in the same process, this relies on lib_points_clear in
    // TearDown giving back the room and not just resetting the count.
    EXPECT_EQ(samplelib::point_table_capacity(), 0);
    const double p[3] = {0, 0, 0};
    // Even numbers 2 to 128 fill the 64 entries exactly and leave 1 free as a number that sorts
    // before them all.
    for (int k = 1; k <= 64; ++k) lib_points_insert(k * 2, p);
    EXPECT_EQ(samplelib::point_table_capacity(), 64);
    lib_points_insert(1, p);  // the 65th, at the front
    EXPECT_EQ(samplelib::point_table_capacity(), 128);
    EXPECT_EQ(lib_points_count(), 65);
    EXPECT_EQ(numbers().front(), 1);
    EXPECT_EQ(numbers().back(), 128);
}
