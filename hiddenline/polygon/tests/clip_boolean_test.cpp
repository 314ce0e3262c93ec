// The clipping engine's booleans: the area identities over many random
// polygons with holes (free and snapped to a grid, where edges coincide and
// vertices touch), and a table of degenerate cases with their results.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/tests/clip_test_regions.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "kernel/geometry/constants.h"

namespace {

class ClipBooleanTest : public ::testing::Test {
protected:
    void SetUp() override {
        const double lo[3] = {-20, 0, -20}, hi[3] = {20, 0, 20};
        clip_set_tolerance_box(lo, hi);
    }
    void TearDown() override {
        EXPECT_EQ(clip_records_outstanding(), 0);
        clip_pools_free();
        hl_pools_free();
    }
};

// A star-shaped polygon about (cx, cz), counter-clockwise, with a clockwise
// star-shaped hole about the same centre half of the time.
std::vector<Contour2> random_star(std::mt19937 &rng, double cx, double cz) {
    std::uniform_int_distribution<int> count(4, 9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int n = count(rng);
    std::vector<double> angles;
    for (int k = 0; k < n; ++k) angles.push_back(2 * kPi * (k + 0.25 + 0.5 * unit(rng)) / n);
    // The hole stays inside the circle that every outer edge keeps clear of.
    double widest = angles.front() + 2 * kPi - angles.back();
    for (int k = 1; k < n; ++k) widest = std::max(widest, angles[k] - angles[k - 1]);
    Contour2 outer;
    double rmin = 1e9;
    for (double a : angles) {
        double r = 2.0 + 3.0 * unit(rng);
        rmin = std::min(rmin, r);
        outer.push_back({cx + r * std::cos(a), cz + r * std::sin(a)});
    }
    std::vector<Contour2> region{outer};
    if (unit(rng) < 0.5) {
        Contour2 hole;
        int m = count(rng);
        for (int k = m - 1; k >= 0; --k) {
            double a = 2 * kPi * (k + 0.5) / m, r = rmin * std::cos(widest / 2) * (0.3 + 0.6 * unit(rng));
            hole.push_back({cx + r * std::cos(a), cz + r * std::sin(a)});
        }
        region.push_back(hole);
    }
    return region;
}

// A rectangle on the integer grid, with a rectangular hole strictly inside
// it half of the time when there is room.
std::vector<Contour2> random_grid_box(std::mt19937 &rng) {
    std::uniform_int_distribution<int> coord(0, 6);
    int x0 = coord(rng), x1 = coord(rng), z0 = coord(rng), z1 = coord(rng);
    if (x0 == x1) ++x1;
    if (z0 == z1) ++z1;
    if (x0 > x1) std::swap(x0, x1);
    if (z0 > z1) std::swap(z0, z1);
    std::vector<Contour2> region{{{double(x0), double(z0)}, {double(x1), double(z0)}, {double(x1), double(z1)},
                                  {double(x0), double(z1)}}};
    if (x1 - x0 >= 3 && z1 - z0 >= 3 && coord(rng) % 2) {
        double a = x0 + 1, b = x1 - 1, c = z0 + 1, d = z1 - 1;
        region.push_back({{a, c}, {a, d}, {b, d}, {b, c}});
    }
    return region;
}

// A star-shaped polygon with its corners rounded to the integer grid, with
// a square hole about its centre half of the time: edges of two such
// polygons overlap along many directions and corners touch edges. Rounding
// can make a polygon touch itself; such draws are skipped.
std::vector<Contour2> random_grid_star(std::mt19937 &rng, double cx, double cz) {
    std::uniform_int_distribution<int> count(4, 8);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int n = count(rng);
    Contour2 outer;
    for (int k = 0; k < n; ++k) {
        double a = 2 * kPi * (k + 0.25 + 0.5 * unit(rng)) / n, r = 3.0 + 3.0 * unit(rng);
        outer.push_back({std::round(cx + r * std::cos(a)), std::round(cz + r * std::sin(a))});
    }
    std::vector<Contour2> region{outer};
    if (unit(rng) < 0.5) region.push_back({{cx - 1, cz - 1}, {cx - 1, cz + 1}, {cx + 1, cz + 1}, {cx + 1, cz - 1}});
    return region;
}

// The outer contour runs counter-clockwise, meets itself nowhere, and holds
// the hole's first point.
bool well_formed(const std::vector<Contour2> &contours) {
    ClipRegion *r = test_region(contours);
    int none = 0, status = 0, where = 0;
    bool ok = clip_make_links(r, 1) && clip_self_intersect(r, &none, &status) && none == 1;
    clip_strip_region(r);
    ok = ok && !clip_contour_is_hole(r->first);
    if (ok && contours.size() > 1)
        ok = clip_point_in_contour(r->first, contours[1][0].first, contours[1][0].second, &where) && where == -1;
    clip_region_release(r);
    return ok;
}

double region_area(const std::vector<Contour2> &contours) {
    ClipRegion *r = test_region(contours);
    double a = clip_region_area(r, nullptr);
    clip_region_release(r);
    return a;
}

// area(A u B) + area(A n B) = area(A) + area(B), area(A - B) = area(A) - area(A n B).
void check_identities(const std::vector<Contour2> &a, const std::vector<Contour2> &b, int seed) {
    double area_a = region_area(a), area_b = region_area(b);
    double result[3];
    for (int op = 0; op < 3; ++op) {
        ClipRegion *out = nullptr;
        ASSERT_EQ(test_boolean(test_region(a), test_region(b), op, &out), 1) << "seed " << seed << " op " << op;
        result[op] = test_area(out);
        for (ClipRegion *r = out; r; r = r->next) EXPECT_GE(clip_region_area(r, nullptr), -1e-9) << "seed " << seed;
        clip_region_list_release(out);
    }
    double tol = 1e-6 * (area_a + area_b + 1.0);
    EXPECT_NEAR(result[kClipUnion] + result[kClipIntersection], area_a + area_b, tol) << "seed " << seed;
    EXPECT_NEAR(result[kClipDifference], area_a - result[kClipIntersection], tol) << "seed " << seed;
}

TEST_F(ClipBooleanTest, AreaIdentitiesHoldForRandomStarsWithHoles) {
    for (int seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> offset(-6.0, 6.0);
        auto a = random_star(rng, 0.0, 0.0);
        auto b = random_star(rng, offset(rng), offset(rng));
        check_identities(a, b, seed);
    }
}

TEST_F(ClipBooleanTest, AreaIdentitiesHoldOnTheGridWhereEdgesCoincide) {
    for (int seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        check_identities(random_grid_box(rng), random_grid_box(rng), seed);
    }
}

TEST_F(ClipBooleanTest, AreaIdentitiesHoldForGridStarsWithOverlappingEdges) {
    int checked = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> offset(-5, 5);
        auto a = random_grid_star(rng, 0, 0);
        int ox = offset(rng), oz = offset(rng);
        auto b = random_grid_star(rng, ox, oz);
        if (!well_formed(a) || !well_formed(b)) continue;
        check_identities(a, b, seed);
        ++checked;
    }
    EXPECT_GT(checked, 1500);
}

struct DegenerateCase {
    const char *name;
    std::vector<Contour2> a, b;
    double area[3];    // union, difference, intersection
    int regions[3];    // result regions, -1: not checked
};

Contour2 box(double x0, double z0, double x1, double z1) { return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}; }
Contour2 hole(double x0, double z0, double x1, double z1) { return {{x0, z0}, {x0, z1}, {x1, z1}, {x1, z0}}; }

