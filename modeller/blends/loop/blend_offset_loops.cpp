// Offsetting the faces along a loop blend's chain into offset pieces.
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_offset_walk.h"

#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kNoBlend = "\nError - cannot blend this loop with this offset\n";

int missing() { return modeller_fail(kMsgFailedToFindAddress); }

bool significant(double v) { return std::fabs(v) > (std::fabs(v) + 1.0) * modeller_tol; }

// A point of face f's plane: the start vertex of its first loop's edge.
const double *face_point(const SolidDefinition *def, const BrepFace *f) {
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    if (!l) return nullptr;
    if (l->ring_edge == 0) {
        const BrepVertex *v = brep_find_vertex(def, l->ring_vertex);
        return v ? brep_vertex_point(def, v) : nullptr;
    }
    const BrepEdge *e = brep_find_edge(def, l->ring_edge);
    const BrepVertex *v = e ? brep_find_vertex(def, e->vstart) : nullptr;
    return v ? brep_vertex_point(def, v) : nullptr;
}

bool has_work_flag(const BrepEdge *e) { return (e->flags & (kOffsetAbsorbed | kOffsetCoplanar)) != 0; }

}  // namespace

namespace offset_walk {

// Walks from edge through vertex along the side loop of the run's face;
// *edge, *vertex and point move with the walk while it stays on that face.
int blend_face_run(SolidDefinition *def, BrepEdge **edge, BrepVertex **vertex, double point[3], const double n[3],
                   double x, int side, RunWalk *out) {
    *out = RunWalk();
    BrepEdge *first = *edge, *cur = *edge;
    BrepVertex *v = *vertex;
    int32_t loop = blend_side_loop(cur, side);
    const double *start_point = brep_vertex_point(def, v);
    if (!start_point) return missing();
    double p0[3];
    vec_copy3(start_point, p0);
    bool on_start_face = true;
    double cur_n[3];
    vec_copy3(n, cur_n);
    int32_t limit = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &) { ++limit; });
    for (int32_t guard = 0; guard <= limit; ++guard) {
        out->last_edge = cur;
        out->last_vertex = v;
        BrepEdge *next = cur;
        BrepVertex *far;
        const double *far_point;
        if (!blend_next_loop_edge(&next, v->id, &far, &far_point)) return 0;
        if (!next || next == first) return 1;
        const int32_t next_loop = blend_side_loop(next, side);
        if (next_loop == loop) {
            if (on_start_face) {
                *edge = next;
                *vertex = far;
                vec_copy3(far_point, point);
            }
            cur = next;
            v = far;
            continue;
        }
        if (has_work_flag(next)) {
            cur = next;
            v = far;
            continue;
        }
        BrepFace *f = blend_side_face(def, next, side);
        const double *nf = f ? brep_point(def, f->normal) : nullptr;
        const double *jp = brep_vertex_point(def, v);
        if (!f || !nf || !jp) return missing();
        int parallel = 0;
        if (planes_coincide(cur_n, p0, nf, jp, &parallel)) {
            // Coplanar faces are walked as one run.
            next->flags |= kOffsetCoplanar;
            loop = next_loop;
            on_start_face = false;
            cur = next;
            v = far;
            continue;
        }
        if (parallel) return modeller_fail(kNoBlend);
        out->found = true;
        out->next.face = f;
        out->next.edge = next;
        out->next.joint = v;
        vec_copy3(jp, out->next.joint_point);
        vec_copy3(nf, out->next.n);
        for (int i = 0; i < 3; ++i) out->next.offset_point[i] = jp[i] + x * nf[i];
        return 1;
    }
    return modeller_fail("\nError - inconsistency detected in forming the blend boundary\n");
}

// The walk forwards from the far end of the current face's first edge,
// along the run of that face.
int walk_on(SolidDefinition *def, const RunFace &cur, double x, int side, RunWalk *out) {
    BrepEdge *e = cur.edge;
    BrepVertex *v = brep_find_vertex(def, e->vstart == cur.joint->id ? e->vend : e->vstart);
    const double *vp = v ? brep_vertex_point(def, v) : nullptr;
    if (!vp) return missing();
    double point[3];
    vec_copy3(vp, point);
    return blend_face_run(def, &e, &v, point, cur.n, x, side, out);
}

