// The edge fillet across coplanar faces side by side.
#include "modeller/blends/fillet/coplanar/fillet_coplanar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "modeller/blends/fillet/fillet_tangent_lines.h"
#include "modeller/blends/fillet/fillet_profile.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

const char *const kInterference = "\nError - interference detected\n";
const char *const kRedundant = "\nError - failed to kill the redundant topology\n";

const double *face_normal(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? brep_point(def, face->normal) : nullptr;
}

// The faces reached from f across edges whose far face lies in f's plane
// (a plain face, facing the same way).
std::set<int32_t> coplanar_group(const SolidDefinition *def, int32_t f) {
    std::set<int32_t> group{f};
    std::vector<int32_t> todo{f};
    const double *n = face_normal(def, f);
    if (!n) return group;
    while (!todo.empty()) {
        const int32_t g = todo.back();
        todo.pop_back();
        brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
            if (!fillet_edge_borders(def, &e, g)) return;
            for (int32_t loop : {e.nloop, e.ploop}) {
                const int32_t h = fillet_face_of_loop(def, loop);
                const BrepFace *face = brep_find_face(def, h);
                const double *m = face_normal(def, h);
                if (!face || !m || group.count(h) || face->tag < 0) continue;
                double gap[3];
                vec_sub3(n, m, gap);
                if (!tol_zero(vec_len3(gap), 10.0)) continue;
                group.insert(h);
                todo.push_back(h);
            }
        });
    }
    return group;
}

// Where the lines a + s da and b + t db (in one plane) meet; false when
// they run side by side.
bool lines_meet(const double a[3], const double da[3], const double b[3], const double db[3], double out[3]) {
    const double aa = vec_dot3(da, da), ab = vec_dot3(da, db), bb = vec_dot3(db, db);
    double w[3];
    vec_sub3(a, b, w);
    const double det = aa * bb - ab * ab;
    if (tol_zero(det / (aa * bb))) return false;
    const double s = (ab * vec_dot3(db, w) - bb * vec_dot3(da, w)) / det;
    for (int i = 0; i < 3; ++i) out[i] = a[i] + s * da[i];
    return true;
}

// The strip of one side: the quad from the edge (ps, pe) to where the
// tangent line meets the boundary of the coplanar faces at the two ends
// (p at the start, q at the end), in the plane with normal n.
struct Strip {
    double ps[3], pe[3], p[3], q[3], d[3], away[3];  // d along the line, away from the edge
    double n[3];
    // Signed distance from the tangent line, positive on the edge's side.
    double inward(const double x[3]) const {
        double t[3];
        vec_sub3(x, p, t);
        return -vec_dot3(t, away);
    }
    // Along the tangent line from p.
    double along(const double x[3]) const {
        double t[3];
        vec_sub3(x, p, t);
        return vec_dot3(t, d);
    }
    // Whether x lies in the closed quad (within ten tolerances).
    bool holds(const double x[3]) const {
        const double *c[4] = {ps, pe, q, p};
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            double s[3], t[3], k[3];
            vec_sub3(c[(i + 1) % 4], c[i], s);
            vec_sub3(x, c[i], t);
            vec_cross(s, t, k);
            const double len = vec_len3(s);
            const double side = len > 0 ? vec_dot3(k, n) / len : 0.0;
            if (tol_zero(side, 10.0)) continue;
            const int here = side > 0 ? 1 : -1;
            if (sign && here != sign) return false;
            sign = here;
        }
        return true;
    }
};

// The one edge at v other than e on the boundary of the group: exactly
// one of its faces in the group. Null when there is not exactly one.
const BrepEdge *group_wing(const SolidDefinition *def, const std::set<int32_t> &group, int32_t v, int32_t e) {
    const BrepEdge *wing = nullptr;
    for (const BrepEdge *w : fillet_edges_at(def, v)) {
        if (w->id == e) continue;
        const bool a = group.count(fillet_face_of_loop(def, w->nloop)) > 0;
        const bool b = group.count(fillet_face_of_loop(def, w->ploop)) > 0;
        if (a == b) continue;
        if (wing) return nullptr;
        wing = w;
    }
    return wing;
}

// The tangent line's ends on the group's boundary at the two end vertices.
bool make_strip(const SolidDefinition *def, const std::set<int32_t> &group, const BrepEdge *e, const double a[3],
                const double b[3], const double n[3], const double u[3], Strip *s) {
    const double *ps = fillet_vertex_point(def, e->vstart), *pe = fillet_vertex_point(def, e->vend);
    if (!ps || !pe) return false;
    vec_copy3(ps, s->ps);
    vec_copy3(pe, s->pe);
    vec_copy3(n, s->n);
    vec_sub3(b, a, s->d);
    if (!vec_unit3(s->d, s->d)) return false;
    vec_cross(n, s->d, s->away);
    if (vec_dot3(s->away, u) < 0) vec_scale3(-1.0, s->away, s->away);
    if (!vec_unit3(s->away, s->away)) return false;
    for (int end = 0; end < 2; ++end) {
        const int32_t v = end ? e->vend : e->vstart;
        const BrepEdge *w = group_wing(def, group, v, e->id);
        const double *pv = fillet_vertex_point(def, v);
        const double *pf = w ? fillet_vertex_point(def, fillet_far_end(w, v)) : nullptr;
        if (!pv || !pf) return false;
        double dw[3];
        vec_sub3(pf, pv, dw);
        if (!lines_meet(a, s->d, pv, dw, end ? s->q : s->p)) return false;
    }
    return tol_beyond(s->along(s->q), 0.0);
}

