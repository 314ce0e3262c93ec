// The edge fillet over faces split into coplanar faces side by side: a
// prism whose bottom outline has a point on a straight side has two
// coplanar side faces there. Each round is checked against the same round
// of the unsplit prism (same volume), through the invariant checker, for
// the split kept beyond the tangent line with its faces' own tags, and
// for refusals and a break that put the split solid back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"
#include "modeller/tests/blend_loop_fixture.h"

namespace {

// The cross-section the n facets take off a right-angled corner of a
// round of radius r.
double corner_area(double r, int n) { return r * r * (1.0 - 0.5 * n * std::sin(M_PI / (2.0 * n))); }

using Outline = std::vector<std::array<double, 2>>;

// A prism 3 high over the outline; the top outline is the bottom one
// scaled by taper about (0.5, 1).
int32_t make_prism(const Outline &outline, double taper) {
    const int n = int(outline.size());
    std::vector<double> bottom, top;
    for (const auto &p : outline) {
        bottom.insert(bottom.end(), {p[0], p[1], 0});
        top.insert(top.end(), {0.5 + taper * (p[0] - 0.5), 1 + taper * (p[1] - 1), 3});
    }
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    int32_t id = 0;
    EXPECT_EQ(create_regular(n, nullptr, lo, down, reinterpret_cast<const double(*)[3]>(bottom.data()), up,
                             reinterpret_cast<const double(*)[3]>(top.data()), &id),
              1);
    return id;
}

// The edge from the bottom point (x, y) up the prism.
int32_t rising_edge(SolidDefinition *def, double x, double y) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const auto a = point_of(def, e.vstart), b = point_of(def, e.vend);
        for (const auto &p : {a, b})
            if (std::fabs(p[0] - x) < 1e-12 && std::fabs(p[1] - y) < 1e-12 && p[2] == 0 && (a[2] != b[2]))
                found = e.id;
    });
    return found;
}

std::set<int32_t> face_tags(SolidDefinition *def) {
    std::set<int32_t> tags;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { tags.insert(f.tag); });
    return tags;
}

// Faces of the solid in the planes of the filleted edge's two faces: the
// front one through the bottom side from (0, 0) to (1, 0) and the left one
// through the side from (0, 2) to (0, 0), both leaning in with the taper.
int edge_plane_faces(SolidDefinition *def, double taper) {
    const double along_x[3] = {1, 0, 0}, along_y[3] = {0, 1, 0}, up[3] = {0.5 * (1 - taper), 1 - taper, 3};
    double front[3], left[3];
    vec_cross(along_x, up, front);
    vec_cross(up, along_y, left);
    vec_unit3(front, front);
    vec_unit3(left, left);
    int count = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *m = brep_point(def, f.normal);
        count += m && (vec_dot3(m, front) > 1 - 1e-9 || vec_dot3(m, left) > 1 - 1e-9);
    });
    return count;
}

class FilletCoplanar : public BlendEngineTest {};

// The cross-section in (y, z) that a round of radius r in n facets takes
// off an edge along x: the polygon of the edge's corner and the round's end
// arc, with its area (unsigned) and the z of its centroid.
struct RoundSection {
    double area = 0, centroid_z = 0;
};
bool round_section(SolidDefinition *def, int32_t edge, double r, int n, RoundSection *out) {
    const BrepEdge *e = brep_find_edge(def, edge);
    const double *n1 = brep_point(def, brep_find_face(def, fillet_face_of_loop(def, e->nloop))->normal);
    const double *n2 = brep_point(def, brep_find_face(def, fillet_face_of_loop(def, e->ploop))->normal);
    const auto ps = point_of(def, e->vstart), pe = point_of(def, e->vend);
    FilletArcs arcs;
    const char *why = nullptr;
    if (fillet_arcs(ps.data(), pe.data(), n1, n2, r, r, n, &arcs, &why) != 1) return false;
    std::vector<std::array<double, 2>> poly{{0, 0}};
    for (int k = 0; k <= n; ++k) poly.push_back({arcs.start_point(k)[1], arcs.start_point(k)[2]});
    double area = 0, cz = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const auto &a = poly[i], &b = poly[(i + 1) % poly.size()];
        const double w = a[0] * b[1] - b[0] * a[1];
        area += w / 2;
        cz += (a[1] + b[1]) * w / 6;
    }
    out->area = std::fabs(area);
    out->centroid_z = cz / area;
    return true;
}

const Outline kPlain = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};

struct Case {
    const char *name;
    Outline split;     // kPlain with a point on its front side
    double taper;
    double radius, radius2;  // at the edge's start and end
    int kept;          // faces left on the edge's two planes beyond the round
    int tips;          // shared edges the tangent line crosses
};

