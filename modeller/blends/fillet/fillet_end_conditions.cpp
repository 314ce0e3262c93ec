// The end conditions of the edge fillet: the candidate ends of each
// tangent line at an end vertex, the earlier fillet met at the corner, and
// the end-condition word.
#include "modeller/blends/fillet/fillet_end_conditions.h"

#include <cmath>

#include "modeller/blends/interval_ops.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

const char *const kNoConditions = "\nError - cannot set up end conditions for this edge\n";
const char *const kRadius = "\nError - cannot fillet the edge with this radius\n";
const char *const kNoEdgeFromEdge = "\nError - failed to get edge from edge\n";

// The edge of loop l that meets e at v (the loop's boundary goes on there);
// null when e has no such wing.
BrepEdge *loop_edge_at(const SolidDefinition *def, const BrepEdge *e, int32_t v, int32_t l) {
    int32_t wing = 0;
    if (e->ploop == l) wing = v == e->vend ? e->pccw : e->pcw;
    if (!wing && e->nloop == l) wing = v == e->vstart ? e->nccw : e->ncw;
    return wing > 0 ? brep_find_edge(def, wing) : nullptr;
}

int32_t other_loop(const BrepEdge *e, int32_t l) { return e->nloop == l ? e->ploop : e->nloop; }

// The face's plane coordinates: the two axes left when the largest
// component of the normal is dropped.
void plane_axes(const double n[3], int *a, int *b) {
    const double x = std::fabs(n[0]), y = std::fabs(n[1]), z = std::fabs(n[2]);
    if (x >= y && x >= z) {
        *a = 1, *b = 2;
    } else if (y >= z) {
        *a = 0, *b = 2;
    } else {
        *a = 0, *b = 1;
    }
}

// Whether x lies in the corner of the face at a vertex between the edge
// direction e and the boundary direction b, turning about n the way that
// brings e towards inward (the face's side of e); its bounds count.
bool in_corner(const double e[3], const double inward[3], const double b[3], const double x[3], const double n[3]) {
    double c[3];
    vec_cross(e, inward, c);
    const double sense = vec_dot3(c, n) < 0 ? -1.0 : 1.0;
    auto angle = [&](const double w[3]) {
        double k[3];
        vec_cross(e, w, k);
        double a = std::atan2(sense * vec_dot3(k, n), vec_dot3(e, w));
        if (a < 0) a += 2.0 * M_PI;
        return a;
    };
    const double ax = angle(x), ab = angle(b);
    return ax > 0 && !tol_beyond(ax, ab);
}

// Whether the segment from p to q (in the face's plane coordinates a, b)
// crosses edge x anywhere but at q or at p.
bool segment_crosses(const SolidDefinition *def, const BrepEdge *x, const double p[3], const double q[3], int a,
                     int b) {
    const double *r = fillet_vertex_point(def, x->vstart), *s = fillet_vertex_point(def, x->vend);
    if (!r || !s) return false;
    const double p2[2] = {p[a], p[b]}, q2[2] = {q[a], q[b]}, r2[2] = {r[a], r[b]}, s2[2] = {s[a], s[b]};
    int c1 = 0, c2 = 0;
    if (!seg_seg_2d(p2, q2, r2, s2, &c1, &c2)) return false;
    return c1 == kPosInside;
}

// Whether the segment from p to q meets any edge of face f other than at
// its ends.
int segment_clear(const SolidDefinition *def, int32_t f, const double n[3], const double p[3], const double q[3]) {
    const BrepFace *face = brep_find_face(def, f);
    if (!face) return -1;
    int a = 0, b = 1;
    plane_axes(n, &a, &b);
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &x) {
        if (!clear || !fillet_edge_borders(def, &x, f)) return;
        if (segment_crosses(def, &x, p, q, a, b)) clear = false;
    });
    return clear ? 1 : 0;
}

// The plane of the tangent line square to the face: normal Q through M.
double tangent_plane_constant(const FilletSide &s) { return vec_dot3(s.q, s.m); }