int degree(const SolidDefinition *def, int32_t v) { return int(fillet_edges_at(def, v).size()); }

// The face of the filleted edge on side which (0: its negative loop).
int32_t edge_face(const SolidDefinition *def, int32_t edge_id, int which) {
    const BrepEdge *e = brep_find_edge(def, edge_id);
    return e ? fillet_face_of_loop(def, which == 0 ? e->nloop : e->ploop) : 0;
}

// Kills the listed edges: one between two faces merges them (the face
// keep names survives), a dangling one goes with its free end.
template <class Keep>
int kill_edges(SolidDefinition *def, std::vector<int32_t> edges, Keep keep_face) {
    while (!edges.empty()) {
        bool progress = false;
        for (size_t i = 0; i < edges.size(); ++i) {
            BrepEdge *e = brep_find_edge(def, edges[i]);
            if (!e) {
                edges.erase(edges.begin() + long(i--));
                continue;
            }
            const int32_t fa = fillet_face_of_loop(def, e->nloop), fb = fillet_face_of_loop(def, e->ploop);
            const int32_t keep = keep_face();
            bool done = false;
            if (fa != fb) {
                BrepFace *gone = brep_find_face(def, fb == keep ? fa : fb);
                if (!gone || !brep_kef(def, e, gone)) return modeller_fail(kRedundant);
                done = true;
            } else {
                for (int32_t v : {e->vstart, e->vend}) {
                    if (degree(def, v) != 1) continue;
                    BrepVertex *vertex = brep_find_vertex(def, v);
                    if (!vertex || !brep_kev(def, e, vertex)) return modeller_fail(kRedundant);
                    done = true;
                    break;
                }
            }
            if (done) {
                edges.erase(edges.begin() + long(i--));
                progress = true;
            }
        }
        // What cannot go (a bridge to a ring of the face) is in the way.
        if (!progress) return modeller_fail(kInterference);
    }
    return 1;
}

// A vertex left between two edges running on in one line goes, the two
// edges becoming one (never the filleted edge).
int join_straight(SolidDefinition *def, int32_t v, int32_t keep_edge) {
    std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    if (at.size() != 2) return 1;
    const double *pv = fillet_vertex_point(def, v);
    const double *pa = fillet_vertex_point(def, fillet_far_end(at[0], v));
    const double *pb = fillet_vertex_point(def, fillet_far_end(at[1], v));
    if (!pv || !pa || !pb) return modeller_fail(kMsgFailedToFindAddress);
    double da[3], db[3], k[3];
    vec_sub3(pa, pv, da);
    vec_sub3(pb, pv, db);
    if (!vec_unit3(da, da) || !vec_unit3(db, db)) return 1;
    vec_cross(da, db, k);
    if (!tol_zero(vec_len3(k), 10.0) || vec_dot3(da, db) > 0) return 1;
    BrepEdge *gone = at[0]->id == keep_edge ? at[1] : at[0];
    BrepVertex *vertex = brep_find_vertex(def, v);
    if (!vertex || !brep_kvje(def, vertex, gone)) return modeller_fail("\nError - failed to kill vertex join edges\n");
    return 1;
}

