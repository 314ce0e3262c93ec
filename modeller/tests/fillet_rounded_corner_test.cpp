// A second round at a corner a first one already takes off: every pair of
// box edges meeting at a corner rounded one after the other with the same
// radius and facet count. The result keeps the invariants, stays convex
// (every vertex behind every face's plane), carries both rounds' facets,
// and its volume lies between the true double round and what the facets
// take off beyond it. The third edge of the corner closes it with a
// sphere, or, with another size, meets both earlier rounds.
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
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"
#include "modeller/tests/blend_loop_fixture.h"

namespace {

using Point = std::array<double, 3>;

double distance(const Point &a, const Point &b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Whether p lies on the segment from a to b.
bool on_segment(const Point &p, const Point &a, const Point &b) {
    return std::fabs(distance(a, p) + distance(p, b) - distance(a, b)) < 1e-9;
}

// The live edge that is what is left of the box edge from p to q after a
// round took off its end at p: it ends at q and starts on the segment.
int32_t rest_of(SolidDefinition *def, const Point &p, const Point &q) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const Point a = point_of(def, e.vstart), b = point_of(def, e.vend);
        if ((distance(b, q) < 1e-12 && on_segment(a, p, q)) || (distance(a, q) < 1e-12 && on_segment(b, p, q)))
            found = e.id;
    });
    return found;
}

// Vertices in front of a face's plane (beyond a small tolerance).
int vertices_in_front(SolidDefinition *def) {
    int bad = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *n = brep_point(def, f.normal);
        const BrepEdge *e = brep_find_edge(def, brep_find_loop(def, f.first_loop)->ring_edge);
        const Point on = point_of(def, e->vstart);
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const Point x = point_of(def, v.id);
            if ((x[0] - on[0]) * n[0] + (x[1] - on[1]) * n[1] + (x[2] - on[2]) * n[2] > 1e-9) ++bad;
        });
    });
    return bad;
}

// The cross-section n facets take off a right-angled edge with radius r.
double corner_area(double r, int n) { return r * r * (1.0 - 0.5 * n * std::sin(M_PI / (2.0 * n))); }

class FilletRoundedCorner : public BlendEngineTest {};

TEST_F(FilletRoundedCorner, EveryPairOfEdgesAtACornerTakesBothRounds) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, r = 0.2;
    int pairs = 0;
    for (int32_t first = 1; first <= 12; ++first) {
        for (int32_t second = 1; second <= 12; ++second) {
            if (second == first) continue;
            for (int n : {4, 8}) {
                const int32_t id = make_box(lo, hi);
                SolidDefinition *def = definition(id);
                const BrepEdge *a = brep_find_edge(def, first), *b = brep_find_edge(def, second);
                int32_t shared = 0;
                for (int32_t v : {a->vstart, a->vend})
                    if (v == b->vstart || v == b->vend) shared = v;
                if (!shared) {
                    ufo_reset_instances();
                    continue;
                }
                const Point p = point_of(def, shared), q = point_of(def, fillet_far_end(b, shared));
                const double l1 = distance(point_of(def, a->vstart), point_of(def, a->vend)), l2 = distance(p, q);
                const std::string what = std::to_string(first) + " then " + std::to_string(second) + " n " +
                                         std::to_string(n);
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(id, first, 0, n, 0, r, r), 1) << what << capture.text();
                const int32_t rest = rest_of(def, p, q);
                ASSERT_NE(rest, 0) << what;
                const int32_t highest = def->highest_face_tag;
                // Marks left by an earlier selection go with a fillet (the
                // front clears them).
                brep_for_each_live<BrepEdge>(def, [](BrepEdge &e) { e.class_word = 6; });
                ASSERT_EQ(ufo_fillet_edge(id, rest, 0, n, 0, r, r), 1) << what << capture.text();
                int marked = 0;
                brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) { marked += e.class_word != 0; });
                EXPECT_EQ(marked, 0) << what;
                EXPECT_EQ(capture.text(), "") << what;
                const BrepCounts counts = expect_valid(def, what.c_str());
                EXPECT_EQ(counts.faces, 6 + 2 * n) << what;
                EXPECT_EQ(counts.genus, 0) << what;
                EXPECT_EQ(vertices_in_front(def), 0) << what;
                int facets = 0, earlier = 0;
                brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                    facets += f.tag == -(highest + 1);
                    earlier += f.tag == -highest;
                });
                EXPECT_EQ(facets, n) << what;
                EXPECT_EQ(earlier, n) << what;
                // Between the true pair of rounds (the corner cube's part
                // outside both cylinders counted once) and what the facets
                // take off beyond them along both edges.
                const double truth =
                    6.0 - (1.0 - M_PI / 4) * r * r * (l1 + l2) + (5.0 / 3.0 - M_PI / 2) * r * r * r;
                const double beyond = (corner_area(r, n) - (1.0 - M_PI / 4) * r * r) * (l1 + l2);
                EXPECT_LE(volume(def), truth + 1e-12) << what;
                EXPECT_GE(volume(def), truth - beyond) << what;
                ++pairs;
                ufo_reset_instances();
            }
        }
    }
    EXPECT_EQ(pairs, 2 * 12 * 4);
}

