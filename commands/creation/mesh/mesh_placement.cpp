// Placement of one triangle of the surface on the solid being built, with
// the modeller's Euler operators. While a piece of surface grows, the faces
// not yet claimed by a triangle (the piece's outer face, and the faces cut
// off where the surface closes round a hole) lie beyond its free border; a
// new triangle is split off the face on the free side of the edges it
// shares: no shared edge starts a new shell, one shared edge adds a vertex
// (or joins to a vertex already placed) and closes the triangle, two add
// the closing edge, three find the triangle's face already closed.
#include <algorithm>
#include <array>
#include <cmath>

#include "commands/creation/mesh/mesh_internal.h"
#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"

namespace {

int fail_at(int t) {
    vel_printf("(E) the mesh cannot be joined at triangle %d\n", t + 1);
    return 0;
}

int edge_tag(const MeshBuild &b, int t, int side) { return b.adj[size_t(t)].n[side] != 0 ? 1 : 0; }

// The unit normal of triangle t from its corners in order.
void triangle_normal(const MeshBuild &b, int t, double n[3]) {
    const double *p = mesh_point(b, t, 0), *q = mesh_point(b, t, 1), *r = mesh_point(b, t, 2);
    const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]}, w[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
    n[0] = u[1] * w[2] - u[2] * w[1];
    n[1] = u[2] * w[0] - u[0] * w[2];
    n[2] = u[0] * w[1] - u[1] * w[0];
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int i = 0; i < 3; ++i) n[i] = len > 0 ? n[i] / len : 0.0;
}

// The end of edge e lying at point p; null when neither does.
BrepVertex *end_at(const MeshBuild &b, const BrepEdge *e, const double *p) {
    for (int32_t id : {e->vstart, e->vend}) {
        BrepVertex *v = brep_find_vertex(b.def, id);
        const double *q = v ? brep_vertex_point(b.def, v) : nullptr;
        if (q && mesh_same_point(b, p, q)) return v;
    }
    return nullptr;
}

// The loop on the side of shared edge e away from the built neighbour's
// face (the side the new triangle is split off); 0 when there is none.
int32_t free_loop(const MeshBuild &b, const BrepEdge *e, int32_t neighbour_face) {
    const BrepLoop *p = brep_find_loop(b.def, e->ploop), *q = brep_find_loop(b.def, e->nloop);
    if (!p || !q) return 0;
    if (p->face == neighbour_face && q->face != neighbour_face) return q->id;
    if (q->face == neighbour_face && p->face != neighbour_face) return p->id;
    return 0;
}

// An edge at vertex v with a side in loop l (and that side's flag).
bool edge_in_loop_at(const MeshBuild &b, BrepVertex *v, int32_t l, BrepEdge **out, int *flag) {
    BrepEdge *k = brep_find_edge(b.def, v->edge);
    const int32_t first = v->edge;
    for (int guard = v->valence + 2; k && guard > 0; --guard) {
        const int f = mesh_side_toward(k, v->id, l);
        if (f >= 0) {
            *out = k;
            *flag = f;
            return true;
        }
        const int32_t next = ccw_wing_at(k, v->id);
        if (next <= 0 || next == first) break;
        k = brep_find_edge(b.def, next);
    }
    return false;
}

BrepVertex *placed_at(const MeshBuild &b, const double *p) {
    for (const MeshPlaced &m : b.placed)
        if (mesh_same_point(b, m.p, p)) return m.vertex;
    return nullptr;
}

void note_placed(MeshBuild &b, const double *p, BrepVertex *v) {
    MeshPlaced m;
    std::copy(p, p + 3, m.p);
    m.vertex = v;
    b.placed.push_back(m);
}

