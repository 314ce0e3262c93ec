// The faces of a loop blend: the conic cross-sections (a quarter circle
// for equal setbacks, a conic ending at both contact points for unequal
// ones, a refusal when the radius reaches past the far face) and a closed
// loop of a box or a prism blended end to end through the blend front: a
// valid solid whose rounds are planar facets of one negative tag, every
// face flat and facing out, and a volume within what the facets take off
// of the exact rounded solid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_conic.h"
#include "modeller/blends/loop/blend_faces.h"
#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_profiles.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"
#include "modeller/testing/blend_testing.h"

namespace {

double dist(const double *a, const double *b) {
    double d[3];
    vec_sub3(a, b, d);
    return vec_len3(d);
}

TEST(BlendConic, SectionsTouchBothFacesAndBulgeTowardsTheEdge) {
    OutputCapture capture;
    const double saved_tol = modeller_tol;
    modeller_tol = 1e-9;
    // Two faces meeting along the z axis at an angle; contact points at
    // setbacks s1 and s2 from the edge, the section plane z = 0.
    struct Case {
        double angle, s1, s2;
        int c;
    };
    const Case cases[] = {{M_PI / 2, 2, 2, 4}, {M_PI / 2, 2, 2, 8}, {2 * M_PI / 3, 1, 1, 6}, {M_PI / 2, 2, 1, 64},
                          {M_PI / 3, 1, 3, 64}};
    const double plane[3] = {0, 0, 1};
    ASSERT_EQ(blend_state().blend_concave, 0);
    for (const Case &k : cases) {
        // Face 1 along +x (outward normal -y), face 2 along the ray at the
        // angle (outward normal turned outwards from the wedge).
        const double e1[3] = {1, 0, 0}, e2[3] = {std::cos(k.angle), std::sin(k.angle), 0};
        const double n1[3] = {0, -1, 0}, n2[3] = {-std::sin(k.angle), std::cos(k.angle), 0};
        double p1[3], p2[3];
        vec_scale3(k.s1, e1, p1);
        vec_scale3(k.s2, e2, p2);
        double shoulder[3], corner[3];
        ConicFit fit;
        ASSERT_EQ(PRE_CONIC(p1, p2, n1, n2, plane, shoulder, corner, &fit), 1) << capture.text();
        EXPECT_NEAR(vec_len3(corner), 0.0, 1e-9);
        EXPECT_EQ(fit.equal_setbacks, k.s1 == k.s2 ? 1 : 0);
        EXPECT_NEAR(fit.angle, k.angle, 1e-12);
        std::vector<double> pts(3 * (k.c + 1));
        ASSERT_EQ(GEN_CONIC(p1, p2, shoulder, corner, plane, k.c + 1, k.c, pts.data()), 1);
        EXPECT_EQ(dist(pts.data(), p1), 0.0);
        EXPECT_EQ(dist(pts.data() + 3 * k.c, p2), 0.0);
        // The circle touching both faces at the nearer contact point: its
        // centre on the bisector at that setback.
        const double s = std::min(k.s1, k.s2), half = k.angle / 2;
        const double centre[3] = {s, s * std::tan(half), 0};
        EXPECT_NEAR(fit.radius, s * std::tan(half), 1e-9);
        for (int i = 0; i <= k.c; ++i) {
            const double *q = pts.data() + 3 * i;
            EXPECT_NEAR(q[2], 0.0, 1e-12);
            // Inside the triangle of the contact points and the corner:
            // between the faces and on the corner's side of the chord.
            EXPECT_GE(q[1], -1e-9);
            EXPECT_GE(q[0] * e2[1] - q[1] * e2[0], -1e-9);
            const double side = (p2[0] - p1[0]) * (q[1] - p1[1]) - (p2[1] - p1[1]) * (q[0] - p1[0]);
            if (i > 0 && i < k.c) {
                EXPECT_GT(side, 1e-9) << i;
            }
            if (k.s1 == k.s2) {
                EXPECT_NEAR(dist(q, centre), fit.radius, 1e-9) << i;
            }
        }
        if (k.s1 == k.s2 && k.c % 2 == 0) {
            EXPECT_NEAR(dist(pts.data() + 3 * (k.c / 2), shoulder), 0.0, 1e-9);
        }
        // Tangent to each face at its contact point: the first and last
        // chords turn towards the face directions as the count grows.
        if (k.c == 64) {
            double a[3], b[3];
            vec_sub3(pts.data() + 3, p1, a);
            vec_sub3(pts.data() + 3 * (k.c - 1), p2, b);
            vec_unit3(a, a);
            vec_unit3(b, b);
            EXPECT_GT(-vec_dot3(a, e1), 0.999);
            EXPECT_GT(-vec_dot3(b, e2), 0.999);
        }
    }
    // A concave blend of the same wedge (the faces facing into it, the
    // section plane the other way round) turns through the same angle.
    for (const Case &k : cases) {
        const int saved_concave = blend_state().blend_concave;
        blend_state().blend_concave = 1;
        const double p1[3] = {k.s1, 0, 0}, p2[3] = {k.s2 * std::cos(k.angle), k.s2 * std::sin(k.angle), 0};
        const double n1[3] = {0, 1, 0}, n2[3] = {std::sin(k.angle), -std::cos(k.angle), 0}, down[3] = {0, 0, -1};
        double shoulder[3], corner[3];
        ConicFit fit;
        EXPECT_EQ(PRE_CONIC(p1, p2, n1, n2, down, shoulder, corner, &fit), 1) << capture.text();
        EXPECT_NEAR(fit.angle, k.angle, 1e-12);
        blend_state().blend_concave = saved_concave;
    }
    // Too little room: the far face's plane lies behind the contact point.
    {
        const double p1[3] = {2, 0, 0}, p2[3] = {0, 2, 0}, n1[3] = {0, 1, 0}, n2[3] = {-1, 0, 0};
        double shoulder[3], corner[3];
        capture.clear();
        EXPECT_EQ(PRE_CONIC(p1, p2, n1, n2, plane, shoulder, corner), 0);
        EXPECT_EQ(capture.text(), "\nError - The blend radius is too large for conics\n");
        // No room in the buffer: no points, no message.
        const double q1[3] = {2, 0, 0}, q2[3] = {0, 2, 0}, m1[3] = {0, -1, 0}, m2[3] = {-1, 0, 0};
        ASSERT_EQ(PRE_CONIC(q1, q2, m1, m2, plane, shoulder, corner), 1);
        std::vector<double> pts(3 * 4);
        capture.clear();
        EXPECT_EQ(GEN_CONIC(q1, q2, shoulder, corner, plane, 4, 4, pts.data()), 0);
        EXPECT_EQ(capture.text(), "");
    }
    modeller_tol = saved_tol;
}

// A stretch over which the other track stays at one point: every piece of
// the driving track (here three chords round a quarter of a circle about
// the z axis) is paired with that point, the sections fanning out about
// the common line of the start and end planes (the axis), each along the
// track at its piece's end; the fixed side is a point carrying the start
// references of the fixed crossing, on side 2 or on side 1 as asked.
TEST(BlendProfileSteps, AFixedPointIsPairedWithEveryPieceOfTheOtherTrack) {
    const double saved_tol = modeller_tol;
    modeller_tol = 1e-9;
    BrepFace faces[4] = {};
    BrepVertex vertex = {};
    BrepEdge e1 = {}, e2 = {};
    for (int side : {0, 1}) {
        TgNode *head = nullptr, *prev = nullptr;
        for (int k = 0; k < 3; ++k) {
            TgNode *c = tg_new();
            c->ivp = interval_new();
            const double a0 = k * M_PI / 6, a1 = (k + 1) * M_PI / 6;
            const double p0[3] = {2 * std::cos(a0), 2 * std::sin(a0), 0}, p1[3] = {2 * std::cos(a1), 2 * std::sin(a1), 0};
            vec_copy3(p0, c->ivp->start_point);
            vec_copy3(p1, c->ivp->end_point);
            c->fp = &faces[k];
            const double mid = (a0 + a1) / 2, outward[3] = {std::cos(mid), std::sin(mid), 0};
            vec_copy3(outward, c->norm);
            if (prev) prev->next = c, c->prev = prev;
            else head = c;
            prev = c;
        }
        TgNode *fixed = tg_new();
        fixed->ivp = interval_new();
        const double f[3] = {0.5, 0.5, 0}, up[3] = {0, 0, 1};
        vec_copy3(f, fixed->ivp->start_point);
        vec_copy3(f, fixed->ivp->end_point);
        fixed->ivp->start_vertex = &vertex;
        fixed->ivp->edge1 = &e1;
        fixed->ivp->edge2 = &e2;
        fixed->fp = &faces[3];
        vec_copy3(up, fixed->norm);
        const double ns[3] = {0, 1, 0}, ne[3] = {-1, 0, 0};
        BlendProfile *profiles = nullptr;
        TgNode *cursor = head;
        ASSERT_EQ(UPDTFNULL(&cursor, fixed, prev->ivp, f, side, head->ivp->start_point, prev->ivp->end_point, ns, ne,
                            &profiles),
                  1);
        EXPECT_EQ(cursor, nullptr);
        ASSERT_EQ(profile_count(profiles), 3);
        int k = 0;
        for (const BlendProfile *p = profiles; p; p = p->next, ++k) {
            const IntervalNode *driven = side == 0 ? p->neg_ivp : p->pos_ivp;
            const IntervalNode *point = side == 0 ? p->pos_ivp : p->neg_ivp;
            EXPECT_EQ(side == 0 ? p->neg_face : p->pos_face, &faces[k]);
            EXPECT_EQ(side == 0 ? p->pos_face : p->neg_face, &faces[3]);
            const double a1 = (k + 1) * M_PI / 6;
            EXPECT_NEAR(driven->end_point[0], 2 * std::cos(a1), 1e-12);
            EXPECT_NEAR(driven->end_point[1], 2 * std::sin(a1), 1e-12);
            EXPECT_NEAR(driven->end_parameter, 4 * std::sin(M_PI / 12), 1e-12);
            EXPECT_EQ(point->point_flag, 1);
            EXPECT_EQ(dist(point->start_point, f), 0.0);
            EXPECT_EQ(point->start_vertex, &vertex);
            EXPECT_EQ(point->end_vertex, &vertex);
            EXPECT_EQ(point->edge1, &e1);
            EXPECT_EQ(point->edge4, &e1);
            EXPECT_EQ(point->edge2, &e2);
            EXPECT_EQ(point->edge3, &e2);
            // Along the track at the piece's end.
            EXPECT_NEAR(p->axis[0], -std::sin(a1), 1e-12) << k;
            EXPECT_NEAR(p->axis[1], std::cos(a1), 1e-12) << k;
            EXPECT_NEAR(p->axis[2], 0.0, 1e-12) << k;
        }
        // Start and end planes that do not meet give no fan.
        BlendProfile *none = nullptr;
        cursor = head;
        EXPECT_EQ(UPDTFNULL(&cursor, fixed, prev->ivp, f, side, head->ivp->start_point, prev->ivp->end_point, ns, ns,
                            &none),
                  0);
        EXPECT_EQ(none, nullptr);
        profile_list_free(profiles);
        blend_release_working_records();
    }
    modeller_tol = saved_tol;
}

class BlendLoopFaces : public BlendEngineTest {
protected:
    // Picks the outline of the top (z = 30) edge by edge in loop order:
    // the edges there with a side face on one side.
    int pick_top(int32_t id) {
        SolidDefinition *def = definition(id);
        auto z_of = [&](int32_t v) { return brep_vertex_point(def, brep_find_vertex(def, v))[2]; };
        auto up = [&](int32_t loop) {
            return brep_point(def, brep_find_face(def, brep_find_loop(def, loop)->face)->normal)[2] > 0.5;
        };
        std::vector<BrepEdge *> top;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            if (z_of(e.vstart) == 30 && z_of(e.vend) == 30 && up(e.nloop) != up(e.ploop)) top.push_back(&e);
        });
        if (top.empty()) return 0;
        BrepEdge *cur = top[0];
        int32_t v = cur->vend;
        for (size_t k = 0; k < top.size(); ++k) {
            int32_t result = 0, err = 0;
            if (!ufo_blend_pick(id, cur->id, 0, 1, k == 0, kIdentity, 0, &result, &err)) return 0;
            if (k + 1 == top.size()) return result == 1;
            for (BrepEdge *e : top)
                if (e != cur && (e->vstart == v || e->vend == v)) {
                    v = e->vstart == v ? e->vend : e->vstart;
                    cur = e;
                    break;
                }
        }
        return 0;
    }
};

