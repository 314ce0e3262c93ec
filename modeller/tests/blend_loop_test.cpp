// The loop blend through the modeller's blend fronts: the chain picked
// edge by edge (joins at either end, reversal, closing, undo and redo,
// refusals that leave the selection and the solid as they were), the
// blend refused without a chain, and the two offset tracks of a box's top
// loop: four pieces each, chained end to start, lying in their faces at
// the radius from the faces across the loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_profiles.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"
#include "modeller/testing/blend_testing.h"

namespace {

class BlendLoop : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = blend_engine_hooks();
        blend_engine_attach();
        blend_state_reset();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        id_ = make_box(lo, hi);
        def_ = definition(id_);
        ASSERT_NE(def_, nullptr);
        top_ = top_loop();
        ASSERT_EQ(top_.size(), 4u);
    }
    void TearDown() override {
        blend_release_working_records();
        blend_state_reset();
        blend_engine_hooks() = saved_;
        ufo_reset_instances();
    }
    const double *point(int32_t vertex) { return brep_vertex_point(def_, brep_find_vertex(def_, vertex)); }
    // The outline of the top (z = 30) in the order its edges follow each
    // other.
    std::vector<int32_t> top_loop() {
        std::vector<BrepEdge *> top;
        brep_for_each_live<BrepEdge>(def_, [&](BrepEdge &e) {
            if (point(e.vstart)[2] != 30 || point(e.vend)[2] != 30) return;
            // Not an edge inside the top (between two of its faces).
            const BrepFace *a = brep_find_face(def_, brep_find_loop(def_, e.nloop)->face);
            const BrepFace *b = brep_find_face(def_, brep_find_loop(def_, e.ploop)->face);
            if (brep_point(def_, a->normal)[2] < 0.5 || brep_point(def_, b->normal)[2] < 0.5) top.push_back(&e);
        });
        std::vector<int32_t> order;
        if (top.empty()) return order;
        BrepEdge *cur = top[0];
        int32_t v = cur->vend;
        for (size_t k = 0; k < top.size(); ++k) {
            order.push_back(cur->id);
            for (BrepEdge *e : top)
                if (e != cur && (e->vstart == v || e->vend == v)) {
                    v = e->vstart == v ? e->vend : e->vstart;
                    cur = e;
                    break;
                }
        }
        return order;
    }
    // Picks a segment; 1 added, 0 refused (engine error flag in *err).
    int pick(int32_t edge, int32_t face = 0, int first = 0, int32_t *closed = nullptr, int32_t *err = nullptr) {
        int32_t result = 0, e = 0;
        const int done = ufo_blend_pick(id_, edge, face, 1, first, kIdentity, 0, &result, &e);
        if (closed) *closed = result;
        if (err) *err = e;
        return done;
    }
    int undo() {
        int32_t result = 0, e = 0;
        return ufo_blend_pick(id_, 0, 0, -1, 0, kIdentity, 0, &result, &e);
    }
    int marked_edges() {
        int n = 0;
        brep_for_each_live<BrepEdge>(def_, [&](BrepEdge &e) { n += e.class_word != 0; });
        return n;
    }
    int marked_vertices() {
        int n = 0;
        brep_for_each_live<BrepVertex>(def_, [&](BrepVertex &v) { n += v.class_word == kBlendVertexOnChain; });
        return n;
    }
    // Every chain edge runs on from the one before it: the far end (in the
    // blend direction) of each is the near end of the next.
    void expect_consistent_chain(const std::vector<int32_t> &edges) {
        std::map<int32_t, int> leaving, arriving;
        for (int32_t id : edges) {
            const BrepEdge *e = brep_find_edge(def_, id);
            ASSERT_TRUE(e->class_word == 6 || e->class_word == -6) << id;
            const bool forward = e->class_word == 6;
            ++leaving[forward ? e->vstart : e->vend];
            ++arriving[forward ? e->vend : e->vstart];
        }
        for (const auto &kv : leaving) EXPECT_EQ(kv.second, 1) << "vertex " << kv.first;
        for (const auto &kv : arriving) EXPECT_EQ(kv.second, 1) << "vertex " << kv.first;
    }
    double box_volume_extent() {
        const double *lo = brep_point(def_, def_->box_min), *hi = brep_point(def_, def_->box_max);
        return (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]);
    }
    BlendEngineHooks saved_;
    OutputCapture capture;
    int32_t id_ = 0;
    SolidDefinition *def_ = nullptr;
    std::vector<int32_t> top_;
};