TEST_F(ClipBooleanTest, DegenerateCasesGiveTheirResults) {
    const std::vector<DegenerateCase> cases = {
        {"shared edge", {box(0, 0, 1, 1)}, {box(1, 0, 2, 1)}, {2, 1, 0}, {1, 1, 0}},
        {"identical squares", {box(0, 0, 1, 1)}, {box(0, 0, 1, 1)}, {1, 0, 1}, {1, 0, 1}},
        {"touching corners", {box(0, 0, 1, 1)}, {box(1, 1, 2, 2)}, {2, 1, 0}, {-1, 1, 0}},
        {"collinear overlap", {box(0, 0, 2, 1)}, {box(1, 0, 3, 1)}, {3, 1, 1}, {1, 1, 1}},
        {"inside on an edge", {box(0, 0, 4, 4)}, {box(1, 0, 2, 1)}, {16, 15, 1}, {1, 1, 1}},
        {"vertex on an edge", {box(0, 0, 2, 2)}, {{{2, 1}, {3, 0}, {4, 1}, {3, 2}}}, {6, 4, 0}, {-1, 1, 0}},
        {"fills the hole", {box(0, 0, 3, 3), hole(1, 1, 2, 2)}, {box(1, 1, 2, 2)}, {9, 8, 0}, {1, 1, 0}},
        {"disjoint", {box(0, 0, 1, 1)}, {box(5, 5, 6, 6)}, {2, 1, 0}, {2, 1, 0}},
        {"inside without touching", {box(0, 0, 4, 4)}, {box(1, 1, 2, 2)}, {16, 15, 1}, {1, 1, 1}},
        {"crossing squares", {box(0, 0, 2, 2)}, {box(1, 1, 3, 3)}, {7, 3, 1}, {1, 1, 1}},
        {"island with a hole in the hole", {box(0, 0, 10, 10), hole(2, 2, 8, 8)},
         {box(3, 3, 7, 7), hole(4, 4, 6, 6)}, {76, 64, 0}, {2, 1, 0}},
    };
    for (const DegenerateCase &c : cases) {
        for (int op = 0; op < 3; ++op) {
            ClipRegion *out = nullptr;
            ASSERT_EQ(test_boolean(test_region(c.a), test_region(c.b), op, &out), 1) << c.name << " op " << op;
            EXPECT_NEAR(test_area(out), c.area[op], 1e-9) << c.name << " op " << op;
            if (c.regions[op] >= 0) {
                EXPECT_EQ(test_count(out), c.regions[op]) << c.name << " op " << op;
            }
            clip_region_list_release(out);
        }
    }
}