TEST_F(BlendLoopFaces, AClosedLoopIsRoundedIntoFlatFacetsOfOneTag) {
    struct Case {
        const char *name;
        int solid;  // 0 a 10 x 20 x 30 box, 1 an L-shaped prism, 2 the box with its top split
        double r;
        int count, profiles;
        double perimeter, area;
    };
    const Case cases[] = {
        {"box r 0.2", 0, 0.2, 4, 4, 60, 200},
        {"box r 2", 0, 2.0, 8, 4, 60, 200},
        {"ell r 1", 1, 1.0, 6, 6, 80, 300},
        {"split top r 2", 2, 2.0, 4, 6, 60, 200},
        // The inset in the top face far shorter than the sides: the
        // sections at the corners still pair the two tracks.
        {"box r 4.9", 0, 4.9, 4, 4, 60, 200},
    };
    for (const Case &c : cases) {
        new_case();
        int32_t id = 0;
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        id = c.solid == 1 ? make_ell() : make_box(lo, hi);
        if (c.solid == 2) {
            ASSERT_TRUE(split_top(definition(id)));
        }
        SolidDefinition *def = definition(id);
        ASSERT_TRUE(pick_top(id)) << c.name << capture.text();
        const int32_t highest = def->highest_face_tag;
        BrepCounts before;
        brep_check(def, &before, nullptr);
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, c.count, 0, c.r), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        EXPECT_EQ(after.genus, 0) << c.name;
        // The faces kept, one quadrilateral facet per span of each strip
        // between two profiles, all of one new negative tag.
        EXPECT_EQ(after.faces, before.faces + c.profiles * c.count) << c.name;
        EXPECT_EQ(def->highest_face_tag, highest + 1) << c.name;
        int blend_faces = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { blend_faces += f.tag == -(highest + 1); });
        EXPECT_EQ(blend_faces, c.profiles * c.count) << c.name;
        expect_flat_faces(def, c.name);
        EXPECT_EQ(marks_left(def), 0) << c.name;
        // The exact rounded solid: each straight stretch loses the round's
        // section (1 - pi/4) r^2, less at the mitred corners, where the
        // rounds of two stretches meet (8 r^3 (5/6 - pi/4) over four
        // square convex corners; a concave corner adds that back).
        const double r = c.r, a = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const int convex = c.solid == 1 ? 5 : 4, concave = c.solid == 1 ? 1 : 0;
        const double exact = c.area * 30 - c.perimeter * a + 2 * m * (convex - concave);
        // The facets cut the arc's segments off the round: at most the
        // area between a quarter circle and its chords along the loop.
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * c.perimeter;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << c.name;
        EXPECT_GE(v, exact - chords) << c.name;
    }
}