// Where the line from p along dir meets the tangent-line plane: true with
// the line parameter and the point.
bool meet_tangent_plane(const FilletSide &s, const double p[3], const double dir[3], double *t, double out[3]) {
    int single = 0;
    if (!LINEVPLA(s.q, s.m, p, dir, &single, t) || !single) return false;
    for (int i = 0; i < 3; ++i) out[i] = p[i] + *t * dir[i];
    return true;
}

double line_parameter(const FilletSide &s, const double p[3]) {
    double mp[3];
    vec_sub3(p, s.m, mp);
    return vec_dot3(mp, s.d);
}

}  // namespace

int fillet_end_candidates(const SolidDefinition *def, const FilletSide &s, const BrepEdge *edge, int32_t v,
                          const double pv[3], const double dir[3], FilletCandidates *out) {
    *out = FilletCandidates();
    const bool at_start = v == edge->vstart;
    const BrepEdge *previous = edge;
    int32_t at = v;
    const double *pat = pv;
    for (;;) {
        const BrepEdge *b = loop_edge_at(def, previous, at, s.loop);
        if (!b) return modeller_fail(kNoEdgeFromEdge);
        const int32_t far = fillet_far_end(b, at);
        const double *pfar = fillet_vertex_point(def, far);
        const int32_t beyond = fillet_face_of_loop(def, other_loop(b, s.loop));
        const BrepFace *beyond_face = brep_find_face(def, beyond);
        const double *nb = beyond_face ? brep_point(def, beyond_face->normal) : nullptr;
        if (!pfar || !nb) return modeller_fail(kMsgFailedToFindAddress);
        double bd[3];
        vec_sub3(pfar, pat, bd);
        if (!vec_unit3(bd, bd)) return modeller_fail("\nError - solid contains a null edge\n");
        ++out->steps;
        if (out->steps == 1) out->flag[2] = in_corner(dir, s.u, bd, s.u, s.n);
        // The bend: whether the boundary edge's outward side in this face
        // turns towards the face beyond it.
        double l[3];
        if ((at == b->vend) != (s.loop == b->nloop))
            vec_cross(bd, s.n, l);
        else
            vec_cross(s.n, bd, l);
        vec_unit3(l, l);
        const int bend = !tol_below(vec_dot3(l, nb), 0.0);
        if (out->steps > 1 && bend != out->bend) out->bend_changed = 1;
        out->bend = bend;
        const double across = vec_dot3(bd, s.u);
        if (tol_beyond(across, 0.0)) {
            if (s.hit) {
                int crosses = 0, code = 0;
                double hitp[3];
                if (EDGEVPLA(s.q, tangent_plane_constant(s), pat, pfar, &crosses, &code, hitp, 1.0)) {
                    if (!crosses || code == kPosSecondEnd)
                        vec_copy3(pfar, hitp);
                    else if (code == kPosFirstEnd)
                        vec_copy3(pat, hitp);
                    vec_copy3(hitp, out->point[0]);
                    out->par[0] = line_parameter(s, hitp);
                    out->flag[0] = interval_par_inside(s.intervals, out->par[0], 1);
                    break;
                }
            } else if (out->steps >= 2) {
                break;
            }
            if (far == edge->vstart || far == edge->vend) break;
            previous = b;
            at = far;
            pat = pfar;
            continue;
        }
        if (tol_below(across, 0.0) && (b->flags & 1) && beyond_face->tag < 0 && out->steps <= 2) {
            // An earlier fillet's tangent line: its round takes off the
            // corner beyond. Its other neighbouring face cuts this face
            // along G x N.
            const int32_t side_face = fillet_face_of_loop(def, other_loop(previous, s.loop));
            const BrepFace *g = brep_find_face(def, side_face);
            const double *ng = g ? brep_point(def, g->normal) : nullptr;
            if (!ng) return modeller_fail(kMsgFailedToFindAddress);
            double r[3];
            vec_cross(ng, s.n, r);
            if (!vec_unit3(r, r)) break;
            const double along = vec_dot3(r, bd);
            if (tol_zero(along)) break;
            if (along > 0) vec_scale3(-1.0, r, r);
            double t = 0, p[3];
            if (meet_tangent_plane(s, pat, r, &t, p) && tol_beyond(t, 0.0)) {
                vec_copy3(p, out->point[1]);
                out->par[1] = line_parameter(s, p);
                out->condition_vertex = at;
                const bool wrong_way = at_start ? tol_beyond(out->par[1], 0.0) : tol_below(out->par[1], 0.0);
                out->flag[1] = wrong_way ? 0 : interval_par_inside(s.intervals, out->par[1], 0);
            }
        }
        break;
    }
    if (out->flag[2]) {
        double t = 0, p[3];
        if (meet_tangent_plane(s, pv, s.u, &t, p)) {
            vec_copy3(p, out->point[2]);
            out->par[2] = line_parameter(s, p);
            out->flag[2] = interval_par_inside(s.intervals, out->par[2], 0);
        } else {
            out->flag[2] = 0;
        }
    }
    // A candidate whose way from its vertex crosses the face is no end.
    for (int c = 1; c <= 2; ++c) {
        if (!out->flag[c]) continue;
        const double *from = c == 2 ? pv : fillet_vertex_point(def, out->condition_vertex);
        if (!from) return modeller_fail(kMsgFailedToFindAddress);
        const int clear = segment_clear(def, s.face, s.n, from, out->point[c]);
        if (clear < 0) return modeller_fail(kMsgFailedToFindAddress);
        if (!clear) out->flag[c] = 0;
    }
    return 1;
}