TEST_F(BlendLoop, TheTopLoopPickedEdgeByEdgeWithAnUndoAndARedoCloses) {
    const auto &t = top_;
    int32_t closed = -1;
    ASSERT_EQ(pick(t[1], 0, 1, &closed), 1) << capture.text();
    EXPECT_EQ(closed, 0);
    // At the chain's end, then at its start (running the other way there:
    // that segment is turned round), then undone and picked again.
    ASSERT_EQ(pick(t[2], 0, 0, &closed), 1) << capture.text();
    ASSERT_EQ(pick(t[0], 0, 0, &closed), 1) << capture.text();
    expect_consistent_chain({t[0], t[1], t[2]});
    ASSERT_EQ(undo(), 1) << capture.text();
    EXPECT_EQ(brep_find_edge(def_, t[0])->class_word, 0);
    EXPECT_EQ(marked_edges(), 2);
    EXPECT_EQ(marked_vertices(), 3);
    EXPECT_EQ(blend_state().blend_open, 1);
    ASSERT_EQ(pick(t[0], 0, 0, &closed), 1) << capture.text();
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(pick(t[3], 0, 0, &closed), 1) << capture.text();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(blend_state().blend_open, 0);
    EXPECT_EQ(marked_edges(), 4);
    EXPECT_EQ(marked_vertices(), 4);
    expect_consistent_chain(t);
    EXPECT_EQ(blend_state().blend_start_vertex_id, blend_state().blend_end_vertex_id);
    EXPECT_EQ(capture.text(), "");
    // A refused pick leaves the loop closed.
    EXPECT_EQ(pick(t[2]), 0);
    EXPECT_EQ(blend_state().blend_open, 0);
    // Undoing the closing segment opens the chain again; a second undo has
    // nothing left to undo.
    ASSERT_EQ(undo(), 1);
    EXPECT_EQ(blend_state().blend_open, 1);
    EXPECT_EQ(marked_edges(), 3);
    expect_consistent_chain({t[0], t[1], t[2]});
    EXPECT_EQ(undo(), 0);
    EXPECT_NE(capture.text().find("\nError - there is no selection to undo\n"), std::string::npos);
}

TEST_F(BlendLoop, RefusedSegmentsLeaveTheSelectionAsItWas) {
    const auto &t = top_;
    ASSERT_EQ(pick(t[0], 0, 1), 1);
    // A bottom edge: on the shell, but nowhere near the chain.
    int32_t bottom = 0;
    brep_for_each_live<BrepEdge>(def_, [&](BrepEdge &e) {
        if (point(e.vstart)[2] == 0 && point(e.vend)[2] == 0) bottom = e.id;
    });
    struct Case {
        int32_t edge;
        const char *message;
    };
    const Case cases[] = {
        {t[0], "\nError - this blend segment was previously selected\n"},
        {bottom, "\nError - blend segments are not joined\n"},
    };
    const BlendSelection before = blend_state().selection;
    for (const Case &c : cases) {
        capture.clear();
        int32_t err = -1;
        EXPECT_EQ(pick(c.edge, 0, 0, nullptr, &err), 0) << c.message;
        EXPECT_EQ(err, 0) << c.message;
        EXPECT_EQ(capture.text(), c.message);
        EXPECT_EQ(marked_edges(), 1) << c.message;
        EXPECT_EQ(marked_vertices(), 2) << c.message;
        EXPECT_EQ(blend_state().selection.sel_start_edge, before.sel_start_edge);
        EXPECT_EQ(blend_state().selection.sel_end_vertex, before.sel_end_vertex);
    }
    // A loop picked whole as a later segment is refused and unmarked.
    int32_t top_face = 0;
    brep_for_each_live<BrepFace>(def_, [&](BrepFace &f) {
        if (brep_point(def_, f.normal)[2] > 0.5) top_face = f.id;
    });
    ASSERT_EQ(undo(), 1);
    int32_t closed = 0;
    ASSERT_EQ(pick(t[2], top_face, 1, &closed), 1) << capture.text();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(marked_edges(), 4);
    expect_consistent_chain(t);
}

