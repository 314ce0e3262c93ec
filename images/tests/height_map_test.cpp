// Height maps: the interpolation through its points, the refusals, and
// the map files in both byte orders and the single-precision form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "images/height_map.h"
#include "images/tests/image_test_files.h"
#include "kernel/messages/output.h"

namespace {

// The corners of a square of side 10 and its centre. EXPECT is used because the fatal ASSERT forms
// need a function returning void.
HeightMapInput five_points() {
    HeightMapInput in;
    const double p[5][3] = {{0, 0, 1}, {10, 0, 3}, {0, 10, 2}, {10, 10, 7}, {5, 5, 4}};
    for (const auto &q : p) EXPECT_EQ(height_map_add_point(&in, q[0], q[1], q[2]), 0);
    return in;
}

// Every 4-byte word reversed, and every double's 8 bytes: the file as a
// machine of the other byte order writes it.
std::string reversed(const std::string &bytes) {
    // The layout is a 4-byte mark, 38 doubles, 15 words, then the points as doubles from byte
    // 1024. The bytes from 4 + 304 + 60 = 368 up to 1024 are copied unturned, and the length past
    // 1024 must be a multiple of 8.
    std::string out = bytes;
    auto turn = [&](size_t at, size_t n) { std::reverse(out.begin() + long(at), out.begin() + long(at + n)); };
    turn(0, 4);
    size_t at = 4;
    for (int k = 0; k < 38; ++k) turn(at, 8), at += 8;
    for (int k = 0; k < 15; ++k) turn(at, 4), at += 4;
    for (at = 1024; at < out.size(); at += 8) turn(at, 8);
    return out;
}

}  // namespace

TEST(HeightMap, PassesThroughItsPoints) {
    OutputCapture quiet;
    HeightMap map;
    HeightMapInput in = five_points();
    ASSERT_EQ(height_map_build(in, &map), 0);
    // The distance from the centre to a corner, which is the nearest-neighbour distance of all
    // five points.
    EXPECT_NEAR(map.sigma(), std::sqrt(50.0), 1e-12);
    for (const HeightMapPoint &p : in.points) EXPECT_NEAR(height_map_evaluate(map, p.x, p.y), p.z, 1e-6);
    // Between the points the surface stays within their range.
    const double mid = height_map_evaluate(map, 7, 3);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 8);
}

TEST(HeightMap, ThreePointsOfTheTextbookCase) {
    OutputCapture quiet;
    HeightMapInput in;
    height_map_add_point(&in, 0, 0, 0);
    height_map_add_point(&in, 10, 0, 10);
    height_map_add_point(&in, 0, 10, 20);
    in.mean = 100;  // outside the heights: ignored
    HeightMap map;
    ASSERT_EQ(height_map_build(in, &map), 0);
    EXPECT_EQ(map.sigma(), 10);
    EXPECT_GT(map.mean(), 0);
    EXPECT_LT(map.mean(), 20);
    EXPECT_NEAR(height_map_evaluate(map, 0, 10), 20, 1e-6);
}

TEST(HeightMap, TwoPointsGiveTheGaussianPredictionBeyondThem) {
    OutputCapture quiet;
    HeightMapInput in;
    height_map_add_point(&in, 0, 0, 0);
    height_map_add_point(&in, 10, 0, 10);
    HeightMap map;
    ASSERT_EQ(height_map_build(in, &map), 0);
    // sigma 10, covariance a = exp(-1/2) between the points, mean 5; at
    // (20, 0): 5 + 5 (a - exp(-2)) / (1 - a).
    const double a = std::exp(-0.5);
    // The heights lie 5 below and 5 above the mean, so the weights are -5 / (1 - a) and 5 / (1 -
    // a). The point (20, 0) is 20 and 10 away, giving covariances exp(-2) and a, and a height of
    // about 10.99.
    EXPECT_NEAR(map.mean(), 5, 1e-12);
    EXPECT_NEAR(height_map_evaluate(map, 20, 0), 5 + 5 * (a - std::exp(-2.0)) / (1 - a), 1e-9);
}

