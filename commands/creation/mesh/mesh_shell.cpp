// Completion of a piece of surface into a closed shell, and the merging of
// coplanar faces of the finished solid. The faces of a piece that no
// triangle claimed lie beyond its free border: the one whose border runs
// clockwise seen from above is the outside and becomes the base; those
// running counter-clockwise are holes. Under every border edge a vertical
// wall runs down to the base level; a hole's floor is then merged into the
// base as one of its rings.
#include <algorithm>
#include <cmath>
#include <set>

#include "commands/creation/mesh/mesh_internal.h"
#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"

namespace {

const double kDown[3] = {0.0, 0.0, -1.0};

BrepVertex *vertex(const MeshBuild &b, int32_t id) { return brep_find_vertex(b.def, id); }

// 1 when loop l runs through the vertices in this cyclic order.
bool runs_through(const MeshBuild &b, int32_t l, const std::vector<BrepVertex *> &want) {
    const std::vector<int32_t> c = mesh_loop_cycle(b.def, l);
    if (c.size() != want.size()) return false;
    for (size_t r = 0; r < c.size(); ++r) {
        size_t i = 0;
        while (i < c.size() && c[(r + i) % c.size()] == want[i]->id) ++i;
        if (i == c.size()) return true;
    }
    return false;
}

// The wall just split off: checked against its corners, given its plane
// and the next tag.
int dress_wall(MeshBuild &b, BrepFace *wall, const std::vector<BrepVertex *> &corners) {
    double n[3];
    if (!wall || !runs_through(b, wall->first_loop, corners) || !mesh_loop_normal(b.def, wall->first_loop, n)) {
        vel_printf("(E) the wall of the mesh solid could not be closed\n");
        return 0;
    }
    return mesh_dress_face(b, wall, n);
}

// Walls under every edge of face f's loop (top corners t_i, edges t_i to
// t_i+1 as the loop runs) down to the base level; f keeps the base polygon
// under the loop.
int build_walls(MeshBuild &b, BrepFace *f) {
    const int32_t l = f->first_loop;
    std::vector<int32_t> edge_ids;
    const std::vector<int32_t> ids = mesh_loop_cycle(b.def, l, &edge_ids);
    const size_t m = ids.size();
    if (m < 3) {
        vel_printf("(E) the border of the mesh could not be followed\n");
        return 0;
    }
    std::vector<BrepVertex *> top(m);
    std::vector<BrepEdge *> side(m);
    for (size_t i = 0; i < m; ++i) {
        top[i] = vertex(b, ids[i]);
        side[i] = brep_find_edge(b.def, edge_ids[i]);
        if (!top[i] || !side[i]) return 0;
    }
    auto under = [&](size_t i, double out[3]) {
        const double *p = brep_vertex_point(b.def, top[i]);
        out[0] = p[0];
        out[1] = p[1];
        out[2] = b.base;
    };
    double q[3];
    BrepVertex *b0 = nullptr, *prev = nullptr, *next = nullptr;
    BrepEdge *post = nullptr, *first_base = nullptr, *base_edge = nullptr, *cut = nullptr;
    BrepFace *wall = nullptr;
    under(0, q);
    if (!brep_mev(b.def, top[0], mesh_side_toward(side[0], top[0]->id, l), side[0], 0, 0, q, &b0, &post)) return 0;
    prev = b0;
    BrepEdge *prev_edge = post;
    for (size_t i = 1; i < m; ++i) {
        under(i, q);
        if (!brep_mev(b.def, prev, mesh_side_toward(prev_edge, prev->id, l), prev_edge, 0, 0, q, &next, &base_edge))
            return 0;
        if (!first_base) first_base = base_edge;
        if (!brep_mef(b.def, next, mesh_side_toward(base_edge, next->id, l), base_edge, top[i],
                      mesh_side_toward(side[i - 1], top[i]->id, l), side[i - 1], 0, 0, nullptr, &cut, &wall))
            return 0;
        if (!dress_wall(b, wall, {top[i], next, prev, top[i - 1]})) return 0;
        prev = next;
        prev_edge = base_edge;
    }
    if (!brep_mef(b.def, prev, mesh_side_toward(prev_edge, prev->id, l), prev_edge, b0,
                  mesh_side_toward(first_base, b0->id, l), first_base, 0, 0, nullptr, &cut, &wall))
        return 0;
    return dress_wall(b, wall, {b0, prev, top[m - 1], top[0]});
}

// Twice the signed area of loop l seen from above (positive
// counter-clockwise); false when the loop cannot be walked.
bool loop_area(const MeshBuild &b, int32_t l, double *area) {
    const std::vector<int32_t> c = mesh_loop_cycle(b.def, l);
    if (c.empty()) return false;
    double a = 0.0;
    for (size_t i = 0; i < c.size(); ++i) {
        const double *p = brep_vertex_point(b.def, vertex(b, c[i]));
        const double *q = brep_vertex_point(b.def, vertex(b, c[(i + 1) % c.size()]));
        if (!p || !q) return false;
        a += p[0] * q[1] - q[0] * p[1];
        if (p[2] <= b.base + b.tol) {
            vel_printf("(E) the base level %g is not below the border of the mesh\n", b.base);
            return false;
        }
    }
    *area = a;
    return true;
}

// Puts the loop enclosing the largest area (about the face's normal) first
// among the face's loops.
int outer_loop_first(MeshBuild &b, BrepFace *f) {
    const double *n = brep_point(b.def, f->normal);
    BrepLoop *best = nullptr;
    double best_area = -1.0;
    for (int32_t id = f->first_loop; id > 0;) {
        BrepLoop *l = brep_find_loop(b.def, id);
        if (!l) return 0;
        id = l->next;
        double m[3];
        const std::vector<int32_t> c = mesh_loop_cycle(b.def, l->id);
        if (!n || c.empty()) continue;
        // The Newell vector's length is twice the area enclosed.
        double a[3] = {0, 0, 0};
        for (size_t i = 0; i < c.size(); ++i) {
            const double *p = brep_vertex_point(b.def, vertex(b, c[i]));
            const double *q = brep_vertex_point(b.def, vertex(b, c[(i + 1) % c.size()]));
            a[0] += (p[1] - q[1]) * (p[2] + q[2]);
            a[1] += (p[2] - q[2]) * (p[0] + q[0]);
            a[2] += (p[0] - q[0]) * (p[1] + q[1]);
        }
        std::copy(a, a + 3, m);
        const double area = std::fabs(m[0] * n[0] + m[1] * n[1] + m[2] * n[2]);
        if (area > best_area) {
            best_area = area;
            best = l;
        }
    }
    if (!best || best->id == f->first_loop) return 1;
    return brep_unlink_loop(b.def, f, best) && brep_prepend_loop(b.def, f, best);
}

}  // namespace