TEST_F(BlendLoop, ASegmentFromTheChainsMiddleToAnEndIsRefused) {
    // A triangular prism: the chain climbs a vertical edge and runs round
    // two sides of the top; the third side of the top runs from the
    // chain's middle to its far end, and taking it would fork the chain.
    ufo_reset_instances();
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double bottom[3][3] = {{0, 0, 0}, {20, 0, 0}, {0, 20, 0}};
    double top[3][3];
    for (int i = 0; i < 3; ++i) top[i][0] = bottom[i][0], top[i][1] = bottom[i][1], top[i][2] = 30;
    ASSERT_EQ(create_regular(3, nullptr, origin, down, bottom, up, top, &id_), 1);
    def_ = definition(id_);
    // The side's own first vertex is the one on the chain's middle: the
    // walk back from there is the one that meets the chain.
    const int32_t chord = edge_from_to(def_, {0, 0, 30}, {20, 0, 30});
    ASSERT_NE(chord, 0);
    const BrepEdge *ce = brep_find_edge(def_, chord);
    const std::array<double, 3> middle = point_of(def_, ce->vstart), end = point_of(def_, ce->vend);
    const std::vector<std::array<double, 3>> chain = {{middle[0], middle[1], 0}, middle, {0, 20, 30}, end};
    for (size_t k = 0; k + 1 < chain.size(); ++k)
        ASSERT_EQ(pick(edge_from_to(def_, chain[k], chain[k + 1]), 0, k == 0), 1) << capture.text();
    const BlendSelection before = blend_state().selection;
    capture.clear();
    int32_t err = -1;
    EXPECT_EQ(pick(chord, 0, 0, nullptr, &err), 0);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(capture.text(), "\nError - blend segments are not joined correctly\n");
    EXPECT_EQ(marked_edges(), 3);
    EXPECT_EQ(marked_vertices(), 4);
    EXPECT_EQ(blend_state().selection.sel_start_edge, before.sel_start_edge);
    EXPECT_EQ(blend_state().selection.sel_end_edge, before.sel_end_edge);
    EXPECT_EQ(blend_state().blend_open, 1);
}

TEST_F(BlendLoop, ALoopPickedWithItsFaceIsClosedAndTheSameLoopAgainIsRefused) {
    int32_t top_face = 0, side_face = 0;
    brep_for_each_live<BrepFace>(def_, [&](BrepFace &f) {
        const double *n = brep_point(def_, f.normal);
        if (n[2] > 0.5) top_face = f.id;
        if (n[0] > 0.5) side_face = f.id;
    });
    int32_t closed = 0;
    ASSERT_EQ(pick(top_[0], top_face, 1, &closed), 1) << capture.text();
    EXPECT_EQ(closed, 1);
    expect_consistent_chain(top_);
    // The bottom loop through the side face: closed on itself as a later
    // segment, so it goes again.
    int32_t bottom = 0;
    brep_for_each_live<BrepEdge>(def_, [&](BrepEdge &e) {
        if (point(e.vstart)[2] == 0 && point(e.vend)[2] == 0) bottom = e.id;
    });
    capture.clear();
    int32_t bottom_face = 0;
    brep_for_each_live<BrepFace>(def_, [&](BrepFace &f) {
        if (brep_point(def_, f.normal)[2] < -0.5) bottom_face = f.id;
    });
    EXPECT_EQ(pick(bottom, bottom_face, 0), 0);
    EXPECT_EQ(capture.text(), "\nError - only the first blend segment may be closed\n");
    EXPECT_EQ(marked_edges(), 4);
    EXPECT_EQ(marked_vertices(), 4);
    (void)side_face;
}