// A blend that fails after it began changing the solid puts the solid back
// as it was: the same records under the same ids at the same points, the
// chain still marked and the selection naming live records of it.
TEST_F(BlendLoopFaces, ASolidChangedByAFailedBlendIsPutBack) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    const int32_t id = make_box(lo, hi);
    SolidDefinition *def = definition(id);
    ASSERT_TRUE(pick_top(id));
    BrepCounts before;
    ASSERT_EQ(brep_check(def, &before, nullptr), 1);
    std::vector<std::array<double, 4>> points;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        points.push_back({double(v.id), p[0], p[1], p[2]});
    });
    const int32_t uses = def->use_count;
    BlendSelection &sel = blend_state().selection;
    ASSERT_NE(sel.sel_start_edge, nullptr);
    const int32_t start_edge = sel.sel_start_edge->id, start_vertex = sel.sel_start_vertex->id;
    SolidDefinition *saved = nullptr;
    ASSERT_EQ(solid_definition_copy(def, &saved), 1);
    // What a blend does first: the chain's first edge split, a vertex
    // alone in a face, a mark cleared.
    BrepEdge *half = nullptr;
    BrepVertex *v = nullptr;
    const double mid[3] = {5, 0, 30};
    ASSERT_EQ(brep_semv(def, sel.sel_start_edge, mid, &half, &v), 1);
    sel.sel_start_edge->class_word = 0;
    blend_restore_solid(def, saved);
    BrepCounts after;
    ASSERT_EQ(brep_check(def, &after, nullptr), 1);
    EXPECT_EQ(after.edges, before.edges);
    EXPECT_EQ(after.vertices, before.vertices);
    EXPECT_EQ(definition(id), def);
    EXPECT_EQ(def->use_count, uses);
    size_t k = 0;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &w) {
        ASSERT_LT(k, points.size());
        const double *p = brep_vertex_point(def, &w);
        EXPECT_EQ(double(w.id), points[k][0]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], points[k][i + 1]);
        ++k;
    });
    EXPECT_EQ(k, points.size());
    EXPECT_EQ(sel.sel_start_edge, brep_find_edge(def, start_edge));
    EXPECT_EQ(sel.sel_start_vertex, brep_find_vertex(def, start_vertex));
    ASSERT_NE(sel.sel_start_edge, nullptr);
    EXPECT_NE(sel.sel_start_edge->class_word, 0);
    // The loop blends on the solid put back.
    capture.clear();
    EXPECT_EQ(ufo_blend_edges(id, 2, 4, 0, 0.2), 1) << capture.text();
    expect_valid(def, "after restore");
}

// A concave loop, the foot of a boss on a plate, is filled in: the round
// adds material, its strips meet in mitres round the boss's corners.
TEST_F(BlendLoopFaces, AConcaveLoopIsFilledIn) {
    const double lo[3] = {0, 0, 0}, hi[3] = {20, 20, 10}, b_lo[3] = {5, 5, 10}, b_hi[3] = {15, 15, 20};
    int32_t id = 0;
    ASSERT_EQ(ufo_boolean(kBoolUnion, make_box(lo, hi), make_box(b_lo, b_hi), &id), 1);
    SolidDefinition *def = definition(id);
    const double before = volume(def);
    BrepCounts counts;
    brep_check(def, &counts, nullptr);
    // An edge at the boss's foot and the plate's top face.
    int32_t edge = 0, face = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        if (edge || a[2] != 10 || b[2] != 10 || a[0] < 4 || a[0] > 16 || a[1] < 4 || a[1] > 16) return;
        edge = e.id;
        for (int32_t l : {e.nloop, e.ploop}) {
            const BrepFace *f = brep_find_face(def, brep_find_loop(def, l)->face);
            if (brep_point(def, f->normal)[2] > 0.5) face = f->id;
        }
    });
    ASSERT_NE(edge, 0);
    int32_t closed = 0, err = 0;
    ASSERT_EQ(ufo_blend_pick(id, edge, face, 1, 1, kIdentity, 0, &closed, &err), 1) << capture.text();
    ASSERT_EQ(closed, 1);
    const int count = 4;
    const double r = 1.0;
    capture.clear();
    ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << capture.text();
    const BrepCounts after = expect_valid(def, "concave");
    EXPECT_EQ(after.faces, counts.faces + 4 * count);
    EXPECT_EQ(after.genus, 0);
    expect_flat_faces(def, "concave");
    // The exact fill: the round's section along the boss's outline of 40,
    // longer by the mitres round its four corners; the facets' chords lie
    // outside the arc and add at most their segments along the strips,
    // which reach r further out at each end.
    const double perimeter = 40, a = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
    const double exact = before + perimeter * a + 8 * m;
    const double step = M_PI / (2 * count);
    const double chords = count * 0.5 * r * r * (step - std::sin(step)) * (perimeter + 8 * r);
    const double v = volume(def);
    EXPECT_GE(v, exact - 1e-9 * exact);
    EXPECT_LE(v, exact + chords);
}

// A junction that lies in no face of its side (sections that do not meet
// the solid where the profiles do) is refused before it is made: no vertex
// alone outside a face's outline.
TEST_F(BlendLoopFaces, AJunctionOutsideItsFaceIsRefused) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    const int32_t id = make_box(lo, hi);
    SolidDefinition *def = definition(id);
    ASSERT_TRUE(pick_top(id));
    BlendState &st = blend_state();
    BrepEdge *start = brep_find_edge(def, st.blend_start_edge_id);
    BrepVertex *sv = brep_find_vertex(def, st.blend_start_vertex_id);
    st.blend_shell = brep_find_shell(def, start->shell);
    uptr_a = def;
    const double *p = brep_vertex_point(def, sv);
    TgNode *tg1 = nullptr, *tg2 = nullptr;
    ASSERT_EQ(blend_offset_tracks(start, start, sv, sv, p, p, -2.0, 0, &tg1, &tg2), 1) << capture.text();
    BlendProfile *profiles = nullptr;
    ASSERT_EQ(BLEND_MINLOOP(tg1, &tg2, 0, &profiles), 1) << capture.text();
    // Straight sections between the profiles' points; the side-1 point of
    // the last one moved out of the top face's outline (still in its plane).
    const int count = 4;
    std::vector<std::vector<double>> sections;
    for (const BlendProfile *q = profiles; q; q = q->next) {
        std::vector<double> s(3 * (count + 1));
        for (int i = 0; i <= count; ++i)
            for (int j = 0; j < 3; ++j)
                s[3 * i + j] = q->neg_ivp->end_point[j] + (q->pos_ivp->end_point[j] - q->neg_ivp->end_point[j]) * i / count;
        sections.push_back(s);
    }
    const bool top_is_1 = profiles->neg_norm[2] > 0.5;
    std::vector<double> &moved = sections.back();
    double *j = moved.data() + (top_is_1 ? 0 : 3 * count);
    j[0] += j[0] < 5 ? -3.0 : 3.0;
    int rings = 0;
    brep_for_each_live<BrepLoop>(def, [&](BrepLoop &l) { rings += l.ring_vertex != 0; });
    capture.clear();
    EXPECT_EQ(blend_closed_faces(def, profiles, sections, count), 0);
    EXPECT_EQ(capture.text(), "\nError - failed to split edge make vertex\n");
    // The vertices alone in the top face are the other junctions only.
    int after = 0;
    brep_for_each_live<BrepLoop>(def, [&](BrepLoop &l) {
        if (l.ring_vertex == 0) return;
        ++after;
        const double *q = brep_vertex_point(def, brep_find_vertex(def, l.ring_vertex));
        EXPECT_TRUE(q[0] > 0 && q[0] < 10 && q[1] > 0 && q[1] < 20) << q[0] << " " << q[1];
    });
    EXPECT_EQ(after - rings, 3);
    profile_list_free(profiles);
    blend_offset_pool_release(nullptr);
}