// 1 when loop l runs through exactly the three vertices in this cyclic
// order: the triangle's face is closed with the triangle's orientation.
bool runs_through(const MeshBuild &b, int32_t l, const BrepVertex *x, const BrepVertex *y, const BrepVertex *z) {
    const std::vector<int32_t> c = mesh_loop_cycle(b.def, l);
    if (c.size() != 3) return false;
    for (size_t r = 0; r < 3; ++r)
        if (c[r] == x->id && c[(r + 1) % 3] == y->id && c[(r + 2) % 3] == z->id) return true;
    return false;
}

// Records the triangle as built on face f with the edges of its sides,
// after checking the face's loop against the triangle.
int finish(MeshBuild &b, int t, BrepFace *f, BrepEdge *const sides[3], BrepVertex *const corners[3]) {
    if (!f || !runs_through(b, f->first_loop, corners[0], corners[1], corners[2])) return fail_at(t);
    double n[3];
    triangle_normal(b, t, n);
    if (!mesh_dress_face(b, f, n)) return 0;
    for (int k = 0; k < 3; ++k) b.edge[size_t(3 * t + k)] = sides[k]->id;
    b.face[size_t(t)] = f->id;
    b.built[size_t(t)] = 1;
    b.piece_of[size_t(t)] = b.piece;
    return 1;
}

// finish with the sides and corners given from side (and corner) first on.
int finish_from(MeshBuild &b, int t, BrepFace *f, int first, std::array<BrepEdge *, 3> sides_from,
                std::array<BrepVertex *, 3> corners_from) {
    BrepEdge *sides[3];
    BrepVertex *corners[3];
    for (int i = 0; i < 3; ++i) {
        sides[(first + i) % 3] = sides_from[size_t(i)];
        corners[(first + i) % 3] = corners_from[size_t(i)];
    }
    return finish(b, t, f, sides, corners);
}

// No side shared: a new shell of the solid, the triangle split off the
// face made with the shell.
int place_first(MeshBuild &b, int t) {
    const double *p[3] = {mesh_point(b, t, 0), mesh_point(b, t, 1), mesh_point(b, t, 2)};
    BrepVertex *v[3];
    BrepEdge *e[3];
    BrepFace *outer = nullptr, *f = nullptr;
    double n[3];
    triangle_normal(b, t, n);
    if (!brep_mvfs(b.def, p[0], nullptr, &v[0], &outer, &b.shell)) return 0;
    const int32_t l = outer->first_loop;
    if (!brep_mev(b.def, v[0], 1, nullptr, edge_tag(b, t, 0), 0, p[1], &v[1], &e[0])) return 0;
    if (!brep_mev(b.def, v[1], mesh_side_toward(e[0], v[1]->id, l), e[0], edge_tag(b, t, 1), 0, p[2], &v[2], &e[1]))
        return 0;
    if (!brep_mef(b.def, v[0], mesh_side_toward(e[0], v[0]->id, l), e[0], v[2], mesh_side_toward(e[1], v[2]->id, l),
                  e[1], edge_tag(b, t, 2), 0, n, &e[2], &f))
        return 0;
    for (int i = 0; i < 3; ++i) note_placed(b, p[i], v[i]);
    return finish(b, t, f, e, v);
}

