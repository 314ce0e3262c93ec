// The point data files of the advanced operations and their two vector
// routines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/solids/point_data.h"

namespace {

class PointDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-points-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string file(const std::string &text) {
        const std::string path = dir_ + "/points.dat";
        std::ofstream(path) << text;
        return path + ",";
    }
    std::string dir_;
};

TEST_F(PointDataTest, CommentsAreSkippedAndFlagsTruncated) {
    const std::string name = file("# bottom profile\n#\n1 0 0 0\n# between\n0.5 1 0 0\n-1 1 1 0\n0 0 1 0\nextra\n");
    std::vector<Point3> points;
    std::string flags;
    ASSERT_EQ(read_point_data_file(name.c_str(), 4, true, true, &points, &flags), 1);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(flags, "1010");
    EXPECT_EQ(points[2].v[0], 1.0);
    EXPECT_EQ(points[2].v[1], 1.0);
    // Only as many lines as needed are read: the bad last line is never met.
    ASSERT_EQ(read_point_data_file(name.c_str(), 2, true, true, &points, &flags), 1);
    EXPECT_EQ(flags, "10");
}

TEST_F(PointDataTest, MissingOrShortLinesAreDataFileErrors) {
    struct Case {
        const char *text;
        int count;
        bool comments;
    } cases[] = {
        {"1 0 0 0\n\n1 1 0 0\n", 2, true},   // an empty line holds no number
        {"1 0 0 0\n1 1 0\n", 2, true},       // a coordinate missing
        {"1 0 0 0\n", 2, true},              // the file ends early
        {"# x\n1 0 0 0\n1 1 0 0\n", 2, false},  // without comment support "#" is no number
    };
    for (const Case &c : cases) {
        const std::string name = file(c.text);
        std::vector<Point3> points;
        EXPECT_EQ(read_point_data_file(name.c_str(), c.count, c.comments, true, &points, nullptr), 0) << c.text;
    }
    std::vector<Point3> points;
    EXPECT_EQ(read_point_data_file((dir_ + "/none.dat,").c_str(), 1, true, true, &points, nullptr), 0);
    // Lines of three numbers for the readers without flags.
    const std::string plain = file("1 2 3\n4 5 6\n");
    ASSERT_EQ(read_point_data_file(plain.c_str(), 2, false, false, &points, nullptr), 1);
    EXPECT_EQ(points[1].v[2], 6.0);
}

TEST(PointHelpers, DistanceWithinAHundredthIsZero) {
    const double o[3] = {0, 0, 0}, near[3] = {0.009, 0, 0}, far[3] = {0.011, 0, 0};
    EXPECT_EQ(point_distance_tol(o, near), 0.0);
    EXPECT_DOUBLE_EQ(point_distance_tol(o, far), 0.011);
}

TEST(PointHelpers, TriangleNormalsDropTinyComponentsAndKeepTheOutputForLines) {
    double n[3] = {7, 8, 9};
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {2, 0, 0};
    tri_normal(a, b, c, n);
    EXPECT_EQ(n[0], 7.0);
    EXPECT_EQ(n[2], 9.0);
    // A plane tilted by 5e-8 about the x axis: its y component is dropped.
    const double d[3] = {1, 1, 5e-8};
    tri_normal(a, b, d, n);
    EXPECT_EQ(n[0], 0.0);
    EXPECT_EQ(n[1], 0.0);
    EXPECT_NEAR(n[2], 1.0, 1e-12);
    const double e[3] = {1, 1, 0}, f[3] = {0, 1, 0};
    tri_normal(e, b, f, n);  // clockwise in plan: downwards
    EXPECT_DOUBLE_EQ(n[2], -1.0);
}

}  // namespace
