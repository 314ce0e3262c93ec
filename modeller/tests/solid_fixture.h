// Shared pieces of the modeller tests: a solid instance's definition and
// a vertex's point, a definition that is freed with the test, message
// capture, the prism built by the extrusion sequence of
// Euler operators (optionally as a through-hole of an earlier prism), and
// the invariant check after each step.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_check.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/ufo_instances.h"

// The definition of solid instance id, or null.
inline SolidDefinition *definition(int32_t id) {
    UfoInstance *inst = nullptr;
    ufo_find_instance(id, &inst);
    return inst ? inst->def : nullptr;
}

// The point of vertex v of def.
inline std::array<double, 3> point_of(SolidDefinition *def, int32_t v) {
    const double *p = brep_vertex_point(def, brep_find_vertex(def, v));
    return {p[0], p[1], p[2]};
}

// Two points that agree to rounding.
inline bool same_point(const std::array<double, 3> &a, const std::array<double, 3> &b) {
    return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) < 1e-12;
}

// The live edge from a to b (either way round); 0 when none.
inline int32_t edge_from_to(SolidDefinition *def, const std::array<double, 3> &a, const std::array<double, 3> &b) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const std::array<double, 3> s = point_of(def, e.vstart), t = point_of(def, e.vend);
        if ((same_point(s, a) && same_point(t, b)) || (same_point(s, b) && same_point(t, a))) found = e.id;
    });
    return found;
}

// Asserts that a definition passes every invariant check, and returns its
// counts.
inline BrepCounts expect_valid(const SolidDefinition *def, const char *when) {
    BrepCounts counts;
    std::string report;
    EXPECT_EQ(brep_check(def, &counts, &report), 1) << when << ":\n" << report;
    return counts;
}

// The records of a prism made by the extrusion sequence.
struct Prism {
    BrepFace *bottom = nullptr, *top = nullptr;
    std::vector<BrepVertex *> bottom_v, top_v;
    std::vector<BrepFace *> sides;
    std::vector<BrepEdge *> vertical;
};

// Builds a prism over n bottom points lifted by height, checking the
// invariants after every operator. As a hole (outer given), the prism's
// bottom and top faces become rings of the outer prism's faces, which
// makes a through-hole.
inline bool build_prism(SolidDefinition *def, const std::vector<std::array<double, 3>> &bottom, double height,
                        Prism *out, const Prism *outer = nullptr) {
    const int n = static_cast<int>(bottom.size());
    const double down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    auto top_point = [&](int i) {
        return std::array<double, 3>{bottom[i][0], bottom[i][1], bottom[i][2] + height};
    };
    BrepVertex *b0, *t0, *b, *t;
    BrepFace *f;
    BrepShell *s;
    BrepEdge *v0, *v;
    if (!brep_mvfs(def, bottom[0].data(), down, &b0, &f, &s)) return false;
    out->bottom = f;
    expect_valid(def, "mvfs");
    if (outer) {
        if (!brep_kfsmr(def, f, outer->bottom)) return false;
        expect_valid(def, "kfsmr");
    }
    if (!brep_mev(def, b0, 1, nullptr, 0, 0, top_point(0).data(), &t0, &v0)) return false;
    out->bottom_v = {b0};
    out->top_v = {t0};
    out->vertical = {v0};
    b = b0;
    t = t0;
    v = v0;
    for (int i = 1; i < n; ++i) {
        BrepVertex *bn, *tn;
        BrepEdge *e, *vn, *top_edge;
        BrepFace *side;
        if (!brep_mev(def, b, 0, v, 0, 0, bottom[i].data(), &bn, &e)) return false;
        if (!brep_mev(def, bn, 0, e, 0, 0, top_point(i).data(), &tn, &vn)) return false;
        if (!brep_mef(def, t, 1, v, tn, 0, vn, 0, 0, nullptr, &top_edge, &side)) return false;
        expect_valid(def, "side face");
        out->bottom_v.push_back(bn);
        out->top_v.push_back(tn);
        out->vertical.push_back(vn);
        out->sides.push_back(side);
        b = bn;
        t = tn;
        v = vn;
    }
    BrepEdge *closing, *top_closing;
    BrepFace *last_side, *top;
    if (!brep_mef(def, b0, 1, v0, b, 0, v, 0, 0, nullptr, &closing, &last_side)) return false;
    out->sides.push_back(last_side);
    if (!brep_mef(def, t0, 0, v0, t, 1, v, 0, 0, up, &top_closing, &top)) return false;
    out->top = top;
    expect_valid(def, "top face");
    if (outer) {
        if (!brep_kfmrg(def, top, outer->top)) return false;
        out->top = outer->top;
        expect_valid(def, "kfmrg");
    }
    return true;
}

inline std::vector<std::array<double, 3>> square(double lo, double hi) {
    return {{lo, lo, 0}, {hi, lo, 0}, {hi, hi, 0}, {lo, hi, 0}};
}

// A definition freed at the end of the test, with the messages captured.
class SolidTest : public ::testing::Test {
protected:
    void TearDown() override { solid_definition_free(def); }
    SolidDefinition *def = solid_definition_new();
    OutputCapture capture;
};

