// The section-curve walk: the boundaries of the cut faces that a section
// leaves on its result, delivered piece by piece as lines, arcs through
// faceted circles and whole circles, so that the drawing can show round
// sections as true curves.
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

ExploreState &S = explore_state;

struct Piece {
    double p[3][3];
    int full = 0, arc = 0, new_loop = 0, new_face = 0;
};

// One vertex of a cut loop: its point in the definition, the same point
// placed and divided by the placement's scale (circles are measured in the
// world's proportions, so that an arc delivered is an arc where it is
// drawn), and whether the boundary turns a corner there.
struct LoopVertex {
    double point[3], walk[3];
    int corner = 0;
};

std::vector<Piece> g_pieces;
size_t g_next = 0;

// Whether the boundary of face f turns a corner at v, arriving by edge k:
// round v on the side away from f, the faces next to f must be reached
// across smooth (tagged) edges only. 1 done, 0 after a message.
int is_corner(const SolidDefinition *def, const BrepEdge *k, int32_t v, int32_t f, int *corner) {
    *corner = 0;
    for (int sense = 1; sense >= 0; --sense) {
        BrepEdge *next;
        BrepLoop *a, *b;
        BrepVertex *far;
        const double *q;
        if (!brep_edge_from_edge(def, k, v, sense, &next, &a, &b, &far, &q)) {
            vel_printf("\nError - invalid solid definition\n");
            return 0;
        }
        if (a->face == f || b->face == f) continue;  // the side through f itself
        int found = 0;
        if (!brep_edge_to_face(def, k, f, v, sense, &found)) return 0;
        *corner = !found;
        return 1;
    }
    return 1;
}

// The vertices of loop l of face f in walk order. 1 done, 0 after a message.
int loop_vertices(const SolidDefinition *def, const BrepLoop *l, double scale, std::vector<LoopVertex> *out) {
    const BrepEdge *ring = brep_find_edge(def, l->ring_edge);
    if (!ring) return vel_printf("\nError - invalid solid definition\n"), 0;
    const BrepEdge *k = ring;
    BrepVertex *v = brep_find_vertex(def, ring->nloop == l->id ? ring->vstart : ring->vend);
    if (!v) return vel_printf("\nError - invalid solid definition\n"), 0;
    for (int32_t step = 0; step <= 2 * l->edge_count + 2; ++step) {
        LoopVertex lv;
        vec_copy3(brep_vertex_point(def, v), lv.point);
        mat4_apply_point(S.P, lv.point, lv.walk);
        vec_scale3(1.0 / scale, lv.walk, lv.walk);
        if (!is_corner(def, k, v->id, l->face, &lv.corner)) return 0;
        out->push_back(lv);
        BrepEdge *next;
        BrepVertex *far;
        const double *q;
        if (!brep_edge_from_edge_vertex(def, k, v->id, 1, &next, &far, &q)) break;
        if (next == ring) return 1;
        k = next;
        v = far;
    }
    vel_printf("\nError - invalid solid definition\n");
    return 0;
}

bool on_circle(const double p[3], const double centre[3], double radius) {
    double d[3];
    vec_sub3(p, centre, d);
    return tol_zero(vec_dot3(d, d) - radius * radius, 10.0);
}

