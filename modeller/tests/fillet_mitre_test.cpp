// Two rounds along the edges of a face that meet at a concave corner of
// its outline whose walls stand at any angle: a chevron-shaped block,
// symmetric about the plane that halves the angle between the walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/fillet_sections.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using Point = std::array<double, 3>;

// The live plain edge on the line from a to b with an end at a; 0 when
// none.
int32_t edge_along(SolidDefinition *def, const Point &a, const Point &b) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const Point s = point_of(def, e.vstart), t = point_of(def, e.vend);
        const Point &o = same_point(s, a) ? t : s;
        if (e.tag != 0 || (!same_point(s, a) && !same_point(t, a))) return;
        double ab[3], ao[3], x[3];
        for (int i = 0; i < 3; ++i) {
            ab[i] = b[i] - a[i];
            ao[i] = o[i] - a[i];
        }
        vec_cross(ab, ao, x);
        if (vec_len3(x) < 1e-9 && vec_dot3(ab, ao) > 0) found = e.id;
    });
    return found;
}

class FilletMitre : public BlendEngineTest {};

// The chevron: walls from the inside corner C along u1 (angle 0) and u2
// (angle `air`, the opening between the walls), each `length` long and
// `width` thick, `height` tall.
struct Chevron {
    double air, length = 1.0, width = 1.0, height = 3.0;
    std::vector<std::array<double, 2>> outline() const {
        const double c[2] = {1, 1}, u1[2] = {1, 0}, u2[2] = {std::cos(air), std::sin(air)};
        const double m1[2] = {0, -1}, m2[2] = {-u2[1], u2[0]};  // into the material
        // The back corner on the plane halving the walls, width from both.
        const double t = width / std::sin(air / 2);
        const double d[2] = {c[0] - t * std::cos(air / 2), c[1] - t * std::sin(air / 2)};
        // Counter-clockwise seen from above.
        return {{c[0], c[1]},
                {c[0] + length * u2[0], c[1] + length * u2[1]},
                {c[0] + length * u2[0] + width * m2[0], c[1] + length * u2[1] + width * m2[1]},
                {d[0], d[1]},
                {c[0] + length * u1[0] + width * m1[0], c[1] + length * u1[1] + width * m1[1]},
                {c[0] + length * u1[0], c[1] + length * u1[1]}};
    }
    double area() const {
        const auto p = outline();
        double a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto &s = p[i], &t = p[(i + 1) % p.size()];
            a += s[0] * t[1] - t[0] * s[1];
        }
        return a / 2;
    }
    int32_t make() const {
        auto p = outline();
        std::vector<std::array<double, 3>> bottom, top;
        for (const auto &q : p) {
            bottom.push_back({q[0], q[1], 0});
            top.push_back({q[0], q[1], height});
        }
        const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        int32_t id = 0;
        EXPECT_EQ(create_regular(int(p.size()), nullptr, origin, down,
                                 reinterpret_cast<const double(*)[3]>(bottom.data()), up,
                                 reinterpret_cast<const double(*)[3]>(top.data()), &id),
                  1);
        return id;
    }
};

// Vertices with fewer than three edges (a corner left on an edge).
int spare_vertices(SolidDefinition *def) {
    int bad = 0;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { bad += fillet_edges_at(def, v.id).size() < 3; });
    return bad;
}