// A unit box in def; a second definition holds a unit box with a square
// through-hole from 0.25 to 0.75. The hole's loop runs clockwise seen from
// above, so that the face lies on its left like on the outer loop's.
class HoledBoxTest : public SolidTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(build_prism(def, square(0, 1), 1, &box));
        ASSERT_TRUE(build_prism(holed_def, square(0, 1), 1, &outer));
        auto hole_square = square(0.25, 0.75);
        std::reverse(hole_square.begin(), hole_square.end());
        ASSERT_TRUE(build_prism(holed_def, hole_square, 1, &hole, &outer));
    }
    void TearDown() override {
        solid_definition_free(holed_def);
        SolidTest::TearDown();
    }
    SolidDefinition *holed_def = solid_definition_new();
    Prism box, outer, hole;
};

// The edge that leaves vertex v along loop l (side flag 1 at v selects l),
// or null when the loop does not pass v.
inline BrepEdge *edge_leaving(SolidDefinition *def, const BrepLoop *l, int32_t v) {
    BrepEdge *e = brep_find_edge(def, l->ring_edge);
    if (!e) return nullptr;
    const int32_t start_at = e->ploop == l->id ? e->vstart : e->vend;
    BrepEdge *k = e;
    int32_t at = start_at;
    for (int guard = 0; guard < 4 * l->edge_count + 4; ++guard) {
        if (at == v) return k;
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        if (next > 0) k = brep_find_edge(def, next);
        if (k == e && at == start_at) break;
    }
    return nullptr;
}

// Points of the vertices met walking a loop from its ring edge.
inline std::vector<std::array<double, 3>> loop_points(SolidDefinition *def, const BrepLoop *l) {
    std::vector<std::array<double, 3>> pts;
    if (l->ring_edge <= 0) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, l->ring_vertex));
        pts.push_back({p[0], p[1], p[2]});
        return pts;
    }
    BrepEdge *e = brep_find_edge(def, l->ring_edge), *k = e;
    const int32_t start_at = e->ploop == l->id ? e->vstart : e->vend;
    int32_t at = start_at;
    do {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, at));
        pts.push_back({p[0], p[1], p[2]});
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        if (next > 0) k = brep_find_edge(def, next);
    } while (!(k == e && at == start_at) && pts.size() < 10000);
    return pts;
}

// The vertices lying off the plane of their face (beyond 1e-9), counted
// over every loop: 0 for a solid of flat faces.
inline int off_plane_vertices(SolidDefinition *def) {
    int bad = 0;
    brep_for_each_live<BrepLoop>(def, [&](BrepLoop &l) {
        const double *n = brep_point(def, brep_find_face(def, l.face)->normal);
        const auto pts = loop_points(def, &l);
        for (const auto &p : pts) {
            const double d = (p[0] - pts[0][0]) * n[0] + (p[1] - pts[0][1]) * n[1] + (p[2] - pts[0][2]) * n[2];
            if (std::fabs(d) > 1e-9) ++bad;
        }
    });
    return bad;
}

// A square lamina in the plane z = 0 from lo to hi: two faces on one loop
// each; the first face (made by brep_mvfs) has normal +z.
struct Lamina {
    BrepFace *first = nullptr, *second = nullptr;
    BrepVertex *corner[4] = {};
    BrepEdge *edge[4] = {};
};

inline bool build_lamina(SolidDefinition *def, double lo, double hi, Lamina *out) {
    const auto pts = square(lo, hi);
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    BrepShell *s;
    if (!brep_mvfs(def, pts[0].data(), up, &out->corner[0], &out->first, &s)) return false;
    for (int i = 1; i < 4; ++i)
        if (!brep_mev(def, out->corner[i - 1], 1, i == 1 ? nullptr : out->edge[i - 1], 0, 0, pts[i].data(),
                      &out->corner[i], &out->edge[i]))
            return false;
    return brep_mef(def, out->corner[3], 1, out->edge[3], out->corner[0], 0, out->edge[1], 0, 0, down,
                    &out->edge[0], &out->second) == 1;
}

// Gives every face without a plane normal the normal of its first loop
// (the prism fixture leaves the side faces without one); convex loops only.
inline void give_normals(SolidDefinition *def) {
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (f.normal > 0) return;
        const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
        double a[3], b[3], n[3];
        vec_sub3(pts[1].data(), pts[0].data(), a);
        vec_sub3(pts[2].data(), pts[1].data(), b);
        vec_cross(a, b, n);
        vec_unit3(n, n);
        f.normal = brep_new_geometry_at(def, n)->id;
    });
}

// A box from lo to hi as a new instance placed at lo.
inline int32_t make_box(const double lo[3], const double hi[3]) {
    const double down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
    const double bottom[4][3] = {{0, 0, 0}, {dx, 0, 0}, {dx, dy, 0}, {0, dy, 0}};
    const double top[4][3] = {{0, 0, dz}, {dx, 0, dz}, {dx, dy, dz}, {0, dy, dz}};
    int32_t id = 0;
    EXPECT_EQ(create_regular(4, nullptr, lo, down, bottom, up, top, &id), 1);
    return id;
}

// The volume enclosed by a definition's faces (divergence theorem over a
// fan of triangles of every loop).
inline double volume(SolidDefinition *def) {
    double v = 0.0;
    brep_for_each_live<BrepLoop>(def, [&](BrepLoop &l) {
        const auto pts = loop_points(def, &l);
        for (size_t i = 1; i + 1 < pts.size(); ++i) {
            double c[3];
            vec_cross(pts[i].data(), pts[i + 1].data(), c);
            v += vec_dot3(pts[0].data(), c) / 6.0;
        }
    });
    return v;
}