// Side k shared (edge s from corner k to corner k+1 as the triangle runs):
// the third corner is added from corner k+1 (or joined when it is placed
// already) and the triangle closed back to corner k.
int place_one(MeshBuild &b, int t, int k, BrepEdge *s, int32_t l) {
    const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    BrepVertex *a = end_at(b, s, mesh_point(b, t, k)), *c = end_at(b, s, mesh_point(b, t, k1));
    if (!a || !c) return fail_at(t);
    const int fa = mesh_side_toward(s, a->id, l), fc = mesh_side_toward(s, c->id, l);
    if (fa < 0 || fc < 0) return fail_at(t);
    double n[3];
    triangle_normal(b, t, n);
    BrepVertex *w = placed_at(b, mesh_point(b, t, k2));
    BrepEdge *cw = nullptr, *wa = nullptr;
    BrepFace *f = nullptr;
    if (!w) {
        if (!brep_mev(b.def, c, fc, s, edge_tag(b, t, k1), 0, mesh_point(b, t, k2), &w, &cw)) return 0;
        note_placed(b, mesh_point(b, t, k2), w);
    } else {
        // The surface comes round to a corner placed before: the edge to
        // it cuts off the face beyond (a hole of the surface, or the rest
        // of a closed mesh).
        BrepEdge *at_w = nullptr;
        int fw = 0;
        BrepFace *cut = nullptr;
        if (!edge_in_loop_at(b, w, l, &at_w, &fw)) return fail_at(t);
        if (!brep_mef(b.def, c, fc, s, w, fw, at_w, edge_tag(b, t, k1), 0, nullptr, &cw, &cut)) return 0;
    }
    const int fw = mesh_side_toward(cw, w->id, l);
    if (fw < 0) return fail_at(t);
    if (!brep_mef(b.def, a, fa, s, w, fw, cw, edge_tag(b, t, k2), 0, n, &wa, &f)) return 0;
    return finish_from(b, t, f, k, {s, cw, wa}, {a, c, w});
}

// Sides u+1 and u+2 shared: the closing edge joins the far ends of side u.
int place_two(MeshBuild &b, int t, int u, BrepEdge *s1, BrepEdge *s2, int32_t l) {
    const int u1 = (u + 1) % 3, u2 = (u + 2) % 3;
    BrepVertex *a = end_at(b, s2, mesh_point(b, t, u)), *c = end_at(b, s1, mesh_point(b, t, u1)),
               *m = end_at(b, s1, mesh_point(b, t, u2));
    if (!a || !c || !m) return fail_at(t);
    const int fa = mesh_side_toward(s2, a->id, l), fc = mesh_side_toward(s1, c->id, l);
    if (fa < 0 || fc < 0) return fail_at(t);
    double n[3];
    triangle_normal(b, t, n);
    BrepEdge *closing = nullptr;
    BrepFace *f = nullptr;
    if (!brep_mef(b.def, c, fc, s1, a, fa, s2, edge_tag(b, t, u), 0, n, &closing, &f)) return 0;
    return finish_from(b, t, f, u, {closing, s1, s2}, {a, c, m});
}

// All sides shared: the face beyond them is the triangle already.
int place_three(MeshBuild &b, int t, BrepEdge *const s[3], int32_t l) {
    const BrepLoop *loop = brep_find_loop(b.def, l);
    BrepFace *f = loop ? brep_find_face(b.def, loop->face) : nullptr;
    if (!f || f->first_loop != l || loop->next != 0) return fail_at(t);
    BrepVertex *corners[3];
    for (int k = 0; k < 3; ++k) {
        corners[k] = end_at(b, s[k], mesh_point(b, t, k));
        if (!corners[k]) return fail_at(t);
    }
    return finish(b, t, f, s, corners);
}

}  // namespace

const double *mesh_point(const MeshBuild &b, int t, int i) { return &b.tri[size_t(t)].v[3 * i]; }

bool mesh_same_point(const MeshBuild &b, const double *p, const double *q) {
    return std::fabs(p[0] - q[0]) < b.tol && std::fabs(p[1] - q[1]) < b.tol && std::fabs(p[2] - q[2]) < b.tol;
}

int mesh_side_toward(const BrepEdge *e, int32_t v, int32_t l) {
    if (side_rule_loop(e, v, 1) == l) return 1;
    if (side_rule_loop(e, v, 0) == l) return 0;
    return -1;
}