// Edges with no length (two vertices at one place).
int null_edges(SolidDefinition *def) {
    int bad = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        bad += distance(point_of(def, e.vstart), point_of(def, e.vend)) < 1e-9;
    });
    return bad;
}

// The invariants, genus 0, convex, flat faces, no null edges, and no
// vertex left with fewer than three edges.
void expect_sound_and_convex(SolidDefinition *def, const std::string &what) {
    const BrepCounts counts = expect_valid(def, what.c_str());
    EXPECT_EQ(counts.genus, 0) << what;
    EXPECT_EQ(vertices_in_front(def), 0) << what;
    EXPECT_EQ(off_plane_vertices(def), 0) << what;
    EXPECT_EQ(null_edges(def), 0) << what;
    int thin = 0;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { thin += fillet_edges_at(def, v.id).size() < 3; });
    EXPECT_EQ(thin, 0) << what;
}

// The third edge of a corner two rounds already take off, rounded with
// another radius or facet count, or a radius that varies (and the two
// earlier rounds of different sizes too): its end is walked across both
// earlier rounds' facets from one tangent line to the other. The result
// is sound and convex with flat faces; along what is left of its edge the
// round takes off its exact faceted cross-section (growing with the
// square of a varying radius), and past the edge's end, within the
// earlier rounds' reach of the corner, at most its largest section.
TEST_F(FilletRoundedCorner, TheThirdEdgeOfAnotherSizeMeetsBothRounds) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
    struct Third {
        double ra, rb;  // the two earlier rounds (4 facets each)
        double r1, r2;  // the third at its start and end vertex
        int n;
    } thirds[] = {{0.2, 0.2, 0.3, 0.3, 4},  {0.2, 0.2, 0.1, 0.1, 4},  {0.2, 0.2, 0.2, 0.2, 5},
                  {0.2, 0.2, 0.2, 0.25, 4}, {0.2, 0.2, 0.25, 0.2, 4}, {0.2, 0.2, 0.5, 0.5, 5},
                  {0.2, 0.3, 0.25, 0.25, 4}, {0.3, 0.15, 0.2, 0.2, 8}, {0.15, 0.25, 0.2, 0.2, 4},
                  {0.2, 0.2, 0.2, 0.2, 6},  {0.15, 0.25, 0.15, 0.15, 4}, {0.2, 0.2, 0.9, 0.9, 4},
                  {0.2, 0.2, 0.75, 0.6, 6}};
    int built = 0;
    for (const Third &c : thirds)
        for (int corner_no = 0; corner_no < 8; corner_no += 3) {
            const int32_t id = make_box(lo, hi);
            SolidDefinition *def = definition(id);
            const Point p = {corner_no & 1 ? hi[0] : lo[0], corner_no & 2 ? hi[1] : lo[1],
                             corner_no & 4 ? hi[2] : lo[2]};
            Point far[3];
            for (int a = 0; a < 3; ++a) {
                far[a] = p;
                far[a][size_t(a)] = p[size_t(a)] == lo[a] ? hi[a] : lo[a];
            }
            const std::string what = "corner " + std::to_string(corner_no) + " " + std::to_string(c.ra) + " " +
                                     std::to_string(c.rb) + " third " + std::to_string(c.r1) + " " +
                                     std::to_string(c.r2) + " n " + std::to_string(c.n);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, p, far[0]), 0, 4, 0, c.ra, c.ra), 1) << what << capture.text();
            ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, p, far[1]), 0, 4, 0, c.rb, c.rb), 1) << what << capture.text();
            const int32_t third = rest_of(def, p, far[2]);
            ASSERT_NE(third, 0) << what;
            const BrepEdge *e = brep_find_edge(def, third);
            const bool starts_near = distance(point_of(def, e->vstart), p) < distance(point_of(def, e->vend), p);
            const double near_r = starts_near ? c.r1 : c.r2, far_r = starts_near ? c.r2 : c.r1;
            const double length = distance(p, far[2]), reach = std::max(c.ra, c.rb);
            const double rest = distance(point_of(def, starts_near ? e->vstart : e->vend), far[2]);
            const double before = volume(def);
            const int32_t highest = def->highest_face_tag;
            if (ufo_fillet_edge(id, third, 0, c.n, 0, c.r1, c.r2) != 1) {
                ADD_FAILURE() << what << capture.text();
                ufo_reset_instances();
                continue;
            }
            EXPECT_EQ(capture.text(), "") << what;
            expect_sound_and_convex(def, what);
            int facets = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { facets += f.tag == -(highest + 1); });
            EXPECT_EQ(facets, c.n) << what;
            const double along = corner_area(1.0, c.n) * (near_r * near_r + near_r * far_r + far_r * far_r) / 3 * rest;
            const double removed = before - volume(def);
            EXPECT_GE(removed, along - 1e-12) << what;
            EXPECT_LE(removed, along + corner_area(std::max(c.r1, c.r2), c.n) * (length - rest)) << what;
            EXPECT_LE(length - rest, reach + 1e-12) << what;
            ++built;
            ufo_reset_instances();
        }
    EXPECT_EQ(built, 39);

    // The inside corner of a box with a cube taken out, its three concave
    // edges rounded in each turn of order: the third fills in its full
    // section along what is left of its edge and at most that within the
    // earlier rounds' reach of the corner.
    const double big[3] = {2, 2, 2}, cube_lo[3] = {1, 1, 1}, cube_hi[3] = {3, 3, 3};
    const Point p = {1, 1, 1};
    struct Inside {
        double ra, rb, rc;
        int n;
    } insides[] = {{0.2, 0.2, 0.3, 4}, {0.2, 0.2, 0.1, 4}, {0.2, 0.3, 0.25, 4}, {0.2, 0.2, 0.2, 5}};
    int filled = 0;
    for (const Inside &c : insides)
        for (int first = 0; first < 3; ++first) {
            int32_t id = 0;
            ASSERT_EQ(ufo_boolean(1, make_box(lo, big), make_box(cube_lo, cube_hi), &id), 1);
            SolidDefinition *def = definition(id);
            const double radii[3] = {c.ra, c.rb, c.rc};
            const std::string what = "inside " + std::to_string(c.rc) + " from " + std::to_string(first);
            double before = 0;
            capture.clear();
            for (int k = 0; k < 3; ++k) {
                Point q = p;
                q[size_t((first + k) % 3)] = 2;
                const int32_t edge = rest_of(def, p, q);
                ASSERT_NE(edge, 0) << what;
                before = volume(def);
                ASSERT_EQ(ufo_fillet_edge(id, edge, 0, k == 2 ? c.n : 4, 0, radii[k], radii[k]), 1)
                    << what << capture.text();
            }
            const BrepCounts counts = expect_valid(def, what.c_str());
            EXPECT_EQ(counts.genus, 0) << what;
            EXPECT_EQ(off_plane_vertices(def), 0) << what;
            EXPECT_EQ(null_edges(def), 0) << what;
            const double section = corner_area(c.rc, c.n), added = volume(def) - before;
            EXPECT_GE(added, section * (1 - std::max(c.ra, c.rb)) - 1e-12) << what;
            EXPECT_LE(added, section + 1e-12) << what;
            ++filled;
            ufo_reset_instances();
        }
    EXPECT_EQ(filled, 12);
}