// Rounds the edge at (0, 0): on the front face (y = 0), the left one or
// both, the tangent line runs inside a sliver, beyond it, or across the
// slanted shared edge of a tapered prism. The split solid's round takes off what the unsplit
// one's does.
TEST_F(FilletCoplanar, ARoundOverSplitFacesMatchesTheUnsplitRound) {
    const Case cases[] = {
        {"inside the sliver", {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 1.0, 0.2, 0.2, 3, 0},
        {"beyond the sliver", {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 1.0, 0.45, 0.45, 2, 0},
        {"two slivers", {{0, 0}, {0.1, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 1.0, 0.45, 0.45, 2, 0},
        {"a sliver of the other face", {{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0.3}}, 1.0, 0.45, 0.45, 2, 0},
        {"across a slanted edge", {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 0.5, 0.2, 0.2, 3, 1},
        {"across two slanted edges", {{0, 0}, {0.2, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 0.4, 0.16, 0.16, 4, 2},
        {"across slanted edges of both faces", {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0.3}}, 0.5, 0.2, 0.2, 4,
         2},
        {"a widening round across a split", {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 1.0, 0.2, 0.45, 3, 1},
        {"a narrowing round across a split", {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}}, 1.0, 0.45, 0.2, 3, 1},
    };
    for (const Case &c : cases) {
        for (int arcs : {4, 7}) {
            const int32_t plain = make_prism(kPlain, c.taper), split = make_prism(c.split, c.taper);
            SolidDefinition *pd = definition(plain), *sd = definition(split);
            const int32_t pe = rising_edge(pd, 0, 0), se = rising_edge(sd, 0, 0);
            ASSERT_TRUE(pe && se) << c.name;
            const std::set<int32_t> tags_before = face_tags(sd);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(plain, pe, 0, arcs, 0, c.radius, c.radius2), 1) << c.name << capture.text();
            ASSERT_EQ(ufo_fillet_edge(split, se, 0, arcs, 1, c.radius, c.radius2), 1) << c.name << capture.text();
            EXPECT_EQ(capture.text(), "") << c.name;
            const BrepCounts p = expect_valid(pd, c.name), s = expect_valid(sd, c.name);
            EXPECT_NEAR(volume(sd), volume(pd), 1e-9) << c.name;
            EXPECT_LT(volume(sd), volume(definition(make_prism(kPlain, c.taper)))) << c.name;
            EXPECT_EQ(s.faces, p.faces + c.kept - 2) << c.name;
            EXPECT_EQ(edge_plane_faces(sd, c.taper), c.kept) << c.name;
            // The faces beyond the round keep the tags they had; the round
            // adds one of its own.
            std::set<int32_t> tags_after = face_tags(sd);
            int round_tags = 0;
            for (int32_t t : tags_after) round_tags += t < 0;
            EXPECT_EQ(round_tags, 1) << c.name;
            int tangent = 0;
            brep_for_each_live<BrepEdge>(sd, [&](BrepEdge &x) { tangent += x.flags & 1; });
            EXPECT_EQ(tangent, 2 + c.tips) << c.name;
            for (int32_t t : tags_after)
                if (t >= 0) {
                    EXPECT_TRUE(tags_before.count(t)) << c.name << " tag " << t;
                }
            EXPECT_EQ(tags_after.size(), size_t(5 + c.kept)) << c.name;
            ufo_reset_instances();
        }
    }
}

// The inside edge of an L at (1, 1) fills in: with the face from (2, 1)
// to (1, 1) split at x = 1.5 the round reaches past the split (merged) or
// stays short of it, and adds what the unsplit L's round adds.
TEST_F(FilletCoplanar, AConcaveRoundOverASplitFaceMatchesTheUnsplitRound) {
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline split = {{0, 0}, {2, 0}, {2, 1}, {1.5, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (double r : {0.3, 0.7}) {
        const int32_t plain = make_prism(ell, 1.0), id = make_prism(split, 1.0);
        SolidDefinition *pd = definition(plain), *sd = definition(id);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(plain, rising_edge(pd, 1, 1), 0, 4, 0, r, r), 1) << capture.text();
        ASSERT_EQ(ufo_fillet_edge(id, rising_edge(sd, 1, 1), 0, 4, 0, r, r), 1) << r << capture.text();
        const BrepCounts p = expect_valid(pd, "plain"), s = expect_valid(sd, "split");
        EXPECT_GT(volume(sd), 3.0 * 3.0) << r;
        EXPECT_NEAR(volume(sd), volume(pd), 1e-9) << r;
        EXPECT_EQ(s.faces, p.faces + (r < 0.5 ? 1 : 0)) << r;
        ufo_reset_instances();
    }
}

// A box 1 by 2 by 3 whose top is cut by an edge between its front and
// left edges, from (x, 0) to (0, y): the round of the upright edge at
// (0, 0) ends across the top, and its end profile takes off the corner
// the cut makes (x and y within the radius 0.2), crosses the cut once (one
// of them beyond), or stays clear of it. Each matches the uncut box's
// round; the cut's part beyond the profile stays with its faces' tags.
TEST_F(FilletCoplanar, AnEndProfileOverACutTopMatchesTheUncutRound) {
    struct End {
        const char *name;
        double x, y;
        int top_faces;  // faces left on the top
    };
    const End cases[] = {
        {"corner cut off inside the round", 0.1, 0.15, 1},
        {"cut crossing the profile", 0.1, 0.5, 2},
        {"cut crossing the profile the other way", 0.6, 0.15, 2},
        {"cut beyond the profile", 0.5, 0.6, 2},
    };
    const double r = 0.2;
    for (const End &c : cases) {
        for (int n : {4, 6}) {
            const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, up[3] = {0, 0, 1};
            const int32_t plain = make_box(lo, hi), id = make_box(lo, hi);
            SolidDefinition *pd = definition(plain), *def = definition(id);
            int32_t top = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                if (brep_point(def, f.normal)[2] > 0.5) top = f.id;
            });
            // Split the top's front edge at x and its left edge at y.
            int32_t ends[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                BrepEdge *side = nullptr;
                brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
                    const auto a = point_of(def, x.vstart), b = point_of(def, x.vend);
                    if (a[2] != 3 || b[2] != 3) return;
                    if (k == 0 ? (a[1] == 0 && b[1] == 0) : (a[0] == 0 && b[0] == 0)) side = &x;
                });
                ASSERT_NE(side, nullptr);
                const double at[3] = {k == 0 ? c.x : 0.0, k == 0 ? 0.0 : c.y, 3};
                BrepEdge *half = nullptr;
                BrepVertex *v = nullptr;
                ASSERT_EQ(brep_semv(def, side, at, &half, &v), 1);
                ends[k] = v->id;
            }
            BrepEdge *cut = nullptr;
            BrepFace *made = nullptr;
            ASSERT_EQ(fillet_cut_face(def, top, ends[0], ends[1], up, 0, &cut, &made), 1);
            made->tag = ++def->highest_face_tag;
            const std::set<int32_t> tags_before = face_tags(def);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(plain, rising_edge(pd, 0, 0), 0, n, 0, r, r), 1) << capture.text();
            ASSERT_EQ(ufo_fillet_edge(id, rising_edge(def, 0, 0), 0, n, 1, r, r), 1) << c.name << capture.text();
            const BrepCounts p = expect_valid(pd, "plain"), s = expect_valid(def, c.name);
            EXPECT_NEAR(volume(def), volume(pd), 1e-9) << c.name;
            EXPECT_EQ(s.faces, p.faces + c.top_faces - 1) << c.name;
            int on_top = 0;
            std::set<int32_t> top_tags;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                if (brep_point(def, f.normal)[2] > 1 - 1e-12) {
                    ++on_top;
                    top_tags.insert(f.tag);
                }
            });
            EXPECT_EQ(on_top, c.top_faces) << c.name;
            EXPECT_EQ(top_tags.size(), size_t(c.top_faces)) << c.name;
            for (int32_t t : top_tags) EXPECT_TRUE(tags_before.count(t)) << c.name;
            ufo_reset_instances();
        }
    }
}