// One side: the shared edges of the group inside the strip go, those
// crossing the tangent line are cut at it first.
int prepare_side(SolidDefinition *def, int32_t edge_id, int which, const double a[3], const double b[3],
                 const double u[3], FilletCoplanar *out) {
    const BrepEdge *e = brep_find_edge(def, edge_id);
    if (!e) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t loop = which == 0 ? e->nloop : e->ploop;
    const int32_t f = fillet_face_of_loop(def, loop);
    const double *n = face_normal(def, f);
    if (!n) return modeller_fail(kMsgFailedToFindAddress);
    const std::set<int32_t> group = coplanar_group(def, f);
    if (group.size() < 2) return 1;
    Strip strip;
    if (!make_strip(def, group, e, a, b, n, u, &strip)) return 1;
    // The shared edges and their places.
    struct Shared {
        int32_t id;
        double inward[2];
        bool held[2];
    };
    std::vector<Shared> shared;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &c) {
        if (!group.count(fillet_face_of_loop(def, c.nloop)) || !group.count(fillet_face_of_loop(def, c.ploop)))
            return;
        Shared s{c.id, {0, 0}, {false, false}};
        int k = 0;
        for (int32_t v : {c.vstart, c.vend}) {
            const double *pv = fillet_vertex_point(def, v);
            if (!pv) return;
            s.inward[k] = strip.inward(pv);
            s.held[k++] = strip.holds(pv);
        }
        shared.push_back(s);
    });
    std::vector<int32_t> kill;
    std::set<int32_t> ends;
    for (const Shared &s : shared) {
        BrepEdge *c = brep_find_edge(def, s.id);
        if (!c) return modeller_fail(kMsgFailedToFindAddress);
        if (s.held[0] && s.held[1]) {
            kill.push_back(c->id);
            ends.insert(c->vstart);
            ends.insert(c->vend);
            continue;
        }
        // Crossing the tangent line: one end strictly inside the strip,
        // the other beyond the line.
        int inner = -1;
        for (int k = 0; k < 2; ++k)
            if (s.held[k] && tol_beyond(s.inward[k], 0.0, 10.0) && tol_below(s.inward[1 - k], 0.0, 10.0)) inner = k;
        if (inner < 0) continue;
        const double *pa = fillet_vertex_point(def, c->vstart), *pb = fillet_vertex_point(def, c->vend);
        if (!pa || !pb) return modeller_fail(kMsgFailedToFindAddress);
        const double t = s.inward[0] / (s.inward[0] - s.inward[1]);
        double x[3];
        for (int i = 0; i < 3; ++i) x[i] = pa[i] + t * (pb[i] - pa[i]);
        const BrepFace *fn = brep_find_face(def, fillet_face_of_loop(def, c->nloop));
        const BrepFace *fp = brep_find_face(def, fillet_face_of_loop(def, c->ploop));
        if (!fn || !fp) return modeller_fail(kMsgFailedToFindAddress);
        const int32_t ntag = fn->tag, ptag = fp->tag;
        const int32_t inner_vertex = inner == 0 ? c->vstart : c->vend;
        BrepEdge *half = nullptr;
        BrepVertex *tip = nullptr;
        if (!out->saved && !solid_definition_copy(def, &out->saved)) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_semv(def, c, x, &half, &tip)) return modeller_fail("\nError - failed to split edge make vertex\n");
        BrepEdge *near = fillet_edge_between(def, tip->id, inner_vertex);
        BrepEdge *far = near == half ? brep_find_edge(def, s.id) : half;
        if (!near || !far) return modeller_fail(kMsgFailedToFindAddress);
        kill.push_back(near->id);
        ends.insert(inner_vertex);
        out->side[which].halves.push_back({far->id, ntag, ptag});
    }
    if (kill.empty()) return 1;
    if (!out->saved && !solid_definition_copy(def, &out->saved)) return modeller_fail(kMsgFailedToFindAddress);
    if (!kill_edges(def, kill, [&] { return edge_face(def, edge_id, which); })) return 0;
    for (int32_t v : ends)
        if (brep_find_vertex(def, v) && !join_straight(def, v, edge_id)) return 0;
    // The tips: vertices of the merged face on the tangent line between
    // its ends whose edges are all shared edges of coplanar faces running
    // away beyond the line, in order along it. Any other vertex there (a
    // corner of a hole, say) stays in the way of the line.
    const int32_t merged = edge_face(def, edge_id, which);
    auto coplanar = [&](int32_t loop_id) {
        const double *m = face_normal(def, fillet_face_of_loop(def, loop_id));
        double gap[3];
        if (!m) return false;
        vec_sub3(n, m, gap);
        return tol_zero(vec_len3(gap), 10.0);
    };
    std::vector<std::pair<double, int32_t>> tips;
    brep_for_each_live<BrepVertex>(def, [&](const BrepVertex &v) {
        if (!fillet_face_has_vertex(def, merged, v.id)) return;
        const double *pv = brep_vertex_point(def, &v);
        if (!pv || !tol_zero(strip.inward(pv), 10.0)) return;
        const double t = strip.along(pv);
        if (!tol_beyond(t, 0.0, 10.0) || !tol_below(t, strip.along(strip.q), 10.0)) return;
        for (const BrepEdge *x : fillet_edges_at(def, v.id)) {
            const double *far = fillet_vertex_point(def, fillet_far_end(x, v.id));
            if (!far || !coplanar(x->nloop) || !coplanar(x->ploop) || !tol_below(strip.inward(far), 0.0, 10.0))
                return;
        }
        tips.push_back({t, v.id});
    });
    std::sort(tips.begin(), tips.end());
    for (const auto &t : tips) out->side[which].tips.push_back(t.second);
    return 1;
}

// The loop of face f that both vertices lie on, 0 when none.
int32_t shared_loop(const SolidDefinition *def, int32_t a, int32_t b) {
    for (BrepEdge *x : fillet_edges_at(def, a))
        for (int s = 0; s < 2; ++s) {
            const int32_t la = side_rule_loop(x, a, s);
            for (BrepEdge *y : fillet_edges_at(def, b))
                for (int t = 0; t < 2; ++t)
                    if (side_rule_loop(y, b, t) == la) return la;
        }
    return 0;
}

}  // namespace

int fillet_coplanar_prepare(SolidDefinition *def, int32_t edge_id, const FilletArcs &arcs, FilletCoplanar *out) {
    const int n = arcs.n;
    return prepare_side(def, edge_id, 0, arcs.start_point(0), arcs.end_point(0), arcs.u1, out) &&
           prepare_side(def, edge_id, 1, arcs.start_point(n), arcs.end_point(n), arcs.u2, out);
}