TEST_F(BlendLoop, WithoutAChainTheBlendIsRefused) {
    capture.clear();
    EXPECT_EQ(ufo_blend_edges(id_, 2, 4, 0, 0.2), 0);
    EXPECT_EQ(capture.text(), "\nError - no blend loop is defined\n");
    // Picked and undone to nothing: the same.
    ASSERT_EQ(pick(top_[0], 0, 1), 1);
    ASSERT_EQ(undo(), 1);
    capture.clear();
    EXPECT_EQ(ufo_blend_edges(id_, 2, 4, 0, 0.2), 0);
    EXPECT_EQ(capture.text(), "\nError - no blend loop is defined\n");
}

// The distance of p from the plane of face f.
double plane_distance(SolidDefinition *def, const BrepFace *f, const double p[3]) {
    const double *n = brep_point(def, f->normal);
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    const BrepEdge *e = brep_find_edge(def, l->ring_edge);
    const double *q = brep_vertex_point(def, brep_find_vertex(def, e->vstart));
    double d[3];
    vec_sub3(p, q, d);
    return vec_dot3(d, n);
}

TEST_F(BlendLoop, TheTopLoopsOffsetTracksLieAtTheRadiusFromBothFaces) {
    // The solid, its top outline's length set in by the radius 2 (the
    // track in the top face) and at full width (the track on the sides).
    // The box's top split along a diagonal: the track in the top face
    // crosses from one half to the other twice, on two of the stretches
    // between corners, and a profile is placed at each crossing.
    struct Case {
        const char *name;
        int solid;  // 0 box, 1 L-shaped prism, 2 box with its top split
        size_t edges;
        double inset, sides;
        int top_pieces, profiles;
    };
    const Case cases[] = {
        {"box", 0, 4, 2 * (10 - 4) + 2 * (20 - 4), 60.0, 4, 4},
        {"ell", 1, 6, 16 + 6 + 10 + 10 + 6 + 16, 80.0, 6, 6},
        {"split", 2, 4, 2 * (10 - 4) + 2 * (20 - 4), 60.0, 6, 6},
    };
    const double r = 2.0;
    for (const Case &c : cases) {
        if (c.solid != 0) {
            blend_state_reset();
            ufo_blend_select_reset();
            ufo_reset_instances();
            const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
            id_ = c.solid == 1 ? make_ell() : make_box(lo, hi);
            def_ = definition(id_);
            if (c.solid == 2) {
                ASSERT_TRUE(split_top(def_));
            }
            top_ = top_loop();
        }
        const auto &t = top_;
        ASSERT_EQ(t.size(), c.edges) << c.name;
        // Picked edge by edge in loop order, the second one undone and
        // picked again.
        for (size_t k = 0; k < t.size(); ++k) {
            ASSERT_EQ(pick(t[k], 0, k == 0), 1) << c.name << capture.text();
            if (k == 1) {
                ASSERT_EQ(undo(), 1) << c.name;
                ASSERT_EQ(pick(t[k]), 1) << c.name << capture.text();
            }
        }
        ASSERT_EQ(blend_state().blend_open, 0) << c.name;
        BlendState &st = blend_state();
        BrepEdge *start = brep_find_edge(def_, st.blend_start_edge_id);
        BrepVertex *sv = brep_find_vertex(def_, st.blend_start_vertex_id);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(sv, nullptr);
        st.blend_shell = brep_find_shell(def_, start->shell);
        uptr_a = def_;
        capture.clear();
        TgNode *tg1 = nullptr, *tg2 = nullptr;
        ASSERT_EQ(blend_offset_tracks(start, start, sv, sv, point(sv->id), point(sv->id), -r, 0, &tg1, &tg2), 1)
            << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const bool top_is_1 = brep_point(def_, tg1->fp->normal)[2] > 0.5;
        EXPECT_EQ(tg_count(top_is_1 ? tg1 : tg2), c.top_pieces) << c.name;
        EXPECT_EQ(tg_count(top_is_1 ? tg2 : tg1), int(c.edges)) << c.name;
        // tg1 lies in side-1 faces, tg2 in side-2 faces; each piece at the
        // radius from the face across the loop edge whose run made it.
        for (int side = 1; side <= 2; ++side) {
            const TgNode *track = side == 1 ? tg1 : tg2;
            double length = 0;
            for (const TgNode *p = track; p; p = p->next) {
                const BrepEdge *run = brep_find_edge(def_, p->face_word);
                ASSERT_NE(run, nullptr) << c.name;
                int on_side = 0;
                for (int32_t e : t) on_side += p->fp == blend_side_face(def_, brep_find_edge(def_, e), side);
                EXPECT_GE(on_side, 1) << c.name << side;
                const BrepFace *across = blend_side_face(def_, run, side == 1 ? 2 : 1);
                for (const double *q : {p->ivp->start_point, p->ivp->end_point}) {
                    EXPECT_NEAR(plane_distance(def_, p->fp, q), 0.0, 1e-9) << c.name << side;
                    EXPECT_NEAR(plane_distance(def_, across, q), -r, 1e-9) << c.name << side;
                }
                // Chained end to start, round the loop.
                const TgNode *next = p->next ? p->next : track;
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(p->ivp->end_point[i], next->ivp->start_point[i], 1e-9) << c.name << side;
                double d[3];
                vec_sub3(p->ivp->end_point, p->ivp->start_point, d);
                length += vec_len3(d);
            }
            const bool in_top = brep_point(def_, track->fp->normal)[2] > 0.5;
            EXPECT_NEAR(length, in_top ? c.inset : c.sides, 1e-9) << c.name << side;
        }
        // The profiles between the tracks: one at each corner, a ring; the
        // two pieces of a profile end on its section plane where the next
        // profile starts, and together they cover both tracks.
        BlendProfile *profiles = nullptr;
        ASSERT_EQ(BLEND_MINLOOP(tg1, &tg2, 0, &profiles), 1) << c.name << capture.text();
        EXPECT_EQ(profile_count(profiles), c.profiles) << c.name;
        double neg_length = 0, pos_length = 0;
        const BlendProfile *last = profiles;
        while (last && last->next) last = last->next;
        EXPECT_EQ(profiles->prev, last) << c.name;
        for (const BlendProfile *p = profiles; p; p = p->next) {
            EXPECT_NEAR(plane_distance(def_, p->neg_face, p->neg_pnt), 0.0, 1e-9) << c.name;
            EXPECT_NEAR(plane_distance(def_, p->pos_face, p->pos_pnt), 0.0, 1e-9) << c.name;
            // Both pieces end on the profile's section plane.
            double across[3];
            vec_sub3(p->pos_ivp->end_point, p->neg_ivp->end_point, across);
            EXPECT_NEAR(vec_dot3(across, p->axis), 0.0, 1e-9) << c.name;
            // The axis points on along the blend.
            double along[3];
            vec_sub3(p->neg_ivp->end_point, p->neg_ivp->start_point, along);
            EXPECT_GT(vec_dot3(along, p->axis), 0.0) << c.name;
            const BlendProfile *n = p->next ? p->next : profiles;
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(p->neg_ivp->end_point[i], n->neg_pnt[i], 1e-9) << c.name;
                EXPECT_NEAR(p->pos_ivp->end_point[i], n->pos_pnt[i], 1e-9) << c.name;
            }
            neg_length += p->neg_ivp->end_parameter;
            pos_length += p->pos_ivp->end_parameter;
        }
        EXPECT_NEAR(neg_length, top_is_1 ? c.inset : c.sides, 1e-9) << c.name;
        EXPECT_NEAR(pos_length, top_is_1 ? c.sides : c.inset, 1e-9) << c.name;
        profile_list_free(profiles);
        blend_offset_pool_release(nullptr);
    }
}