// A pocket in the face beyond both earlier rounds, which a large third
// round's end runs across: where the round would take it off the fillet is
// refused with the solid unchanged; further out the round is made.
TEST_F(FilletRoundedCorner, APocketInTheWayOfTheThirdEndIsRefused) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
    const Point p = {0, 0, 0};
    for (double at : {0.22, 0.6}) {
        const double pocket_lo[3] = {at, at, -1}, pocket_hi[3] = {at + 0.04, at + 0.04, 0.05};
        int32_t id = 0;
        ASSERT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(pocket_lo, pocket_hi), &id), 1);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, p, {1, 0, 0}), 0, 4, 0, 0.2, 0.2), 1) << capture.text();
        ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, p, {0, 2, 0}), 0, 4, 0, 0.2, 0.2), 1) << capture.text();
        const int32_t third = rest_of(def, p, {0, 0, 3});
        ASSERT_NE(third, 0);
        const BrepCounts was = expect_valid(def, "two rounds");
        const double before = volume(def);
        capture.clear();
        const int done = ufo_fillet_edge(id, third, 0, 4, 0, 0.9, 0.9);
        if (at < 0.5) {
            EXPECT_EQ(done, 0);
            EXPECT_EQ(capture.text(), "\nError - interference detected\n");
            const BrepCounts now = expect_valid(def, "refused");
            EXPECT_EQ(now.faces, was.faces);
            EXPECT_EQ(now.edges, was.edges);
            EXPECT_DOUBLE_EQ(volume(def), before);
        } else {
            EXPECT_EQ(done, 1) << capture.text();
            const BrepCounts now = expect_valid(def, "beside the pocket");
            EXPECT_EQ(now.genus, 0);
            EXPECT_EQ(off_plane_vertices(def), 0);
            EXPECT_LT(volume(def), before);
        }
        ufo_reset_instances();
    }
}