// A fillet that fails after the coplanar faces were merged, or is
// interrupted there, leaves the split solid exactly as it was.
TEST_F(FilletCoplanar, AFilletThatDoesNotFinishPutsTheSplitFacesBack) {
    const Outline split = {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}};
    struct Refusal {
        const char *name;
        double radius;
        bool interrupt;
        const char *message;
    };
    const Refusal cases[] = {
        {"too wide for the far face", 1.2, false, "Error - the fillet radius is too large"},
        {"interrupted", 0.45, true, "Error - filleting was interrupted"},
    };
    for (const Refusal &c : cases) {
        const int32_t id = make_prism(split, 1.0);
        SolidDefinition *def = definition(id);
        const BrepCounts before = expect_valid(def, c.name);
        const double v = volume(def);
        const std::set<int32_t> tags = face_tags(def);
        KernelHooks saved = kernel_hooks();
        if (c.interrupt) {
            kernel_hooks().poll_break_key = [] { return 1; };
            set_break_polling(1);
        }
        capture.clear();
        const int done = ufo_fillet_edge(id, rising_edge(def, 0, 0), 0, 4, 0, c.radius, c.radius);
        set_break_polling(0);
        kernel_hooks() = saved;
        bool_break_clear();
        EXPECT_EQ(done, 0) << c.name;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.name << capture.text();
        def = definition(id);
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.faces, before.faces) << c.name;
        EXPECT_EQ(after.edges, before.edges) << c.name;
        EXPECT_EQ(after.vertices, before.vertices) << c.name;
        EXPECT_EQ(edge_plane_faces(def, 1.0), 3) << c.name;
        EXPECT_EQ(face_tags(def), tags) << c.name;
        EXPECT_NEAR(volume(def), v, 1e-12) << c.name;
        ufo_reset_instances();
    }
}

// A box whose top is cut in two along its diagonal from the corner at
// (0, 0): the round of the top edge from that corner crosses the diagonal
// on the top and matches the round of the uncut box; both halves of the
// top stay beyond it with their own tags.
TEST_F(FilletCoplanar, ARoundAcrossATopCutAlongItsDiagonal) {
    const double r = 0.2;
    for (double width : {2.0, 1.0}) {
        for (int n : {4, 5}) {
            const double lo[3] = {0, 0, 0}, hi[3] = {1, width, 3}, up[3] = {0, 0, 1};
            const int32_t plain = make_box(lo, hi), id = make_box(lo, hi);
            SolidDefinition *pd = definition(plain), *def = definition(id);
            int32_t top = 0, a = 0, b = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                if (brep_point(def, f.normal)[2] > 0.5) top = f.id;
            });
            brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
                const auto q = point_of(def, v.id);
                if (q[2] == 3 && q[0] == 0 && q[1] == 0) a = v.id;
                if (q[2] == 3 && q[0] == 1 && q[1] == width) b = v.id;
            });
            BrepEdge *diagonal = nullptr;
            BrepFace *half = nullptr;
            ASSERT_EQ(fillet_cut_face(def, top, a, b, up, 0, &diagonal, &half), 1);
            half->tag = ++def->highest_face_tag;
            const std::set<int32_t> tags_before = face_tags(def);
            auto top_edge = [](SolidDefinition *d) {
                int32_t found = 0;
                brep_for_each_live<BrepEdge>(d, [&](BrepEdge &e) {
                    const auto p = point_of(d, e.vstart), q = point_of(d, e.vend);
                    if (p[1] == 0 && q[1] == 0 && p[2] == 3 && q[2] == 3) found = e.id;
                });
                return found;
            };
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(plain, top_edge(pd), 0, n, 0, r, r), 1) << capture.text();
            ASSERT_EQ(ufo_fillet_edge(id, top_edge(def), 0, n, 1, r, r), 1) << width << capture.text();
            const BrepCounts p = expect_valid(pd, "plain"), s = expect_valid(def, "cut");
            EXPECT_NEAR(volume(def), volume(pd), 1e-9) << width;
            EXPECT_EQ(s.faces, p.faces + 1) << width;
            int on_top = 0, tangent = 0;
            std::set<int32_t> top_tags;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                if (brep_point(def, f.normal)[2] > 1 - 1e-12) {
                    ++on_top;
                    top_tags.insert(f.tag);
                }
            });
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) { tangent += x.flags & 1; });
            EXPECT_EQ(on_top, 2) << width;
            EXPECT_EQ(top_tags.size(), 2u) << width;
            for (int32_t t : top_tags) EXPECT_TRUE(tags_before.count(t)) << width;
            EXPECT_EQ(tangent, 3) << width;
            ufo_reset_instances();
        }
    }
}

// The bottom edge of the prism from (x0, 0) to (x1, 0), along the front.
int32_t bottom_edge(SolidDefinition *def, double x0, double x1) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const auto a = point_of(def, e.vstart), b = point_of(def, e.vend);
        if (a[1] != 0 || b[1] != 0 || a[2] != 0 || b[2] != 0) return;
        if ((std::fabs(a[0] - x0) < 1e-12 && std::fabs(b[0] - x1) < 1e-12) ||
            (std::fabs(a[0] - x1) < 1e-12 && std::fabs(b[0] - x0) < 1e-12))
            found = e.id;
    });
    return found;
}