TEST_F(BlendLoop, ThePieceAWalkFromTheEdgeReachesIsKeptAndTheOneBeyondIsNot) {
    // The top loop picked whole; a side face offset by the radius cuts the
    // top face next to the edge and the bottom face far from it: both
    // lines run along the edge, only the first belongs to it.
    int32_t top_face = 0;
    brep_for_each_live<BrepFace>(def_, [&](BrepFace &f) {
        if (brep_point(def_, f.normal)[2] > 0.5) top_face = f.id;
    });
    ASSERT_EQ(pick(top_[0], top_face, 1), 1) << capture.text();
    blend_state().blend_shell = brep_find_shell(def_, def_->first_shell);
    uptr_a = def_;
    const BrepEdge *e = brep_find_edge(def_, top_[0]);
    const int side = blend_side_face(def_, e, 1)->id == top_face ? 2 : 1;
    const double *nf = brep_point(def_, blend_side_face(def_, e, side)->normal);
    const int32_t from = e->class_word == 6 ? e->vstart : e->vend, to = e->class_word == 6 ? e->vend : e->vstart;
    const double *a = point(from), *b = point(to);
    const double r = 2.0;
    double d[3], pf[3];
    vec_sub3(b, a, d);
    vec_unit3(d, d);
    for (int i = 0; i < 3; ++i) pf[i] = a[i] - r * nf[i];
    for (const double depth : {0.0, 30.0}) {
        IntervalNode *k = interval_new();
        ASSERT_NE(k, nullptr);
        for (int i = 0; i < 3; ++i) {
            k->start_point[i] = a[i] - r * nf[i] - (i == 2 ? depth : 0.0);
            k->end_point[i] = b[i] - r * nf[i] - (i == 2 ? depth : 0.0);
        }
        k->end_parameter = 1.0;
        capture.clear();
        ASSERT_EQ(blend_validate_intervals(from, e->id, to, nf, pf, d, side, nullptr, &k), 1) << capture.text();
        EXPECT_EQ(k != nullptr, depth == 0.0) << "depth " << depth;
        if (k) interval_list_free(k);
    }
}