// An edge ending where an earlier round of another radius or facet count
// takes off a box corner: both edges at the corner's end of the first
// round, each rounded on a fresh box. The new round's end runs across the
// earlier facets (and, when it is the larger, on across the face beyond
// them); the result keeps the invariants, stays convex with flat faces,
// and the new round takes off its full cross-section along what is left
// of its edge and nothing outside its own length of the box edge.
TEST_F(FilletRoundedCorner, ARoundOfAnotherSizeMeetsAnEarlierOne) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, r1 = 0.2;
    struct Case {
        double r;
        int n;
    } cases[] = {{0.3, 4}, {0.1, 4}, {0.2, 6}, {0.15, 8}, {0.35, 5}, {0.2, 3}};
    int built = 0;
    for (const Case &c : cases)
        for (int which = 0; which < 2; ++which) {
            const int32_t id = make_box(lo, hi);
            SolidDefinition *def = definition(id);
            const int32_t corner = brep_find_edge(def, 1)->vend;
            std::vector<std::pair<Point, Point>> others;
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                if (e.id != 1 && (e.vstart == corner || e.vend == corner))
                    others.push_back({point_of(def, corner), point_of(def, fillet_far_end(&e, corner))});
            });
            ASSERT_EQ(others.size(), 2u);
            ASSERT_EQ(ufo_fillet_edge(id, 1, 0, 4, 0, r1, r1), 1);
            const Point p = others[size_t(which)].first, q = others[size_t(which)].second;
            const int32_t rest = rest_of(def, p, q);
            ASSERT_NE(rest, 0);
            const double before = volume(def), length = distance(p, q);
            const std::string what = std::to_string(c.r) + " n " + std::to_string(c.n) + " edge " +
                                     std::to_string(which);
            capture.clear();
            if (ufo_fillet_edge(id, rest, 0, c.n, 0, c.r, c.r) != 1) {
                ADD_FAILURE() << what << capture.text();
                ufo_reset_instances();
                continue;
            }
            const int n = c.n < 4 ? 4 : c.n;
            expect_sound_and_convex(def, what);
            const double removed = before - volume(def), section = corner_area(c.r, n);
            EXPECT_GE(removed, section * (length - r1) - 1e-12) << what;
            EXPECT_LE(removed, section * length + 1e-12) << what;
            ++built;
            ufo_reset_instances();
        }
    EXPECT_EQ(built, 12);
    // A radius varying from 0.3 at the rounded corner to 0.1; and an edge
    // between two corners rounded with other sizes, meeting both.
    {
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, {1, 0, 3}, {0, 0, 3}), 0, 4, 0, r1, r1), 1);
        const int32_t edge = rest_of(def, {0, 0, 3}, {0, 2, 3});
        ASSERT_NE(edge, 0);
        const BrepEdge *e = brep_find_edge(def, edge);
        const int32_t near = point_of(def, e->vstart)[1] < 1 ? e->vstart : e->vend;
        const double before = volume(def);
        ASSERT_EQ(ufo_fillet_edge(id, edge, near, 4, 0, 0.3, 0.1), 1) << capture.text();
        expect_sound_and_convex(def, "varying");
        // The cross-section goes with the square of the radius: along the
        // edge (length 2 - r1) its mean is (0.3^2 + 0.3 0.1 + 0.1^2) / 3;
        // past the edge's end, within r1 of the corner, the round takes at
        // most its section at a radius below 0.33.
        const double along = corner_area(1.0, 4) * (0.09 + 0.03 + 0.01) / 3 * (2 - r1);
        EXPECT_GE(before - volume(def), along - 1e-12);
        EXPECT_LE(before - volume(def), along + corner_area(0.33, 4) * r1);
        ufo_reset_instances();
    }
    {
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, {1, 0, 3}, {0, 0, 3}), 0, 4, 0, r1, r1), 1);
        ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, {1, 2, 3}, {0, 2, 3}), 0, 6, 0, 0.15, 0.15), 1);
        int32_t edge = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            const Point a = point_of(def, e.vstart), b = point_of(def, e.vend);
            if (on_segment(a, {0, 0, 3}, {0, 2, 3}) && on_segment(b, {0, 0, 3}, {0, 2, 3})) edge = e.id;
        });
        ASSERT_NE(edge, 0);
        const double before = volume(def), section = corner_area(0.3, 5);
        ASSERT_EQ(ufo_fillet_edge(id, edge, 0, 5, 0, 0.3, 0.3), 1) << capture.text();
        expect_sound_and_convex(def, "between");
        EXPECT_GE(before - volume(def), section * (2 - r1 - 0.15) - 1e-12);
        EXPECT_LE(before - volume(def), section * 2 + 1e-12);
        ufo_reset_instances();
    }
    // A pocket in the face beyond the earlier round, in the corner the
    // larger new round cuts off that face: refused, the solid as it was.
    {
        const double pocket_lo[3] = {0.03, -1, 2.65}, pocket_hi[3] = {0.07, 0.05, 2.72};
        int32_t id = 0;
        ASSERT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(pocket_lo, pocket_hi), &id), 1);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, {1, 0, 3}, {0, 0, 3}), 0, 4, 0, r1, r1), 1) << capture.text();
        const int32_t edge = rest_of(def, {0, 0, 3}, {0, 2, 3});
        ASSERT_NE(edge, 0);
        const double before = volume(def);
        capture.clear();
        EXPECT_EQ(ufo_fillet_edge(id, edge, 0, 4, 0, 0.6, 0.6), 0);
        EXPECT_NE(capture.text().find("interference detected"), std::string::npos) << capture.text();
        expect_valid(def, "pocket refused");
        EXPECT_DOUBLE_EQ(volume(def), before);
        ufo_reset_instances();
    }
    // At an inside corner the rounds fill material in: the new round adds
    // its full cross-section along what is left of its edge, and nothing
    // outside its own length of the box edge.
    const double cube_lo[3] = {1, 1, 1}, big[3] = {2, 2, 2}, cube_hi[3] = {3, 3, 3};
    const Point p = {1, 1, 1};
    int inside = 0;
    for (const Case &c : cases)
        for (const Point &q : {Point{1, 2, 1}, Point{1, 1, 2}}) {
            int32_t id = 0;
            ASSERT_EQ(ufo_boolean(1, make_box(lo, big), make_box(cube_lo, cube_hi), &id), 1);
            SolidDefinition *def = definition(id);
            ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, p, {2, 1, 1}), 0, 4, 0, r1, r1), 1) << capture.text();
            const int32_t next = rest_of(def, p, q);
            ASSERT_NE(next, 0);
            const double before = volume(def), section = corner_area(c.r, c.n < 4 ? 4 : c.n);
            const std::string what = "inside " + std::to_string(c.r) + " n " + std::to_string(c.n);
            capture.clear();
            if (ufo_fillet_edge(id, next, 0, c.n, 0, c.r, c.r) != 1) {
                ADD_FAILURE() << what << capture.text();
                ufo_reset_instances();
                continue;
            }
            const BrepCounts counts = expect_valid(def, what.c_str());
            EXPECT_EQ(counts.genus, 0) << what;
            EXPECT_EQ(off_plane_vertices(def), 0) << what;
            EXPECT_EQ(null_edges(def), 0) << what;
            int outside = 0;
            brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
                const Point x = point_of(def, v.id);
                for (double xi : x) outside += xi < 0 || xi > 2;
            });
            EXPECT_EQ(outside, 0) << what;
            const double added = volume(def) - before;
            EXPECT_GE(added, section * (1 - r1) - 1e-12) << what;
            EXPECT_LE(added, section + 1e-12) << what;
            ++inside;
            ufo_reset_instances();
        }
    EXPECT_EQ(inside, 12);
}

