// The end conditions of the edge fillet at a table of corner kinds: the
// word of each end, the candidate ends each side offers there, and the
// tangent lines' runs clipped to the ends chosen.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "modeller/blends/fillet/fillet_end_conditions.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/tests/fillet_sections.h"
#include "modeller/tests/solid_fixture.h"

namespace {

using Point = std::array<double, 3>;

int32_t make_unit_box() {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
    return make_box(lo, hi);
}

class FilletEndConditions : public ::testing::Test {
protected:
    void SetUp() override {
        saved_tol_ = modeller_tol;
        modeller_tol = 3e-7;
    }
    void TearDown() override {
        modeller_tol = saved_tol_;
        ufo_reset_instances();
    }

    // The end conditions of the round of radius r on the edge from a to b
    // (in the edge's own direction, whichever of a and b it starts at),
    // with the candidates each side offers at each end before clipping.
    struct Ends {
        int ok = 0;
        FilletEndCondition at[2];         // start vertex, end vertex
        FilletCandidates offered[2][2];   // [end][side]
        Point start_point, end_point;     // of the edge
        Point run_from[2], run_to[2];     // each side's run after both clips
        int run_count[2] = {0, 0};        // its intervals
    };
    Ends conditions(int32_t id, const Point &a, const Point &b, double r) {
        Ends out;
        SolidDefinition *def = definition(id);
        const BrepEdge *e = brep_find_edge(def, edge_from_to(def, a, b));
        EXPECT_NE(e, nullptr);
        if (!e) return out;
        const BrepFace *f1 = brep_find_face(def, fillet_face_of_loop(def, e->nloop));
        const BrepFace *f2 = brep_find_face(def, fillet_face_of_loop(def, e->ploop));
        const double *n1 = brep_point(def, f1->normal), *n2 = brep_point(def, f2->normal);
        const double *ps = fillet_vertex_point(def, e->vstart), *pe = fillet_vertex_point(def, e->vend);
        out.start_point = {ps[0], ps[1], ps[2]};
        out.end_point = {pe[0], pe[1], pe[2]};
        FilletArcs arcs;
        const char *why = nullptr;
        EXPECT_EQ(fillet_arcs(ps, pe, n1, n2, r, r, 4, &arcs, &why), 1);
        FilletSide sides[2];
        if (!fillet_offset_lines(def, e, n1, n2, arcs, sides)) return out;
        double back[3];
        vec_scale3(-1.0, arcs.d, back);
        const int concave = arcs.sense < 0;
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(fillet_end_candidates(def, sides[s], e, e->vstart, ps, arcs.d, &out.offered[0][s]), 1);
            EXPECT_EQ(fillet_end_candidates(def, sides[s], e, e->vend, pe, back, &out.offered[1][s]), 1);
        }
        out.ok = fillet_end_conditions(def, e, e->vstart, ps, arcs.d, concave, sides, &out.at[0]) &&
                 fillet_end_conditions(def, e, e->vend, pe, back, concave, sides, &out.at[1]);
        for (int s = 0; s < 2; ++s) {
            const IntervalNode *k = sides[s].intervals;
            if (!k) continue;
            out.run_from[s] = {k->start_point[0], k->start_point[1], k->start_point[2]};
            for (; k; k = k->next) {
                ++out.run_count[s];
                out.run_to[s] = {k->end_point[0], k->end_point[1], k->end_point[2]};
            }
            interval_list_free(sides[s].intervals);
        }
        return out;
    }
    static void expect_point(const Point &got, const Point &want, const std::string &what) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[size_t(i)], want[size_t(i)], 1e-9) << what << " axis " << i;
    }
    double saved_tol_ = 0;
    OutputCapture capture;
};