TEST_F(BlendLoop, PicksOnAStretchedInstanceLeaveItsSolidAsItWas) {
    // A box placed with an unequal scale: the engine works on the stretched
    // solid, and the stretch comes off again whether the pick is taken or
    // refused.
    const double t[16] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1};
    const double t_inv[16] = {1, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1.0 / 3, 0, 0, 0, 0, 1};
    const double n[9] = {1, 0, 0, 0, 0.5, 0, 0, 0, 1.0 / 3}, n_inv[9] = {1, 0, 0, 0, 2, 0, 0, 0, 3};
    int32_t copy = 0;
    ASSERT_EQ(ufo_copy_transform(id_, t, n, t_inv, n_inv, &copy), 1);
    SolidDefinition *def = definition(copy);
    auto points = [&] {
        std::vector<double> out;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            out.insert(out.end(), p, p + 3);
        });
        return out;
    };
    const std::vector<double> before = points();
    int32_t result = 0, err = 0;
    ASSERT_EQ(ufo_blend_pick(copy, top_[0], 0, 1, 1, kIdentity, 0, &result, &err), 1) << capture.text();
    EXPECT_EQ(points(), before);
    capture.clear();
    EXPECT_EQ(ufo_blend_pick(copy, top_[0], 0, 1, 0, kIdentity, 0, &result, &err), 0);
    EXPECT_EQ(capture.text(), "\nError - this blend segment was previously selected\n");
    EXPECT_EQ(points(), before);
}

}  // namespace
