// Carrying a section along a path and measuring corners: at a sharp bend
// the section lies in the mitre plane and keeps its place on each leg; on
// a curved stretch it stands square to the circle through the neighbours;
// a bend sharp enough to fold the section over itself is refused; the
// corner angle of coincident points is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/solids/chamfers.h"
#include "commands/solids/builders/path_sweep.h"

namespace {

std::vector<Point3> path_of(std::initializer_list<Point3> points) { return std::vector<Point3>(points); }

// A unit square across the x axis at x = 0.
std::vector<Point3> square() { return {{{0, -0.5, -0.5}}, {{0, 0.5, -0.5}}, {{0, 0.5, 0.5}}, {{0, -0.5, 0.5}}}; }

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(SectionCarrying, ASharpBendPutsTheSectionInTheMitrePlane) {
    const std::vector<Point3> path = path_of({{{0, 0, 0}}, {{5, 0, 0}}, {{5, 5, 0}}});
    const double fourth[3] = {5, 10, 0};
    std::vector<Point3> section;
    ASSERT_EQ(relsec(0, path, "111", fourth, square(), &section), 0);
    const double mitre[3] = {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0};
    const double corner[3] = {5, 0, 0};
    for (size_t j = 0; j < section.size(); ++j) {
        const double d[3] = {section[j].v[0] - corner[0], section[j].v[1] - corner[1], section[j].v[2] - corner[2]};
        EXPECT_NEAR(dot(d, mitre), 0.0, 1e-12) << j;
        // Moved along the first leg only.
        EXPECT_DOUBLE_EQ(section[j].v[1], square()[j].v[1]) << j;
        EXPECT_DOUBLE_EQ(section[j].v[2], square()[j].v[2]) << j;
    }
    // The last section stands square to the last leg.
    std::vector<Point3> last;
    ASSERT_EQ(relsec(1, path, "111", fourth, section, &last), 0);
    for (const Point3 &p : last) EXPECT_NEAR(p.v[1], 5.0, 1e-12);
}

TEST(SectionCarrying, OnACurvedStretchTheSectionIsSquareToTheCircle) {
    // Three points of the circle of radius 5 about the origin.
    const double s = 5 / std::sqrt(2.0);
    const std::vector<Point3> path = path_of({{{5, 0, 0}}, {{s, s, 0}}, {{0, 5, 0}}});
    std::vector<Point3> base = {{{5, 0, -1}}, {{6, 0, -1}}, {{6, 0, 1}}, {{5, 0, 1}}};
    const double fourth[3] = {-5, 5, 0};
    std::vector<Point3> section;
    ASSERT_EQ(relsec(0, path, "101", fourth, base, &section), 0);
    // The plane through the middle point and the centre.
    for (const Point3 &p : section) EXPECT_NEAR(p.v[0] - p.v[1], 0.0, 1e-9);
}

TEST(SectionCarrying, ABendThatFoldsTheSectionOverIsRefused) {
    const std::vector<Point3> path = path_of({{{0, 0, 0}}, {{1, 0, 0}}, {{0, 0.2, 0}}});
    const double fourth[3] = {-1, 0.4, 0};
    std::vector<Point3> section;
    EXPECT_EQ(relsec(0, path, "111", fourth, square(), &section), -2);
}

TEST(SectionCarrying, APathInTheSectionsPlaneIsRefused) {
    const std::vector<Point3> path = path_of({{{0, 0, 0}}, {{0, 1, 0}}});
    const double fourth[3] = {0, 2, 0};
    std::vector<Point3> section;
    EXPECT_EQ(relsec(0, path, "11", fourth, square(), &section), -1);
}

TEST(CornerAngle, RightAnglesStraightLinesAndCoincidentPoints) {
    struct Case {
        double a[3], b[3], c[3], angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, {0, 2, 0}, M_PI / 2},
        {{1, 0, 0}, {0, 0, 0}, {-3, 0, 0}, M_PI},
        {{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, M_PI / 4},
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.0},
    };
    for (const Case &c : cases) EXPECT_NEAR(corner_angle(c.a, c.b, c.c), c.angle, 1e-12);
}

}  // namespace