// The two top edges at the chevron's inside corner, and the two bottom
// ones, rounded with one radius and facet count in either order: the
// rounds meet in a mitre on the plane halving the walls. Each takes off
// its cross-section A along its edge and on to that plane: for a section
// whose centroid lies d from its wall, length + d cot(opening / 2).
TEST_F(FilletMitre, EqualRoundsMeetInAMitreAtAnyAngle) {
    const double r = 0.2;
    for (double degrees : {30.0, 45.0, 60.0, 120.0, 135.0, 150.0})
        for (int n : {4, 5, 7})
            for (int order = 0; order < 2; ++order)
                for (double z : {3.0, 0.0}) {
                    const Chevron ch{degrees * M_PI / 180};
                    const std::string what = std::to_string(degrees) + " n " + std::to_string(n) + " order " +
                                             std::to_string(order) + " z " + std::to_string(z);
                    const int32_t id = ch.make();
                    SolidDefinition *def = definition(id);
                    ASSERT_NE(def, nullptr);
                    const auto p = ch.outline();
                    const Point c = {p[0][0], p[0][1], z}, a = {p[5][0], p[5][1], z}, b = {p[1][0], p[1][1], z};
                    for (const Point &from : {order ? b : a, order ? a : b}) {
                        capture.clear();
                        const int32_t e = edge_along(def, from, c);
                        ASSERT_NE(e, 0) << what;
                        ASSERT_EQ(ufo_fillet_edge(id, e, 0, n, 0, r, r), 1) << what << capture.text();
                    }
                    const BrepCounts counts = expect_valid(def, what.c_str());
                    EXPECT_EQ(counts.genus, 0) << what;
                    EXPECT_EQ(off_plane_vertices(def), 0) << what;
                    EXPECT_EQ(spare_vertices(def), 0) << what;
                    const double area = corner_area(r, n), centroid = corner_moment(r, n) / area;
                    const double taken = 2 * area * (ch.length + centroid / std::tan(ch.air / 2));
                    EXPECT_NEAR(volume(def), ch.area() * ch.height - taken, 1e-12) << what;
                    ufo_reset_instances();
                }
}

// A void wholly inside the wedge a mitre or a crease takes off beyond the
// first round's flat end (its edges lie in the wedge) would be left open
// to the air: refused, the solid unchanged. A void of the same size
// further down, under the rounds, lets the mitre be made.
TEST_F(FilletMitre, AVoidInTheMitresWedgeIsRefused) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 3}, cut_lo[3] = {1, 1, -1}, cut_hi[3] = {3, 3, 4};
    struct Case {
        Point lo, hi;
        bool rounds;
        double r2;  // the second round's radius
    } cases[] = {
        {{0.985, 0.95, 2.96}, {0.995, 0.98, 2.98}, false, 0.2},
        {{0.985, 0.95, 2.96}, {0.995, 0.98, 2.98}, false, 0.15},
        {{0.985, 0.95, 2.66}, {0.995, 0.98, 2.68}, true, 0.2},
    };
    for (const Case &c : cases) {
        int32_t l = 0, id = 0;
        ASSERT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(cut_lo, cut_hi), &l), 1);
        ASSERT_EQ(ufo_boolean(1, l, make_box(c.lo.data(), c.hi.data()), &id), 1);
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        ASSERT_EQ(expect_valid(def, "void").shells, 2);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, {2, 1, 3}, {1, 1, 3}), 0, 4, 0, 0.2, 0.2), 1) << capture.text();
        const BrepCounts was = expect_valid(def, "first");
        const double before = volume(def);
        capture.clear();
        const int got = ufo_fillet_edge(id, edge_along(def, {1, 2, 3}, {1, 1, 3}), 0, 4, 0, c.r2, c.r2);
        const BrepCounts now = expect_valid(def, "second");
        EXPECT_EQ(now.shells, 2);
        if (c.rounds) {
            EXPECT_EQ(got, 1) << capture.text();
            EXPECT_NEAR(volume(def), before - corner_area(0.2, 4) - 2 * corner_moment(0.2, 4), 1e-12);
        } else {
            EXPECT_EQ(got, 0);
            EXPECT_NE(capture.text().find("interference detected"), std::string::npos) << capture.text();
            EXPECT_EQ(now.faces, was.faces);
            EXPECT_EQ(now.edges, was.edges);
            EXPECT_DOUBLE_EQ(volume(def), before);
        }
        ufo_reset_instances();
    }
}

// How far from its wall the surface of n facets of radius r lies at
// depth h below the top (0 below the round).
double reach(double r, int n, double h) {
    if (h >= r) return 0.0;
    for (int k = 1; k <= n; ++k) {
        const double a0 = 0.5 * M_PI * (k - 1) / n, a1 = 0.5 * M_PI * k / n;
        const double h0 = r - r * std::sin(a0), h1 = r - r * std::sin(a1);  // h0 > h1
        if (h <= h0 && h >= h1) {
            const double d0 = r - r * std::cos(a0), d1 = r - r * std::cos(a1);
            return d0 + (d1 - d0) * (h - h0) / (h1 - h0);
        }
    }
    return r;
}