int fillet_coplanar_check_line(SolidDefinition *def, int32_t f, int32_t loop, int side, const double normal[3],
                               const double u[3], const double p[3], const double q[3],
                               const std::vector<int32_t> &tips) {
    double d[3], m[3];
    vec_sub3(q, p, d);
    const double length = vec_len3(d);
    if (!vec_unit3(d, d)) return modeller_fail(kInterference);
    for (int i = 0; i < 3; ++i) m[i] = 0.5 * (p[i] + q[i]);
    // The run carries on through a tip along the half beyond it: beyond
    // the line itself, which need not run with the edge (a varying
    // radius), so the side is told by the line's own perpendicular.
    double away[3];
    vec_cross(normal, d, away);
    if (vec_dot3(away, u) < 0) vec_scale3(-1.0, away, away);
    if (!vec_unit3(away, away)) return modeller_fail(kInterference);
    int hit = 0;
    IntervalNode *run = nullptr;
    if (!fillet_offset_line(def, f, loop, side, normal, m, d, away, &hit, &run)) return 0;
    // Cut the run down to the line's two ends; both must lie in it.
    int first = 0, second = 0;
    const double ts = -0.5 * length, te = 0.5 * length;
    bool clear = ININT(&run, ts, p, 0, &first, &second) == 1 && run && ININT(&run, te, q, 1, &first, &second) == 1;
    clear = clear && run && blend_same_parameter(run->start_parameter, ts);
    // What is left runs unbroken, along no edge, through the tips alone.
    for (const IntervalNode *k = run; clear && k; k = k->next) {
        if (k->along || k->point_flag) clear = false;
        if (!k->next) {
            clear = clear && blend_same_parameter(k->end_parameter, te);
            break;
        }
        const BrepVertex *joint = k->end_vertex;
        clear = clear && joint && k->next->start_vertex == joint &&
                std::find(tips.begin(), tips.end(), joint->id) != tips.end();
    }
    if (run) interval_list_free(run);
    return clear ? 1 : modeller_fail(kInterference);
}

bool fillet_coplanar_strip_clear(SolidDefinition *def, int32_t f, const double ps[3], const double pe[3],
                                 const double p[3], const double q[3], const FilletCoplanarSide &side,
                                 const std::vector<int32_t> &own_vertices, const std::vector<int32_t> &own_edges) {
    // The strip is cut at each tip square to the edge; each piece may hold
    // its two tips and the far halves ending there.
    double d[3];
    vec_sub3(pe, ps, d);
    const double ll = vec_dot3(d, d);
    if (ll <= 0) return false;
    std::vector<std::array<double, 3>> line{{p[0], p[1], p[2]}}, foot{{ps[0], ps[1], ps[2]}};
    std::vector<int32_t> tip_ids{0};
    for (int32_t t : side.tips) {
        const double *pt = fillet_vertex_point(def, t);
        if (!pt) return false;
        double w[3];
        vec_sub3(pt, ps, w);
        const double s = vec_dot3(w, d) / ll;
        line.push_back({pt[0], pt[1], pt[2]});
        foot.push_back({ps[0] + s * d[0], ps[1] + s * d[1], ps[2] + s * d[2]});
        tip_ids.push_back(t);
    }
    line.push_back({q[0], q[1], q[2]});
    foot.push_back({pe[0], pe[1], pe[2]});
    tip_ids.push_back(0);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        std::vector<int32_t> vertices = own_vertices, edges = own_edges;
        for (size_t k : {i, i + 1}) {
            if (!tip_ids[k]) continue;
            vertices.push_back(tip_ids[k]);
            for (const BrepEdge *x : fillet_edges_at(def, tip_ids[k])) edges.push_back(x->id);
        }
        const std::vector<const double *> piece{foot[i].data(), foot[i + 1].data(), line[i + 1].data(),
                                                line[i].data()};
        if (!fillet_region_clear(def, f, piece, 2, 3, vertices, edges)) return false;
    }
    return true;
}

int fillet_coplanar_cut_line(SolidDefinition *def, int32_t a, const std::vector<int32_t> &tips, int32_t b,
                             const double normal[3], int32_t tag) {
    std::vector<int32_t> chain{a};
    chain.insert(chain.end(), tips.begin(), tips.end());
    chain.push_back(b);
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const int32_t f = fillet_face_of_loop(def, shared_loop(def, chain[i], chain[i + 1]));
        if (!f) return modeller_fail("\nError - failed to make edge face\n");
        BrepEdge *line = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, f, chain[i], chain[i + 1], normal, 0, &line, &made)) return 0;
        line->flags |= 1;
        made->tag = tag;
    }
    return 1;
}

void fillet_coplanar_restore_tags(SolidDefinition *def, const std::vector<FilletCoplanarSide::Half> &halves) {
    for (const FilletCoplanarSide::Half &h : halves) {
        const BrepEdge *x = brep_find_edge(def, h.edge);
        if (!x) continue;
        BrepFace *fn = brep_find_face(def, fillet_face_of_loop(def, x->nloop));
        BrepFace *fp = brep_find_face(def, fillet_face_of_loop(def, x->ploop));
        if (fn) fn->tag = h.ntag;
        if (fp) fp->tag = h.ptag;
    }
}