// The profiles and conic sections of a picked closed loop, as the loop
// driver makes them (offset tracks, profiles, a conic per profile).
struct LoopPieces {
    BlendProfile *profiles = nullptr;
    std::vector<std::vector<double>> sections;
    ~LoopPieces() {
        profile_list_free(profiles);
        blend_offset_pool_release(nullptr);
    }
};

bool loop_pieces(SolidDefinition *def, double r, int count, LoopPieces *out) {
    BlendState &st = blend_state();
    BrepEdge *start = brep_find_edge(def, st.blend_start_edge_id);
    BrepVertex *sv = brep_find_vertex(def, st.blend_start_vertex_id);
    st.blend_shell = brep_find_shell(def, start->shell);
    uptr_a = def;
    const double *p = brep_vertex_point(def, sv);
    TgNode *tg1 = nullptr, *tg2 = nullptr;
    if (!blend_offset_tracks(start, start, sv, sv, p, p, -r, 0, &tg1, &tg2)) return false;
    if (!BLEND_MINLOOP(tg1, &tg2, 0, &out->profiles)) return false;
    for (const BlendProfile *q = out->profiles; q; q = q->next) {
        const BlendProfile *nx = q->next ? q->next : out->profiles;
        double n1[3], n2[3], w[3], shoulder[3], corner[3];
        vec_add3(q->neg_norm, nx->neg_norm, w);
        vec_unit3(w, n1);
        vec_add3(q->pos_norm, nx->pos_norm, w);
        vec_unit3(w, n2);
        std::vector<double> s(3 * (count + 1));
        if (!PRE_CONIC(q->neg_ivp->end_point, q->pos_ivp->end_point, n1, n2, q->axis, shoulder, corner) ||
            !GEN_CONIC(q->neg_ivp->end_point, q->pos_ivp->end_point, shoulder, corner, q->axis, count + 1, count,
                       s.data()))
            return false;
        out->sections.push_back(s);
    }
    return true;
}

// Each boundary of the blend runs in one face, found again after the
// junctions and the earlier boundaries changed the faces: a boundary that
// would leave its face (here across the notch of an L, both its ends
// inside the top face) is interference and is not made; a profile whose
// normal is not its face's plane is reported and the blend goes on in the
// face that holds both its junctions.
TEST_F(BlendLoopFaces, EachBoundaryIsCheckedInTheFaceThatHoldsIt) {
    const int count = 4;
    const double r = 1;
    {
        const int32_t id = make_ell();
        SolidDefinition *def = definition(id);
        ASSERT_TRUE(pick_top(id));
        LoopPieces pieces;
        ASSERT_TRUE(loop_pieces(def, r, count, &pieces)) << capture.text();
        // The junction at the inset of the L's inner corner moves to a point
        // of the top face beyond the notch.
        int moved = 0;
        for (auto &s : pieces.sections)
            for (int end : {0, count}) {
                double *q = s.data() + 3 * end;
                if (std::fabs(q[0] - 9) < 1e-9 && std::fabs(q[1] - 9) < 1e-9 && q[2] == 30) {
                    q[0] = 5, q[1] = 15;
                    ++moved;
                }
            }
        ASSERT_EQ(moved, 1);
        capture.clear();
        EXPECT_EQ(blend_closed_faces(def, pieces.profiles, pieces.sections, count), 0);
        EXPECT_EQ(capture.text(), "\nError - interference detected\n");
        new_case();
    }
    {
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        ASSERT_TRUE(pick_top(id));
        LoopPieces pieces;
        ASSERT_TRUE(loop_pieces(def, r, count, &pieces)) << capture.text();
        BlendProfile *p = pieces.profiles;
        const int32_t face = p->neg_face->id;
        const double *plane = brep_point(def, p->neg_face->normal);
        const double keep[3] = {plane[0], plane[1], plane[2]};
        // Tilted by a hundredth of a radian about the profile's axis.
        double tilted[3], c[3];
        vec_cross(p->axis, p->neg_norm, c);
        for (int i = 0; i < 3; ++i) tilted[i] = std::cos(0.01) * p->neg_norm[i] + std::sin(0.01) * c[i];
        vec_copy3(tilted, p->neg_norm);
        capture.clear();
        ASSERT_EQ(blend_closed_faces(def, pieces.profiles, pieces.sections, count), 1) << capture.text();
        char expected[256];
        std::snprintf(expected, sizeof expected,
                      "\nINVALID NORMAL face %d norm (%f, %f, %f)\n                       norm (%f, %f, %f)\n",
                      int(face), tilted[0], tilted[1], tilted[2], keep[0], keep[1], keep[2]);
        EXPECT_EQ(capture.text(), expected);
        expect_valid(def, "tilted normal");
    }
}

// A square face laid into the top of a box (z = 30) at x0..x1, y0..y1:
// the top then has it as an inner loop.
bool inset_top_square(SolidDefinition *def, double x0, double y0, double x1, double y1) {
    BrepFace *top = nullptr;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (brep_point(def, f.normal)[2] > 0.5) top = &f;
    });
    const double corners[4][3] = {{x0, y0, 30}, {x1, y0, 30}, {x1, y1, 30}, {x0, y1, 30}};
    BrepVertex *first = nullptr;
    if (!top || !brep_mvr(def, top, corners[0], &first)) return false;
    BrepVertex *v = first;
    BrepEdge *e = nullptr, *first_edge = nullptr;
    int side = 0;
    for (int i = 1; i < 4; ++i) {
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!brep_mev(def, v, side, e, 0, 0, corners[i], &nv, &ne)) return false;
        if (!first_edge) first_edge = ne;
        v = nv, e = ne, side = 1;
    }
    const double up[3] = {0, 0, 1};
    for (int f = 0; f <= 1; ++f) {
        BrepEdge *made = nullptr;
        BrepFace *face = nullptr;
        if (!brep_mef(def, first, f, first_edge, v, 1, e, 0, 0, up, &made, &face)) continue;
        face->tag = ++def->highest_face_tag;
        // The top keeps its outline and holds the square as a hole.
        const BrepFace *kept = brep_find_face(def, top->id);
        return kept && kept->first_loop != kept->last_loop;
    }
    return false;
}

