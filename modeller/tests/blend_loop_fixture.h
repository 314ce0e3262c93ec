// Pieces of the loop blend tests: the fixture that attaches the blend
// engine and leaves nothing behind, the identity placement of the picks, an L-shaped prism, a box with a V-shaped notch, a box whose top is split
// along a diagonal into two coplanar faces, and the check that every face
// of a result is flat and faces out.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"
#include "modeller/testing/blend_testing.h"

inline const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The edge from a to b (points, within the modeller's tolerance), 0 when
// there is none.
inline int32_t edge_at(SolidDefinition *def, const double a[3], const double b[3]) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *q = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        if ((pt_coincident(p, a, 1) && pt_coincident(q, b, 1)) || (pt_coincident(p, b, 1) && pt_coincident(q, a, 1)))
            found = e.id;
    });
    return found;
}

// The blend engine attached for the test and its state, picks, working
// records and instances dropped afterwards; messages are captured.
class BlendEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = blend_engine_hooks();
        blend_engine_attach();
        blend_state_reset();
    }
    void TearDown() override {
        blend_release_working_records();
        blend_state_reset();
        ufo_blend_select_reset();
        blend_engine_hooks() = saved_;
        ufo_reset_instances();
    }
    // A table's next case starts from no instances, no blend state and no
    // picks.
    void new_case() {
        ufo_reset_instances();
        blend_state_reset();
        ufo_blend_select_reset();
    }
    // A 10 x 20 x 30 box whose vertical edge at (10, 0) is rounded with
    // radius r in the given number of facets.
    int32_t box_with_rounded_edge(double r, int facets) {
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, v_lo[3] = {10, 0, 0}, v_hi[3] = {10, 0, 30};
        const int32_t id = make_box(lo, hi);
        EXPECT_EQ(ufo_fillet_edge(id, edge_at(definition(id), v_lo, v_hi), 0, facets, 0, r, r), 1) << capture.text();
        return id;
    }
    // Picks the chain through the corners, edge by edge; *closed as the
    // last pick left it.
    bool pick_chain(int32_t id, const std::vector<std::array<double, 3>> &corners, int32_t *closed) {
        SolidDefinition *def = definition(id);
        int32_t err = 0;
        for (size_t k = 0; k + 1 < corners.size(); ++k) {
            const int32_t e = edge_from_to(def, corners[k], corners[k + 1]);
            if (!e || ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, closed, &err) != 1) return false;
        }
        return true;
    }
    BlendEngineHooks saved_;
    OutputCapture capture;
};



// An L-shaped prism: two arms of width 10 meeting square, 30 high.
inline int32_t make_ell() {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double bottom[6][3] = {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}};
    double top[6][3];
    for (int i = 0; i < 6; ++i) top[i][0] = bottom[i][0], top[i][1] = bottom[i][1], top[i][2] = 30;
    int32_t id = 0;
    EXPECT_EQ(create_regular(6, nullptr, lo, down, bottom, up, top, &id), 1);
    return id;
}

// Splits the top face (z = 30) along the line between two of its corners
// (x, y): two coplanar faces of different tags.
inline bool split_top_along(SolidDefinition *def, const std::array<double, 2> &pa, const std::array<double, 2> &pb) {
    BrepVertex *a = nullptr, *c = nullptr;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        if (p[2] != 30) return;
        if (p[0] == pa[0] && p[1] == pa[1]) a = &v;
        if (p[0] == pb[0] && p[1] == pb[1]) c = &v;
    });
    if (!a || !c) return false;
    auto top_edge_at = [&](BrepVertex *v) {
        BrepEdge *found = nullptr;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            const double *p = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
            const double *q = brep_vertex_point(def, brep_find_vertex(def, e.vend));
            if ((e.vstart == v->id || e.vend == v->id) && p[2] == 30 && q[2] == 30) found = &e;
        });
        return found;
    };
    const double up[3] = {0, 0, 1};
    for (int f1 = 0; f1 <= 1; ++f1)
        for (int f2 = 0; f2 <= 1; ++f2) {
            BrepEdge *made = nullptr;
            BrepFace *face = nullptr;
            OutputCapture quiet;
            if (!brep_mef(def, a, f1, top_edge_at(a), c, f2, top_edge_at(c), 0, 0, up, &made, &face)) continue;
            const double *n = brep_point(def, brep_find_face(def, brep_find_loop(def, made->nloop)->face)->normal);
            if (n[2] < 0.5) return false;
            face->tag = ++def->highest_face_tag;
            return true;
        }
    return false;
}