namespace {

// Plane coordinates of face normal n: the two axes left when its largest
// component is dropped.
void plane_axes(const double n[3], int *a, int *b) {
    const double x = std::fabs(n[0]), y = std::fabs(n[1]), z = std::fabs(n[2]);
    *a = 0;
    *b = 1;
    if (x >= y && x >= z)
        *a = 1, *b = 2;
    else if (y >= z)
        *b = 2;
}

// The corner an end profile cuts off its end face: the end vertex and the
// profile points, one closed polygon in the face's plane.
struct Corner {
    std::vector<std::array<double, 3>> points;  // vertex, then profile 0 .. n
    int a = 0, b = 1;
    // Distance of x from side i (from point i to point i + 1).
    double gap(size_t i, const double x[3]) const {
        const auto &p = points[i], &q = points[(i + 1) % points.size()];
        const double ux = q[a] - p[a], uy = q[b] - p[b], wx = x[a] - p[a], wy = x[b] - p[b];
        const double ll = ux * ux + uy * uy;
        double t = ll > 0 ? (ux * wx + uy * wy) / ll : 0.0;
        t = std::max(0.0, std::min(1.0, t));
        return std::hypot(wx - t * ux, wy - t * uy);
    }
    bool on_boundary(const double x[3]) const {
        for (size_t i = 0; i < points.size(); ++i)
            if (tol_zero(gap(i, x), 10.0)) return true;
        return false;
    }
    bool strictly_inside(const double x[3]) const {
        if (on_boundary(x)) return false;
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto &p = points[i], &q = points[j];
            if ((p[b] > x[b]) != (q[b] > x[b])) {
                const double cx = p[a] + (x[b] - p[b]) * (q[a] - p[a]) / (q[b] - p[b]);
                if (x[a] < cx) in = !in;
            }
        }
        return in;
    }
    // Where segment xy crosses profile side k (points k and k + 1 of the
    // profile, polygon side k + 1) strictly inside both: true with t along xy.
    bool crossing(int k, const double x[3], const double y[3], double *t) const {
        const auto &p = points[size_t(k)], &q = points[size_t(k + 1)];
        const double rx = y[a] - x[a], ry = y[b] - x[b], sx = q[a] - p[a], sy = q[b] - p[b];
        const double den = rx * sy - ry * sx;
        if (tol_zero(den)) return false;
        const double wx = p[a] - x[a], wy = p[b] - x[b];
        const double u = (wx * sy - wy * sx) / den, v = (wx * ry - wy * rx) / den;
        if (!tol_beyond(u, 0.0, 10.0) || !tol_below(u, 1.0, 10.0)) return false;
        if (!tol_beyond(v, 0.0, 10.0) || !tol_below(v, 1.0, 10.0)) return false;
        *t = u;
        return true;
    }
};