// The bottom edge of a prism whose front is split at points of the outline
// on its straight front side: the round of one piece stops square at each
// split, a flat face of its own closing it, and the front keeps its split
// faces. What it takes off is the piece's length times the corner's
// cross-section (that of the mean square radius for a varying round).
TEST_F(FilletCoplanar, ARoundStopsSquareWhereItsEdgeRunsOnPastASplit) {
    const Outline one = {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}};
    const Outline two = {{0, 0}, {0.3, 0}, {0.6, 0}, {1, 0}, {1, 2}, {0, 2}};
    struct Piece {
        const char *name;
        Outline outline;
        double x0, x1, r1, r2;
        int squares;  // ends at a split
    };
    const Piece cases[] = {
        {"the piece before the split", one, 0, 0.3, 0.2, 0.2, 1},
        {"the piece after the split", one, 0.3, 1, 0.2, 0.2, 1},
        {"a piece between two splits", two, 0.3, 0.6, 0.2, 0.2, 2},
        {"a widening round between two splits", two, 0.3, 0.6, 0.1, 0.25, 2},
        {"a radius as deep as the piece is long", two, 0.3, 0.6, 0.3, 0.3, 2},
    };
    for (const Piece &c : cases) {
        for (int n : {4, 7}) {
            const int32_t id = make_prism(c.outline, 1.0);
            SolidDefinition *def = definition(id);
            const int32_t edge = bottom_edge(def, c.x0, c.x1);
            ASSERT_NE(edge, 0) << c.name;
            const BrepCounts before = expect_valid(def, c.name);
            const std::set<int32_t> tags_before = face_tags(def);
            const double v = volume(def);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, edge, 0, n, 1, c.r1, c.r2), 1) << c.name << capture.text();
            EXPECT_EQ(capture.text(), "") << c.name;
            def = definition(id);
            const BrepCounts after = expect_valid(def, c.name);
            const double mean_square = (c.r1 * c.r1 + c.r1 * c.r2 + c.r2 * c.r2) / 3.0;
            EXPECT_NEAR(volume(def), v - corner_area(1.0, n) * mean_square * (c.x1 - c.x0), 1e-9) << c.name;
            EXPECT_EQ(after.faces, before.faces + n + c.squares) << c.name;
            int front = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { front += brep_point(def, f.normal)[1] < -1 + 1e-12; });
            EXPECT_EQ(front, int(c.outline.size()) - 3) << c.name;
            // The old faces keep their tags; the round has one negative
            // tag, each closing face a new one.
            int round_tags = 0, new_tags = 0;
            for (int32_t t : face_tags(def)) {
                round_tags += t < 0;
                new_tags += t >= 0 && !tags_before.count(t);
            }
            EXPECT_EQ(round_tags, 1) << c.name;
            EXPECT_EQ(new_tags, c.squares) << c.name;
            EXPECT_EQ(face_tags(def).size(), tags_before.size() + 1 + size_t(c.squares)) << c.name;
            ufo_reset_instances();
        }
    }
}

// The two pieces either side of a split rounded one after the other: with
// one radius and number of facets the second round's end takes the first
// one's closing face off, and together they take off what one round of
// the whole edge of the unsplit prism does; a smaller second round ends
// across that face, leaving the rest of it.
TEST_F(FilletCoplanar, TheRoundsOfBothPiecesOfASplitEdgeMeet) {
    const Outline one = {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}};
    for (int n : {4, 6}) {
        for (double r2 : {0.2, 0.15}) {
            for (bool first_before : {true, false}) {
                const int32_t plain = make_prism(kPlain, 1.0), id = make_prism(one, 1.0);
                SolidDefinition *pd = definition(plain), *def = definition(id);
                const double v = volume(def);
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(plain, bottom_edge(pd, 0, 1), 0, n, 0, 0.2, 0.2), 1) << capture.text();
                const int plain_faces = expect_valid(definition(plain), "plain").faces;
                const double a[2] = {first_before ? 0.0 : 0.3, first_before ? 0.3 : 1.0};
                const double b[2] = {first_before ? 0.3 : 0.0, first_before ? 1.0 : 0.3};
                ASSERT_EQ(ufo_fillet_edge(id, bottom_edge(def, a[0], a[1]), 0, n, 1, 0.2, 0.2), 1) << capture.text();
                def = definition(id);
                const int32_t second = bottom_edge(def, b[0], b[1]);
                ASSERT_NE(second, 0);
                ASSERT_EQ(ufo_fillet_edge(id, second, 0, n, 1, r2, r2), 1) << first_before << capture.text();
                def = definition(id);
                const BrepCounts s = expect_valid(def, "both pieces");
                const double taken = corner_area(1.0, n) * (0.04 * (a[1] - a[0]) + r2 * r2 * (b[1] - b[0]));
                EXPECT_NEAR(volume(def), v - taken, 1e-9) << first_before << " " << r2;
                // The front stays split; the closing face goes with a round
                // of the same size.
                EXPECT_EQ(s.faces, plain_faces + 1 + n + (r2 < 0.2 ? 1 : 0)) << first_before << " " << r2;
                if (r2 == 0.2) {
                    EXPECT_NEAR(volume(def), volume(definition(plain)), 1e-9) << first_before;
                }
                ufo_reset_instances();
            }
        }
    }
}

// The edge from point a to point b of the solid.
int32_t edge_between(SolidDefinition *def, std::array<double, 3> a, std::array<double, 3> b) {
    int32_t found = 0;
    auto same = [](const std::array<double, 3> &p, const std::array<double, 3> &q) {
        return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-12;
    };
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const auto p = point_of(def, e.vstart), q = point_of(def, e.vend);
        if ((same(p, a) && same(q, b)) || (same(p, b) && same(q, a))) found = e.id;
    });
    return found;
}

