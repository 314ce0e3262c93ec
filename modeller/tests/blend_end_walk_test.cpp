// How each side of an open chain blend can end at the chain's end vertex:
// the walk round the vertex finds where the other side's offset track
// meets an edge (intersection), where it crosses the plane square to the
// chain inside the faces the walk reaches (projection), and where an
// earlier round's facet meets the chain (extension).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_end_walk.h"
#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/modeller_geometry.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"

namespace {

using Point = std::array<double, 3>;

// What one side finds: the side is named by its face's outward normal.
struct SideSeen {
    Point normal;
    std::array<int, 3> flag;  // intersection, extension, projection
    int convexity;
    Point at[3];    // the point of each condition found
    int steps = 1;  // turns round the vertex to the intersection
};

struct EndSeen {
    bool at_start;
    SideSeen sides[2];
};

class BlendEndWalk : public BlendEngineTest {
protected:
    // The conditions of both sides at one end of the open chain through
    // corners, blended with radius r: picked, offset, walked.
    bool walk(int32_t id, const std::vector<Point> &corners, double r, bool at_start, SideConditions got[2],
              Point normals[2]) {
        SolidDefinition *def = definition(id);
        int32_t closed = 0;
        if (!pick_chain(id, corners, &closed)) return false;
        BlendState &st = blend_state();
        BrepEdge *start = brep_find_edge(def, st.blend_start_edge_id);
        BrepEdge *end = brep_find_edge(def, st.blend_end_edge_id);
        BrepVertex *sv = brep_find_vertex(def, st.blend_start_vertex_id);
        BrepVertex *ev = brep_find_vertex(def, st.blend_end_vertex_id);
        if (!start || !end || !sv || !ev) return false;
        st.blend_shell = brep_find_shell(def, start->shell);
        uptr_a = def;
        const double *sp = brep_vertex_point(def, sv), *ep = brep_vertex_point(def, ev);
        TgNode *tg1 = nullptr, *tg2 = nullptr;
        const double offset = st.blend_concave ? r : -r;
        if (!blend_offset_tracks(start, end, sv, ev, sp, ep, offset, 1, &tg1, &tg2)) return false;
        BrepEdge *edge = at_start ? start : end;
        BrepVertex *v = at_start ? sv : ev;
        const double *p = at_start ? sp : ep;
        const double *q = brep_vertex_point(def, brep_find_vertex(def, edge->vstart == v->id ? edge->vend : edge->vstart));
        double w[3], d[3];
        if (at_start)
            vec_sub3(q, p, w);
        else
            vec_sub3(p, q, w);
        vec_unit3(w, d);
        BrepLoop *l1 = nullptr, *l2 = nullptr;
        const int ok = blend_side_conditions(def, edge, v, p, d, tg1, tg2, at_start, &got[0], &got[1], &l1, &l2);
        for (int s = 0; s < 2; ++s) {
            const double *n = brep_point(def, brep_find_face(def, l1 && l2 ? (s ? l2 : l1)->face : 0)->normal);
            normals[s] = {n[0], n[1], n[2]};
        }
        blend_offset_pool_release(nullptr);
        return ok == 1;
    }

    // Checks one end against what each side should find.
    void expect_end(int32_t id, const std::vector<Point> &corners, double r, const EndSeen &want,
                    const std::string &name) {
        SideConditions got[2];
        Point normals[2];
        ASSERT_TRUE(walk(id, corners, r, want.at_start, got, normals)) << name << capture.text();
        for (const SideSeen &w : want.sides) {
            int s = -1;
            for (int k = 0; k < 2; ++k)
                if (same_point(normals[k], w.normal)) s = k;
            ASSERT_GE(s, 0) << name << ": no side faces " << w.normal[0] << " " << w.normal[1] << " " << w.normal[2];
            const SideConditions &g = got[s];
            const std::string side = name + " side facing " + std::to_string(w.normal[0]) + "," +
                                     std::to_string(w.normal[1]) + "," + std::to_string(w.normal[2]);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(g.flag[k], w.flag[k]) << side << " condition " << k;
                const Point at = {g.point[k][0], g.point[k][1], g.point[k][2]};
                if (g.flag[k] && w.flag[k]) {
                    EXPECT_TRUE(same_point(at, w.at[k]))
                        << side << " condition " << k << " at " << at[0] << " " << at[1] << " " << at[2];
                }
            }
            EXPECT_EQ(g.convexity, w.convexity) << side;
            EXPECT_EQ(g.convexity_change, 0) << side;
            if (g.flag[0]) {
                EXPECT_EQ(g.count[0], w.steps) << side;
            }
        }
    }
};

// A prism standing on the outline (x, y) from z 0 to 30.
int32_t prism(const std::vector<std::array<double, 2>> &outline) {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    std::vector<std::array<double, 3>> bottom, top;
    for (const auto &p : outline) bottom.push_back({p[0], p[1], 0}), top.push_back({p[0], p[1], 30});
    int32_t id = 0;
    EXPECT_EQ(create_regular(int(outline.size()), nullptr, lo, down, reinterpret_cast<double(*)[3]>(bottom.data()), up,
                             reinterpret_cast<double(*)[3]>(top.data()), &id),
              1);
    return id;
}