// The bisector between the faces with normals na (earlier) and nb (later)
// through the line where their planes meet. 0 (no message) when they are
// parallel.
int bisector(const double na[3], const double pa[3], const double nb[3], const double pb[3], Bisector *b) {
    double d[3], dir[3];
    vec_sub3(nb, na, d);
    if (!vec_unit3(d, b->n)) return 0;
    return plane_plane_line(na, pa, nb, pb, b->p, dir);
}

// Orients one bisector normal along the walk of F's run from edge through
// vertex (edge itself first when first_along) until the vertex stop. 0
// when it cannot be oriented.
int orient_along_run(SolidDefinition *def, BrepEdge *edge, BrepVertex *vertex, bool first_along, int32_t stop,
                     const double joint_point[3], double normal[3], bool meet, const double c[3], double in[3]) {
    bool normal_set = false, in_set = !meet;
    BrepEdge *cur = edge;
    BrepVertex *v = vertex;
    double from[3];
    vec_copy3(joint_point, from);
    int32_t limit = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &) { ++limit; });
    for (int32_t guard = 0; guard <= limit; ++guard) {
        BrepEdge *next = cur;
        BrepVertex *far;
        const double *far_point;
        if (first_along && guard == 0) {
            far = brep_find_vertex(def, cur->vstart == v->id ? cur->vend : cur->vstart);
            far_point = far ? brep_vertex_point(def, far) : nullptr;
            if (!far_point) return missing();
        } else {
            if (!blend_next_loop_edge(&next, v->id, &far, &far_point)) return 0;
            if (!next) break;
        }
        if (!(next->flags & kOffsetAbsorbed)) {
            double e[3], d[3];
            vec_sub3(far_point, from, d);
            if (vec_unit3(d, e)) {
                const double s = vec_dot3(e, normal);
                if (!normal_set && significant(s)) {
                    normal_set = true;
                    if (s < 0) vec_scale3(-1.0, normal, normal);
                }
                if (!in_set) {
                    for (const double *q : {static_cast<const double *>(from), far_point}) {
                        double w[3], u[3];
                        vec_sub3(q, c, w);
                        if (!vec_unit3(w, u)) continue;
                        const double t = vec_dot3(u, in);
                        if (!significant(t)) continue;
                        if (t < 0) vec_scale3(-1.0, in, in);
                        in_set = true;
                        break;
                    }
                }
            }
        }
        if (normal_set && in_set) return 1;
        cur = next;
        v = far;
        vec_copy3(far_point, from);
        if (v->id == stop) break;
    }
    return normal_set && in_set ? 1 : 0;
}

// Turns both bisectors of F so that their normals point into F's side.
int BOUND(SolidDefinition *def, const RunFace &prev, BrepEdge *run_edge, const RunFace &next, bool has_prev,
          bool has_next, Bisector *pb, Bisector *nb) {
    double c[3], l[3], ip[3] = {0, 0, 0}, in[3] = {0, 0, 0};
    const bool meet = plane_plane_line(pb->n, pb->p, nb->n, nb->p, c, l) != 0;
    if (meet) {
        double t[3];
        vec_cross(l, pb->n, t);
        if (!vec_unit3(t, ip)) return 0;
        vec_cross(l, nb->n, t);
        if (!vec_unit3(t, in)) return 0;
    }
    // Forwards from the start of F's run to the next joint.
    BrepEdge *e0 = has_prev ? prev.edge : run_edge;
    BrepVertex *v0 = prev.joint;
    if (!orient_along_run(def, e0, v0, !has_prev, next.joint->id, prev.joint_point, pb->n, meet, c, ip)) return 0;
    // Backwards from the next joint to the start of F's run.
    BrepEdge *e1 = has_next || next.edge ? next.edge : run_edge;
    if (!orient_along_run(def, e1, next.joint, !has_next, prev.joint->id, next.joint_point, nb->n, meet, c, in))
        return 0;
    return 1;
}