std::vector<int32_t> mesh_loop_cycle(const SolidDefinition *def, int32_t l, std::vector<int32_t> *edges) {
    std::vector<int32_t> out;
    if (edges) edges->clear();
    const BrepLoop *loop = brep_find_loop(def, l);
    const BrepEdge *e = loop ? brep_find_edge(def, loop->ring_edge) : nullptr;
    if (!e) return out;
    const int32_t start = e->ploop == l ? e->vstart : e->vend;
    const BrepEdge *k = e;
    int32_t at = start;
    for (int guard = loop_walk_limit(loop); guard > 0; --guard) {
        out.push_back(at);
        if (edges) edges->push_back(k->id);
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        if (next > 0) k = brep_find_edge(def, next);
        if (!k) break;
        if (k == e && at == start) return out;
    }
    out.clear();
    if (edges) edges->clear();
    return out;
}

int mesh_loop_normal(const SolidDefinition *def, int32_t l, double n[3]) {
    const std::vector<int32_t> c = mesh_loop_cycle(def, l);
    n[0] = n[1] = n[2] = 0.0;
    for (size_t i = 0; i < c.size(); ++i) {
        const BrepVertex *a = brep_find_vertex(def, c[i]), *z = brep_find_vertex(def, c[(i + 1) % c.size()]);
        const double *p = a ? brep_vertex_point(def, a) : nullptr, *q = z ? brep_vertex_point(def, z) : nullptr;
        if (!p || !q) return 0;
        n[0] += (p[1] - q[1]) * (p[2] + q[2]);
        n[1] += (p[2] - q[2]) * (p[0] + q[0]);
        n[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len <= 0.0) return 0;
    for (int i = 0; i < 3; ++i) n[i] /= len;
    return 1;
}

int mesh_dress_face(MeshBuild &b, BrepFace *f, const double n[3]) {
    BrepGeometry *g = f->normal > 0 ? brep_find_geometry(b.def, f->normal) : nullptr;
    if (!g) {
        g = brep_new_geometry_at(b.def, n);
        if (!g) {
            vel_printf("\nError - failed to create a geometry record\n");
            return 0;
        }
        f->normal = g->id;
    }
    std::copy(n, n + 3, g->xyz);
    f->tag = ++b.face_tags;
    b.def->highest_face_tag = std::max(b.def->highest_face_tag, f->tag);
    return 1;
}

int mesh_place_triangle(MeshBuild &b, int t) {
    BrepEdge *s[3] = {nullptr, nullptr, nullptr};
    int32_t loops[3] = {0, 0, 0};
    int shared = 0;
    for (int k = 0; k < 3; ++k) {
        const int nb = b.adj[size_t(t)].n[k];
        if (nb == 0 || !b.built[size_t(nb - 1)]) continue;
        // The neighbour's side naming this triangle holds the shared edge.
        const MeshAdjacency &back = b.adj[size_t(nb - 1)];
        int j = 0;
        while (j < 3 && back.n[j] != t + 1) ++j;
        if (j == 3) {
            vel_printf("\n ERROR in MAKE_TRIANG x ADJACENCIES \n");
            return 0;
        }
        s[k] = brep_find_edge(b.def, b.edge[size_t(3 * (nb - 1) + j)]);
        loops[k] = s[k] ? free_loop(b, s[k], b.face[size_t(nb - 1)]) : 0;
        if (!loops[k]) return fail_at(t);
        ++shared;
    }
    switch (shared) {
        case 0: return place_first(b, t);
        case 1:
            for (int k = 0; k < 3; ++k)
                if (s[k]) return place_one(b, t, k, s[k], loops[k]);
            return fail_at(t);
        case 2:
            for (int u = 0; u < 3; ++u) {
                const int u1 = (u + 1) % 3, u2 = (u + 2) % 3;
                if (s[u]) continue;
                if (loops[u1] != loops[u2]) return fail_at(t);
                return place_two(b, t, u, s[u1], s[u2], loops[u1]);
            }
            return fail_at(t);
        default:
            if (loops[0] != loops[1] || loops[1] != loops[2]) return fail_at(t);
            return place_three(b, t, s, loops[0]);
    }
}