// Each boundary is formed again as intervals of its line in its face: a
// face split by an earlier step is found again and the blend goes on; an
// inner loop of the face across a boundary's line cuts it off, which is
// interference, and the solid stays as it was; an inner loop beside the
// line leaves it whole.
TEST_F(BlendLoopFaces, EachBoundaryLineIsFormedAgainInItsFace) {
    struct Case {
        const char *name;
        int prepare;  // 0 top split along its diagonal, 1 a square in the top
        double x0, y0, x1, y1;
        bool blends;
    };
    const Case cases[] = {
        {"split top", 0, 0, 0, 0, 0, true},
        {"square across the boundary", 1, 0.5, 8, 1.5, 12, false},
        {"square beside the boundary", 1, 4, 8, 6, 12, true},
    };
    for (const Case &c : cases) {
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        ASSERT_TRUE(c.prepare == 0 ? split_top(def) : inset_top_square(def, c.x0, c.y0, c.x1, c.y1)) << c.name;
        const BrepCounts before = expect_valid(def, c.name);
        std::vector<std::array<double, 3>> points;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            points.push_back({p[0], p[1], p[2]});
        });
        ASSERT_TRUE(pick_top(id)) << c.name;
        // Its own capture: the split's quiet one ended the fixture's.
        OutputCapture seen;
        const int done = ufo_blend_edges(id, 2, 4, 0, 1.0);
        def = definition(id);
        if (c.blends) {
            EXPECT_EQ(done, 1) << c.name << seen.text();
            expect_sound_blend(def, c.name);
        } else {
            EXPECT_EQ(done, 0) << c.name;
            EXPECT_NE(seen.text().find("\nError - interference detected\n"), std::string::npos)
                << c.name << seen.text();
            const BrepCounts after = expect_valid(def, c.name);
            EXPECT_EQ(after.faces, before.faces) << c.name;
            EXPECT_EQ(after.edges, before.edges) << c.name;
            EXPECT_EQ(after.rings, before.rings) << c.name;
            size_t k = 0;
            brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
                const double *p = brep_vertex_point(def, &v);
                ASSERT_LT(k, points.size()) << c.name;
                for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], points[k][i]) << c.name;
                ++k;
            });
            EXPECT_EQ(k, points.size()) << c.name;
        }
        new_case();
    }
    // A square laid into the top once the tracks were found: a boundary's
    // line runs into it and on beyond it; only the run from the boundary's
    // start counts, so its far junction is not reached.
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    const int32_t id = make_box(lo, hi);
    SolidDefinition *def = definition(id);
    ASSERT_TRUE(pick_top(id));
    LoopPieces pieces;
    ASSERT_TRUE(loop_pieces(def, 1.0, 4, &pieces)) << capture.text();
    ASSERT_TRUE(inset_top_square(def, 0.5, 8, 1.5, 12));
    OutputCapture seen;
    EXPECT_EQ(blend_closed_faces(def, pieces.profiles, pieces.sections, 4), 0);
    EXPECT_EQ(seen.text(), "\nError - interference detected\n");
}

// A closed loop over the end of an earlier round (the top outline of a box
// whose vertical edge was rounded): the sections at the round's tangent
// lines hold those lines, the ones between fan out over the round's
// facets, and the solid keeps its invariants and the volume of the exact
// mitred round within the facets' allowance, whichever loop edge the walk
// starts from, one of the round's own included.
TEST_F(BlendLoopFaces, ALoopOverAnEarlierRoundFollowsIt) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, R = 2;
    const int n = 4;
    // r equal to the round's radius: the blend's edge on the top face
    // closes to a sharp corner over the round.
    // corner 0: the round at x = 10, y = 0, where the walk begins and
    // ends; corner 1: at x = 0, y = 20, half-way round it.
    struct Case {
        int start;
        double r;
        int corner;
    };
    const Case cases[] = {{0, 1.0, 0}, {1, 1.0, 0}, {2, 1.0, 0}, {0, 2.0, 0}, {0, 1.0, 1}, {0, 2.0, 1}};
    for (const auto &[start, r, corner] : cases) {
        new_case();
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        auto edge_where = [&](auto &&wanted) {
            int32_t found = 0;
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
                const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
                if (!found && wanted(a, b)) found = e.id;
            });
            return found;
        };
        const double cx = corner ? 0 : 10, cy = corner ? 20 : 0;
        const int32_t vertical = edge_where([&](const double *a, const double *b) {
            return a[0] == cx && b[0] == cx && a[1] == cy && b[1] == cy;
        });
        ASSERT_EQ(ufo_fillet_edge(id, vertical, 0, n, 0, R, R), 1) << capture.text();
        const double rounded = volume(def);
        int32_t top = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (brep_point(def, f.normal)[2] > 0.5) top = f.id;
        });
        const int32_t front = edge_where([](const double *a, const double *b) {
            return a[2] == 30 && b[2] == 30 && a[1] == 0 && b[1] == 0;
        });
        int32_t closed = 0, err = 0;
        ASSERT_EQ(ufo_blend_pick(id, front, top, 1, 1, kIdentity, 0, &closed, &err), 1) << capture.text();
        ASSERT_EQ(closed, 1);
        // Another start: the same turn of the loop at an edge of the
        // round's end (start 1, the second of its four) or at the edge the
        // round shortened on the right (start 2).
        BlendState &st = blend_state();
        if (start) {
            const BrepEdge *e0 = brep_find_edge(def, st.blend_start_edge_id);
            const bool at_start = e0->vstart == st.blend_start_vertex_id;
            const int32_t other = edge_where([&](const double *a, const double *b) {
                if (a[2] != 30 || b[2] != 30) return false;
                if (start == 2) return a[0] == 10 && b[0] == 10;
                const double ya = a[1], yb = b[1];
                return std::min(ya, yb) > 0.1 && std::max(ya, yb) < 0.7;
            });
            ASSERT_NE(other, 0);
            BrepEdge *e = brep_find_edge(def, other);
            ASSERT_NE(e->class_word, 0);
            // Forward edges run with the loop as the first one does.
            const bool same = e->class_word == e0->class_word;
            st.blend_start_edge_id = e->id;
            st.blend_start_vertex_id = (at_start == same) ? e->vstart : e->vend;
            st.selection.sel_start_edge = e;
            st.selection.sel_start_vertex = brep_find_vertex(def, st.blend_start_vertex_id);
        }
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, n, 0, r), 1) << start << capture.text();
        const BrepCounts after = expect_valid(def, "over a round");
        EXPECT_EQ(after.shells, 1);
        EXPECT_EQ(after.genus, 0);
        expect_flat_faces(def, "over a round");
        // The exact round along the loop's outline, mitred at its turns
        // (three square box corners, five turns on the round's end), and
        // what the facets' chords leave of it.
        const double a = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const double outline = 2 * (10 + 20) - 2 * R + n * 2 * R * std::sin(M_PI / (4 * n));
        const double turns = 3 + 2 * std::tan(M_PI / (8 * n)) + (n - 1) * std::tan(M_PI / (4 * n));
        const double exact = rounded - a * outline + 2 * m * turns;
        const double step = M_PI / (2 * n), chords = n * 0.5 * r * r * (step - std::sin(step)) * outline;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << start << " " << r << " " << corner;
        EXPECT_GE(v, exact - chords) << start << " " << r << " " << corner;
    }
}

