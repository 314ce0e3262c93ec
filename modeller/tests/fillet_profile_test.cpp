// One piece of a fillet's end profile, laid along a line in the top face
// of a block: to a target inside the face, across the face to a point of
// its boundary (splitting the edge there) or to one of its vertices, and
// the refusals of a piece that cannot end the profile or passes through a
// vertex of the face.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "modeller/blends/fillet/fillet_profile.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/brep_euler.h"
#include "modeller/tests/fillet_sections.h"
#include "modeller/tests/solid_fixture.h"

namespace {

using Point = std::array<double, 3>;

class FilletProfileStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_tol_ = modeller_tol;
        modeller_tol = 2e-7;
        fresh();
    }
    // A new L in place of the one the last piece changed.
    void fresh() {
        ufo_reset_instances();
        top = 0;
        def = definition(make_small_ell());
        ASSERT_NE(def, nullptr);
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (brep_point(def, f.normal)[2] > 0.5) top = f.id;
        });
        ASSERT_NE(top, 0);
    }
    void TearDown() override {
        modeller_tol = saved_tol_;
        ufo_reset_instances();
    }
    int32_t vertex_at(const Point &p) {
        int32_t found = 0;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            if (same_point(point_of(def, v.id), p)) found = v.id;
        });
        return found;
    }
    // One piece from the vertex at `from` towards target, as the profile
    // walk lays it: the intervals of that line in the top face, then the
    // step. Its result, with the state in st.
    int piece(const Point &from, const Point &target, int last, int32_t v2, int32_t current = 0) {
        st = FilletProfileStep();
        st.k = 3;
        st.last = last;
        st.v2 = v2;
        st.face = top;
        st.vertex = current ? current : vertex_at(from);
        EXPECT_NE(st.vertex, 0);
        const double up[3] = {0, 0, 1};
        vec_copy3(up, st.normal);
        double d[3];
        for (int i = 0; i < 3; ++i) {
            st.target[i] = target[size_t(i)];
            d[i] = target[size_t(i)] - from[size_t(i)];
        }
        st.length = vec_len3(d);
        vec_unit3(d, d);
        Intercept *intercepts = nullptr;
        int hit = 0;
        EXPECT_EQ(LINEVFACE(def, brep_find_face(def, top), 0, 0, 0, from.data(), d, up, &hit, &intercepts), 1);
        EXPECT_NE(intercepts, nullptr);
        if (!intercepts) return -1;
        EXPECT_EQ(bool_form_intervals(def, 2, top, intercepts, d, up, &st.intervals), 1);
        pool_put_intercepts(intercepts);
        if (!st.intervals) return -1;
        const int got = fillet_profile_step(def, &st);
        interval_list_free(st.intervals);
        st.intervals = nullptr;
        return got;
    }
    SolidDefinition *def = nullptr;
    int32_t top = 0;
    FilletProfileStep st;
    double saved_tol_ = 0;
    OutputCapture capture;
};