// Cuts the list at the bisector planes, keeping what lies on F's side of
// both. Flags: 1 the line comes in through the previous plane at *t1, 4 it
// goes out there; 2 it goes out through the next plane at *t2, 8 it comes
// in there. A line parallel to a plane lies wholly on one side of it: the
// list stays when that is F's side, else it goes.
void blend_bisector_clip(IntervalNode **list, const double p[3], const double d[3], const Bisector &pb,
                         const Bisector &nb, double *t1, double *t2, int *flags) {
    *flags = 0;
    int hit = 0;
    auto side_of = [&](const Bisector &b) {
        double w[3];
        vec_sub3(p, b.p, w);
        return vec_dot3(w, b.n);
    };
    const double dp = vec_dot3(d, pb.n);
    if (!significant(dp)) {
        if (side_of(pb) < -(std::fabs(side_of(pb)) + 1.0) * modeller_tol) {
            give_intervals(*list);
            *list = nullptr;
            return;
        }
    } else {
        // The line crosses each plane once: where it runs along the normal
        // it comes into F's side there (what lies before goes), against it
        // it goes out (what lies after goes). The two planes are one where
        // F lies between two runs of one face.
        *flags |= dp > 0 ? 1 : 4;
        *t1 = (vec_dot3(pb.p, pb.n) - vec_dot3(pb.n, p)) / dp;
        TRIM(list, *t1, dp > 0 ? 0 : 1, &hit);
        if (!*list) return;
    }
    const double dn = vec_dot3(d, nb.n);
    if (!significant(dn)) {
        if (side_of(nb) < -(std::fabs(side_of(nb)) + 1.0) * modeller_tol) {
            give_intervals(*list);
            *list = nullptr;
        }
        return;
    }
    *flags |= dn < 0 ? 2 : 8;
    *t2 = (vec_dot3(nb.p, nb.n) - vec_dot3(nb.n, p)) / dn;
    TRIM(list, *t2, dn < 0 ? 1 : 0, &hit);
}

void append_piece(TgNode **head, TgNode *piece) {
    piece->next = nullptr;
    if (!*head) {
        piece->prev = nullptr;
        *head = piece;
        return;
    }
    TgNode *t = *head;
    while (t->next) t = t->next;
    t->next = piece;
    piece->prev = t;
}

// Offsets F against every face of the blend's shell and appends the pieces.
int OFFFACE(SolidDefinition *def, const RunFace &f, BrepVertex *run_vertex, BrepVertex *far_vertex,
            const Bisector &pb, const Bisector &nb, bool has_prev, bool has_next, int side, TgNode **list,
            bool *contributed, bool *entered, bool *left) {
    *contributed = *entered = *left = false;
    const BlendState &st = blend_state();
    const bool bisectors = has_prev || has_next;
    const double *pf = face_point(def, f.face);
    if (!pf || !st.blend_shell) return missing();
    for (BrepFace *w = brep_find_face(def, st.blend_shell->first_face); w;
         w = w->next ? brep_find_face(def, w->next) : nullptr) {
        if (w == f.face || (bisectors && w->tag == f.face->tag)) continue;
        const double *nw = brep_point(def, w->normal), *pw = face_point(def, w);
        if (!nw || !pw) return missing();
        double p[3], d[3];
        if (!plane_plane_line(f.n, f.offset_point, nw, pw, p, d)) continue;
        if ((!st.blend_concave && side == 2) || (st.blend_concave && side == 1)) vec_scale3(-1.0, d, d);
        const double *bmin = brep_point(def, w->box_min), *bmax = brep_point(def, w->box_max);
        if (!bmin || !bmax) return missing();
        double tmin = 0, tmax = 0;
        if (!line_box_range(p, d, bmin, bmax, 0, &tmin, &tmax)) continue;
        double t1 = tmin, t2 = tmax;
        int clip = 0;
        if (bisectors) {
            IntervalNode *range = interval_new();
            if (!range) return 0;
            range->start_parameter = tmin;
            range->end_parameter = tmax;
            for (int i = 0; i < 3; ++i) {
                range->start_point[i] = p[i] + tmin * d[i];
                range->end_point[i] = p[i] + tmax * d[i];
            }
            blend_bisector_clip(&range, p, d, pb, nb, &t1, &t2, &clip);
            if (!range) continue;
            give_intervals(range);
        }
        int hit = 0;
        Intercept *intercepts = nullptr;
        if (!LINEVFACE(def, w, 0, 0, 0, p, d, nw, &hit, &intercepts)) {
            give_intercepts(intercepts);
            return modeller_fail("\nError - failed to intersect line with face\n");
        }
        if (!intercepts) continue;
        IntervalNode *ivs = nullptr;
        const int formed = bool_form_intervals(def, 2, w->id, intercepts, d, nw, &ivs);
        give_intercepts(intercepts);
        if (!formed) {
            give_intervals(ivs);
            return modeller_fail("\nError - failed to form intervals\n");
        }
        if (bisectors) {
            int inside = 0;
            if (clip & (1 | 4)) TRIM(&ivs, t1, clip & 1 ? 0 : 1, &inside);
            if ((clip & (2 | 8)) && ivs) TRIM(&ivs, t2, clip & 2 ? 1 : 0, &inside);
            if (ivs && !blend_validate_intervals(run_vertex->id, f.edge->id, far_vertex->id, f.n, f.offset_point, d,
                                                 side, nullptr, &ivs)) {
                give_intervals(ivs);
                vel_printf("\nOFFSETTING FACE %d INSIDE FACE %d\n", f.face->id, w->id);
                return 0;
            }
        }
        while (ivs) {
            IntervalNode *k = ivs;
            ivs = k->next;
            k->next = nullptr;
            TgNode *piece = tg_new();
            if (!piece) {
                give_intervals(k);
                give_intervals(ivs);
                return 0;
            }
            piece->fp = w;
            vec_copy3(nw, piece->norm);
            piece->face_word = f.edge->id;
            if ((clip & 1) && std::fabs(k->start_parameter - t1) <
                                  (std::fabs(k->start_parameter - t1) + 1.0) * 10.0 * modeller_tol) {
                piece->flags |= kPieceEntering;
                *entered = true;
            }
            if ((clip & 2) &&
                std::fabs(t2 - k->end_parameter) < (std::fabs(t2 - k->end_parameter) + 1.0) * 10.0 * modeller_tol) {
                piece->flags |= kPieceLeaving;
                *left = true;
            }
            k->end_parameter -= k->start_parameter;
            k->start_parameter = 0.0;
            piece->ivp = k;
            append_piece(list, piece);
            *contributed = true;
        }
    }
    return 1;
}