// An L whose step wall (x = 1) is split at y = 1.2: the top and bottom
// edges of the wall's piece at the step end square at the split and, at
// the step's inside corner, run on to the plane of the face across
// (y = 1), so each takes off the corner's cross-section over its length.
TEST_F(FilletCoplanar, APieceFromASplitIntoAnInsideCorner) {
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 1.2}, {1, 2}, {0, 2}};
    for (double z : {0.0, 3.0}) {
        for (double r : {0.15, 0.6}) {
            const int32_t id = make_prism(ell, 1.0);
            SolidDefinition *def = definition(id);
            const int32_t edge = edge_between(def, {1, 1, z}, {1, 1.2, z});
            ASSERT_NE(edge, 0);
            const double v = volume(def);
            const int faces = expect_valid(def, "ell").faces;
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, edge, 0, 4, 1, r, r), 1) << z << " " << r << capture.text();
            def = definition(id);
            EXPECT_EQ(expect_valid(def, "filleted").faces, faces + 4 + 1) << z << " " << r;
            EXPECT_NEAR(volume(def), v - corner_area(r, 4) * 0.2, 1e-9) << z << " " << r;
            ufo_reset_instances();
        }
    }
}

// The inside upright edge of an L at (1, 1), its wall x = 1 cut across at
// z = 1.5: the lower piece's round fills the corner in up to a flat top
// square to the edge at the cut, adding the corner's cross-section over
// its length; the upper piece's round of the same size then meets it, the
// two adding what one round of the uncut L's edge adds.
TEST_F(FilletCoplanar, AConcaveRoundStopsSquareAtASplitAndTheNextMeetsIt) {
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const double r = 0.2, wall[3] = {1, 0, 0};
    for (int n : {4, 6}) {
        const int32_t plain = make_prism(ell, 1.0), id = make_prism(ell, 1.0);
        SolidDefinition *pd = definition(plain), *def = definition(id);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(plain, rising_edge(pd, 1, 1), 0, n, 0, r, r), 1) << capture.text();
        // The cut across the wall from (1, 1, 1.5) to (1, 2, 1.5).
        int32_t ends[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const double y = k == 0 ? 1.0 : 2.0, at[3] = {1, y, 1.5};
            BrepEdge *half = nullptr;
            BrepVertex *v = nullptr;
            ASSERT_EQ(brep_semv(def, brep_find_edge(def, rising_edge(def, 1, y)), at, &half, &v), 1);
            ends[k] = v->id;
        }
        int32_t face = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (brep_point(def, f.normal)[0] > 1 - 1e-12 && fillet_face_has_vertex(def, f.id, ends[0])) face = f.id;
        });
        BrepEdge *cut = nullptr;
        BrepFace *made = nullptr;
        ASSERT_EQ(fillet_cut_face(def, face, ends[0], ends[1], wall, 0, &cut, &made), 1);
        made->tag = ++def->highest_face_tag;
        const double v = volume(def);
        const int faces = expect_valid(def, "cut").faces;
        ASSERT_EQ(ufo_fillet_edge(id, edge_between(def, {1, 1, 0}, {1, 1, 1.5}), 0, n, 1, r, r), 1) << capture.text();
        def = definition(id);
        EXPECT_EQ(expect_valid(def, "lower").faces, faces + n + 1) << n;
        EXPECT_NEAR(volume(def), v + corner_area(r, n) * 1.5, 1e-9) << n;
        ASSERT_EQ(ufo_fillet_edge(id, edge_between(def, {1, 1, 1.5}, {1, 1, 3}), 0, n, 1, r, r), 1) << capture.text();
        def = definition(id);
        EXPECT_EQ(expect_valid(def, "both").faces, expect_valid(pd, "plain").faces + 1 + n) << n;
        EXPECT_NEAR(volume(def), volume(pd), 1e-9) << n;
        ufo_reset_instances();
    }
}

// On a tapered prism the split from (0.3, 0) leans away from the round of
// the piece before it: both tangent lines grow from the vertex and the
// closing face is the round's cross-section, the polygon of the end arc
// and the corner, whose area and centroid give what the round takes off
// between the square end and the slanted left face.
TEST_F(FilletCoplanar, ARoundStopsSquareBeforeASplitLeaningAway) {
    const Outline one = {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}};
    const double taper = 0.5, r = 0.2;
    for (int n : {4, 6}) {
        const int32_t id = make_prism(one, taper);
        SolidDefinition *def = definition(id);
        const int32_t edge = bottom_edge(def, 0, 0.3);
        ASSERT_NE(edge, 0);
        RoundSection section;
        ASSERT_TRUE(round_section(def, edge, r, n, &section));
        const double area = section.area, cz = section.centroid_z;
        // The left face runs from x = 0 at the bottom to 0.25 at the top.
        const double taken = area * (0.3 - 0.25 * cz / 3.0);
        const double v = volume(def);
        const int faces = expect_valid(def, "tapered").faces;
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge, 0, n, 1, r, r), 1) << capture.text();
        def = definition(id);
        EXPECT_EQ(expect_valid(def, "filleted").faces, faces + n + 1);
        EXPECT_NEAR(volume(def), v - taken, 1e-9) << n;
        ufo_reset_instances();
    }
}

// On the same prism the split leans over the round of the piece after it:
// the tangent line on the front crosses the split and runs on into the
// front's other piece to the square end, whose corner below the line goes
// too. The round still takes off its cross-section from the square end at
// x = 0.3 to the slanted right face, the front's two pieces stay apart
// above the crossing, and no face is left with a loop inside another.
TEST_F(FilletCoplanar, ARoundStopsSquareAtASplitLeaningOverIt) {
    const Outline one = {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}};
    const double taper = 0.5, r = 0.2;
    for (int n : {4, 6}) {
        const int32_t id = make_prism(one, taper);
        SolidDefinition *def = definition(id);
        const int32_t edge = bottom_edge(def, 0.3, 1);
        ASSERT_NE(edge, 0);
        RoundSection section;
        ASSERT_TRUE(round_section(def, edge, r, n, &section));
        const double area = section.area, cz = section.centroid_z;
        // The right face runs from x = 1 at the bottom to 0.75 at the top.
        const double taken = area * (0.7 - 0.25 * cz / 3.0);
        const double v = volume(def);
        const int faces = expect_valid(def, "tapered").faces;
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge, 0, n, 1, r, r), 1) << capture.text();
        def = definition(id);
        EXPECT_EQ(expect_valid(def, "filleted").faces, faces + n + 1);
        EXPECT_NEAR(volume(def), v - taken, 1e-9) << n;
        EXPECT_EQ(off_plane_vertices(def), 0) << n;
        // The tangent lines carry their mark: the bottom's in one piece,
        // the front's in two, the crossing between them.
        int tangent = 0, astray = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
            if (!(x.flags & 1)) return;
            ++tangent;
            const BrepFace *a = brep_find_face(def, fillet_face_of_loop(def, x.nloop));
            const BrepFace *b = brep_find_face(def, fillet_face_of_loop(def, x.ploop));
            astray += !a || !b || (a->tag < 0) == (b->tag < 0);
        });
        EXPECT_EQ(tangent, 3) << n;
        EXPECT_EQ(astray, 0) << n;
        ufo_reset_instances();
    }
}