// Pieces that end the step or carry it on: a target inside the face is
// reached by an edge into it; a target beyond the far side of the face
// stops the piece at the boundary (crossed, not done), splitting the edge
// there; a target on the boundary or at a vertex is done there too. Each
// piece's edge takes the step's profile index and is the first profile
// edge.
TEST_F(FilletProfileStepTest, PiecesEndInsideOnTheBoundaryOrAtAVertex) {
    struct Case {
        const char *what;
        Point from, target;
        int crossed, done, new_vertices;
        Point reached;
    } cases[] = {
        {"inside the face", {0, 0, 1}, {0.5, 0.25, 1}, 0, 1, 1, {0.5, 0.25, 1}},
        {"beyond the far side", {0, 0, 1}, {4, 1, 1}, 1, 0, 1, {2, 0.5, 1}},
        {"on the far side", {2, 0, 1}, {1.5, 1, 1}, 1, 1, 1, {1.5, 1, 1}},
        {"at a vertex", {0, 0, 1}, {1, 2, 1}, 1, 1, 0, {1, 2, 1}},
    };
    for (const Case &c : cases) {
        fresh();
        const BrepCounts before = expect_valid(def, c.what);
        capture.clear();
        ASSERT_EQ(piece(c.from, c.target, 0, 0), 1) << c.what << capture.text();
        EXPECT_EQ(st.crossed, c.crossed) << c.what;
        EXPECT_EQ(st.done, c.done) << c.what;
        const Point at = point_of(def, st.vertex);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[size_t(i)], c.reached[size_t(i)], 1e-9) << c.what;
        const BrepEdge *e = brep_find_edge(def, st.edge);
        ASSERT_NE(e, nullptr) << c.what;
        EXPECT_EQ(e->class_word, 3) << c.what;
        EXPECT_TRUE(e->vstart == st.vertex || e->vend == st.vertex) << c.what;
        EXPECT_EQ(st.first_edge, st.edge) << c.what;
        const BrepCounts after = expect_valid(def, c.what);
        EXPECT_EQ(after.vertices, before.vertices + c.new_vertices) << c.what;
        // A piece across the face cuts a face off it, one into it does not.
        EXPECT_EQ(after.faces, before.faces + c.crossed) << c.what;
    }
}

// Pieces that cannot be laid: the last step must end at side 2's
// tangent-line vertex (not inside the face, not at another vertex); a line
// that passes through a vertex of the face and runs on inside it would
// leave the profile touching the face's outline; a line that does not
// start at the current vertex is no piece of this profile (no message).
TEST_F(FilletProfileStepTest, PiecesThatCannotEndTheProfileAreRefused) {
    struct Case {
        const char *what;
        Point from, target;
        int last;
        Point v2;
        const char *message;  // null: refused silently
    } cases[] = {
        {"last step inside the face", {0, 0, 1}, {0.5, 0.25, 1}, 1, {1, 2, 1},
         "Error - cannot complete fillet intersection"},
        {"last step at another vertex", {0, 0, 1}, {1, 2, 1}, 1, {0, 2, 1},
         "Error - cannot complete fillet intersection"},
        {"through the inside corner", {2, 0, 1}, {0, 2, 1}, 0, {0, 0, 1}, "Error - interference detected"},
    };
    for (const Case &c : cases) {
        fresh();
        const BrepCounts before = expect_valid(def, c.what);
        capture.clear();
        EXPECT_EQ(piece(c.from, c.target, c.last, vertex_at(c.v2)), 0) << c.what;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.what << capture.text();
        const BrepCounts after = expect_valid(def, c.what);
        EXPECT_EQ(after.edges, before.edges) << c.what;
    }
    // The current vertex is not where the line starts.
    fresh();
    const BrepCounts before = expect_valid(def, "elsewhere");
    capture.clear();
    EXPECT_EQ(piece({0, 0, 1}, {0.5, 0.25, 1}, 0, 0, vertex_at({2, 1, 1})), 0);
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(expect_valid(def, "elsewhere").edges, before.edges);
}

