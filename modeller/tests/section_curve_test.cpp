// The section-curve walk over the cut faces a section leaves: a box's cut
// gives four lines, a cylinder's one whole circle, a cut-off cylinder's an
// arc and lines, also under an unequal scale (an elliptic arc in the
// world).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "modeller/boolean/bool_state.h"
#include "modeller/explore/explore_state.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using P3 = std::array<double, 3>;

struct Curve {
    P3 p[3];
    int full, arc, new_loop, new_face;
};

class SectionCurveTest : public ::testing::Test {
protected:
    void SetUp() override { ufo_reset_instances(); }
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;

    int32_t cylinder(double r, double z0, double z1) {
        const double c1[3] = {0, 0, z0}, c2[3] = {0, 0, z1};
        const int32_t n = 16;
        int32_t id = 0, err = 0;
        MAKCYL(c1, c2, &r, &n, &id, &err);
        EXPECT_EQ(err, 0) << capture.text();
        return id;
    }
    // The section of id by the plane z = 5 (normal up), walked under the
    // scale factors s.
    std::vector<Curve> section_curves(int32_t id, const double s[3] = nullptr) {
        const double n[3] = {0, 0, 1}, p[3] = {0, 0, 5};
        int32_t cut = 0, uncut = 0, in_plane = 0;
        EXPECT_EQ(ufo_split(10, id, 1, 1, n, p, &cut, &uncut, &in_plane), 1) << capture.text();
        EXPECT_NE(cut, 0);
        const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, eye[3] = {0, 0, 0}, t[3] = {0, 0, 0};
        const double ones[3] = {1, 1, 1};
        const int32_t no = 0, sf = s ? 1 : 0, mode = 0, face = 0, sw[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        int32_t count = 0, err = 0;
        exinit(&cut, &mode, sw, &face, &no, t, &sf, s ? s : ones, &no, axes, axes, eye, &count, &err);
        EXPECT_EQ(err, 0) << capture.text();
        std::vector<Curve> out;
        int32_t more = 1;
        while (more && out.size() < 100) {
            Curve c{};
            ex_next_section_curve(c.p[0].data(), c.p[1].data(), c.p[2].data(), &c.full, &c.arc, &c.new_loop,
                                  &c.new_face, &more, &err);
            EXPECT_EQ(err, 0) << capture.text();
            if (err) break;
            out.push_back(c);
        }
        return out;
    }
};

double radius_xy(const P3 &p) { return std::hypot(p[0], p[1]); }

TEST_F(SectionCurveTest, BoxCutGivesFourLines) {
    const double lo[3] = {0, 0, 0}, hi[3] = {4, 3, 10};
    const std::vector<Curve> c = section_curves(make_box(lo, hi));
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].new_face, 1);
    EXPECT_EQ(c[0].new_loop, 1);
    for (const Curve &k : c) {
        EXPECT_EQ(k.full + k.arc, 0);
        EXPECT_NEAR(k.p[0][2], 5, 1e-9);
        // Each line runs along one side of the 4 x 3 rectangle.
        const double len = std::hypot(k.p[1][0] - k.p[0][0], k.p[1][1] - k.p[0][1]);
        EXPECT_TRUE(std::fabs(len - 4) < 1e-9 || std::fabs(len - 3) < 1e-9) << len;
    }
}

TEST_F(SectionCurveTest, CylinderCutGivesOneWholeCircle) {
    const std::vector<Curve> c = section_curves(cylinder(4, 0, 10));
    ASSERT_EQ(c.size(), 1u) << capture.text();
    EXPECT_EQ(c[0].full, 1);
    EXPECT_EQ(c[0].new_face, 1);
    // Three vertices a third of the way round (0, 5 and 10 of 16).
    for (const P3 &p : c[0].p) {
        EXPECT_NEAR(radius_xy(p), 4, 1e-9);
        EXPECT_NEAR(p[2], 5, 1e-9);
    }
    const double third = std::acos(-0.5), step = 5 * M_PI / 8;
    const double turn01 = std::acos((c[0].p[0][0] * c[0].p[1][0] + c[0].p[0][1] * c[0].p[1][1]) / 16);
    EXPECT_NEAR(turn01, step, 1e-9);
    EXPECT_LT(std::fabs(turn01 - third), 0.2);
}

// A cylinder cut off by the plane y = 1 (between its generators), then
// sectioned: the seven vertices over the top are one arc, the rest lines;
// the same under a uniform scale; an unequal scale makes the top an
// elliptic run, delivered as lines.
TEST_F(SectionCurveTest, CutOffCylinderGivesAnArcAndLines) {
    struct Case {
        double s[3];
        size_t pieces;
        int arcs;
    } cases[] = {{{1, 1, 1}, 4, 1}, {{2, 2, 2}, 4, 1}, {{2, 1, 1}, 9, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.s[0] + c.s[1]);
        const double n[3] = {0, 1, 0}, p[3] = {0, 1, 0};
        int32_t part = 0, uncut = 0, in_plane = 0;
        ASSERT_EQ(ufo_split(3, cylinder(4, 0, 10), 1, 0, n, p, &part, &uncut, &in_plane), 1) << capture.text();
        const std::vector<Curve> curves = section_curves(part, c.s);
        ASSERT_EQ(curves.size(), c.pieces) << capture.text();
        int arcs = 0;
        for (const Curve &k : curves) {
            EXPECT_EQ(k.full, 0);
            if (!k.arc) continue;
            ++arcs;
            // From one end of the top run over the top to the other.
            EXPECT_NEAR(std::fabs(k.p[0][0]), 4 * c.s[0] * std::cos(M_PI / 8), 1e-9);
            EXPECT_NEAR(k.p[0][1], 4 * c.s[1] * std::sin(M_PI / 8), 1e-9);
            EXPECT_NEAR(k.p[1][0], 0, 1e-9);
            EXPECT_NEAR(k.p[1][1], 4 * c.s[1], 1e-9);
            EXPECT_NEAR(k.p[2][0], -k.p[0][0], 1e-9);
        }
        EXPECT_EQ(arcs, c.arcs);
        EXPECT_EQ(curves[0].new_face, 1);
    }
}

}  // namespace

// A tube (a cylinder less a thinner, longer one) cut across its axis: the
// section has two whole circles, the outer and the inner wall.
TEST_F(SectionCurveTest, TubeCutGivesTwoCircles) {
    int32_t tube = 0;
    ASSERT_EQ(ufo_boolean(kBoolDifference, cylinder(4, 0, 10), cylinder(2, -1, 11), &tube), 1) << capture.text();
    const std::vector<Curve> c = section_curves(tube);
    ASSERT_EQ(c.size(), 2u) << capture.text();
    std::vector<double> radii;
    for (const Curve &k : c) {
        EXPECT_EQ(k.full, 1);
        EXPECT_EQ(k.new_loop, 1);
        for (const P3 &p : k.p) EXPECT_NEAR(p[2], 5, 1e-9);
        EXPECT_NEAR(radius_xy(k.p[0]), radius_xy(k.p[2]), 1e-9);
        radii.push_back(radius_xy(k.p[0]));
    }
    std::sort(radii.begin(), radii.end());
    EXPECT_NEAR(radii[0], 2, 1e-9);
    EXPECT_NEAR(radii[1], 4, 1e-9);
    EXPECT_EQ(c[0].new_face, 1);
    EXPECT_EQ(c[1].new_face, 0);  // both walls bound one section face
}