// Splits the top face of a box from the origin to (x, y, 30) along its
// diagonal from the origin's corner to the far one.
inline bool split_top(SolidDefinition *def) {
    std::array<double, 2> far = {0, 0};
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        if (p[2] == 30 && p[0] != 0 && p[1] != 0) far = {p[0], p[1]};
    });
    return split_top_along(def, {0, 0}, far);
}

// Every face flat, its first loop turning about its normal, every loop's
// normal pointing out of the solid's faces consistently (the outer loop
// along the plane normal).
inline void expect_flat_faces(SolidDefinition *def, const char *name) {
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *n = brep_point(def, f.normal);
        ASSERT_NE(n, nullptr) << name << " face " << f.id;
        const BrepLoop *l = brep_find_loop(def, f.first_loop);
        const auto pts = loop_points(def, l);
        ASSERT_GE(pts.size(), 3u) << name;
        double newell[3] = {0, 0, 0};
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto &p = pts[i], &q = pts[(i + 1) % pts.size()];
            newell[0] += (p[1] - q[1]) * (p[2] + q[2]);
            newell[1] += (p[2] - q[2]) * (p[0] + q[0]);
            newell[2] += (p[0] - q[0]) * (p[1] + q[1]);
            double d[3];
            vec_sub3(p.data(), pts[0].data(), d);
            EXPECT_NEAR(vec_dot3(d, n), 0.0, 1e-9) << name << " face " << f.id;
        }
        vec_unit3(newell, newell);
        EXPECT_GT(vec_dot3(newell, n), 0.999) << name << " face " << f.id;
    });
}

// The edges and vertices a blend left a working mark on (class word).
inline int marks_left(SolidDefinition *def) {
    int marked = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) { marked += e.class_word != 0; });
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { marked += v.class_word != 0; });
    return marked;
}

// What every blended solid must be: valid, one shell, genus 0, every face
// flat and facing out, no working marks left. Its counts.
inline BrepCounts expect_sound_blend(SolidDefinition *def, const char *name) {
    const BrepCounts after = expect_valid(def, name);
    EXPECT_EQ(after.shells, 1) << name;
    EXPECT_EQ(after.genus, 0) << name;
    expect_flat_faces(def, name);
    EXPECT_EQ(marks_left(def), 0) << name;
    return after;
}

// The notch: its corners on the top front edge of the box (0..20, 0..20,
// 0..30) at x1 and x2, its bottom on the front at (xm, 0, z0) and its far
// corner on the top at (xm, d, 30). The box less a three-sided prism whose
// two long sides hold the notch's walls.
struct Notch {
    double x1, x2, xm, z0, d;
    std::array<double, 3> left() const { return {x1, 0, 30}; }
    std::array<double, 3> right() const { return {x2, 0, 30}; }
    std::array<double, 3> bottom() const { return {xm, 0, z0}; }
    std::array<double, 3> back() const { return {xm, d, 30}; }
};

inline int32_t notched_box(const Notch &n) {
    const double lo[3] = {0, 0, 0}, hi[3] = {20, 20, 30};
    const int32_t box = make_box(lo, hi);
    const double axis[3] = {0, n.d, 30 - n.z0};
    double up[3];
    vec_unit3(axis, up);
    // Across the prism: from the walls' common line towards each corner.
    auto across = [&](double x, double out[3]) {
        double w[3] = {x - n.xm, 0, 30 - n.z0};
        const double s = vec_dot3(w, up);
        for (int i = 0; i < 3; ++i) w[i] -= s * up[i];
        vec_unit3(w, out);
    };
    double u1[3], u2[3];
    across(n.x1, u1);
    across(n.x2, u2);
    double bottom[3][3], top[3][3];
    for (int i = 0; i < 3; ++i) {
        bottom[0][i] = (i == 0 ? n.xm : i == 2 ? n.z0 : 0) - axis[i];
        bottom[1][i] = bottom[0][i] + 60 * u1[i];
        bottom[2][i] = bottom[0][i] + 60 * u2[i];
    }
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) top[k][i] = bottom[k][i] + 3 * axis[i];
    const double origin[3] = {0, 0, 0}, down[3] = {-up[0], -up[1], -up[2]};
    int32_t tool = 0;
    EXPECT_EQ(create_regular(3, nullptr, origin, down, bottom, up, top, &tool), 1);
    int32_t result = 0;
    EXPECT_EQ(ufo_boolean(1, box, tool, &result), 1);
    return result;
}