// Old edges removed chain by chain in the L's top face: a loose chain of
// edges goes edge by edge with its vertices back to the vertex it hangs
// from; an edge that cuts a face off the top face goes with that face and
// the chain ends at the next edge carrying a profile index; an edge held
// at both ends by other edges is refused and the solid kept.
TEST_F(FilletProfileStepTest, OldEdgesGoChainByChain) {
    struct Case {
        const char *what;
        int shape;  // 0 a loose chain of two edges, 1 a face cut off
        int expect;
        const char *message;  // for a refusal
    } cases[] = {
        {"a loose chain back to its vertex", 0, 1, nullptr},
        {"a face cut off, then a profile edge", 1, 1, nullptr},
        {"an edge held at both ends", 2, 0, "Error - failed to kill edge vertex"},
    };
    const double up[3] = {0, 0, 1};
    for (const Case &c : cases) {
        fresh();
        const BrepCounts plain = expect_valid(def, c.what);
        const int32_t corner = vertex_at({0, 0, 1});
        int32_t start = 0, at = 0, cut_off = 0;
        if (c.shape == 1) {
            BrepEdge *e = nullptr;
            BrepFace *f = nullptr;
            ASSERT_EQ(fillet_cut_face(def, top, corner, vertex_at({1, 1, 1}), up, 0, &e, &f), 1) << c.what;
            start = e->id;
            at = corner;
            cut_off = f->id;
            // Every other edge at the corner is a profile's: the chain stops
            // there.
            for (BrepEdge *x : fillet_edges_at(def, corner))
                if (x->id != start) x->class_word = 1;
        } else {
            BrepVertex *a = nullptr, *b = nullptr;
            BrepEdge *ea = nullptr, *eb = nullptr;
            const double pa[3] = {0.5, 0.5, 1}, pb[3] = {0.7, 0.4, 1};
            ASSERT_EQ(fillet_grow(def, corner, top, pa, &a, &ea), 1) << c.what;
            ASSERT_EQ(fillet_grow(def, a->id, top, pb, &b, &eb), 1) << c.what;
            start = c.shape == 0 ? eb->id : ea->id;
            at = c.shape == 0 ? b->id : corner;
        }
        const BrepCounts before = expect_valid(def, c.what);
        capture.clear();
        EXPECT_EQ(fillet_kill_chain(def, start, at, 1, top, corner), c.expect) << c.what << capture.text();
        const BrepCounts after = expect_valid(def, c.what);
        if (!c.expect) {
            EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.what << capture.text();
            EXPECT_EQ(after.edges, before.edges) << c.what;
            EXPECT_EQ(after.vertices, before.vertices) << c.what;
            continue;
        }
        EXPECT_EQ(capture.text(), "") << c.what;
        EXPECT_EQ(after.faces, plain.faces) << c.what;
        EXPECT_EQ(after.edges, plain.edges) << c.what;
        EXPECT_EQ(after.vertices, plain.vertices) << c.what;
        EXPECT_NE(brep_find_face(def, top), nullptr) << c.what;
        if (cut_off) {
            EXPECT_EQ(brep_find_face(def, cut_off), nullptr) << c.what;
        }
        EXPECT_NE(brep_find_vertex(def, corner), nullptr) << c.what;
    }
}

// Where a step goes on after a piece from (0, 0, 1) towards (4, 1, 1)
// left the top face at (2, 0.5, 1), across its edge to the side face
// x = 2: that face, when the step's generator line meets its plane at a
// point the profile turns to; none when the line runs parallel to the
// faces there, meets the plane behind the profile or outside the face.
TEST_F(FilletProfileStepTest, APieceThatLeavesTheFaceGoesOnInTheFaceBeyond) {
    struct Case {
        const char *what;
        Point line_point, line_dir;
        int found;
    } cases[] = {
        {"down the side face", {4, 1, 1}, {-1, 0, -0.25}, 1},
        {"a line along the side face", {4, 1, 1}, {0, 1, 0}, 0},
        {"behind the profile", {4, 0.2, 1}, {-1, 0, -0.25}, 0},
        {"above the solid", {4, 1, 1}, {-1, 0, 0.25}, 0},
    };
    for (const Case &c : cases) {
        fresh();
        ASSERT_EQ(piece({0, 0, 1}, {4, 1, 1}, 0, 0), 1) << c.what;
        ASSERT_EQ(st.crossed, 1) << c.what;
        ASSERT_EQ(st.done, 0) << c.what;
        int32_t side = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
            if (brep_point(def, f.normal)[0] > 0.5 && fillet_face_has_vertex(def, f.id, st.vertex)) side = f.id;
        });
        const int32_t left[2] = {top, st.made_face};
        const Point at = point_of(def, st.vertex);
        double profile_dir[3] = {4, 1, 0};
        vec_unit3(profile_dir, profile_dir);
        int32_t face = 0;
        double normal[3] = {0, 0, 0};
        capture.clear();
        EXPECT_EQ(fillet_next_face(def, st.vertex, left, at.data(), c.line_point.data(), c.line_dir.data(),
                                   profile_dir, &face, normal),
                  c.found)
            << c.what;
        EXPECT_EQ(capture.text(), "") << c.what;
        if (!c.found) continue;
        EXPECT_EQ(face, side) << c.what;
        EXPECT_NEAR(normal[0], 1.0, 1e-12) << c.what;
    }
}