int fillet_meets_fillet(const SolidDefinition *def, int32_t a, int32_t b, const BrepEdge *edge, int32_t v,
                        int *found) {
    *found = 0;
    const int sense = ((edge->nloop == a) != (v == edge->vstart)) ? 0 : 1;
    BrepEdge *e1 = nullptr, *e2 = nullptr, *e1b = nullptr;
    BrepLoop *ln = nullptr, *lp = nullptr;
    BrepVertex *far = nullptr;
    const double *pfar = nullptr;
    if (!brep_edge_from_edge(def, edge, v, sense, &e1, &ln, &lp, &far, &pfar)) return modeller_fail(kNoEdgeFromEdge);
    const int32_t w = far->id;
    const int32_t q = other_loop(e1, a);
    const BrepLoop *lq = brep_find_loop(def, q);
    if (!lq) return modeller_fail(kMsgFailedToFindAddress);
    if (lq->prev > 0 && lq->next > 0) return 1;
    if (!brep_edge_from_edge(def, e1, w, sense, &e2, &ln, &lp, &far, &pfar)) return modeller_fail(kNoEdgeFromEdge);
    const int32_t g_loop = e2->nloop != a && e2->nloop != q ? e2->nloop : e2->ploop != a ? e2->ploop : e2->nloop;
    const int32_t g = fillet_face_of_loop(def, g_loop);
    const BrepFace *gf = brep_find_face(def, g);
    if (!gf) return modeller_fail(kMsgFailedToFindAddress);
    if (gf->tag >= 0) return 1;
    if (!brep_edge_from_edge(def, e1, v, sense, &e1b, &ln, &lp, &far, &pfar)) return modeller_fail(kNoEdgeFromEdge);
    if (other_loop(e1b, q) != b) return 1;
    // Along loop q from the far end of e1': edges beside b are passed, the
    // rest must border faces of the earlier fillet, up to w.
    const BrepEdge *k = e1b;
    int32_t at = far->id;
    bool past_b = false;
    for (int guard = 0; at != w; ++guard) {
        const BrepEdge *next = loop_edge_at(def, k, at, q);
        if (!next || guard > 100000) return modeller_fail(kNoEdgeFromEdge);
        const int32_t beside = other_loop(next, q);
        if (!past_b && beside == b) {
            // still beside the edge's other loop
        } else {
            past_b = true;
            const BrepFace *f = brep_find_face(def, fillet_face_of_loop(def, beside));
            if (!f) return modeller_fail(kMsgFailedToFindAddress);
            if (f->tag != gf->tag) return 1;
        }
        at = fillet_far_end(next, at);
        k = next;
    }
    *found = 1;
    return 1;
}