// Cuts one loop into pieces (points still in definition coordinates).
void loop_pieces(std::vector<LoopVertex> loop, std::vector<Piece> *out) {
    const int n = int(loop.size());
    if (n < 2) return;
    int start = -1;
    for (int i = 0; i < n && start < 0; ++i)
        if (loop[size_t(i)].corner) start = i;
    if (start < 0) {
        double centre[3], radius;
        bool circle = n >= 3 && circle_3pt(loop[0].walk, loop[1].walk, loop[2].walk, centre, &radius);
        for (int i = 3; circle && i < n; ++i) circle = on_circle(loop[size_t(i)].walk, centre, radius);
        if (circle) {
            Piece c;
            const int k = (n + 1) / 3;
            for (int j = 0; j < 3; ++j) vec_copy3(loop[size_t(j * k)].point, c.p[j]);
            c.full = 1;
            out->push_back(c);
            return;
        }
        start = 0;
    }
    // From the first corner round to it again (index n is the start).
    std::vector<LoopVertex> v(loop.begin() + start, loop.end());
    v.insert(v.end(), loop.begin(), loop.begin() + start);
    v.push_back(v[0]);
    int i = 0;
    while (i < n) {
        int last = i + 1;  // a line unless at least four points share a circle
        double centre[3], radius;
        if (i + 2 <= n && !v[size_t(i + 1)].corner &&
            circle_3pt(v[size_t(i)].walk, v[size_t(i + 1)].walk, v[size_t(i + 2)].walk, centre, &radius)) {
            int j = i + 2;
            while (j < n && !v[size_t(j)].corner && on_circle(v[size_t(j + 1)].walk, centre, radius)) ++j;
            if (j - i + 1 >= 4) last = j;
        }
        Piece piece;
        vec_copy3(v[size_t(i)].point, piece.p[0]);
        if (last == i + 1) {
            vec_copy3(v[size_t(last)].point, piece.p[1]);
        } else {
            piece.arc = 1;
            vec_copy3(v[size_t(i + (last - i) / 2)].point, piece.p[1]);
            vec_copy3(v[size_t(last)].point, piece.p[2]);
        }
        out->push_back(piece);
        i = last;
    }
}

// Gathers every piece of every cut face. 1 done, 0 after a message.
int gather(std::vector<Piece> *out) {
    SolidDefinition *def = S.definition;
    if (!def) return vel_printf("\nError - invalid solid definition\n"), 0;
    double residual[16], residual_inv[9], k = 1.0;
    mat_scale_split(S.P, residual, residual_inv, &k);
    if (!(k > 0)) return vel_printf("\nError - invalid instancing matrix\n"), 0;
    int ok = 1;
    brep_for_each_live<BrepFace>(def, [&](const BrepFace &f) {
        if (!ok || f.class_word != -5) return;
        const size_t face_first = out->size();
        for (int32_t id = f.first_loop; ok && id > 0;) {
            const BrepLoop *l = brep_find_loop(def, id);
            if (!l) {
                vel_printf("\nError - invalid solid definition\n");
                ok = 0;
                break;
            }
            std::vector<LoopVertex> loop;
            const size_t loop_first = out->size();
            if (!loop_vertices(def, l, k, &loop)) ok = 0;
            else loop_pieces(loop, out);
            if (out->size() > loop_first) (*out)[loop_first].new_loop = 1;
            id = l->next;
        }
        if (out->size() > face_first) (*out)[face_first].new_face = 1;
    });
    for (Piece &p : *out)
        for (auto &q : p.p) mat4_apply_point(S.P, q, q);
    return ok;
}

}  // namespace

extern "C" void ex_next_section_curve(double p1[3], double p2[3], double p3[3], int32_t *full_circle, int32_t *arc,
                                      int32_t *new_loop, int32_t *new_face, int32_t *more, int32_t *err) {
    *err = 0;
    *full_circle = *arc = *new_loop = *new_face = *more = 0;
    if (S.section_walk_pending) {
        S.section_walk_pending = 0;
        g_pieces.clear();
        g_next = 0;
        if (!gather(&g_pieces)) {
            g_pieces.clear();
            *err = 1;
            return;
        }
    }
    if (g_next >= g_pieces.size()) return;
    const Piece &p = g_pieces[g_next++];
    vec_copy3(p.p[0], p1);
    vec_copy3(p.p[1], p2);
    vec_copy3(p.p[2], p3);
    *full_circle = p.full;
    *arc = p.arc;
    *new_loop = p.new_loop;
    *new_face = p.new_face;
    *more = g_next < g_pieces.size() ? 1 : 0;
}