int prepare_end(SolidDefinition *def, int32_t edge_id, int which, const FilletArcs &arcs, FilletCoplanar *out) {
    const BrepEdge *e = brep_find_edge(def, edge_id);
    if (!e) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t v = which == 0 ? e->vstart : e->vend;
    const int32_t f1 = fillet_face_of_loop(def, e->nloop), f2 = fillet_face_of_loop(def, e->ploop);
    const std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    if (at.size() != 3) return 1;
    const BrepEdge *w1 = nullptr, *w2 = nullptr;
    for (const BrepEdge *w : at) {
        if (w->id == edge_id) continue;
        if (fillet_edge_borders(def, w, f1))
            w1 = w;
        else if (fillet_edge_borders(def, w, f2))
            w2 = w;
    }
    if (!w1 || !w2) return 1;
    const int32_t f0 = fillet_shared_face(def, w1, w2, f1, f2);
    const BrepFace *face = brep_find_face(def, f0);
    if (!face || face->tag < 0) return 1;
    const std::set<int32_t> group = coplanar_group(def, f0);
    if (group.size() < 2) return 1;
    const double *n0 = face_normal(def, f0), *pv = fillet_vertex_point(def, v);
    if (!n0 || !pv) return modeller_fail(kMsgFailedToFindAddress);
    // The profile points as the end profile will have them.
    Corner corner;
    plane_axes(n0, &corner.a, &corner.b);
    corner.points.push_back({pv[0], pv[1], pv[2]});
    for (int k = 0; k <= arcs.n; ++k) {
        const double *pa = which == 0 ? arcs.start_point(k) : arcs.end_point(k);
        const double *pb = which == 0 ? arcs.end_point(k) : arcs.start_point(k);
        double g[3], to[3];
        vec_sub3(pa, pb, g);
        const double across = vec_dot3(g, n0);
        if (tol_zero(across)) return 1;
        vec_sub3(pv, pa, to);
        const double t = vec_dot3(to, n0) / across;
        corner.points.push_back({pa[0] + t * g[0], pa[1] + t * g[1], pa[2] + t * g[2]});
    }
    std::vector<int32_t> shared;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &c) {
        if (c.vstart == v || c.vend == v) return;  // a corner of several end faces is treated as such
        if (group.count(fillet_face_of_loop(def, c.nloop)) && group.count(fillet_face_of_loop(def, c.ploop)))
            shared.push_back(c.id);
    });
    std::vector<int32_t> kill;
    std::set<int32_t> ends;
    std::vector<std::pair<int, int32_t>> tips;
    for (int32_t id : shared) {
        BrepEdge *c = brep_find_edge(def, id);
        const double *pa = c ? fillet_vertex_point(def, c->vstart) : nullptr;
        const double *pb = c ? fillet_vertex_point(def, c->vend) : nullptr;
        if (!pa || !pb) return modeller_fail(kMsgFailedToFindAddress);
        const bool ia = corner.strictly_inside(pa) || corner.on_boundary(pa);
        const bool ib = corner.strictly_inside(pb) || corner.on_boundary(pb);
        if (ia && ib) {
            kill.push_back(id);
            ends.insert(c->vstart);
            ends.insert(c->vend);
            continue;
        }
        // Crossing the profile: one end in the corner (or on its wings),
        // the other beyond.
        if (ia == ib) continue;
        int k = -1;
        double t = 0;
        for (int j = 0; j < arcs.n && k < 0; ++j)
            if (corner.crossing(j + 1, pa, pb, &t)) k = j + 1;
        if (k < 0) continue;
        double x[3];
        for (int i = 0; i < 3; ++i) x[i] = pa[i] + t * (pb[i] - pa[i]);
        const BrepFace *fn = brep_find_face(def, fillet_face_of_loop(def, c->nloop));
        const BrepFace *fp = brep_find_face(def, fillet_face_of_loop(def, c->ploop));
        if (!fn || !fp) return modeller_fail(kMsgFailedToFindAddress);
        const int32_t ntag = fn->tag, ptag = fp->tag, inner = ia ? c->vstart : c->vend;
        if (!out->saved && !solid_definition_copy(def, &out->saved)) return modeller_fail(kMsgFailedToFindAddress);
        BrepEdge *half = nullptr;
        BrepVertex *tip = nullptr;
        if (!brep_semv(def, c, x, &half, &tip)) return modeller_fail("\nError - failed to split edge make vertex\n");
        BrepEdge *near = fillet_edge_between(def, tip->id, inner);
        BrepEdge *far = near == half ? brep_find_edge(def, id) : half;
        if (!near || !far) return modeller_fail(kMsgFailedToFindAddress);
        kill.push_back(near->id);
        ends.insert(inner);
        tips.push_back({k, tip->id});
        out->end[which].halves.push_back({far->id, ntag, ptag});
    }
    if (kill.empty()) return 1;
    if (!out->saved && !solid_definition_copy(def, &out->saved)) return modeller_fail(kMsgFailedToFindAddress);
    // The face at the end vertex survives.
    auto keep = [&]() -> int32_t {
        for (const BrepEdge *w : fillet_edges_at(def, v))
            for (int32_t loop : {w->nloop, w->ploop}) {
                const int32_t f = fillet_face_of_loop(def, loop);
                if (f != f1 && f != f2) return f;
            }
        return 0;
    };
    if (!kill_edges(def, kill, keep)) return 0;
    for (int32_t x : ends)
        if (brep_find_vertex(def, x) && !join_straight(def, x, edge_id)) return 0;
    std::sort(tips.begin(), tips.end(), [&](const std::pair<int, int32_t> &l, const std::pair<int, int32_t> &r) {
        if (l.first != r.first) return l.first < r.first;
        const double *pl = fillet_vertex_point(def, l.second), *pr = fillet_vertex_point(def, r.second);
        const auto &p = corner.points[size_t(l.first)];
        double dl[3], dr[3];
        vec_sub3(pl, p.data(), dl);
        vec_sub3(pr, p.data(), dr);
        return vec_len3(dl) < vec_len3(dr);
    });
    out->end[which].tips = tips;
    return 1;
}