int fillet_end_conditions(const SolidDefinition *def, const BrepEdge *edge, int32_t v, const double pv[3],
                          const double dir[3], int concave, FilletSide sides[2], FilletEndCondition *out) {
    *out = FilletEndCondition();
    FilletCandidates c[2];
    for (int s = 0; s < 2; ++s) {
        if (!fillet_end_candidates(def, sides[s], edge, v, pv, dir, &c[s])) return 0;
        if (!c[s].flag[0] && !c[s].flag[1] && !c[s].flag[2]) return modeller_fail(kNoConditions);
    }
    // Both bends as the edge's: clear on a convex edge, set on a concave one.
    const bool bends_match = c[0].bend == concave && c[1].bend == concave;
    if (c[0].flag[0] && c[1].flag[0] && bends_match && (c[0].bend_changed || c[1].bend_changed))
        for (FilletCandidates &x : c) x.flag[0] = !x.bend_changed;
    int cond[2];
    for (int s = 0; s < 2; ++s) {
        cond[s] = c[s].flag[0] ? 0 : c[s].flag[1] ? 1 : c[s].flag[2] ? 2 : -1;
        if (cond[s] < 0) return modeller_fail(kNoConditions);
    }
    for (int s = 0; s < 2; ++s) {
        if (cond[s] == 2) out->vertex[s] = v;
        if (cond[s] != 1) continue;
        out->vertex[s] = c[s].condition_vertex;
        if (c[s].condition_vertex == v) continue;
        int found = 0;
        const int32_t a = s == 0 ? edge->nloop : edge->ploop, b = s == 0 ? edge->ploop : edge->nloop;
        if (cond[1 - s] == 0 && !fillet_meets_fillet(def, a, b, edge, v, &found)) return 0;
        if (cond[1 - s] == 0 && found) continue;
        if (!c[s].flag[2]) return modeller_fail(kNoConditions);
        cond[s] = 2;
        out->vertex[s] = v;
    }
    const int keep_after = v == edge->vstart;
    for (int s = 0; s < 2; ++s)
        if (!interval_clip(&sides[s].intervals, c[s].par[cond[s]], c[s].point[cond[s]], keep_after)) return 0;
    out->condition[0] = cond[0];
    out->condition[1] = cond[1];
    static const int kWord[3][3] = {{0, kFilletEndFillet2, kFilletEndSquare2},
                                    {kFilletEndFillet1, 0, kFilletEndFillet1Square2},
                                    {kFilletEndSquare1, kFilletEndSquare1Fillet2, kFilletEndSquareBoth}};
    if (cond[0] == 1 && cond[1] == 1) return modeller_fail(kRadius);
    if (cond[0] == 0 && cond[1] == 0) {
        if (bends_match)
            out->word = kFilletEndPlain;
        else if (c[0].steps < 2)
            out->word = kFilletEndShortSide1;
        else if (c[1].steps <= 1)
            out->word = kFilletEndLongSide1;
        else
            return modeller_fail(kRadius);
    } else {
        out->word = kWord[cond[0]][cond[1]];
    }
    return 1;
}

FilletEndTreatment fillet_end_treatment(int word) {
    FilletEndTreatment t;
    switch (word) {
        case kFilletEndFillet2:
            t.kind = kFilletEndJoin;
            t.side = 1;
            break;
        case kFilletEndFillet1:
            t.kind = kFilletEndJoin;
            t.side = 0;
            break;
        case kFilletEndLongSide1:
        case kFilletEndSquare2:
        case kFilletEndFillet1Square2:
            t.kind = kFilletEndExtend;
            t.side = 1;
            break;
        case kFilletEndShortSide1:
        case kFilletEndSquare1:
        case kFilletEndSquare1Fillet2:
        case kFilletEndSquareBoth:
            t.kind = kFilletEndExtend;
            t.side = 0;
            break;
        default:
            break;
    }
    return t;
}
