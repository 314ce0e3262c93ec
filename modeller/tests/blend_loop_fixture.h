// Pieces of the loop blend tests: the identity
// placement of the picks, an L-shaped prism, and a box whose top is split
// along a diagonal into two coplanar faces.
#pragma once
#include <gtest/gtest.h>

#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

inline const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};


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

// Splits the top face (z = 30) of a box from lo to hi along its diagonal
// from lo's corner to hi's: two coplanar faces of different tags.
inline bool split_top(SolidDefinition *def) {
    BrepVertex *a = nullptr, *c = nullptr;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        if (p[2] != 30) return;
        if (p[0] == 0 && p[1] == 0) a = &v;
        if (p[0] != 0 && p[1] != 0) c = &v;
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