// At the end vertex of side which: a wing that stops short of the end
// profile's point at a split of the end face, the edge beyond running on
// in line, loses the split (recorded to be laid in again).
int prepare_wing_splits(SolidDefinition *def, int32_t edge_id, int which, const FilletArcs &arcs,
                        FilletCoplanar *out) {
    const BrepEdge *e = brep_find_edge(def, edge_id);
    if (!e) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t v = which == 0 ? e->vstart : e->vend;
    const int32_t f1 = fillet_face_of_loop(def, e->nloop), f2 = fillet_face_of_loop(def, e->ploop);
    const std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    if (at.size() != 3) return 1;
    const BrepEdge *wings[2] = {nullptr, nullptr};
    for (const BrepEdge *w : at) {
        if (w->id == edge_id) continue;
        if (fillet_edge_borders(def, w, f1))
            wings[0] = w;
        else if (fillet_edge_borders(def, w, f2))
            wings[1] = w;
    }
    if (!wings[0] || !wings[1]) return 1;
    const int32_t f0 = fillet_shared_face(def, wings[0], wings[1], f1, f2);
    const BrepFace *face = brep_find_face(def, f0);
    if (!face || face->tag < 0) return 1;
    const std::set<int32_t> group = coplanar_group(def, f0);
    if (group.size() < 2) return 1;
    const double *n0 = face_normal(def, f0), *pv = fillet_vertex_point(def, v);
    if (!n0 || !pv) return modeller_fail(kMsgFailedToFindAddress);
    const double normal[3] = {n0[0], n0[1], n0[2]};
    const int32_t wing_ids[2] = {wings[0]->id, wings[1]->id};
    for (int side = 0; side < 2; ++side) {
        const int k = side * arcs.n;
        const double *pa = which == 0 ? arcs.start_point(k) : arcs.end_point(k);
        const double *pb = which == 0 ? arcs.end_point(k) : arcs.start_point(k);
        double g[3], to[3], p[3];
        vec_sub3(pa, pb, g);
        const double across = vec_dot3(g, normal);
        if (tol_zero(across)) continue;
        vec_sub3(pv, pa, to);
        const double t = vec_dot3(to, normal) / across;
        for (int i = 0; i < 3; ++i) p[i] = pa[i] + t * g[i];
        const BrepEdge *w = brep_find_edge(def, wing_ids[side]);
        if (!w) return modeller_fail(kMsgFailedToFindAddress);
        const int32_t s = fillet_far_end(w, v);
        const double *ps = fillet_vertex_point(def, s);
        if (!ps) return modeller_fail(kMsgFailedToFindAddress);
        double dw[3], dp[3], k3[3];
        vec_sub3(ps, pv, dw);
        vec_sub3(p, pv, dp);
        const double ll = vec_dot3(dw, dw);
        if (ll <= 0) continue;
        vec_cross(dw, dp, k3);
        // The profile's point on the wing's line beyond its far end.
        if (!tol_zero(vec_len3(k3) / std::sqrt(ll), 10.0) || !tol_beyond(vec_dot3(dp, dw) / ll, 1.0)) continue;
        const std::vector<BrepEdge *> at_s = fillet_edges_at(def, s);
        if (at_s.size() != 3) continue;
        BrepEdge *split = nullptr;
        const BrepEdge *beyond = nullptr;
        for (BrepEdge *x : at_s) {
            if (x->id == w->id) continue;
            const bool shared = group.count(fillet_face_of_loop(def, x->nloop)) &&
                                group.count(fillet_face_of_loop(def, x->ploop));
            if (shared)
                split = x;
            else
                beyond = x;
        }
        if (!split || !beyond) continue;
        const double *pf = fillet_vertex_point(def, fillet_far_end(beyond, s));
        const int32_t from = fillet_far_end(split, s);
        const double *pfrom = fillet_vertex_point(def, from);
        if (!pf || !pfrom) return modeller_fail(kMsgFailedToFindAddress);
        double db[3], kb[3];
        vec_sub3(pf, ps, db);
        vec_cross(dw, db, kb);
        if (!tol_zero(vec_len3(kb) / std::sqrt(ll * vec_dot3(db, db)), 10.0) || vec_dot3(dw, db) < 0) continue;
        // The split's side faces, told apart about the end face's normal.
        FilletCoplanarRecut recut;
        recut.from = from;
        vec_copy3(normal, recut.normal);
        vec_sub3(ps, pfrom, recut.dir);
        if (!vec_unit3(recut.dir, recut.dir)) continue;
        const BrepFace *fn = brep_find_face(def, fillet_face_of_loop(def, split->nloop));
        const BrepFace *fp = brep_find_face(def, fillet_face_of_loop(def, split->ploop));
        if (!fn || !fp) return modeller_fail(kMsgFailedToFindAddress);
        // The positive loop runs from start to end, the face to its left
        // seen against the outward normal.
        double along[3];
        vec_sub3(fillet_vertex_point(def, split->vend), fillet_vertex_point(def, split->vstart), along);
        const bool same_way = vec_dot3(along, recut.dir) > 0;
        recut.tag_left = same_way ? fp->tag : fn->tag;
        recut.tag_right = same_way ? fn->tag : fp->tag;
        if (!out->saved && !solid_definition_copy(def, &out->saved)) return modeller_fail(kMsgFailedToFindAddress);
        // The face at the end vertex survives.
        const int32_t keep = f0;
        if (!kill_edges(def, {split->id}, [&]() { return keep; })) return 0;
        if (!join_straight(def, s, edge_id)) return 0;
        out->recuts.push_back(recut);
    }
    return 1;
}

}  // namespace

int fillet_coplanar_prepare_ends(SolidDefinition *def, int32_t edge_id, const FilletArcs &arcs, FilletCoplanar *out) {
    // A concave round's end adds to its end face: no corner is cut off it.
    if (arcs.sense > 0 && !(prepare_end(def, edge_id, 0, arcs, out) && prepare_end(def, edge_id, 1, arcs, out)))
        return 0;
    return prepare_wing_splits(def, edge_id, 0, arcs, out) && prepare_wing_splits(def, edge_id, 1, arcs, out);
}