// At a corner where the faces do not meet square (a prism over a
// trapezoid, its slanted side at the corner), a round of the same or
// another size meets the earlier one, either edge first; the result is
// sound and convex.
TEST_F(FilletRoundedCorner, RoundsMeetAtACornerThatIsNotSquare) {
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double bottom[4][3] = {{0, 0, 0}, {2, 0, 0}, {1.5, 1, 0}, {0, 1, 0}};
    const double top[4][3] = {{0, 0, 3}, {2, 0, 3}, {1.5, 1, 3}, {0, 1, 3}};
    const Point a = {0, 0, 3}, b = {2, 0, 3}, c = {1.5, 1, 3};
    for (double r : {0.2, 0.3, 0.1})
        for (int order = 0; order < 2; ++order) {
            int32_t id = 0;
            ASSERT_EQ(create_regular(4, nullptr, origin, down, bottom, up, top, &id), 1);
            SolidDefinition *def = definition(id);
            // The first edge ends at b; the second is what is left of the
            // other top edge at b.
            const Point far1 = order ? c : a, far2 = order ? a : c;
            ASSERT_EQ(ufo_fillet_edge(id, rest_of(def, b, far1), 0, 4, 0, 0.2, 0.2), 1) << capture.text();
            const int32_t second = rest_of(def, b, far2);
            ASSERT_NE(second, 0);
            const double before = volume(def);
            const std::string what = std::to_string(r) + " order " + std::to_string(order);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, second, 0, 4, 0, r, r), 1) << what << capture.text();
            expect_sound_and_convex(def, what);
            EXPECT_LT(volume(def), before) << what;
            ufo_reset_instances();
        }
}