// A square end that cannot be made is refused before anything changes.
TEST_F(FilletCoplanar, ASquareEndThatCannotBeMadeLeavesTheSolidAsItWas) {
    const Outline one = {{0, 0}, {0.3, 0}, {1, 0}, {1, 2}, {0, 2}};
    const Outline deep = {{0, 0}, {0.3, 0}, {1, 0}, {1, 4}, {0, 4}};
    struct Refusal {
        const char *name;
        const Outline &outline;
        double taper, x0, x1, r;
        const char *message;
    };
    const Refusal cases[] = {
        {"a split leaning over the round, crossed above its top", one, 0.5, 0.3, 1, 2.5,
         "Error - the fillet radius is too large"},
        {"deeper than the bottom", one, 1.0, 0.3, 1, 2.5, "Error - the fillet radius is too large"},
        {"higher than the split", deep, 1.0, 0.3, 1, 3.5, "Error - the fillet radius is too large"},
    };
    for (const Refusal &c : cases) {
        const int32_t id = make_prism(c.outline, c.taper);
        SolidDefinition *def = definition(id);
        const BrepCounts before = expect_valid(def, c.name);
        const double v = volume(def);
        const std::set<int32_t> tags = face_tags(def);
        capture.clear();
        EXPECT_EQ(ufo_fillet_edge(id, bottom_edge(def, c.x0, c.x1), 0, 4, 0, c.r, c.r), 0) << c.name;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.name << capture.text();
        def = definition(id);
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.faces, before.faces) << c.name;
        EXPECT_EQ(after.edges, before.edges) << c.name;
        EXPECT_EQ(face_tags(def), tags) << c.name;
        EXPECT_NEAR(volume(def), v, 1e-12) << c.name;
        ufo_reset_instances();
    }
}

// The front of a plain prism split by a bent line from a point of its
// bottom side: straight up to a height h, then on to the top corner at
// (0, 0, 3). The round of the bottom piece's edge has its tangent line
// inside its own face (the split leans away above h), but the line's end
// lies on the split's upright run past that run's top, where no square end
// can be cut along the split: refused as too large and the solid left as
// it was. A radius below h ends square at the split as usual.
TEST_F(FilletCoplanar, ARoundWhoseEndPassesTheTopOfItsSplitIsRefused) {
    struct Case {
        double h, r;
        bool made;
    };
    const Case cases[] = {{1.0, 1.5, false}, {0.5, 0.8, false}, {1.0, 0.6, true}};
    for (const Case &c : cases) {
        const std::string name = "split up to " + std::to_string(c.h) + ", r " + std::to_string(c.r);
        const int32_t id = make_prism(kPlain, 1.0);
        SolidDefinition *def = definition(id);
        int32_t front = 0, corner = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (brep_point(def, f.normal)[1] < -0.5) front = f.id;
        });
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const auto q = point_of(def, v.id);
            if (q[0] == 0 && q[1] == 0 && q[2] == 3) corner = v.id;
        });
        ASSERT_NE(front, 0);
        ASSERT_NE(corner, 0);
        BrepEdge *bottom = brep_find_edge(def, bottom_edge(def, 0, 1)), *half = nullptr, *cut = nullptr;
        ASSERT_NE(bottom, nullptr);
        const double at[3] = {0.3, 0, 0}, knee[3] = {0.3, 0, c.h}, out[3] = {0, -1, 0};
        BrepVertex *v = nullptr, *k = nullptr;
        ASSERT_EQ(brep_semv(def, bottom, at, &half, &v), 1);
        BrepFace *made = nullptr;
        ASSERT_EQ(fillet_cut_face(def, front, v->id, corner, out, 0, &cut, &made), 1);
        ASSERT_EQ(brep_semv(def, cut, knee, &half, &k), 1);
        const BrepCounts before = expect_valid(def, name.c_str());
        const double v0 = volume(def);
        const std::set<int32_t> tags = face_tags(def);
        capture.clear();
        const int done = ufo_fillet_edge(id, bottom_edge(def, 0.3, 1), 0, 4, 0, c.r, c.r);
        def = definition(id);
        const BrepCounts after = expect_valid(def, name.c_str());
        if (c.made) {
            EXPECT_EQ(done, 1) << name << capture.text();
            EXPECT_EQ(after.shells, 1) << name;
            // The piece's length times the corner's cross-section.
            EXPECT_NEAR(v0 - volume(def), 0.7 * corner_area(c.r, 4), 1e-9) << name;
            ufo_reset_instances();
            continue;
        }
        EXPECT_EQ(done, 0) << name;
        EXPECT_EQ(capture.text(), "\nError - the fillet radius is too large\n") << name;
        EXPECT_EQ(after.faces, before.faces) << name;
        EXPECT_EQ(after.edges, before.edges) << name;
        EXPECT_EQ(face_tags(def), tags) << name;
        EXPECT_NEAR(volume(def), v0, 1e-12) << name;
        ufo_reset_instances();
    }
}