// A second loop blended on a solid that already has one: the bottom
// outline of a box whose top outline was blended takes off the same round
// as the top did, and the first blend's facets are left as they were.
TEST_F(BlendLoopFaces, ASecondLoopOnABlendedSolidLeavesTheFirstAlone) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    const int32_t id = make_box(lo, hi);
    SolidDefinition *def = definition(id);
    ASSERT_TRUE(pick_top(id));
    ASSERT_EQ(ufo_blend_edges(id, 2, 4, 0, 2.0), 1) << capture.text();
    const double once = volume(def);
    const int32_t first_tag = -def->highest_face_tag;
    int first_facets = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { first_facets += f.tag == first_tag; });
    int32_t edge = 0, face = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        if (!edge && a[2] == 0 && b[2] == 0) edge = e.id;
    });
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (brep_point(def, f.normal)[2] < -0.5) face = f.id;
    });
    int32_t closed = 0, err = 0;
    capture.clear();
    ASSERT_EQ(ufo_blend_pick(id, edge, face, 1, 1, kIdentity, 0, &closed, &err), 1) << capture.text();
    ASSERT_EQ(closed, 1);
    ASSERT_EQ(ufo_blend_edges(id, 2, 4, 0, 2.0), 1) << capture.text();
    const BrepCounts after = expect_valid(def, "second loop");
    EXPECT_EQ(after.genus, 0);
    expect_flat_faces(def, "second loop");
    EXPECT_NEAR(once - volume(def), 6000 - once, 1e-9);
    int still = 0, second = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        still += f.tag == first_tag;
        second += f.tag == -def->highest_face_tag;
    });
    EXPECT_EQ(still, first_facets);
    EXPECT_EQ(second, first_facets);
}

}  // namespace

namespace {

// The top edges (z = 30) of the box from lo to hi in chain order from
// the edge (from a, towards b): count of them.
std::vector<int32_t> top_chain(SolidDefinition *def, const double a[2], const double b[2], int count) {
    auto at = [&](int32_t v, const double q[2]) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, v));
        return p[2] == 30 && p[0] == q[0] && p[1] == q[1];
    };
    auto is_top = [&](const BrepEdge &e) {
        return brep_vertex_point(def, brep_find_vertex(def, e.vstart))[2] == 30 &&
               brep_vertex_point(def, brep_find_vertex(def, e.vend))[2] == 30;
    };
    std::vector<int32_t> chain;
    int32_t from = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (!chain.empty() || !is_top(e)) return;
        if (at(e.vstart, a) && at(e.vend, b)) chain.push_back(e.id), from = e.vend;
        if (at(e.vend, a) && at(e.vstart, b)) chain.push_back(e.id), from = e.vstart;
    });
    while (!chain.empty() && int(chain.size()) < count) {
        int32_t next = 0, far = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            if (next || !is_top(e) || e.id == chain.back()) return;
            if (e.vstart == from) next = e.id, far = e.vend;
            if (e.vend == from) next = e.id, far = e.vstart;
        });
        if (!next) break;
        chain.push_back(next);
        from = far;
    }
    return chain;
}

}  // namespace

// An open chain of top edges of a box blended with its ends stopped in
// the end faces square to the chain: one valid solid, the chain's edges
// replaced by strips of facets of one new tag that meet in mitres at the
// corners, the end faces' corners cut along the end sections, and the
// volume within what the facets take off the exact rounded solid.
TEST_F(BlendLoopFaces, AnOpenChainIsRoundedAndEndsInItsEndFaces) {
    struct Case {
        const char *name;
        int edges, count;
        double r;
        double length;  // of the chain
        int corners;
        bool ell;  // on the L-shaped prism, from its corner (0, 20)
    };
    const Case cases[] = {
        {"one edge r 1", 1, 4, 1.0, 10, 0, false},
        {"two edges r 0.2", 2, 4, 0.2, 30, 1, false},
        {"two edges r 3", 2, 8, 3.0, 30, 1, false},
        {"three edges r 2", 3, 6, 2.0, 40, 2, false},
        {"ell two edges r 2", 2, 4, 2.0, 40, 1, true},
    };
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, ell_hi[3] = {20, 20, 30};
    const double box_a[2] = {0, 0}, box_b[2] = {10, 0}, ell_a[2] = {0, 20}, ell_b[2] = {0, 0};
    for (const Case &c : cases) {
        new_case();
        const int32_t id = c.ell ? make_ell() : make_box(lo, hi);
        SolidDefinition *def = definition(id);
        const double *a = c.ell ? ell_a : box_a, *b = c.ell ? ell_b : box_b, *top = c.ell ? ell_hi : hi;
        const std::vector<int32_t> chain = top_chain(def, a, b, c.edges);
        ASSERT_EQ(int(chain.size()), c.edges) << c.name;
        for (size_t k = 0; k < chain.size(); ++k) {
            int32_t result = -1, err = 0;
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1)
                << c.name << capture.text();
            EXPECT_EQ(result, 0) << c.name;
        }
        const int32_t highest = def->highest_face_tag;
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, c.count, 0, c.r), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        EXPECT_EQ(after.genus, 0) << c.name;
        // One strip of count facets per edge of the chain, all of one new
        // negative tag; the faces of the solid kept.
        EXPECT_EQ(after.faces, (c.ell ? 8 : 6) + c.edges * c.count) << c.name;
        int blend_faces = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { blend_faces += f.tag == -(highest + 1); });
        EXPECT_EQ(blend_faces, c.edges * c.count) << c.name;
        expect_flat_faces(def, c.name);
        EXPECT_EQ(marks_left(def), 0) << c.name;
        // Every vertex lies on the box's surface or inside it, none at the
        // chain's corners any more, and every end section's points lie in
        // its end face at the radius's arc about the rounded edge.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(p[i], lo[i] - 1e-9) << c.name;
                EXPECT_LE(p[i], top[i] + 1e-9) << c.name;
            }
            const bool on_chain_side = c.ell ? p[0] == 0 || p[1] == 0
                                             : p[1] == 0 || (c.edges > 1 && p[0] == 10) || (c.edges > 2 && p[1] == 20);
            if (p[2] == 30 && on_chain_side) {
                ADD_FAILURE() << c.name << " a corner of the chain is left at " << p[0] << " " << p[1];
            }
        });
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const double exact = (c.ell ? 300 : 200) * 30 - c.length * sec + 2 * m * c.corners;
        const double step = M_PI / (2 * c.count);
        // The chords of evenly spaced samples would take off chords; the
        // conic's samples are not quite evenly spaced in angle, which
        // takes off a little more (well within half as much again).
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * c.length;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << c.name;
        EXPECT_GE(v, exact - 1.5 * chords) << c.name;
    }
}

