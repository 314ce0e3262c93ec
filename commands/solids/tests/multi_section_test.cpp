// The frames and sections of a multi-section solid: at a bend the frame
// lies in the mitre plane, on a straight stretch after it square to the
// axis again; a given section takes over once the axis reaches its plane;
// sections between two given ones run by the length along the axis, also
// round a ring back to the first point; a section across the one before is
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/solids/builders/multi_section.h"
#include "kernel/messages/output.h"

namespace {


std::vector<Point3> square(double half, double z) {
    return {{{-half, -half, z}}, {{half, -half, z}}, {{half, half, z}}, {{-half, half, z}}};
}

MultiSection along(std::vector<Point3> axis, std::vector<std::vector<Point3>> sections) {
    MultiSection m;
    m.axis = std::move(axis);
    m.sections = std::move(sections);
    m.number.assign(m.axis.size(), 0);
    m.number.back() = int(m.sections.size()) - 1;
    m.reference[0] = m.axis[0];
    m.reference[1] = {{m.axis[0].v[0] + 1, m.axis[0].v[1], m.axis[0].v[2]}};
    m.reference[2] = {{m.axis[0].v[0], m.axis[0].v[1], m.axis[0].v[2] + 1}};
    return m;
}

TEST(MultiSection, FramesLieInTheMitreAtABendAndSquareToTheAxisAfterIt) {
    // Up z, a bend at (0,0,5), then on along x through a straight point.
    MultiSection m = along({{{0, 0, 0}}, {{0, 0, 5}}, {{5, 0, 5}}, {{10, 0, 5}}}, {square(1, 0), square(1, 0)});
    ASSERT_EQ(setaxe(m), 0);
    const double h = 1 / std::sqrt(2.0);
    struct Case {
        size_t k;
        Point3 u, v;
    } cases[] = {
        {0, {{1, 0, 0}}, {{0, 0, 1}}},
        {1, {{h, 0, -h}}, {{h, 0, h}}},  // the mitre plane x + z = 5
        {2, {{0, 0, -1}}, {{1, 0, 0}}},  // straight on: square to the axis
        {3, {{0, 0, -1}}, {{1, 0, 0}}},
    };
    for (const Case &c : cases)
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m.u[c.k].v[i], c.u.v[i], 1e-12) << c.k;
            EXPECT_NEAR(m.v[c.k].v[i], c.v.v[i], 1e-12) << c.k;
        }
}

TEST(MultiSection, AGivenSectionTakesOverWhereTheAxisReachesItsPlane) {
    MultiSection m = along({{{0, 0, 0}}, {{0, 0, 1}}, {{0, 0, 2}}, {{0, 0, 3}}, {{0, 0, 4}}},
                           {square(1, 0), square(2, 2), square(1, 4)});
    EXPECT_EQ(lokref(m, 1, 0), 0);
    EXPECT_EQ(lokref(m, 2, 0), 1);  // on the plane z = 2
    EXPECT_EQ(lokref(m, 3, 1), 1);  // the last section comes only at the end
    m.number = {0, 0, 1, 1, 2};
    ASSERT_EQ(setaxe(m), 0);
    std::vector<Point3> s;
    ASSERT_EQ(defsec(m, 0, m.sections[0], &s), 0);
    EXPECT_NEAR(s[2].v[0], 1.5, 1e-12);
    EXPECT_NEAR(s[2].v[2], 1.0, 1e-12);
    ASSERT_EQ(defsec(m, 1, s, &s), 0);
    EXPECT_NEAR(s[2].v[0], 2.0, 1e-12);  // the given section itself
}

TEST(MultiSection, SectionsRunByTheLengthAlongTheAxis) {
    // A square ring whose last point is its first: half way round, the
    // section is half way from the first (half 1) to the last (half 3).
    MultiSection m = along({{{5, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}, {{0, 0, 10}}, {{0, 0, 0}}, {{5, 0, 0}}},
                           {{{{5, -1, -1}}, {{5, 1, -1}}, {{5, 1, 1}}, {{5, -1, 1}}},
                            {{{5, -3, -3}}, {{5, 3, -3}}, {{5, 3, 3}}, {{5, -3, 3}}}});
    m.reference[1] = {{5, 1, 0}};
    m.reference[2] = {{6, 0, 0}};
    ASSERT_EQ(setaxe(m), 0);
    std::vector<Point3> s = m.sections[0], next;
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(defsec(m, k, s, &next), 0) << k;
        s = next;
    }
    // At (10, 0, 10), 15 of 40 along: the half across the ring (in y) is
    // 1 + 2 * 15 / 40.
    EXPECT_NEAR(std::fabs(s[0].v[1]), 1.75, 1e-12);
}

TEST(MultiSection, ASectionAcrossTheOneBeforeIsRefused) {
    // A wide section and a sharp turn: the section at the bend reaches
    // below the first section's plane.
    MultiSection m = along({{{0, 0, 0}}, {{0, 0, 1}}, {{1, 0, 1}}}, {square(5, 0), square(5, 0)});
    ASSERT_EQ(setaxe(m), 0);
    std::vector<Point3> s;
    OutputCapture out;
    EXPECT_EQ(defsec(m, 0, m.sections[0], &s), -2);
    EXPECT_NE(out.text().find("Self intersecting sections at"), std::string::npos) << out.text();
}

}  // namespace