// The integral over depth of the product of two rounds' reaches: exact by
// Simpson's rule between the depths of both rounds' generators, where the
// product is quadratic.
double reach_product(double r1, int n1, double r2, int n2) {
    std::vector<double> depths{0.0};
    for (const auto &round : {std::pair<double, int>{r1, n1}, {r2, n2}})
        for (int k = 0; k <= round.second; ++k)
            depths.push_back(round.first - round.first * std::sin(0.5 * M_PI * k / round.second));
    std::sort(depths.begin(), depths.end());
    auto f = [&](double h) { return reach(r1, n1, h) * reach(r2, n2, h); };
    double sum = 0.0;
    for (size_t k = 1; k < depths.size(); ++k) {
        const double a = depths[k - 1], b = depths[k];
        sum += (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
    }
    return sum;
}

// A top (or bottom) edge at the chevron's inside corner rounded, then the
// other with another radius or facet count: what is left is what lies
// under either round carried on past the corner. Beside the rounds'
// cross-sections along their edges (each on to the other wall's plane:
// length + centroid distance * cot(opening)), the part beyond both walls'
// planes within both rounds' reach goes: at each depth a parallelogram of
// the two reaches.
TEST_F(FilletMitre, RoundsOfAnotherSizeMeetAlongACrease) {
    struct Case {
        double r1;
        int n1;
        double r2;
        int n2;
    } cases[] = {{0.3, 4, 0.2, 4}, {0.3, 5, 0.2, 7}, {0.2, 4, 0.2, 6}, {0.2, 6, 0.2, 4},
                 {0.25, 8, 0.1, 4}, {0.3, 4, 0.3, 5}, {0.3, 7, 0.15, 5},
                 // the second reaching deeper: on down the first's wall
                 {0.2, 4, 0.3, 6}, {0.1, 4, 0.35, 5}, {0.2, 5, 0.25, 4}};
    for (double degrees : {60.0, 90.0, 120.0, 135.0})
        for (const Case &c : cases)
            for (int side = 0; side < 4; ++side) {
                const Chevron ch{degrees * M_PI / 180};
                const std::string what = std::to_string(degrees) + " r " + std::to_string(c.r1) + "/" +
                                         std::to_string(c.n1) + " then " + std::to_string(c.r2) + "/" +
                                         std::to_string(c.n2) + " side " + std::to_string(side);
                const int32_t id = ch.make();
                SolidDefinition *def = definition(id);
                ASSERT_NE(def, nullptr);
                const auto p = ch.outline();
                // Sides 2 and 3: the bottom edges.
                const double z = side < 2 ? 3 : 0;
                const Point corner = {p[0][0], p[0][1], z}, a = {p[5][0], p[5][1], z}, b = {p[1][0], p[1][1], z};
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, side % 2 ? b : a, corner), 0, c.n1, 0, c.r1, c.r1), 1)
                    << what << capture.text();
                ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, side % 2 ? a : b, corner), 0, c.n2, 0, c.r2, c.r2), 1)
                    << what << capture.text();
                const BrepCounts counts = expect_valid(def, what.c_str());
                EXPECT_EQ(counts.genus, 0) << what;
                EXPECT_EQ(off_plane_vertices(def), 0) << what;
                EXPECT_EQ(spare_vertices(def), 0) << what;
                const double cot = 1 / std::tan(ch.air);
                double taken = reach_product(c.r1, c.n1, c.r2, c.n2) / std::sin(ch.air);
                for (const auto &round : {std::pair<double, int>{c.r1, c.n1}, {c.r2, c.n2}})
                    taken += corner_area(round.first, round.second) * ch.length +
                             corner_moment(round.first, round.second) * cot;
                EXPECT_NEAR(volume(def), ch.area() * ch.height - taken, 1e-12) << what;
                ufo_reset_instances();
            }
}