int fillet_coplanar_recut(SolidDefinition *def, const FilletCoplanar &c) {
    for (const FilletCoplanarRecut &r : c.recuts) {
        const double *pf = fillet_vertex_point(def, r.from);
        if (!pf) return modeller_fail(kMsgFailedToFindAddress);
        // The face at the far vertex in the end face's plane.
        int32_t face = 0;
        for (const BrepEdge *x : fillet_edges_at(def, r.from))
            for (int32_t loop : {x->nloop, x->ploop}) {
                const int32_t f = fillet_face_of_loop(def, loop);
                const double *m = face_normal(def, f);
                double gap[3];
                if (m) vec_sub3(m, r.normal, gap);
                if (m && tol_zero(vec_len3(gap), 10.0)) face = f;
            }
        if (!face) return modeller_fail(kMsgFailedToFindAddress);
        // The first edge of that face the split's line meets.
        double best = 0;
        BrepEdge *hit = nullptr;
        double point[3];
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
            if (!fillet_edge_borders(def, &x, face) || x.vstart == r.from || x.vend == r.from) return;
            const double *a = fillet_vertex_point(def, x.vstart), *b = fillet_vertex_point(def, x.vend);
            double q[3];
            if (!a || !b || !fillet_line_meets_segment(pf, r.dir, a, b, q)) {
                // An end of the edge on the line counts too.
                bool on = false;
                for (const double *y : {a, b}) {
                    if (!y || on) continue;
                    double w[3], k[3];
                    vec_sub3(y, pf, w);
                    vec_cross(w, r.dir, k);
                    if (tol_zero(vec_len3(k), 10.0) && vec_dot3(w, r.dir) > 0) {
                        vec_copy3(y, q);
                        on = true;
                    }
                }
                if (!on) return;
            }
            double w[3];
            vec_sub3(q, pf, w);
            const double t = vec_dot3(w, r.dir);
            if (!tol_beyond(t, 0.0) || (hit && t >= best)) return;
            best = t;
            hit = &x;
            vec_copy3(q, point);
        });
        if (!hit) return modeller_fail(kInterference);
        int32_t to = 0;
        for (int32_t y : {hit->vstart, hit->vend}) {
            const double *py = fillet_vertex_point(def, y);
            double gap[3];
            vec_sub3(py, point, gap);
            if (tol_zero(vec_len3(gap), 10.0)) to = y;
        }
        if (!to) {
            BrepEdge *half = nullptr;
            BrepVertex *x = nullptr;
            if (!brep_semv(def, hit, point, &half, &x)) return modeller_fail("\nError - failed to split edge make vertex\n");
            to = x->id;
        }
        BrepEdge *edge = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, face, r.from, to, r.normal, 0, &edge, &made)) return 0;
        // Each side takes its tag back: the side of a vertex off the line.
        for (BrepFace *f : {made, brep_find_face(def, face)}) {
            if (!f) return modeller_fail(kMsgFailedToFindAddress);
            double sign = 0;
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &x) {
                if (sign != 0 || !fillet_edge_borders(def, &x, f->id)) return;
                for (int32_t y : {x.vstart, x.vend}) {
                    double w[3], k[3];
                    vec_sub3(fillet_vertex_point(def, y), pf, w);
                    vec_cross(r.dir, w, k);
                    const double side = vec_dot3(k, r.normal);
                    if (!tol_zero(side, 10.0) && sign == 0) sign = side;
                }
            });
            f->tag = sign > 0 ? r.tag_left : r.tag_right;
        }
    }
    return 1;
}

int fillet_coplanar_end_profile(SolidDefinition *def, int32_t vertex, int32_t face, const double normal[3], int n,
                                const std::vector<double> &profile, const FilletCoplanarEnd &end, int32_t t1,
                                int32_t t2, std::vector<int32_t> *ids) {
    const BrepFace *f = brep_find_face(def, face);
    if (!f) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t tag = f->tag;
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    (*ids)[size_t(n)] = t2;
    int32_t at = t1;
    size_t next_tip = 0;
    // The face that holds the corner (the end vertex) as the cuts go on.
    auto cut_to = [&](int32_t to) {
        BrepEdge *edge = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, face, at, to, normal, 0, &edge, &made)) return 0;
        made->tag = tag;
        if (fillet_face_has_vertex(def, made->id, vertex)) face = made->id;
        at = to;
        return 1;
    };
    for (int k = 1; k <= n; ++k) {
        for (; next_tip < end.tips.size() && end.tips[next_tip].first == k; ++next_tip)
            if (!cut_to(end.tips[next_tip].second)) return 0;
        if (k == n) break;
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, at, face, &profile[size_t(3 * k)], &nv, &ne))
            return modeller_fail("\nError - failed to make edge vertex\n");
        at = (*ids)[size_t(k)] = nv->id;
    }
    if (!cut_to(t2)) return 0;
    if (!fillet_kill_redundant(def, vertex, t1, t2, face)) return 0;
    fillet_coplanar_restore_tags(def, end.halves);
    return 1;
}