// Cuts the list before the first piece of run (and releases the rest).
int drop_run_pieces(TgNode **list, int32_t run) {
    for (TgNode *p = *list; p; p = p->next) {
        if (p->face_word != run) continue;
        if (p->prev)
            p->prev->next = nullptr;
        else
            *list = nullptr;
        p->prev = nullptr;
        for (TgNode *q = p; q; q = q->next) {
            give_intervals(q->ivp);
            q->ivp = nullptr;
        }
        blend_offset_pool_release(p);
        return 1;
    }
    return modeller_fail("\nError - inconsistency detected in forming the blend boundary\n");
}

void release_pieces(TgNode *list) {
    if (!list) return;
    for (TgNode *p = list; p; p = p->next) {
        give_intervals(p->ivp);
        p->ivp = nullptr;
    }
    blend_offset_pool_release(list);
}

}  // namespace offset_walk

namespace {

using namespace offset_walk;

// Takes the pieces of run out of the list (and releases them).
void drop_pieces_of_run(TgNode **list, int32_t run) {
    for (TgNode *p = *list; p;) {
        TgNode *next = p->next;
        if (p->face_word == run) {
            if (p->prev)
                p->prev->next = next;
            else
                *list = next;
            if (next) next->prev = p->prev;
            p->prev = p->next = nullptr;
            give_intervals(p->ivp);
            p->ivp = nullptr;
            blend_offset_pool_release(p);
        }
        p = next;
    }
}

// The faces of one side of a closed loop, run by run, offset into pieces.
int SIDE(SolidDefinition *def, BrepEdge *start_edge, BrepVertex *start_vertex, double x, int side, TgNode **list,
         int *single_face) {
    *single_face = 0;
    RunFace cur;
    cur.face = blend_side_face(def, start_edge, side);
    if (!cur.face) return missing();
    const double *n = brep_point(def, cur.face->normal);
    if (!n) return missing();
    vec_copy3(n, cur.n);
    // Backwards to the first edge of the start face's run.
    BrepEdge *e = start_edge;
    BrepVertex *v = start_vertex;
    double pt[3];
    const double *sp = brep_vertex_point(def, v);
    if (!sp) return missing();
    vec_copy3(sp, pt);
    RunWalk back;
    if (!blend_face_run(def, &e, &v, pt, cur.n, x, side, &back)) return 0;
    cur.edge = e;
    cur.joint = back.last_vertex;
    const double *jp = brep_vertex_point(def, cur.joint);
    if (!jp) return missing();
    vec_copy3(jp, cur.joint_point);
    for (int i = 0; i < 3; ++i) cur.offset_point[i] = cur.joint_point[i] + x * cur.n[i];
    if (!back.found) {
        // Every edge of this side lies on one plane: no bisector.
        BrepEdge *far_edge = cur.edge;
        BrepVertex *far;
        const double *fp;
        BrepVertex *other = brep_find_vertex(def, cur.edge->vstart == cur.joint->id ? cur.edge->vend
                                                                                    : cur.edge->vstart);
        if (!other || !blend_next_loop_edge(&far_edge, other->id, &far, &fp)) return other ? 0 : missing();
        Bisector none;
        bool contributed, entered, left;
        if (!OFFFACE(def, cur, cur.joint, far ? far : other, none, none, false, false, side, list, &contributed,
                     &entered, &left))
            return modeller_fail("\nError - failed to offset face\n");
        *single_face = 1;
        return 1;
    }
    // The previous face is the one the backward walk met; it is walked from
    // its joint to its own run's start only when it must be taken up again.
    RunFace prev = back.next;
    RunFace initial_prev = prev;
    RunFace first = cur;
    RunFace first_prev;       // the previous face the first face was offset against
    bool redo_first = false;  // the first face is being offset again
    std::vector<RunFace> done;  // the faces kept so far, in loop order
    int32_t faces = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &) { ++faces; });
    for (int32_t round = 0; round <= 4 * faces + 8; ++round) {
        // Forwards to the next face.
        RunWalk fwd;
        if (!walk_on(def, cur, x, side, &fwd)) return 0;
        if (!fwd.found) return modeller_fail("\nError - cannot compute boundary of blend\n");
        RunFace next = fwd.next;
        Bisector pb, nb;
        if (!bisector(prev.n, prev.joint_point, cur.n, cur.joint_point, &pb) ||
            !bisector(cur.n, cur.joint_point, next.n, next.joint_point, &nb))
            return 0;
        // The previous face's run ends where cur's begins.
        RunFace prev_at_joint = prev;
        prev_at_joint.joint = cur.joint;
        vec_copy3(cur.joint_point, prev_at_joint.joint_point);
        BrepEdge *prev_last = nullptr;
        {
            // The last edge of the previous run: the loop edge before cur's
            // first edge about the joint.
            BrepEdge *k = cur.edge;
            BrepVertex *far;
            const double *fp;
            if (!blend_next_loop_edge(&k, cur.joint->id, &far, &fp)) return 0;
            prev_last = k;
        }
        prev_at_joint.edge = prev_last;
        if (!BOUND(def, prev_at_joint, cur.edge, next, true, true, &pb, &nb))
            return modeller_fail("\nError - cannot compute boundary of blend\n");
        bool contributed, entered, left;
        if (!OFFFACE(def, cur, cur.joint, fwd.last_vertex, pb, nb, true, true, side, list, &contributed, &entered,
                     &left))
            return modeller_fail("\nError - failed to offset face\n");
        if (bool_break_requested()) return 1;
        if (contributed && entered && left) {
            const bool at_first = cur.face == first.face && cur.edge == first.edge;
            if (at_first && redo_first) return 1;
            if (at_first) first_prev = prev;
            if (next.face == first.face && next.edge == first.edge) {
                if (first_prev.face == cur.face && first_prev.edge == cur.edge) return 1;
                // A face dropped just before the first one: the first face
                // is offset again against its new previous face.
                drop_pieces_of_run(list, first.edge->id);
                redo_first = true;
                prev = cur;
                cur = first;
                continue;
            }
            done.push_back(cur);
            prev = cur;
            cur = next;
            continue;
        }
        if (redo_first) return modeller_fail("\nError - cannot compute boundary of blend\n");
        // A face that gives nothing between its bisectors: its pieces go
        // and its run is absorbed by its neighbours.
        if (contributed && !drop_run_pieces(list, cur.edge->id)) return 0;
        BrepEdge *k = cur.edge;
        BrepVertex *kv = brep_find_vertex(def, k->vstart == cur.joint->id ? k->vend : k->vstart);
        if (!kv) return missing();
        for (;;) {
            k->flags |= kOffsetAbsorbed;
            if (k == fwd.last_edge) break;
            BrepVertex *far;
            const double *fp;
            if (!blend_next_loop_edge(&k, kv->id, &far, &fp)) return 0;
            if (!k) break;
            kv = far;
        }
        int parallel = 0;
        const bool coplanar = planes_coincide(prev.n, prev.joint_point, next.n, next.joint_point, &parallel) != 0;
        if (!coplanar && parallel) return modeller_fail(kNoBlend);
        if (!*list || done.empty()) {
            if (coplanar && done.empty()) {
                // Nothing made yet, and the faces either side lie in one
                // plane: they are one run, from the previous face's start,
                // which becomes the side's first face.
                BrepVertex *from = brep_find_vertex(def, prev.edge->vstart == prev.joint->id ? prev.edge->vend
                                                                                            : prev.edge->vstart);
                const double *fp = from ? brep_vertex_point(def, from) : nullptr;
                if (!fp) return missing();
                RunFace p = prev;
                BrepEdge *pe = prev.edge;
                BrepVertex *pv = from;
                double pt0[3];
                vec_copy3(fp, pt0);
                RunWalk before;
                if (!blend_face_run(def, &pe, &pv, pt0, prev.n, x, side, &before)) return 0;
                if (!before.found) return modeller_fail("\nError - cannot compute boundary of blend\n");
                p.edge = pe;
                p.joint = before.last_vertex;
                const double *pj = brep_vertex_point(def, p.joint);
                if (!pj) return modeller_fail("\nError - failed to find adderess\n");
                vec_copy3(pj, p.joint_point);
                for (int i = 0; i < 3; ++i) p.offset_point[i] = p.joint_point[i] + x * p.n[i];
                release_pieces(*list);
                *list = nullptr;
                cur = p;
                prev = initial_prev = before.next;
                first = cur;
                first_prev = RunFace();
                continue;
            }
            // Nothing made yet: the face is dropped and its successor
            // takes its place (as the side's first face when it was).
            if (cur.face == first.face && cur.edge == first.edge) first = next;
            cur = next;
            continue;
        }
        if (coplanar && next.face == first.face && next.edge == first.edge) {
            // Back at the first face, in the previous face's plane: the
            // two are one run from the previous face's start, offset again
            // as the side's first face.
            if (!drop_run_pieces(list, prev.edge->id)) return 0;
            TgNode *head = *list;
            drop_pieces_of_run(list, first.edge->id);
            if (*list == head && head) return modeller_fail("\nError - inconsistency detected in forming the blend boundary\n");
            cur = done.back();
            done.pop_back();
            if (!done.empty() && done.front().face == first.face && done.front().edge == first.edge)
                done.erase(done.begin());
            prev = done.empty() ? initial_prev : done.back();
            first = cur;
            first_prev = RunFace();
            continue;
        }
        // The previous face is offset again against its new neighbour; a
        // next face in its plane joins its run (the walk passes over the
        // absorbed edges into it).
        if (!drop_run_pieces(list, prev.edge->id)) return 0;
        cur = done.back();
        done.pop_back();
        prev = done.empty() ? initial_prev : done.back();
    }
    return modeller_fail("\nError - inconsistency detected in forming the blend boundary\n");
}