// The three edges at each corner of a box rounded in every order: the
// third round closes the corner with a sphere of n rows of n patches,
// every patch corner on the sphere, the solid convex and its faces flat,
// its volume between the true rounded box and what the facets take off
// beyond it.
TEST_F(FilletRoundedCorner, ThreeRoundsAtACornerMeetInASphere) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, r = 0.2;
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    int closed = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Point p = {corner & 1 ? hi[0] : lo[0], corner & 2 ? hi[1] : lo[1], corner & 4 ? hi[2] : lo[2]};
        Point centre, far[3];
        for (int a = 0; a < 3; ++a) {
            const double inward = p[size_t(a)] == lo[a] ? 1.0 : -1.0;
            centre[size_t(a)] = p[size_t(a)] + inward * r;
            far[a] = p;
            far[a][size_t(a)] = p[size_t(a)] == lo[a] ? hi[a] : lo[a];
        }
        for (const auto &order : orders)
            for (int n : {4, 8}) {
                if (n == 8 && corner % 3 != 0) continue;
                const int32_t id = make_box(lo, hi);
                SolidDefinition *def = definition(id);
                const std::string what =
                    "corner " + std::to_string(corner) + " order " + std::to_string(order[0]) +
                    std::to_string(order[1]) + std::to_string(order[2]) + " n " + std::to_string(n);
                capture.clear();
                for (int k = 0; k < 3; ++k) {
                    const int32_t edge = rest_of(def, p, far[order[k]]);
                    ASSERT_NE(edge, 0) << what << " round " << k;
                    ASSERT_EQ(ufo_fillet_edge(id, edge, 0, n, 0, r, r), 1) << what << capture.text();
                }
                EXPECT_EQ(capture.text(), "") << what;
                const BrepCounts counts = expect_valid(def, what.c_str());
                EXPECT_EQ(counts.faces, 6 + 3 * n + n * n) << what;
                EXPECT_EQ(counts.genus, 0) << what;
                EXPECT_EQ(vertices_in_front(def), 0) << what;
                EXPECT_EQ(off_plane_vertices(def), 0) << what;
                EXPECT_EQ(null_edges(def), 0) << what;
                // The sphere: the patches of the last tag, their corners on
                // the sphere, their planes no nearer its centre than the
                // facets' chords allow.
                const int32_t sphere = -def->highest_face_tag + 1;
                int patches = 0, off_sphere = 0;
                double nearest = r;
                brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                    if (f.tag != sphere) return;
                    ++patches;
                    const double *nn = brep_point(def, f.normal);
                    const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
                    for (const auto &q : pts)
                        if (std::fabs(distance(q, centre) - r) > 1e-9) ++off_sphere;
                    const double d = (pts[0][0] - centre[0]) * nn[0] + (pts[0][1] - centre[1]) * nn[1] +
                                     (pts[0][2] - centre[2]) * nn[2];
                    nearest = std::min(nearest, d);
                });
                EXPECT_EQ(patches, n * n) << what;
                // One smooth surface: the edges between patches carry tag 1
                // (they cannot be filleted), its boundary edges tag 0.
                int inside = 0, wrong = 0;
                brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                    const int on = (brep_find_face(def, brep_find_loop(def, e.nloop)->face)->tag == sphere) +
                                   (brep_find_face(def, brep_find_loop(def, e.ploop)->face)->tag == sphere);
                    if (on == 2) ++inside;
                    if (on > 0 && e.tag != (on == 2 ? 1 : 0)) ++wrong;
                });
                EXPECT_EQ(inside, 2 * n * (n - 1)) << what;
                EXPECT_EQ(wrong, 0) << what;
                EXPECT_EQ(off_sphere, 0) << what;
                EXPECT_GT(nearest, r * std::cos(M_PI / n)) << what;
                const double truth =
                    6.0 - (1.0 - M_PI / 4) * r * r * 6.0 + (2.0 - 7.0 * M_PI / 12.0) * r * r * r;
                const double beyond = (corner_area(r, n) - (1.0 - M_PI / 4) * r * r) * 6.0 +
                                      M_PI / 6.0 * (r * r * r - nearest * nearest * nearest);
                EXPECT_LE(volume(def), truth + 1e-12) << what;
                EXPECT_GE(volume(def), truth - beyond) << what;
                ++closed;
                ufo_reset_instances();
            }
    }
    EXPECT_EQ(closed, 8 * 6 + 3 * 6);
}

// The live untagged edge whose two ends satisfy on (a line of the box).
template <typename On>
int32_t edge_where(SolidDefinition *def, On on) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (e.tag == 0 && on(point_of(def, e.vstart)) && on(point_of(def, e.vend))) found = e.id;
    });
    return found;
}

// The four upright edges rounded, then two opposite top edges, each of
// which now runs between two rounded corners.
TEST_F(FilletRoundedCorner, BothEndsOfAnEdgeAtRoundedCorners) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, r = 0.2;
    for (int n : {4, 8}) {
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        for (double x : {0.0, 1.0})
            for (double y : {0.0, 2.0}) {
                const int32_t upright = edge_where(def, [&](const Point &p) { return p[0] == x && p[1] == y; });
                ASSERT_NE(upright, 0);
                ASSERT_EQ(ufo_fillet_edge(id, upright, 0, n, 0, r, r), 1) << capture.text();
            }
        for (double y : {0.0, 2.0}) {
            const int32_t top = edge_where(def, [&](const Point &p) { return p[1] == y && p[2] == 3.0; });
            ASSERT_NE(top, 0);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, top, 0, n, 0, r, r), 1) << n << capture.text();
        }
        const BrepCounts counts = expect_valid(def, "six rounds");
        EXPECT_EQ(counts.faces, 6 + 6 * n);
        EXPECT_EQ(counts.genus, 0);
        EXPECT_EQ(vertices_in_front(def), 0);
        const double truth =
            6.0 - (1.0 - M_PI / 4) * r * r * (4 * 3.0 + 2 * 1.0) + 4 * (5.0 / 3.0 - M_PI / 2) * r * r * r;
        const double beyond = (corner_area(r, n) - (1.0 - M_PI / 4) * r * r) * (4 * 3.0 + 2 * 1.0);
        EXPECT_LE(volume(def), truth + 1e-12) << n;
        EXPECT_GE(volume(def), truth - beyond) << n;
        ufo_reset_instances();
    }
}