// Corners of three faces where both tangent lines meet their face's
// boundary: no condition vertices, each tangent line run from the start
// end's face boundary to the end end's. A box's convex edge ends between
// faces that turn away from the solid as the edge does (plain ends); the
// L's concave inner edge ends at convex edges of its walls, so its bends
// do not match it and the end is run on along the first face.
TEST_F(FilletEndConditions, CornersWhereBothTangentLinesMeetTheBoundary) {
    struct Case {
        const char *what;
        int32_t (*make)();
        Point a, b;
        int word;
    } cases[] = {
        {"box edge along x", make_unit_box, {0, 0, 0}, {1, 0, 0}, kFilletEndPlain},
        {"box edge along z", make_unit_box, {1, 2, 0}, {1, 2, 3}, kFilletEndPlain},
        {"the L's concave inner edge", make_small_ell, {1, 1, 0}, {1, 1, 1}, kFilletEndShortSide1},
    };
    for (const Case &c : cases) {
        capture.clear();
        const Ends got = conditions(c.make(), c.a, c.b, 0.2);
        ASSERT_EQ(got.ok, 1) << c.what << capture.text();
        for (int end = 0; end < 2; ++end) {
            EXPECT_EQ(got.at[end].word, c.word) << c.what << " end " << end;
            EXPECT_EQ(got.at[end].vertex[0], 0) << c.what;
            EXPECT_EQ(got.at[end].vertex[1], 0) << c.what;
            for (int s = 0; s < 2; ++s) {
                const FilletCandidates &k = got.offered[end][s];
                EXPECT_EQ(k.flag[0], 1) << c.what << " end " << end << " side " << s;
                EXPECT_EQ(k.steps, 1) << c.what;
                EXPECT_EQ(k.bend_changed, 0) << c.what;
            }
        }
        // The run spans the edge's length, square to its end vertices.
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(got.run_count[s], 1) << c.what;
            double along = 0, at_start = 0, at_end = 0;
            for (int i = 0; i < 3; ++i) {
                const double d = got.end_point[size_t(i)] - got.start_point[size_t(i)];
                along += d * d;
                at_start += (got.run_from[s][size_t(i)] - got.start_point[size_t(i)]) * d;
                at_end += (got.run_to[s][size_t(i)] - got.end_point[size_t(i)]) * d;
            }
            EXPECT_NEAR(at_start, 0.0, 1e-9) << c.what;
            EXPECT_NEAR(at_end, 0.0, 1e-9) << c.what;
        }
    }
}

// The top edge of the L running into its inside corner: the top face's
// boundary turns back there, so its tangent line ends on the perpendicular
// through the vertex (the end vertex is its condition vertex), while the
// wall's tangent line still meets the wall's boundary. The other end is
// a plain corner.
TEST_F(FilletEndConditions, AnInsideCornerOfTheOutlineEndsTheTopFaceSquare) {
    const int32_t id = make_small_ell();
    const Point outer = {2, 1, 1}, inner = {1, 1, 1};
    const Ends got = conditions(id, outer, inner, 0.2);
    ASSERT_EQ(got.ok, 1) << capture.text();
    const int k = same_point(got.start_point, inner) ? 0 : 1;
    SolidDefinition *def = definition(id);
    const BrepEdge *e = brep_find_edge(def, edge_from_to(def, outer, inner));
    const int32_t v = k == 0 ? e->vstart : e->vend;
    // Which side is the top face (normal +z).
    const BrepFace *f1 = brep_find_face(def, fillet_face_of_loop(def, e->nloop));
    const int top = brep_point(def, f1->normal)[2] > 0.5 ? 0 : 1, wall = 1 - top;
    EXPECT_EQ(got.at[k].word, top == 0 ? kFilletEndSquare1 : kFilletEndSquare2);
    EXPECT_EQ(got.at[k].condition[top], 2);
    EXPECT_EQ(got.at[k].condition[wall], 0);
    EXPECT_EQ(got.at[k].vertex[top], v);
    EXPECT_EQ(got.at[k].vertex[wall], 0);
    EXPECT_EQ(got.at[1 - k].word, kFilletEndPlain);
    // The candidates there: the top face's boundary leaves the face's side
    // of the edge, only the perpendicular (0.2 in from the vertex) is left;
    // the wall meets its boundary edge 0.2 down.
    const FilletCandidates &t = got.offered[k][top], &w = got.offered[k][wall];
    EXPECT_EQ(t.flag[0], 0);
    EXPECT_EQ(t.flag[1], 0);
    EXPECT_EQ(t.flag[2], 1);
    expect_point({t.point[2][0], t.point[2][1], t.point[2][2]}, {1, 0.8, 1}, "perpendicular");
    EXPECT_EQ(w.flag[0], 1);
    expect_point({w.point[0][0], w.point[0][1], w.point[0][2]}, {1, 1, 0.8}, "wall boundary");
    // The top face's run is clipped at the perpendicular.
    expect_point(k == 0 ? got.run_from[top] : got.run_to[top], {1, 0.8, 1}, "clipped run");
}

// A tangent line that leaves its face before the end (here the radius
// takes it past the far side of a face 1 wide) offers no end there.
TEST_F(FilletEndConditions, ATangentLineThatMissesItsFaceIsRefused) {
    const int32_t id = make_unit_box();
    capture.clear();
    const Ends got = conditions(id, {0, 0, 0}, {0, 2, 0}, 1.5);
    EXPECT_EQ(got.ok, 0);
    EXPECT_NE(capture.text().find("Error - the fillet radius is too large"), std::string::npos) << capture.text();
}

}  // namespace