int mesh_complete_shell(MeshBuild &b) {
    std::set<int32_t> triangle_faces;
    for (int t = 0; t < b.n; ++t)
        if (b.built[size_t(t)]) triangle_faces.insert(b.face[size_t(t)]);
    BrepFace *outer = nullptr;
    std::vector<BrepFace *> holes;
    for (int32_t id = b.shell->first_face; id > 0;) {
        BrepFace *f = brep_find_face(b.def, id);
        if (!f) return 0;
        id = f->next;
        if (triangle_faces.count(f->id)) continue;
        const BrepLoop *l = brep_find_loop(b.def, f->first_loop);
        double area = 0.0;
        if (!l || l->next != 0) {
            vel_printf("(E) the border of the mesh could not be followed\n");
            return 0;
        }
        if (!loop_area(b, l->id, &area)) return 0;
        if (area < 0.0 && !outer) {
            outer = f;
        } else if (area > 0.0) {
            holes.push_back(f);
        } else {
            vel_printf("(E) the open mesh is not a surface over its base: its border cannot be closed by walls\n");
            return 0;
        }
    }
    if (!outer && holes.empty()) return 1;  // a closed mesh
    if (!outer) {
        vel_printf("(E) the open mesh is not a surface over its base: its border cannot be closed by walls\n");
        return 0;
    }
    if (!build_walls(b, outer)) return 0;
    for (BrepFace *h : holes) {
        if (!build_walls(b, h) || !mesh_dress_face(b, h, kDown) || !brep_kfmrg(b.def, h, outer)) return 0;
    }
    return mesh_dress_face(b, outer, kDown);
}

int mesh_merge_coplanar(MeshBuild &b) {
    for (bool again = true; again;) {
        again = false;
        std::vector<int32_t> ids;
        brep_for_each_live<BrepEdge>(b.def, [&](const BrepEdge &e) { ids.push_back(e.id); });
        for (int32_t id : ids) {
            BrepEdge *e = brep_find_edge(b.def, id);
            const BrepLoop *p = e ? brep_find_loop(b.def, e->ploop) : nullptr;
            const BrepLoop *q = e ? brep_find_loop(b.def, e->nloop) : nullptr;
            if (!p || !q || p->face == q->face) continue;
            BrepFace *keep = brep_find_face(b.def, p->face), *gone = brep_find_face(b.def, q->face);
            const double *m = keep ? brep_point(b.def, keep->normal) : nullptr;
            const double *n = gone ? brep_point(b.def, gone->normal) : nullptr;
            // Faces meeting along an edge with one normal lie in one plane.
            if (!m || !n || m[0] * n[0] + m[1] * n[1] + m[2] * n[2] < 1.0 - 1e-9) continue;
            if (!brep_kef(b.def, e, gone)) return 0;
            again = true;
        }
    }
    // Edges left hanging into a merged face go with their free ends.
    for (bool again = true; again;) {
        again = false;
        std::vector<int32_t> ids;
        brep_for_each_live<BrepVertex>(b.def, [&](const BrepVertex &v) {
            if (v.valence == 1) ids.push_back(v.id);
        });
        for (int32_t id : ids) {
            BrepVertex *v = brep_find_vertex(b.def, id);
            BrepEdge *e = v && v->valence == 1 ? brep_find_edge(b.def, v->edge) : nullptr;
            if (!e) continue;
            if (!brep_kev(b.def, e, v)) return 0;
            again = true;
        }
    }
    // A face merged all round a hole is left joined to the hole's border by
    // one edge: that edge goes and the hole's border becomes a ring.
    std::vector<int32_t> bridges;
    brep_for_each_live<BrepEdge>(b.def, [&](const BrepEdge &e) {
        if (e.ploop == e.nloop) bridges.push_back(e.id);
    });
    for (int32_t id : bridges) {
        BrepEdge *e = brep_find_edge(b.def, id);
        const BrepLoop *l = e ? brep_find_loop(b.def, e->ploop) : nullptr;
        BrepFace *f = l ? brep_find_face(b.def, l->face) : nullptr;
        if (!f || !brep_kemr(b.def, e, 1) || !outer_loop_first(b, f)) return 0;
    }
    return 1;
}