// All twelve edges of a box rounded, in two orders: every corner ends as a
// sphere, the edges taken last running between two of them.
TEST_F(FilletRoundedCorner, EveryEdgeOfABoxRounded) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, r = 0.2;
    // The box edges as (axis, the other two coordinates' low/high bits).
    std::vector<std::pair<int, int>> edges;
    for (int axis = 0; axis < 3; ++axis)
        for (int bits = 0; bits < 4; ++bits) edges.push_back({axis, bits});
    std::vector<std::vector<int>> orders(2);
    for (int k = 0; k < 12; ++k) {
        orders[0].push_back(k);
        orders[1].push_back((5 * k + 3) % 12);
    }
    for (const auto &order : orders)
        for (int n : {4, 6}) {
            const int32_t id = make_box(lo, hi);
            SolidDefinition *def = definition(id);
            capture.clear();
            for (int k : order) {
                const int axis = edges[size_t(k)].first, bits = edges[size_t(k)].second;
                const int a = (axis + 1) % 3, b = (axis + 2) % 3;
                const double ca = bits & 1 ? hi[a] : lo[a], cb = bits & 2 ? hi[b] : lo[b];
                const int32_t edge = edge_where(def, [&](const Point &p) {
                    return std::fabs(p[size_t(a)] - ca) < 1e-12 && std::fabs(p[size_t(b)] - cb) < 1e-12;
                });
                ASSERT_NE(edge, 0) << k;
                ASSERT_EQ(ufo_fillet_edge(id, edge, 0, n, 0, r, r), 1) << "edge " << k << " n " << n << capture.text();
            }
            EXPECT_EQ(capture.text(), "");
            const BrepCounts counts = expect_valid(def, "twelve rounds");
            EXPECT_EQ(counts.faces, 6 + 12 * n + 8 * n * n);
            EXPECT_EQ(counts.genus, 0);
            EXPECT_EQ(vertices_in_front(def), 0);
            EXPECT_EQ(off_plane_vertices(def), 0);
            // Between the true rounded box and that less what the facets
            // take off beyond the rounds and the spheres.
            const double length = 4 * (1.0 + 2.0 + 3.0);
            const double truth =
                6.0 - (1.0 - M_PI / 4) * r * r * length + 8 * (2.0 - 7.0 * M_PI / 12.0) * r * r * r;
            const double inner = r * std::cos(M_PI / n);
            const double beyond = (corner_area(r, n) - (1.0 - M_PI / 4) * r * r) * length +
                                  8 * M_PI / 6.0 * (r * r * r - inner * inner * inner);
            EXPECT_LE(volume(def), truth + 1e-12) << n;
            EXPECT_GE(volume(def), truth - beyond) << n;
            ufo_reset_instances();
        }
}

// The inside corner of a box with a cube taken out of it: its three
// concave edges rounded in every order fill the corner in, the third with
// a sphere whose patches face its centre; the material added lies between
// the true rounds and what the facets add beyond them.
TEST_F(FilletRoundedCorner, ThreeConcaveRoundsMeetInASphere) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 2}, cut_lo[3] = {1, 1, 1}, cut_hi[3] = {3, 3, 3}, r = 0.2;
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const Point p = {1, 1, 1}, centre = {1 + r, 1 + r, 1 + r};
    for (const auto &order : orders) {
        int32_t id = 0;
        ASSERT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(cut_lo, cut_hi), &id), 1);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        const std::string what = std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
        capture.clear();
        for (int k : order) {
            Point q = p;
            q[size_t(k)] = 2;
            const int32_t edge = rest_of(def, p, q);
            ASSERT_NE(edge, 0) << what;
            ASSERT_EQ(ufo_fillet_edge(id, edge, 0, 4, 0, r, r), 1) << what << capture.text();
        }
        const BrepCounts counts = expect_valid(def, what.c_str());
        EXPECT_EQ(counts.genus, 0) << what;
        EXPECT_EQ(off_plane_vertices(def), 0) << what;
        const int32_t sphere = -def->highest_face_tag + 1;
        int patches = 0, off_sphere = 0, facing_away = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (f.tag != sphere) return;
            ++patches;
            const double *nn = brep_point(def, f.normal);
            const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
            for (const auto &q : pts)
                if (std::fabs(distance(q, centre) - r) > 1e-9) ++off_sphere;
            if ((centre[0] - pts[0][0]) * nn[0] + (centre[1] - pts[0][1]) * nn[1] + (centre[2] - pts[0][2]) * nn[2] <=
                0)
                ++facing_away;
        });
        EXPECT_EQ(patches, 16) << what;
        EXPECT_EQ(off_sphere, 0) << what;
        EXPECT_EQ(facing_away, 0) << what;
        const double added = volume(def) - before;
        const double truth = (1.0 - M_PI / 4) * r * r * 3.0 - (2.0 - 7.0 * M_PI / 12.0) * r * r * r;
        const double inner = r * std::cos(M_PI / 4);
        const double beyond = (corner_area(r, 4) - (1.0 - M_PI / 4) * r * r) * 3.0 +
                              M_PI / 6.0 * (r * r * r - inner * inner * inner);
        EXPECT_GE(added, truth - 1e-12) << what;
        EXPECT_LE(added, truth + beyond) << what;
        ufo_reset_instances();
    }
}