TEST_F(ClipBooleanTest, UnionOfSquaresSharingAnEdgeIsOneRectangle) {
    ClipRegion *out = nullptr;
    ASSERT_EQ(test_boolean(test_region({box(0, 0, 1, 1)}), test_region({box(1, 0, 2, 1)}), kClipUnion, &out), 1);
    ASSERT_EQ(test_count(out), 1);
    EXPECT_EQ(out->first->next, nullptr);
    EXPECT_EQ(clip_contour_count(out->first), 4);
    EXPECT_EQ(clip_contour_is_hole(out->first), 0);
    clip_region_list_release(out);
}

TEST_F(ClipBooleanTest, DifferenceWithAnInnerSquareMakesAHole) {
    ClipRegion *out = nullptr;
    int used = 0;
    ASSERT_EQ(test_boolean(test_region({box(0, 0, 4, 4)}), test_region({box(1, 1, 2, 2)}), kClipDifference, &out,
                           &used),
              1);
    EXPECT_EQ(used, 1);
    ASSERT_EQ(test_count(out), 1);
    ASSERT_NE(out->first->next, nullptr);
    EXPECT_EQ(clip_contour_is_hole(out->first->next), 1);
    EXPECT_NEAR(clip_region_area(out, nullptr), 15, 1e-12);
    clip_region_list_release(out);
}

TEST_F(ClipBooleanTest, PointClassificationAndMeasure) {
    ClipRegion *r = test_region({box(0, 0, 4, 4), hole(1, 1, 2, 2)});
    int where = 0;
    ASSERT_EQ(clip_point_in_region(r, 3, 3, &where), 1);
    EXPECT_EQ(where, -1);
    ASSERT_EQ(clip_point_in_region(r, 1.5, 1.5, &where), 1);
    EXPECT_EQ(where, 1);
    ASSERT_EQ(clip_point_in_region(r, 9, 1, &where), 1);
    EXPECT_EQ(where, 1);
    EXPECT_EQ(clip_point_in_contour(r->first, 4, 2, &where), 0);  // on the boundary
    double perimeter = 0;
    EXPECT_NEAR(clip_region_area(r, &perimeter), 15, 1e-12);
    EXPECT_NEAR(perimeter, 20, 1e-12);
    EXPECT_EQ(clip_contour_is_hole(r->first), 0);
    EXPECT_EQ(clip_contour_is_hole(r->first->next), 1);
    clip_region_release(r);
}

}  // namespace