// A box whose top is cut from the corner at (0, 0) to the far corner or to
// a point on the back edge: the upright edge at (0, 0) ends at a vertex of
// four edges, the end face split through its corner. Its round matches the
// uncut box's; the cut stays beyond the round's end with its faces' tags.
TEST_F(FilletCoplanar, AnEndFaceCutThroughTheEndVertex) {
    const double r = 0.2;
    for (double x : {1.0, 0.4}) {
        for (int n : {4, 5}) {
            const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, up[3] = {0, 0, 1};
            const int32_t plain = make_box(lo, hi), id = make_box(lo, hi);
            SolidDefinition *pd = definition(plain), *def = definition(id);
            int32_t top = 0, a = 0, b = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                if (brep_point(def, f.normal)[2] > 0.5) top = f.id;
            });
            brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
                const auto q = point_of(def, v.id);
                if (q[2] == 3 && q[0] == 0 && q[1] == 0) a = v.id;
                if (q[2] == 3 && q[0] == 1 && q[1] == 2) b = v.id;
            });
            if (x < 1) {
                BrepEdge *back = nullptr;
                brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                    const auto p = point_of(def, e.vstart), q = point_of(def, e.vend);
                    if (p[1] == 2 && q[1] == 2 && p[2] == 3 && q[2] == 3) back = &e;
                });
                ASSERT_NE(back, nullptr);
                const double at[3] = {x, 2, 3};
                BrepEdge *half = nullptr;
                BrepVertex *split = nullptr;
                ASSERT_EQ(brep_semv(def, back, at, &half, &split), 1);
                b = split->id;
            }
            BrepEdge *cut = nullptr;
            BrepFace *made = nullptr;
            ASSERT_EQ(fillet_cut_face(def, top, a, b, up, 0, &cut, &made), 1);
            made->tag = ++def->highest_face_tag;
            const std::set<int32_t> tags_before = face_tags(def);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(plain, rising_edge(pd, 0, 0), 0, n, 0, r, r), 1) << capture.text();
            ASSERT_EQ(ufo_fillet_edge(id, rising_edge(def, 0, 0), 0, n, 1, r, r), 1) << x << capture.text();
            const BrepCounts p = expect_valid(pd, "plain"), s = expect_valid(def, "cut");
            EXPECT_NEAR(volume(def), volume(pd), 1e-9) << x;
            EXPECT_EQ(s.faces, p.faces + 1) << x;
            std::set<int32_t> top_tags;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                if (brep_point(def, f.normal)[2] > 1 - 1e-12) top_tags.insert(f.tag);
            });
            EXPECT_EQ(top_tags.size(), 2u) << x;
            for (int32_t t : top_tags) EXPECT_TRUE(tags_before.count(t)) << x;
            ufo_reset_instances();
        }
    }
}

// An L with a face at an end of the filleted edge cut by an edge from a
// point of the wing there, inside the reach of the round's end or beyond
// it, where the corner the round's end takes in lies off that face: the
// inside upright edge at (1, 1) (filled in, the top cut) and the top edge
// along y = 1 into the step's inside corner (the wall x = 1 cut across).
// Each round matches the uncut L's, and the cut, run on to the round's end,
// keeps its two faces' tags.
TEST_F(FilletCoplanar, ACutEndFaceOffTheRoundsCorner) {
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    using P = std::array<double, 3>;
    struct Cut {
        const char *name;
        P a, b;                  // the filleted edge
        P wing[2], at[2];        // the cut from at[0] on edge wing[0]..., to at[1]
        P other[2];
        double normal[3];        // of the cut face
    };
    const Cut cases[] = {
        {"a concave round, cut within reach", {1, 1, 0}, {1, 1, 3}, {{1, 1, 3}, {2, 1, 3}}, {{1.1, 1, 3}, {1.1, 0, 3}},
         {{0, 0, 3}, {2, 0, 3}}, {0, 0, 1}},
        {"a concave round, cut beyond reach", {1, 1, 0}, {1, 1, 3}, {{1, 1, 3}, {2, 1, 3}}, {{1.5, 1, 3}, {1.5, 0, 3}},
         {{0, 0, 3}, {2, 0, 3}}, {0, 0, 1}},
        {"into an inside corner, wall cut within reach", {2, 1, 3}, {1, 1, 3}, {{1, 1, 0}, {1, 1, 3}},
         {{1, 1, 2.9}, {1, 2, 2.9}}, {{1, 2, 0}, {1, 2, 3}}, {1, 0, 0}},
    };
    for (const Cut &c : cases) {
        const double r = 0.3;
        const int32_t plain = make_prism(ell, 1.0), id = make_prism(ell, 1.0);
        SolidDefinition *pd = definition(plain), *def = definition(id);
        // The face to cut: the one in the cut's plane along the wing.
        const BrepEdge *wing = brep_find_edge(def, edge_between(def, c.wing[0], c.wing[1]));
        ASSERT_NE(wing, nullptr) << c.name;
        int32_t face = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (vec_dot3(brep_point(def, f.normal), c.normal) > 1 - 1e-12 && fillet_edge_borders(def, wing, f.id))
                face = f.id;
        });
        ASSERT_NE(face, 0) << c.name;
        int32_t ends[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const int32_t side = k == 0 ? edge_between(def, c.wing[0], c.wing[1]) : edge_between(def, c.other[0], c.other[1]);
            ASSERT_NE(side, 0) << c.name;
            BrepEdge *half = nullptr;
            BrepVertex *v = nullptr;
            ASSERT_EQ(brep_semv(def, brep_find_edge(def, side), c.at[k].data(), &half, &v), 1);
            ends[k] = v->id;
        }
        BrepEdge *cut = nullptr;
        BrepFace *made = nullptr;
        ASSERT_EQ(fillet_cut_face(def, face, ends[0], ends[1], c.normal, 0, &cut, &made), 1);
        const int32_t cut_tag = made->tag = ++def->highest_face_tag;
        // Which side of the cut's line a face lies on, by its vertices' mean.
        auto side_of = [&](SolidDefinition *d, int32_t f) {
            double mean[3] = {0, 0, 0};
            int count = 0;
            brep_for_each_live<BrepVertex>(d, [&](BrepVertex &v) {
                if (!fillet_face_has_vertex(d, f, v.id)) return;
                const auto q = point_of(d, v.id);
                for (int i = 0; i < 3; ++i) mean[i] += q[i];
                ++count;
            });
            double dir[3], w[3], k[3];
            vec_sub3(c.at[1].data(), c.at[0].data(), dir);
            for (int i = 0; i < 3; ++i) w[i] = mean[i] / count - c.at[0][i];
            vec_cross(dir, w, k);
            return vec_dot3(k, c.normal) > 0;
        };
        const bool cut_side = side_of(def, made->id);
        const std::set<int32_t> tags_before = face_tags(def);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(plain, edge_between(pd, c.a, c.b), 0, 4, 0, r, r), 1) << capture.text();
        ASSERT_EQ(ufo_fillet_edge(id, edge_between(def, c.a, c.b), 0, 4, 1, r, r), 1) << c.name << capture.text();
        const BrepCounts p = expect_valid(pd, "plain"), s = expect_valid(def, c.name);
        EXPECT_NEAR(volume(def), volume(pd), 1e-9) << c.name;
        EXPECT_EQ(s.faces, p.faces + 1) << c.name;
        // The faces facing the cut's way: the uncut L's and the cut's.
        auto facing = [&](SolidDefinition *d) {
            std::set<int32_t> tags;
            brep_for_each_live<BrepFace>(d, [&](BrepFace &f) {
                if (vec_dot3(brep_point(d, f.normal), c.normal) > 1 - 1e-12) tags.insert(f.tag);
            });
            return tags;
        };
        const std::set<int32_t> cut_tags = facing(def);
        EXPECT_TRUE(cut_tags.count(cut_tag)) << c.name;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (f.tag == cut_tag) {
                EXPECT_EQ(side_of(def, f.id), cut_side) << c.name;
            }
        });
        EXPECT_EQ(cut_tags.size(), facing(pd).size() + 1) << c.name;
        for (int32_t t : cut_tags) EXPECT_TRUE(tags_before.count(t)) << c.name;
        ufo_reset_instances();
    }
}