// The round along the top front edge of prisms whose top turns at the
// chain's end by a right, an obtuse and an acute angle, and along an
// L-shaped prism's wall into its inside corner.
TEST_F(BlendEndWalk, EachSideFindsWhereTheOtherTrackEnds) {
    const Point top = {0, 0, 1}, front = {0, -1, 0}, wall = {0, 1, 0};
    const double r = 2;
    struct Case {
        const char *name;
        std::vector<std::array<double, 2>> outline;  // empty: the L-shaped prism
        bool rounded_first;  // the L's top edge at the inside corner rounded first
        std::vector<Point> chain;
        EndSeen end;
    };
    const std::vector<Case> cases = {
        // A square corner: both tracks reach the edges at the corner at
        // the radius from it; the plane square to the chain holds the end
        // face, so its line in either face runs along an edge and gives no
        // projection.
        {"square corner, end",
         {{0, 0}, {10, 0}, {10, 20}, {0, 20}},
         false,
         {{0, 0, 30}, {10, 0, 30}},
         {false, {{top, {1, 0, 0}, 0, {Point{10, 2, 30}}}, {front, {1, 0, 0}, 0, {Point{10, 0, 28}}}}}},
        {"square corner, start",
         {{0, 0}, {10, 0}, {10, 20}, {0, 20}},
         false,
         {{0, 0, 30}, {10, 0, 30}},
         {true, {{top, {1, 0, 0}, 0, {Point{0, 2, 30}}}, {front, {1, 0, 0}, 0, {Point{0, 0, 28}}}}}},
        // The top's corner is obtuse: its track meets the slanted side
        // past the plane square to the chain, which it crosses inside the
        // top at the radius from the end vertex.
        {"obtuse corner",
         {{0, 0}, {10, 0}, {14, 20}, {0, 20}},
         false,
         {{0, 0, 30}, {10, 0, 30}},
         {false,
          {{top, {1, 0, 1}, 0, {Point{10.4, 2, 30}, Point{}, Point{10, 2, 30}}},
           {front, {1, 0, 0}, 0, {Point{10, 0, 28}}}}}},
        // Acute: the square plane leaves the top outside its corner, and
        // the walk does not cross the slanted side's edge to look for it.
        {"acute corner",
         {{0, 0}, {10, 0}, {6, 20}, {0, 20}},
         false,
         {{0, 0, 30}, {10, 0, 30}},
         {false, {{top, {1, 0, 0}, 0, {Point{9.6, 2, 30}}}, {front, {1, 0, 0}, 0, {Point{10, 0, 28}}}}}},
        // Into the L's inside corner along its wall: the wall's track meets
        // the inside (concave) edge; the top turns back past the chain, so
        // its side ends only where the wall's track crosses the square
        // plane, inside the top.
        {"inside corner",
         {},
         false,
         {{20, 10, 30}, {10, 10, 30}},
         {false,
          {{top, {0, 0, 1}, 0, {Point{}, Point{}, Point{10, 8, 30}}}, {wall, {1, 0, 0}, 1, {Point{10, 10, 28}}}}}},
        // The L's other top edge at the inside corner rounded first (radius
        // 2, 4 facets), its round running on to the wall: the top's side
        // meets the round's first facet edge leaning back past the chain's
        // end, the round's edge, so the blend can end in that facet's
        // plane; the wall's side walks along the arc the round left in the
        // wall to its far vertex, where the wall's track ends.
        {"an earlier round",
         {},
         true,
         {{20, 10, 30}, {8, 10, 30}},
         {false,
          {{top, {0, 1, 1}, 0, {Point{}, Point{8, 8, 30}, Point{8, 8, 30}}},
           {wall, {1, 0, 0}, 1, {Point{10, 10, 28}}, 4}}}},
    };
    for (const Case &c : cases) {
        new_case();
        capture.clear();
        const int32_t id = c.outline.empty() ? make_ell() : prism(c.outline);
        if (c.rounded_first) {
            const double inner[3] = {10, 20, 30}, corner[3] = {10, 10, 30};
            ASSERT_EQ(ufo_fillet_edge(id, edge_at(definition(id), inner, corner), 0, 4, 0, 2.0, 2.0), 1)
                << capture.text();
        }
        expect_end(id, c.chain, r, c.end, c.name);
    }
}

// The walk meets an earlier round at the chain's end (its facet leaning
// back over the vertex): the L's top edge at the inside corner rounded
// first from radius 2 to another radius. The blend joins it, along the
// crease of their facets where that round's radius varies, in a mitre
// where it is the blend's own: the solid stays valid and loses some of
// its volume, less than the blend's section along its edge and the wall.
TEST_F(BlendEndWalk, AnEarlierRoundOfVaryingRadiusIsJoined) {
    const double inner[3] = {10, 20, 30}, corner[3] = {10, 10, 30};
    for (double r1 : {2.0, 3.0, 1.5}) {
        new_case();
        const int32_t id = make_ell();
        ASSERT_EQ(ufo_fillet_edge(id, edge_at(definition(id), inner, corner), 0, 4, 0, 2.0, r1), 1) << capture.text();
        SolidDefinition *def = definition(id);
        int32_t closed = 0;
        ASSERT_TRUE(pick_chain(id, {{20, 10, 30}, {8, 10, 30}}, &closed)) << r1;
        const double v0 = volume(def);
        capture.clear();
        EXPECT_EQ(ufo_blend_edges(id, 2, 4, 0, 2.0), 1) << r1 << capture.text();
        BrepCounts after;
        ASSERT_EQ(brep_check(def, &after, nullptr), 1) << r1;
        EXPECT_EQ(after.shells, 1) << r1;
        EXPECT_LT(volume(def), v0) << r1;
        EXPECT_GT(volume(def), v0 - 4 * (1 - M_PI / 4) * (10 + 3)) << r1;
    }
}

}  // namespace