TEST(HeightMap, RefusesDuplicatesTooFewAndTooManyPoints) {
    OutputCapture out;
    HeightMapInput in;
    EXPECT_EQ(height_map_add_point(&in, 1, 1, 0), 0);
    // Position alone decides a duplicate: the different height does not help.
    EXPECT_EQ(height_map_add_point(&in, 1, 1, 5), 2);
    HeightMap map;
    // A name from earlier use shows that the map is not new; the failed build must still leave it
    // without points.
    map.name = "old";
    EXPECT_EQ(height_map_build(in, &map), 1);
    EXPECT_TRUE(map.points.empty());
    // Starting at 1 fills the set exactly, as (1, 1) is already in it; y = 0 keeps the new points
    // distinct from that one.
    for (int k = 1; k < kHeightMapPointsMax; ++k) ASSERT_EQ(height_map_add_point(&in, k, 0, 0), 0);
    EXPECT_EQ(height_map_add_point(&in, 500, 0, 0), 3);
    EXPECT_EQ(in.points.size(), size_t(kHeightMapPointsMax));
    in.has_box = true;
    in.box[1][0] = in.box[1][1] = 1000;
    // The set is still full here, so the answer 1 instead of 3 shows that the box is tested before
    // the room.
    EXPECT_EQ(height_map_add_point(&in, -1, 0, 0), 1);
}

class HeightMapFiles : public ImageFolder {};

TEST_F(HeightMapFiles, ReadBackInBothByteOrdersAndSinglePrecision) {
    OutputCapture quiet;
    HeightMap map;
    ASSERT_EQ(height_map_build(five_points(), &map), 0);
    ASSERT_EQ(height_map_write(map, path("a.map")), 0);
    const std::string bytes = read("a.map");
    // Counted in 4-byte words: 256 for the header and 8 for the four doubles of each point, (256 +
    // 40) x 4 = 1184 bytes.
    EXPECT_EQ(bytes.size(), size_t(256 + 8 * 5) * 4);
    write("b.map", reversed(bytes));
    for (const char *name : {"a.map", "b.map"}) {
        HeightMap back;
        ASSERT_EQ(height_map_read(path(name), &back), 0) << name;
        ASSERT_EQ(back.points.size(), 5u);
        // Exact equality is right here because the doubles are stored whole; the single-precision
        // file below needs a tolerance.
        EXPECT_EQ(height_map_evaluate(back, 3, 4), height_map_evaluate(map, 3, 4)) << name;
    }
    // The older form: floats in place of the doubles, four words a point.
    std::string single(256 * 4 + 5 * 16, '\0');
    const int32_t magic = kHeightMapMagicSingle;
    std::memcpy(&single[0], &magic, 4);
    size_t at = 4;
    // The fields must follow in the order of the double form: corners, stats, then words, with the
    // points again from byte 1024.
    for (const auto &c : map.corners)
        for (double v : c) { const float f = float(v); std::memcpy(&single[at], &f, 4); at += 4; }
    for (double v : map.stats) { const float f = float(v); std::memcpy(&single[at], &f, 4); at += 4; }
    for (int v : map.words) { std::memcpy(&single[at], &v, 4); at += 4; }
    at = 1024;
    for (const HeightMapPoint &p : map.points)
        for (double v : {p.x, p.y, p.z, p.w}) { const float f = float(v); std::memcpy(&single[at], &f, 4); at += 4; }
    write("c.map", single);
    HeightMap old;
    ASSERT_EQ(height_map_read(path("c.map"), &old), 0);
    EXPECT_NEAR(height_map_evaluate(old, 10, 10), 7, 1e-4);
}

TEST_F(HeightMapFiles, DamagedFilesAreRefusedAndChangeNothing) {
    OutputCapture quiet;
    HeightMap map;
    ASSERT_EQ(height_map_build(five_points(), &map), 0);
    const std::string good = height_map_bytes(map);
    std::string many = good;
    const int32_t n = 5000;
    // The sixth word after the doubles, at byte 4 + 304 + 20 = 328, holds the number of points;
    // the file now claims 5000 but contains 5.
    std::memcpy(&many[4 + 38 * 8 + 5 * 4], &n, 4);
    // In turn: cut inside the 1024-byte header, the last double missing, far too short, the false
    // count, and long enough but with a wrong mark.
    const std::string cases[] = {good.substr(0, 1000), good.substr(0, good.size() - 8), "not a map", many,
                                 std::string(2000, '\x7f')};
    for (const std::string &bytes : cases) {
        // A fresh copy for each case, so that one failed parse cannot hide the effect of another.
        HeightMap kept = map;
        EXPECT_FALSE(height_map_parse(bytes, &kept));
        EXPECT_EQ(kept.points.size(), 5u);
    }
}