// A short face along a closed loop, a narrow chamfer across one vertical
// corner of a box, gives no offset piece between its bisectors at a
// radius above its width: it is passed over and its neighbours' rounds
// meet in a mitre across it, wherever it lies along the loop.
TEST_F(BlendLoopFaces, AFaceTooShortForTheRadiusIsPassedOver) {
    for (int at = 0; at < 5; ++at) {
        new_case();
        const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        const double outline[5][3] = {{0, 0, 0}, {9.5, 0, 0}, {10, 0.5, 0}, {10, 20, 0}, {0, 20, 0}};
        double bottom[5][3], top[5][3];
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < 3; ++k) {
                bottom[i][k] = outline[(i + at) % 5][k];
                top[i][k] = k == 2 ? 30 : bottom[i][k];
            }
        int32_t id = 0;
        ASSERT_EQ(create_regular(5, nullptr, lo, down, bottom, up, top, &id), 1);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        ASSERT_TRUE(pick_top(id)) << at << capture.text();
        capture.clear();
        const double r = 2.0;
        ASSERT_EQ(ufo_blend_edges(id, 2, 4, 0, r), 1) << at << capture.text();
        const BrepCounts after = expect_valid(def, "chamfered box");
        EXPECT_EQ(after.genus, 0) << at;
        expect_flat_faces(def, "chamfered box");
        // The top face is cut back to the rectangle at the radius from the
        // long sides, the chamfer's corner included.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[2] != 30) return;
            const bool on_x = std::fabs(p[0] - r) < 1e-9 || std::fabs(p[0] - (10 - r)) < 1e-9;
            const bool on_y = std::fabs(p[1] - r) < 1e-9 || std::fabs(p[1] - (20 - r)) < 1e-9;
            const bool in_x = p[0] > r - 1e-9 && p[0] < 10 - r + 1e-9, in_y = p[1] > r - 1e-9 && p[1] < 20 - r + 1e-9;
            EXPECT_TRUE((on_x && in_y) || (on_y && in_x)) << at << " " << p[0] << " " << p[1];
        });
        // Inside the rounded box without the chamfer, and short of it by
        // no more than the chamfer's prism and the chords' segments.
        const double sec = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const double exact = 6000 - 60 * sec + 8 * m, step = M_PI / 8;
        const double chords = 4 * 0.5 * r * r * (step - std::sin(step)) * 60;
        const double v = volume(def);
        EXPECT_LT(v, before) << at;
        EXPECT_LE(v, exact) << at;
        EXPECT_GE(v, exact - 0.125 * 30 - 1.5 * chords) << at;
    }
}

// An open chain whose end face is slanted to it: the round stops in that
// face, where both tracks meet its edges, and the volume is what an
// oblique cut of the round takes off (its section times the length at
// the section's centroid, within the facets' chords).
TEST_F(BlendLoopFaces, AnOpenChainEndsInASlantedEndFace) {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double bottom[4][3] = {{0, 0, 0}, {10, 0, 0}, {14, 20, 0}, {0, 20, 0}};
    double top[4][3];
    for (int i = 0; i < 4; ++i) top[i][0] = bottom[i][0], top[i][1] = bottom[i][1], top[i][2] = 30;
    for (double r : {1.0, 3.0}) {
        new_case();
        int32_t id = 0;
        ASSERT_EQ(create_regular(4, nullptr, lo, down, bottom, up, top, &id), 1);
        SolidDefinition *def = definition(id);
        const double a[2] = {0, 0}, b[2] = {10, 0};
        const std::vector<int32_t> chain = top_chain(def, a, b, 1);
        ASSERT_EQ(chain.size(), 1u);
        int32_t result = 0, err = 0;
        ASSERT_EQ(ufo_blend_pick(id, chain[0], 0, 1, 1, kIdentity, 0, &result, &err), 1) << capture.text();
        capture.clear();
        const int count = 6;
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << r << capture.text();
        const BrepCounts after = expect_valid(def, "slanted end");
        EXPECT_EQ(after.genus, 0) << r;
        EXPECT_EQ(after.faces, 6 + count) << r;
        expect_flat_faces(def, "slanted end");
        // Every vertex of the round's end lies in the slanted face's plane
        // x = 10 + y / 5 or in the square end x = 0.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[1] > r + 1e-9 || p[2] < 30 - r - 1e-9 || (p[1] == 0 && p[2] == 30)) return;
            EXPECT_TRUE(std::fabs(p[0]) < 1e-9 || std::fabs(p[0] - (10 + p[1] / 5)) < 1e-9)
                << r << " " << p[0] << " " << p[1] << " " << p[2];
        });
        const double sec = (1 - M_PI / 4) * r * r, centroid = r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4);
        const double length = 10 + centroid / 5, step = M_PI / (2 * count);
        const double exact = 240 * 30 - sec * length;
        const double chords = count * 0.5 * r * r * (step - std::sin(step)) * length;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << r;
        EXPECT_GE(v, exact - 1.5 * chords) << r;
    }
}

// A two-edge chain of a prism's top that ends at a wide corner (150
// degrees): the bisector plane carried to the chain's end stops the
// round's top track short of the end face, and the track is stretched
// across the top face to meet it. The round ends in the slanted face and
// the volume is what an oblique cut of the round takes off.
TEST_F(BlendLoopFaces, ATrackStoppedShortOfItsEndFaceIsStretchedToIt) {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double s3 = std::sqrt(3.0);
    const double outline[5][2] = {{0, 0}, {10, 0}, {10, 10}, {5, 10 + 5 * s3}, {0, 10 + 5 * s3}};
    const double area = 100 + 37.5 * s3;
    // The prism and its mirror image in x = 5, where the chain starts at
    // the wide corner: the track is stretched at its tail or at its head.
    struct Case {
        int mirror;
        double r;
    };
    for (const Case c : {Case{0, 1.0}, Case{0, 2.5}, Case{1, 1.0}, Case{1, 2.5}}) {
        const int from_wide = c.mirror;
        const double r = c.r;
        auto mx = [&](double x) { return c.mirror ? 10 - x : x; };
        double bottom[5][3], top[5][3];
        for (int i = 0; i < 5; ++i) {
            const double *q = outline[c.mirror ? 4 - i : i];
            bottom[i][0] = top[i][0] = mx(q[0]);
            bottom[i][1] = top[i][1] = q[1];
            bottom[i][2] = 0, top[i][2] = 30;
        }
        new_case();
        int32_t id = 0;
        ASSERT_EQ(create_regular(5, nullptr, lo, down, bottom, up, top, &id), 1);
        SolidDefinition *def = definition(id);
        const double a[2] = {mx(0), 0}, b[2] = {mx(10), 0};
        const std::vector<int32_t> chain = top_chain(def, a, b, 2);
        ASSERT_EQ(chain.size(), 2u);
        int32_t result = 0, err = 0;
        for (size_t k = 0; k < chain.size(); ++k)
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1) << capture.text();
        capture.clear();
        const int count = 6;
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << r << " mirror " << from_wide << capture.text();
        EXPECT_EQ(capture.text(), "") << r << " mirror " << from_wide;
        const BrepCounts after = expect_valid(def, "wide end corner");
        EXPECT_EQ(after.shells, 1) << r << " mirror " << from_wide;
        EXPECT_EQ(after.genus, 0) << r << " mirror " << from_wide;
        EXPECT_EQ(after.faces, 7 + 2 * count) << r << " mirror " << from_wide;
        expect_flat_faces(def, "wide end corner");
        // The round's end lies in the slanted face through (10, 10) along
        // (-1/2, sqrt3/2): the top track's end at x = 10 - r meets it at
        // y = 10 + sqrt3 r, past where the bisector plane stopped it.
        int on_slant = 0;
        bool top_end = false;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *q = brep_vertex_point(def, &v);
            const double p[3] = {mx(q[0]), q[1], q[2]};
            if (p[0] < 10 - r - 1e-9 || p[1] < 10 - 1e-9 || p[2] < 30 - r - 1e-9) return;
            const double off = (p[0] - 10) * s3 / 2 + (p[1] - 10) / 2;  // along the slanted face's normal
            EXPECT_NEAR(off, 0.0, 1e-9) << r << " mirror " << from_wide << " " << p[0] << " " << p[1] << " " << p[2];
            ++on_slant;
            if (std::fabs(p[2] - 30) < 1e-9 && std::fabs(p[0] - (10 - r)) < 1e-9)
                top_end = std::fabs(p[1] - (10 + s3 * r)) < 1e-9;
        });
        EXPECT_GE(on_slant, count + 1) << r << " mirror " << from_wide;
        EXPECT_TRUE(top_end) << r << " mirror " << from_wide;
        const double sec = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const double centroid = r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4);
        const double length = 20 + s3 * centroid, step = M_PI / (2 * count);
        const double exact = area * 30 - sec * length + 2 * m;
        const double chords = count * 0.5 * r * r * (step - std::sin(step)) * length;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << r << " mirror " << from_wide;
        EXPECT_GE(v, exact - 1.5 * chords) << r << " mirror " << from_wide;
    }
}