// Leaves the pieces of a failed loop in the solid as wire edges, for the
// user to see where the offset went wrong.
void blend_offset_report(SolidDefinition *def, const TgNode *list) {
    for (const TgNode *p = list; p; p = p->next) {
        const double *n = p->fp ? brep_point(def, p->fp->normal) : nullptr;
        if (!n || !p->ivp) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return;
        }
        if (!vec_same_dir(p->norm, n)) {
            vel_printf("\nFACE %d NORMAL (%f, %f, %f)\n", p->fp->id, n[0], n[1], n[2]);
            vel_printf("TGFACE NORMAL (%f, %f, %f)\n", p->norm[0], p->norm[1], p->norm[2]);
        }
        if (pt_coincident(p->ivp->start_point, p->ivp->end_point, 1)) vel_printf("\nTHERE IS A NULL INTERVAL\n");
        BrepVertex *v = nullptr;
        if (!brep_mvr(def, p->fp, p->ivp->start_point, &v)) {
            vel_printf("\nError - failed to make vertex ring\n");
            return;
        }
        BrepEdge *e = nullptr;
        BrepVertex *w = nullptr;
        if (!brep_mev(def, v, 0, nullptr, 0, 0, p->ivp->end_point, &w, &e)) {
            vel_printf("\nError - failed to make edge vertex\n");
            return;
        }
    }
}