// A box whose top is cut in two along a diagonal: at the diagonal's ends
// the corner beyond an upright edge is two faces, and the round's end runs
// across both (crossing the diagonal between two profile points, or at one
// when the diagonal halves the corner). The round is a straight prism, so
// the volume is exact.
TEST_F(FilletRoundedCorner, AnEndAcrossTwoEndFaces) {
    struct Case {
        double width;
        int n;
    } cases[] = {{2.0, 4}, {1.0, 4}, {1.0, 5}, {1.0, 8}};
    const double r = 0.2;
    for (const Case &c : cases) {
        const double lo[3] = {0, 0, 0}, hi[3] = {1, c.width, 3};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        int32_t top = 0, a = 0, b = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (brep_point(def, f.normal)[2] > 0.5) top = f.id;
        });
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const Point q = point_of(def, v.id);
            if (q[2] == 3 && q[0] == 0 && q[1] == 0) a = v.id;
            if (q[2] == 3 && q[0] == 1 && q[1] == c.width) b = v.id;
        });
        const double up[3] = {0, 0, 1};
        BrepEdge *diagonal = nullptr;
        BrepFace *half = nullptr;
        ASSERT_EQ(fillet_cut_face(def, top, a, b, up, 0, &diagonal, &half), 1);
        half->tag = ++def->highest_face_tag;
        const std::string what = std::to_string(c.width) + " n " + std::to_string(c.n);
        capture.clear();
        for (double x : {0.0, 1.0}) {
            const double y = x == 0 ? 0.0 : c.width;
            const int32_t upright = edge_where(def, [&](const Point &q) { return q[0] == x && q[1] == y; });
            ASSERT_NE(upright, 0);
            ASSERT_EQ(ufo_fillet_edge(id, upright, 0, c.n, 0, r, r), 1) << what << capture.text();
        }
        const BrepCounts counts = expect_valid(def, what.c_str());
        EXPECT_EQ(counts.faces, 7 + 2 * c.n) << what;
        EXPECT_EQ(counts.genus, 0) << what;
        EXPECT_EQ(vertices_in_front(def), 0) << what;
        EXPECT_EQ(off_plane_vertices(def), 0) << what;
        EXPECT_EQ(null_edges(def), 0) << what;
        EXPECT_NEAR(volume(def), 3.0 * c.width - 2 * 3.0 * corner_area(r, c.n), 1e-12) << what;
        ufo_reset_instances();
    }
}

// Pyramids of 4, 5 and 6 sides: at the apex the corner beyond a slanting
// edge is the 2, 3 or 4 faces across from it, which meet at angles; the
// round's end runs over them all. Each slanting edge rounded on a fresh
// pyramid.
TEST_F(FilletRoundedCorner, APyramidsApexIsAnEndAcrossTheFacesThere) {
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1}, r = 0.05;
    const Point apex = {1, 1, 2};
    for (int sides : {4, 5, 6})
        for (int n : {4, 5}) {
            std::vector<std::array<double, 3>> bottom, top;
            for (int i = 0; i < sides; ++i) {
                const double a = 2 * M_PI * i / sides;
                bottom.push_back({1 + 1.2 * std::cos(a), 1 + 1.2 * std::sin(a), 0});
                top.push_back(apex);
            }
            for (int corner = 0; corner < sides; ++corner) {
                int32_t id = 0;
                ASSERT_EQ(create_irregular(sides, nullptr, 0, origin, down,
                                           reinterpret_cast<const double(*)[3]>(bottom.data()), up,
                                           reinterpret_cast<const double(*)[3]>(top.data()), &id),
                          1);
                SolidDefinition *def = definition(id);
                ASSERT_EQ(expect_valid(def, "pyramid").faces, sides + 1);
                const double before = volume(def);
                const Point base = bottom[size_t(corner)];
                const int32_t edge = edge_where(def, [&](const Point &q) {
                    return distance(q, base) < 1e-12 || distance(q, apex) < 1e-12;
                });
                ASSERT_NE(edge, 0);
                const BrepEdge *e = brep_find_edge(def, edge);
                const double *n1 = brep_point(def, brep_find_face(def, brep_find_loop(def, e->nloop)->face)->normal);
                const double *n2 = brep_point(def, brep_find_face(def, brep_find_loop(def, e->ploop)->face)->normal);
                const double interior = M_PI - std::acos(n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2]);
                const std::string what =
                    std::to_string(sides) + " sides, edge " + std::to_string(corner) + " n " + std::to_string(n);
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(id, edge, 0, n, 0, r, r), 1) << what << capture.text();
                const BrepCounts counts = expect_valid(def, what.c_str());
                EXPECT_EQ(counts.faces, sides + 1 + n) << what;
                EXPECT_EQ(counts.genus, 0) << what;
                EXPECT_EQ(vertices_in_front(def), 0) << what;
                EXPECT_EQ(off_plane_vertices(def), 0) << what;
                EXPECT_EQ(null_edges(def), 0) << what;
                // What the facets take off: their cross-section (the kite
                // between the faces' tangent points less the fan of the
                // facets) along the edge, within what the slanting ends
                // add or take away.
                const double sweep = M_PI - interior;
                const double area = r * r * (1.0 / std::tan(interior / 2) - 0.5 * n * std::sin(sweep / n));
                const double ratio = (before - volume(def)) / (area * distance(base, apex));
                EXPECT_GT(ratio, 0.95) << what;
                EXPECT_LT(ratio, 1.01) << what;
                ufo_reset_instances();
            }
        }
}

}  // namespace