// A track whose end runs on past the face that holds it at the chain's
// end edge is cut back to its last piece in that face, at either end; a
// track with no piece in that face is refused.
TEST_F(BlendLoopFaces, ATrackRunningPastItsEndFaceIsCutBack) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    const int32_t id = make_box(lo, hi);
    SolidDefinition *def = definition(id);
    const double a[2] = {0, 0}, b[2] = {10, 0};
    const std::vector<int32_t> chain = top_chain(def, a, b, 1);
    ASSERT_EQ(chain.size(), 1u);
    BrepEdge *edge = brep_find_edge(def, chain[0]);
    BrepFace *holds = blend_side_face(def, edge, 2), *own = blend_side_face(def, edge, 1);
    ASSERT_TRUE(holds && own);
    BrepFace *beyond = nullptr;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (!beyond && f.tag != holds->tag && f.tag != own->tag) beyond = &f;
    });
    ASSERT_NE(beyond, nullptr);
    // A track of pieces in the given faces, in order.
    auto track = [](std::vector<BrepFace *> faces) {
        TgNode *head = nullptr, *tail = nullptr;
        for (BrepFace *f : faces) {
            TgNode *p = tg_new();
            p->fp = f;
            p->ivp = interval_new();
            p->face_word = 0;
            p->prev = tail;
            (tail ? tail->next : head) = p;
            tail = p;
        }
        return head;
    };
    struct Case {
        int at_start;
        std::vector<int> faces;  // 0 the holding face, 1 a face beyond
        int kept;
    };
    const Case cases[] = {
        {0, {0, 0, 1, 1}, 2},
        {1, {1, 1, 0, 0}, 2},
    };
    auto give_back = [](TgNode *loop) {
        for (TgNode *p = loop; p; p = p->next) give_intervals(p->ivp), p->ivp = nullptr;
        blend_offset_pool_release(loop);
    };
    for (const Case &c : cases) {
        std::vector<BrepFace *> faces;
        for (int k : c.faces) faces.push_back(k ? beyond : holds);
        TgNode *loop = track(faces);
        ASSERT_EQ(blend_offset_loop_ends(def, edge, 1, c.at_start, &loop), 1) << capture.text();
        EXPECT_EQ(tg_count(loop), c.kept) << c.at_start;
        for (TgNode *p = loop; p; p = p->next) EXPECT_EQ(p->fp, holds) << c.at_start;
        EXPECT_EQ(loop->prev, nullptr);
        give_back(loop);
    }
    TgNode *loop = track({beyond, beyond});
    capture.clear();
    EXPECT_EQ(blend_offset_loop_ends(def, edge, 1, 0, &loop), 0);
    EXPECT_EQ(capture.text(), "\nError - cannot set up end conditions for this offset\n");
    give_back(loop);
}

// A chain along a box's front top edge and on round a narrow corner
// chamfer: the round over the chamfer is stopped by the plane carried to
// the chain's end short of the side face beyond, and stretched to it; the
// round ends in that side face, square to the box.
TEST_F(BlendLoopFaces, ARoundOverAShortLastFaceEndsInTheFaceBeyond) {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double outline[5][2] = {{0, 0}, {9.5, 0}, {10, 0.5}, {10, 20}, {0, 20}};
    for (double r : {0.3, 2.0}) {
        new_case();
        double bottom[5][3], top[5][3];
        for (int i = 0; i < 5; ++i) {
            bottom[i][0] = top[i][0] = outline[i][0];
            bottom[i][1] = top[i][1] = outline[i][1];
            bottom[i][2] = 0, top[i][2] = 30;
        }
        int32_t id = 0;
        ASSERT_EQ(create_regular(5, nullptr, lo, down, bottom, up, top, &id), 1);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        const double a[2] = {0, 0}, b[2] = {9.5, 0};
        const std::vector<int32_t> chain = top_chain(def, a, b, 2);
        ASSERT_EQ(chain.size(), 2u);
        int32_t result = 0, err = 0;
        for (size_t k = 0; k < chain.size(); ++k)
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1) << capture.text();
        capture.clear();
        const int count = 6;
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << r << capture.text();
        const BrepCounts after = expect_valid(def, "short last face");
        EXPECT_EQ(after.genus, 0) << r;
        EXPECT_EQ(after.faces, 7 + 2 * count) << r;
        expect_flat_faces(def, "short last face");
        // The round's end section lies in the side face x = 10, from the
        // chamfer's edge up to where the chamfer's track, at r from the
        // chamfer, meets the side face's top edge.
        const double reach = 0.5 + r * std::sqrt(2.0);
        int in_side = 0;
        bool top_end = false;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            for (int i = 0; i < 3; ++i) EXPECT_GE(p[i], -1e-9) << r;
            EXPECT_LE(p[0], 10 + 1e-9) << r;
            EXPECT_LE(p[0] - p[1], 9.5 + 1e-9) << r;
            EXPECT_LE(p[1], 20 + 1e-9) << r;
            EXPECT_LE(p[2], 30 + 1e-9) << r;
            if (std::fabs(p[0] - 10) > 1e-9 || p[1] > reach + 1e-9 || p[2] < 30 - r - 1e-9) return;
            ++in_side;
            if (std::fabs(p[2] - 30) < 1e-9) top_end = std::fabs(p[1] - reach) < 1e-9;
            EXPECT_FALSE(std::fabs(p[2] - 30) < 1e-9 && std::fabs(p[1] - 0.5) < 1e-9) << r << " corner left";
        });
        EXPECT_GE(in_side, count + 1) << r;
        EXPECT_TRUE(top_end) << r;
        // What is taken off: at least the chorded round along the front up
        // to the chamfer's bisector, at most the band within r of the top
        // and of the front or the chamfer.
        const double step = M_PI / (2 * count);
        const double chorded = (1 - M_PI / 4) * r * r - count * 0.5 * r * r * (step - std::sin(step)) * 1.5;
        const double off = before - volume(def);
        EXPECT_GT(off, chorded * (9.5 - r * std::tan(M_PI / 8))) << r;
        EXPECT_LT(off, r * r * (10 + reach)) << r;
    }
}