// A second round of varying radius, or one after a first of varying
// radius, meets the first along a crease too: the solid stays valid with
// every face flat and no corner left on an edge, and the second round
// takes off less than its own section along its edge and its wall.
TEST_F(FilletMitre, RoundsOfVaryingRadiusMeetAlongACrease) {
    struct Case {
        double r1a, r1b, r2a, r2b;
    } cases[] = {{0.2, 0.2, 0.15, 0.1}, {0.2, 0.2, 0.2, 0.3}, {0.2, 0.25, 0.2, 0.2}, {0.15, 0.25, 0.3, 0.1}};
    for (const Case &c : cases) {
        const Chevron ch{120 * M_PI / 180};
        const int32_t id = ch.make();
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        const auto p = ch.outline();
        const Point corner = {p[0][0], p[0][1], 3}, a = {p[5][0], p[5][1], 3}, b = {p[1][0], p[1][1], 3};
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, a, corner), 0, 4, 0, c.r1a, c.r1b), 1) << capture.text();
        expect_valid(def, "first");
        const double before = volume(def);
        capture.clear();
        const int32_t second = edge_along(def, b, corner);
        ASSERT_NE(second, 0);
        ASSERT_EQ(ufo_fillet_edge(id, second, 0, 4, 0, c.r2a, c.r2b), 1) << c.r2a << capture.text();
        expect_valid(def, "second");
        EXPECT_EQ(off_plane_vertices(def), 0) << c.r2a;
        EXPECT_EQ(spare_vertices(def), 0) << c.r2a;
        const double big = std::max(c.r2a, c.r2b);
        const double most = (big * big) * (1 - M_PI / 4) * (ch.length + std::max(c.r1a, c.r1b) * 2);
        EXPECT_LT(volume(def), before) << c.r2a;
        EXPECT_GT(volume(def), before - most) << c.r2a;
        ufo_reset_instances();
    }
}

// The inside edge at a crease: rounded between the two top rounds it
// fills in below the first round's end and the second round takes off
// what it takes off without it; rounded after both it fills the corner
// up to a flat cap level with the deeper round's tangent line (the fill's
// section, as on the bare chevron, over that height).
TEST_F(FilletMitre, TheInsideEdgeBesideACrease) {
    for (double degrees : {90.0, 120.0}) {
        const Chevron ch{degrees * M_PI / 180};
        const auto p = ch.outline();
        const Point corner = {p[0][0], p[0][1], 3}, a = {p[5][0], p[5][1], 3}, b = {p[1][0], p[1][1], 3};
        const Point low = {p[0][0], p[0][1], 0};
        double section = 0;  // the inside round's fill per unit of height
        {
            const int32_t id = ch.make();
            SolidDefinition *def = definition(id);
            ASSERT_NE(def, nullptr);
            const double bare = volume(def);
            ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, low, corner), 0, 5, 0, 0.25, 0.25), 1) << capture.text();
            section = (volume(def) - bare) / ch.height;
            ufo_reset_instances();
        }
        ASSERT_GT(section, 0.0);
        double taken[2] = {0, 0};
        for (int between = 0; between < 2; ++between) {
            const std::string what = std::to_string(degrees) + (between ? " between" : " after");
            const int32_t id = ch.make();
            SolidDefinition *def = definition(id);
            ASSERT_NE(def, nullptr);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, a, corner), 0, 4, 1, 0.3, 0.3), 1) << capture.text();
            if (between) {
                ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, low, corner), 0, 5, 1, 0.25, 0.25), 1)
                    << what << capture.text();
            }
            const double before = volume(def);
            ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, b, corner), 0, 6, 1, 0.2, 0.2), 1) << what << capture.text();
            taken[between] = before - volume(def);
            const BrepCounts counts = expect_valid(def, what.c_str());
            EXPECT_EQ(counts.genus, 0) << what;
            EXPECT_EQ(off_plane_vertices(def), 0) << what;
            EXPECT_EQ(spare_vertices(def), 0) << what;
            if (!between) {
                const double was = volume(def);
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, low, corner), 0, 5, 0, 0.25, 0.25), 1)
                    << what << capture.text();
                const BrepCounts capped = expect_valid(def, what.c_str());
                EXPECT_EQ(capped.genus, 0) << what;
                EXPECT_EQ(off_plane_vertices(def), 0) << what;
                EXPECT_EQ(spare_vertices(def), 0) << what;
                EXPECT_NEAR(volume(def) - was, section * (ch.height - 0.3), 1e-12) << what;
            }
            ufo_reset_instances();
        }
        EXPECT_GT(taken[0], 0.0);
        EXPECT_NEAR(taken[1], taken[0], 1e-12) << degrees;
    }
}

}  // namespace