// A profile across the L's corner at (2, 0, 1) from (1.5, 0, 1) on its
// top edge to (2, 0, 0.5) on its vertical edge, with the front face as
// the strip: the first step leaves the top face at x = 2 and goes on down
// the side face to where its generator line meets that face; the last
// ends at the vertical edge's vertex. The corner's parts of both faces
// then join the strip, and the corner vertex goes.
TEST_F(FilletProfileStepTest, AProfileGoesOnAcrossTheEdgeOfItsEndFace) {
    const double up[3] = {0, 0, 1};
    const int32_t v = vertex_at({2, 0, 1});
    BrepEdge *half = nullptr;
    BrepVertex *t1 = nullptr, *t2 = nullptr;
    const double p1[3] = {1.5, 0, 1}, p2[3] = {2, 0, 0.5};
    ASSERT_EQ(brep_semv(def, brep_find_edge(def, edge_from_to(def, {0, 0, 1}, {2, 0, 1})), p1, &half, &t1), 1);
    ASSERT_EQ(brep_semv(def, brep_find_edge(def, edge_from_to(def, {2, 0, 1}, {2, 0, 0})), p2, &half, &t2), 1);
    const BrepCounts before = expect_valid(def, "split");
    // Step 1 aims beyond the top face; its generator line meets the side
    // face x = 2 at (2, 0.45, 0.6). Step 2's meets it at (2, 0, 0.5).
    const std::vector<double> points = {1.5, 0, 1, 2.5, 0.55, 1, 2, 0, 0.5};
    const std::vector<double> generators = {0, 0, 0, -0.5, -0.1, -0.4, 1, 0, 0};
    std::vector<int32_t> ids;
    capture.clear();
    ASSERT_EQ(fillet_make_profile(def, v, top, up, t1->id, t2->id, points, 2, &ids, generators), 1)
        << capture.text();
    ASSERT_EQ(ids.size(), 3u);
    const Point inner = point_of(def, ids[1]);
    const Point want = {2, 0.45, 0.6};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(inner[size_t(i)], want[size_t(i)], 1e-9);
    EXPECT_EQ(brep_find_vertex(def, v), nullptr);
    // Added: the vertex where the profile crossed x = 2 and the one inside
    // the side face; gone: the corner vertex. The corner's two face parts
    // joined the strip: no face more than before.
    const BrepCounts after = expect_valid(def, "across");
    EXPECT_EQ(after.vertices, before.vertices + 1);
    EXPECT_EQ(after.faces, before.faces);
    EXPECT_EQ(after.genus, 0);
    // Without the generator lines there is no face to go on in.
    fresh();
    const int32_t w = vertex_at({2, 0, 1});
    ASSERT_EQ(brep_semv(def, brep_find_edge(def, edge_from_to(def, {0, 0, 1}, {2, 0, 1})), p1, &half, &t1), 1);
    ASSERT_EQ(brep_semv(def, brep_find_edge(def, edge_from_to(def, {2, 0, 1}, {2, 0, 0})), p2, &half, &t2), 1);
    capture.clear();
    EXPECT_EQ(fillet_make_profile(def, w, top, up, t1->id, t2->id, points, 2, &ids), 0);
    EXPECT_NE(capture.text().find("Error - failed to find next face"), std::string::npos) << capture.text();
}

}  // namespace