void clear_work_flags(SolidDefinition *def, BrepEdge *start, BrepVertex *start_vertex) {
    BrepEdge *e = start;
    BrepVertex *v = brep_find_vertex(def, start->vstart == start_vertex->id ? start->vend : start->vstart);
    int32_t limit = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &) { ++limit; });
    for (int32_t guard = 0; e && v && guard <= limit; ++guard) {
        e->flags &= ~(kOffsetAbsorbed | kOffsetCoplanar);
        BrepVertex *far;
        const double *fp;
        if (!blend_next_loop_edge(&e, v->id, &far, &fp) || !e || e == start) return;
        v = far;
    }
}

}  // namespace

int32_t blend_side_loop(const BrepEdge *e, int side) {
    const bool forward = e->class_word == kBlendEdgeForward;
    return (side == 1) == forward ? e->nloop : e->ploop;
}

BrepFace *blend_side_face(const SolidDefinition *def, const BrepEdge *e, int side) {
    const BrepLoop *l = brep_find_loop(def, blend_side_loop(e, side));
    return l ? brep_find_face(def, l->face) : nullptr;
}

int COMPOFF(int32_t start_edge_id, int32_t end_edge_id, int32_t start_vertex_id, int32_t end_vertex_id, int32_t,
            const double start_point[3],
            const double end_point[3], const double[3], double offset, int open, TgNode **side2_loop,
            TgNode **side1_loop, int *side2_closed, int *side1_closed) {
    *side2_loop = *side1_loop = nullptr;
    *side2_closed = *side1_closed = 0;
    SolidDefinition *def = uptr_a;
    BrepEdge *start_edge = brep_find_edge(def, start_edge_id);
    BrepVertex *start_vertex = brep_find_vertex(def, start_vertex_id);
    if (!start_edge || !start_vertex) return missing();
    for (int side = 1; side <= 2; ++side) {
        TgNode *list = nullptr;
        int single = 0;
        TgNode **loop = side == 1 ? side1_loop : side2_loop;
        int *closed = side == 1 ? side1_closed : side2_closed;
        BrepEdge *end_edge = open ? brep_find_edge(def, end_edge_id) : nullptr;
        BrepVertex *end_vertex = open ? brep_find_vertex(def, end_vertex_id) : nullptr;
        if (open && (!end_edge || !end_vertex)) return missing();
        const int sided = open ? SIDE_open(def, start_edge, start_vertex, end_edge, end_vertex, start_point, end_point,
                                           offset, side, &list, &single)
                               : SIDE(def, start_edge, start_vertex, offset, side, &list, &single);
        if (!sided) {
            vel_printf(side == 1 ? "\nError - failed to offset faces on side 1\n"
                                 : "\nError - failed to offset faces on side 2\n");
            blend_offset_report(def, list);
            clear_work_flags(def, start_edge, start_vertex);
            return 0;
        }
        if (bool_break_requested()) return 1;
        if (!list) {
            clear_work_flags(def, start_edge, start_vertex);
            return modeller_fail("\nError - failed to find any offset intersections\n");
        }
        if (!FORM(start_edge->id, start_vertex->id, side, single, &list, loop, closed, open)) {
            vel_printf("\nError - failed to form an offset intersection loop\n");
            blend_offset_report(def, *loop);
            clear_work_flags(def, start_edge, start_vertex);
            return 0;
        }
        release_pieces(list);
        clear_work_flags(def, start_edge, start_vertex);
        if (bool_break_requested()) return 1;
        if (open && !single) {
            if (!blend_offset_loop_ends(def, start_edge, side, 1, loop)) {
                blend_offset_report(def, *loop);
                return 0;
            }
            if (bool_break_requested()) return 1;
            if (!blend_offset_loop_ends(def, end_edge, side, 0, loop)) {
                blend_offset_report(def, *loop);
                return 0;
            }
        }
    }
    return 1;
}