// A unit box with a through-hole, its top split along the front edge by
// a sliver 0.1 wide. A round of that edge reaching past the sliver merges
// it and is then held up by the hole as the unsplit top would be (a
// tangent line across the hole, or through a corner of it); each refusal
// puts the sliver back.
class FilletSplitNextToAHole : public SolidTest {
protected:
    void SetUp() override { saved_ = uptr_a; }
    void TearDown() override {
        uptr_a = saved_;
        SolidTest::TearDown();
    }
    // The hole's outline runs clockwise seen from above.
    void build(std::vector<std::array<double, 3>> hole_outline) {
        Prism outer, hole;
        ASSERT_TRUE(build_prism(def, square(0, 1), 1, &outer));
        std::reverse(hole_outline.begin(), hole_outline.end());
        ASSERT_TRUE(build_prism(def, hole_outline, 1, &hole, &outer));
        give_normals(def);
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { f.tag = ++def->highest_face_tag; });
        uptr_a = def;
        // The top's side edges at x = 0 and x = 1 are split at y = 0.1 and
        // the top is cut between the two new vertices.
        int32_t ends[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            BrepEdge *side = nullptr;
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
                const auto a = point_of(def, x.vstart), b = point_of(def, x.vend);
                if (a[0] == k && b[0] == k && a[2] == 1 && b[2] == 1 && a[1] != b[1]) side = &x;
            });
            ASSERT_NE(side, nullptr);
            const double at[3] = {double(k), 0.1, 1};
            BrepEdge *half = nullptr;
            BrepVertex *v = nullptr;
            ASSERT_EQ(brep_semv(def, side, at, &half, &v), 1);
            ends[k] = v->id;
        }
        const double up[3] = {0, 0, 1};
        BrepEdge *cut = nullptr;
        BrepFace *made = nullptr;
        ASSERT_EQ(fillet_cut_face(def, outer.top->id, ends[0], ends[1], up, 0, &cut, &made), 1);
        made->tag = ++def->highest_face_tag;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
            const auto a = point_of(def, x.vstart), b = point_of(def, x.vend);
            if (a[1] == 0 && b[1] == 0 && a[2] == 1 && b[2] == 1) edge = x.id;
        });
    }
    // A refused round leaves the solid as it was.
    void expect_refused(double r, const char *why = "Error - interference detected") {
        const BrepCounts before = expect_valid(def, "split");
        const double v = volume(def);
        int32_t shell = 0;
        capture.clear();
        EXPECT_EQ(fillet_edge(edge, 0, 4, r, r, &shell), 0) << r;
        EXPECT_NE(capture.text().find(why), std::string::npos) << capture.text();
        const BrepCounts refused = expect_valid(def, "refused");
        EXPECT_EQ(refused.faces, before.faces) << r;
        EXPECT_EQ(refused.edges, before.edges) << r;
        EXPECT_NEAR(volume(def), v, 1e-12) << r;
    }
    SolidDefinition *saved_ = nullptr;
    int32_t edge = 0;
};

TEST_F(FilletSplitNextToAHole, TheHoleHoldsUpTheRoundPastTheSliver) {
    build(square(0.25, 0.75));
    ASSERT_NE(edge, 0);
    ASSERT_EQ(expect_valid(def, "split").faces, 11);
    // The tangent line crosses the hole: its run in the face stops short
    // of the end, which then has no end to take.
    expect_refused(0.3, "Error - cannot set up end conditions for this edge");
    int32_t shell = 0;
    capture.clear();
    EXPECT_EQ(fillet_edge(edge, 0, 4, 0.2, 0.2, &shell), 1) << capture.text();
    const BrepCounts counts = expect_valid(def, "filleted");
    EXPECT_EQ(counts.faces, 14);
    EXPECT_EQ(counts.genus, 1);
    EXPECT_NEAR(volume(def), 0.75 - corner_area(0.2, 4), 1e-9);
}

TEST_F(FilletSplitNextToAHole, ATangentLineThroughTheHolesCornerIsRefused) {
    build({{0.5, 0.25, 0}, {0.75, 0.5, 0}, {0.5, 0.75, 0}, {0.25, 0.5, 0}});
    ASSERT_NE(edge, 0);
    expect_refused(0.25);
}

}  // namespace
