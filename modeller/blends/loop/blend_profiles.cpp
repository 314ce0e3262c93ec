// Placing the cross-sections of a loop blend between its offset tracks.
#include "modeller/blends/loop/blend_profiles.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_fillet_sections.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kStrange = "\nError - Offset curve is too strange with this value\n";

double limit(double v, double scale = 1.0) { return (std::fabs(v) + 1.0) * scale * modeller_tol; }

bool points_close(const double a[3], const double b[3]) {
    double d[3];
    vec_sub3(a, b, d);
    return vec_len3(d) <= limit(vec_len3(d), 10.0);
}

void direction(const IntervalNode *k, double d[3]) {
    double w[3];
    vec_sub3(k->end_point, k->start_point, w);
    if (!vec_unit3(w, d)) d[0] = d[1] = d[2] = 0.0;
}

double length(const IntervalNode *k) {
    double w[3];
    vec_sub3(k->end_point, k->start_point, w);
    return vec_len3(w);
}

// Where the interval meets the plane n.x = c: 13 inside (at *point), 14 at
// its start, 15 at its end, 0 nowhere; -1 when it lies in the plane.
int cut(const IntervalNode *k, const double n[3], double c, double point[3]) {
    int crosses = 0, code = 0;
    const int hit = EDGEVPLA(n, c, k->start_point, k->end_point, &crosses, &code, point);
    if (!crosses) {
        if (!hit) return 0;
        const double a = vec_dot3(n, k->start_point) - c, b = vec_dot3(n, k->end_point) - c;
        if (std::fabs(a) <= limit(a, 10.0) && std::fabs(b) <= limit(b, 10.0)) return -1;
        if (std::fabs(a) <= limit(a, 10.0)) {
            vec_copy3(k->start_point, point);
            return kPosFirstEnd;
        }
        vec_copy3(k->end_point, point);
        return kPosSecondEnd;
    }
    if (!hit) return 0;
    if (code == kPosFirstEnd) vec_copy3(k->start_point, point);
    if (code == kPosSecondEnd) vec_copy3(k->end_point, point);
    return code;
}

void orient(double n[3], const double t[3]) {
    const double s = vec_dot3(n, t);
    if (s > limit(s)) vec_scale3(-1.0, n, n);
}

IntervalNode *piece_of(const IntervalNode *k) {
    IntervalNode *p = interval_new();
    if (!p) return nullptr;
    interval_copy(k, p);
    p->next = nullptr;
    return p;
}

void piece_ends_at(IntervalNode *p, const double at[3]) {
    vec_copy3(at, p->end_point);
    p->end_vertex = nullptr;
    p->edge3 = p->edge4 = nullptr;
}

// The cursor's own interval starts at the point from here on.
void interval_starts_at(IntervalNode *k, const double at[3]) {
    double w[3];
    vec_sub3(at, k->start_point, w);
    k->start_parameter += vec_len3(w);
    vec_copy3(at, k->start_point);
    k->start_vertex = nullptr;
    k->edge1 = k->edge2 = nullptr;
    k->along = nullptr;
}

void reparameterise(IntervalNode *p) {
    p->start_parameter = 0.0;
    p->end_parameter = length(p);
    p->point_flag = points_close(p->start_point, p->end_point) ? 1 : 0;
}

void append_profile(BlendProfile **list, BlendProfile *p) {
    if (!*list) {
        *list = p;
        return;
    }
    BlendProfile *t = *list;
    while (t->next) t = t->next;
    t->next = p;
    p->prev = t;
}

// A profile of two pieces on the section plane with normal n.
BlendProfile *make_profile(const TgNode *neg, IntervalNode *neg_piece, const TgNode *pos, IntervalNode *pos_piece,
                           const double n[3]) {
    BlendProfile *p = profile_new();
    if (!p) return nullptr;
    p->neg_face = neg->fp;
    p->pos_face = pos->fp;
    vec_copy3(neg->norm, p->neg_norm);
    vec_copy3(pos->norm, p->pos_norm);
    reparameterise(neg_piece);
    reparameterise(pos_piece);
    p->neg_ivp = neg_piece;
    p->pos_ivp = pos_piece;
    vec_copy3(neg_piece->start_point, p->neg_pnt);
    vec_copy3(pos_piece->start_point, p->pos_pnt);
    vec_scale3(-1.0, n, p->axis);
    double c[3];
    vec_cross(p->neg_norm, n, c);
    vec_unit3(c, p->neg_in);
    vec_cross(n, p->pos_norm, c);
    vec_unit3(c, p->pos_in);
    return p;
}

// A crossing at the end of a profile's piece, for a cursor that ran off
// its track while the other did not.
TgNode *stand_in(BrepFace *face, const double norm[3], const double at[3]) {
    TgNode *c = tg_new();
    IntervalNode *k = c ? interval_new() : nullptr;
    if (!k) return nullptr;
    vec_copy3(at, k->start_point);
    vec_copy3(at, k->end_point);
    k->point_flag = 1;
    c->fp = face;
    vec_copy3(norm, c->norm);
    c->ivp = k;
    return c;
}

int face_runs(const TgNode *track) {
    if (!track) return 0;
    int runs = 1;
    const TgNode *last = track;
    for (const TgNode *p = track; p->next; p = p->next) {
        if (p->next->fp != p->fp) ++runs;
        last = p->next;
    }
    if (last != track && last->fp == track->fp) --runs;
    return runs;
}

double track_length(const TgNode *track) {
    double l = 0;
    for (; track; track = track->next) l += length(track->ivp);
    return l;
}

// The crossing of a track (from cursor on) with the plane through pp along
// n: the first interval cut while running with n (*at the cut), or one
// lying in the plane as a single point (*at that point). Null when none.
int BLEND_POINT(const double pp[3], TgNode *cursor, const double n[3], TgNode **found, double at[3]) {
    *found = nullptr;
    const double c = vec_dot3(n, pp);
    for (TgNode *q = cursor; q; q = q->next) {
        double point[3];
        const int code = cut(q->ivp, n, c, point);
        if (code == -1) {
            if (!points_close(q->ivp->start_point, q->ivp->end_point)) return modeller_fail(kStrange);
            *found = q;
            vec_copy3(q->ivp->start_point, at);
            return 1;
        }
        if (!code) continue;
        double d[3];
        direction(q->ivp, d);
        const double s = vec_dot3(d, n);
        if (s > limit(s)) {
            *found = q;
            vec_copy3(point, at);
            return 1;
        }
    }
    return 1;
}

// Rotates a closed track to start where the plane through pp along n cuts
// it, running with n.
int BLEND_UPDTG2(const double pp[3], TgNode **head, const double n[3]) {
    const double c = vec_dot3(n, pp);
    TgNode *best = nullptr;
    int best_code = 0;
    double best_d = 0, best_point[3] = {0, 0, 0};
    for (TgNode *q = *head; q; q = q->next) {
        double point[3], d[3], w[3];
        int code = cut(q->ivp, n, c, point);
        if (code == -1) {
            vec_sub3(q->ivp->start_point, pp, w);
            const double dist = vec_len3(w);
            if (!best || dist < best_d - limit(best_d - dist)) {
                best = q;
                best_code = kPosFirstEnd;
                best_d = dist;
                vec_copy3(q->ivp->start_point, best_point);
            }
            continue;
        }
        if (!code) continue;
        direction(q->ivp, d);
        const double s = vec_dot3(d, n);
        if (!(s > limit(s))) continue;
        vec_sub3(point, pp, w);
        const double dist = vec_len3(w);
        if (!best || dist < best_d - limit(best_d - dist) ||
            (std::fabs(dist - best_d) <= limit(dist - best_d) && code == kPosFirstEnd)) {
            best = q;
            best_code = code;
            best_d = dist;
            vec_copy3(point, best_point);
        }
    }
    if (!best) return 0;
    TgNode *tail = *head;
    while (tail->next) tail = tail->next;
    auto make_head = [&](TgNode *h) {
        if (!h || h == *head) return;
        h->prev->next = nullptr;
        tail->next = *head;
        (*head)->prev = tail;
        h->prev = nullptr;
        *head = h;
    };
    if (best_code == kPosFirstEnd) {
        make_head(best);
    } else if (best_code == kPosSecondEnd) {
        make_head(best->next);
    } else {
        // Split the crossing at the cut: its later part heads the track,
        // its earlier part goes to the tail.
        TgNode *rest = tg_new();
        IntervalNode *k = rest ? piece_of(best->ivp) : nullptr;
        if (!k) return 0;
        piece_ends_at(k, best_point);
        if (points_close(k->start_point, k->end_point)) return modeller_fail("\nError - found a null interval\n");
        interval_starts_at(best->ivp, best_point);
        if (points_close(best->ivp->start_point, best->ivp->end_point))
            return modeller_fail("\nError - found a null interval\n");
        rest->fp = best->fp;
        vec_copy3(best->norm, rest->norm);
        rest->face_word = best->face_word;
        rest->ivp = k;
        make_head(best);
        TgNode *t = *head;
        while (t->next) t = t->next;
        t->next = rest;
        rest->prev = t;
        rest->next = nullptr;
    }
    return 1;
}

// At a chain vertex where three faces meet: the plane between the two
// faces' normals a and b replaces the bisector when the other track has an
// interval ending on it in face face_id.
int CHECK_BISEC(const double a[3], const double b[3], const TgNode *v, const double point[3], const TgNode *other,
                const BrepFace *face, double bisector[3]) {
    if (points_close(a, b)) return 1;
    double w[3], dv[3];
    vec_sub3(a, b, w);
    if (!vec_unit3(w, w)) return 1;
    direction(v->ivp, dv);
    const double s = vec_dot3(w, dv);
    if (s < limit(s)) vec_scale3(-1.0, w, w);
    const double c = vec_dot3(w, point);
    for (const TgNode *q = other; q; q = q->next) {
        double at[3], dq[3];
        const int code = cut(q->ivp, w, c, at);
        if (code == -1) {
            if (!points_close(q->ivp->start_point, q->ivp->end_point)) return modeller_fail(kStrange);
            vec_copy3(w, bisector);
            return 1;
        }
        if (code != kPosFirstEnd && code != kPosSecondEnd) continue;
        direction(q->ivp, dq);
        const double x = vec_dot3(dq, dv);
        if (x > limit(x)) {
            if (q->fp == face) vec_copy3(w, bisector);
            return 1;
        }
    }
    return 1;
}

// The face beyond edge e at its chain vertex (class 6) when fewer than
// four edges meet there; null otherwise. *fillet 1 when e was made by a
// fillet.
const BrepFace *face_beyond(const SolidDefinition *def, const BrepEdge *e, const BrepVertex **vertex) {
    *vertex = nullptr;
    if (!e) return nullptr;
    for (const int32_t vid : {e->vstart, e->vend}) {
        const BrepVertex *v = brep_find_vertex(def, vid);
        if (!v || v->class_word != kBlendVertexOnChain) continue;
        *vertex = v;
        if (v->valence >= 4) return nullptr;
        BrepEdge *next;
        BrepLoop *nl, *pl;
        BrepVertex *far;
        const double *fp;
        if (!brep_edge_from_edge(def, e, vid, 0, &next, &nl, &pl, &far, &fp)) return nullptr;
        const BrepLoop *l = (nl->id != e->nloop && nl->id != e->ploop) ? nl : pl;
        return l ? brep_find_face(def, l->face) : nullptr;
    }
    return nullptr;
}

// Whether the planes of the faces the driving track crosses before and
// after v's face (by normal: the first crossing back and forth whose normal
// is not parallel to v's) are one plane, taken through the first points of
// the track in v's face and in the face after. A closed track wraps
// round; on an open one a face missing before or after gives false.
bool ends_in_one_plane(const TgNode *head, const TgNode *v, bool closed) {
    const TgNode *tail = head;
    int count = 1;
    for (; tail->next; tail = tail->next) ++count;
    auto back = [&](const TgNode *c) { return c == head ? (closed ? tail : nullptr) : c->prev; };
    auto on = [&](const TgNode *c) { return c->next ? c->next : (closed ? head : nullptr); };
    const TgNode *first = v, *before = nullptr;
    for (int i = 0; i < count; ++i) {
        const TgNode *p = back(first);
        if (!p) break;
        if (!vec_parallel(p->norm, v->norm)) {
            before = p;
            break;
        }
        first = p;
    }
    const TgNode *after = nullptr;
    for (const TgNode *c = on(v); c && c != v; c = on(c))
        if (!vec_parallel(c->norm, v->norm)) {
            after = c;
            break;
        }
    if (!before || !after) return false;
    int parallel = 0;
    return planes_coincide(before->norm, first->ivp->start_point, after->norm, after->ivp->start_point, &parallel) != 0;
}

// The plane between the faces of two neighbouring crossings of the other
// track, from its cursor q up to the crossing the section would meet,
// replaces the section normal (*found true) when the end of v's interval
// and the end of the earlier crossing's interval lie on it: both tracks
// turn there, and the rounds either side meet in one mitre. Turned to run
// along v. 0 after a message.
int turn_with_other_track(const TgNode *v, TgNode *q, double normal[3], bool *found) {
    *found = false;
    TgNode *meets = nullptr;
    double at[3];
    if (!BLEND_POINT(v->ivp->end_point, q, normal, &meets, at))
        return modeller_fail("\nError - failed to compute intervals along tg2\n");
    for (; q && q->next && meets; q = q->next) {
        double w[3], dv[3];
        vec_sub3(q->next->norm, q->norm, w);
        if (q->next->fp != q->fp && vec_unit3(w, w)) {
            direction(v->ivp, dv);
            if (vec_dot3(w, dv) < 0) vec_scale3(-1.0, w, w);
            int parallel = 0;
            if (planes_coincide(w, v->ivp->end_point, w, q->ivp->end_point, &parallel)) {
                vec_copy3(w, normal);
                *found = true;
                return 1;
            }
        }
        if (q == meets) break;
    }
    return 1;
}

}  // namespace

int UPDTF(TgNode **c1, TgNode **c2, const IntervalNode *last1, const IntervalNode *last2, const double ps[3],
          const double pe[3], const double ns[3], const double ne[3], BlendProfile **profiles) {
    double o[3], dl[3], t[3], w[3];
    const bool parallel = !plane_plane_line(ns, ps, ne, pe, o, dl);
    vec_sub3(pe, ps, w);
    if (!vec_unit3(w, t)) t[0] = t[1] = t[2] = 0.0;
    int budget = 0;
    for (const TgNode *q = *c1; q; q = q->next) {
        ++budget;
        if (q->ivp == last1) break;
    }
    for (const TgNode *q = *c2; q && q->ivp != last2; q = q->next) ++budget;
    for (;;) {
        if (!*c1 || !*c2) return modeller_fail("\nError - failed to blend surface at planes\n");
        TgNode *a = *c1, *b = *c2;
        const bool final = a->ivp == last1 && b->ivp == last2;
        double n[3], p1[3], p2[3];
        IntervalNode *pa = piece_of(a->ivp), *pb = pa ? piece_of(b->ivp) : nullptr;
        if (!pb) return 0;
        if (final) {
            vec_copy3(ne, n);
            orient(n, t);
            const double c = vec_dot3(n, pe);
            int code1 = cut(a->ivp, n, c, p1), code2 = cut(b->ivp, n, c, p2);
            if (!code1 || !code2) return 0;
            for (int *code : {&code1, &code2}) {
                const IntervalNode *k = code == &code1 ? a->ivp : b->ivp;
                if (*code == -1) {
                    if (!points_close(k->start_point, k->end_point)) return modeller_fail(kStrange);
                    *code = kPosSecondEnd;
                    vec_copy3(k->end_point, code == &code1 ? p1 : p2);
                }
            }
            piece_ends_at(pa, p1);
            piece_ends_at(pb, p2);
            if (code1 == kPosSecondEnd) {
                pa->end_vertex = a->ivp->end_vertex;
                pa->edge3 = a->ivp->edge3;
                pa->edge4 = a->ivp->edge4;
            }
            if (code2 == kPosSecondEnd) {
                pb->end_vertex = b->ivp->end_vertex;
                pb->edge3 = b->ivp->edge3;
                pb->edge4 = b->ivp->edge4;
            }
            BlendProfile *p = make_profile(a, pa, b, pb, n);
            if (!p) return 0;
            append_profile(profiles, p);
            if (code1 == kPosInside) interval_starts_at(a->ivp, p1);
            if (code2 == kPosInside) interval_starts_at(b->ivp, p2);
            if (code1 == kPosSecondEnd) *c1 = a->next;
            if (code2 == kPosSecondEnd) *c2 = b->next;
            return 1;
        }
        if (budget < 0) {
            give_intervals(pa);
            give_intervals(pb);
            vel_printf("\nError - It's impossible to blend with this value\n");
            return modeller_fail("\n      - Try again using a smaller value\n");
        }
        const double *m = a->ivp->end_point, *l = b->ivp->end_point;
        auto section_through = [&](const double at[3], double out[3]) {
            if (parallel) {
                vec_copy3(ns, out);
            } else {
                double r[3], u[3], x[3];
                vec_sub3(at, o, r);
                if (!vec_unit3(r, u)) return 0;
                vec_cross(dl, u, x);
                if (!vec_unit3(x, out)) return 0;
            }
            orient(out, t);
            return 1;
        };
        if (!section_through(l, n)) return modeller_fail("\nError - The blend contains a null offset\n");
        double lm[3];
        vec_sub3(l, m, lm);
        const double h = vec_dot3(lm, n);
        if (std::fabs(h) <= limit(h)) {
            *c1 = a->next;
            *c2 = b->next;
        } else if (h > 0) {
            double d[3];
            direction(a->ivp, d);
            const double dn = vec_dot3(d, n);
            if (std::fabs(dn) <= limit(dn)) return modeller_fail("\nError - failed to blend strange surfaces\n");
            double x[3];
            for (int i = 0; i < 3; ++i) x[i] = m[i] + (h / dn) * d[i];
            piece_ends_at(pa, x);
            interval_starts_at(a->ivp, x);
            *c2 = b->next;
        } else {
            double n2[3];
            if (!section_through(m, n2)) return modeller_fail("\nError - The blend contains a null offset\n");
            vec_copy3(n2, n);
            double d[3];
            direction(b->ivp, d);
            const double dn = vec_dot3(d, n);
            if (std::fabs(dn) <= limit(dn)) return modeller_fail("\nError - failed to blend strange surfaces\n");
            double ml[3];
            vec_sub3(m, l, ml);
            double x[3];
            const double s = vec_dot3(ml, n) / dn;
            for (int i = 0; i < 3; ++i) x[i] = l[i] + s * d[i];
            piece_ends_at(pb, x);
            interval_starts_at(b->ivp, x);
            *c1 = a->next;
        }
        BlendProfile *p = make_profile(a, pa, b, pb, n);
        if (!p) return 0;
        append_profile(profiles, p);
        --budget;
        if (!*c1 && *c2) {
            *c1 = stand_in(p->neg_face, p->neg_norm, p->neg_ivp->end_point);
            if (!*c1) return 0;
        } else if (*c1 && !*c2) {
            *c2 = stand_in(p->pos_face, p->pos_norm, p->pos_ivp->end_point);
            if (!*c2) return 0;
        } else if (!*c1 && !*c2) {
            return modeller_fail("\nError - failed to blend surface at planes\n");
        }
    }
}

int UPDTFNULL(TgNode **cursor, const TgNode *fixed, const IntervalNode *last, const double fixed_point[3], int side,
              const double ps[3], const double pe[3], const double ns[3], const double ne[3],
              BlendProfile **profiles) {
    double o[3], dl[3], t[3], w[3];
    if (!plane_plane_line(ns, ps, ne, pe, o, dl)) return 0;
    vec_sub3(pe, ps, w);
    if (!vec_unit3(w, t)) t[0] = t[1] = t[2] = 0.0;
    for (;;) {
        TgNode *b = *cursor;
        if (!b) return 0;
        const bool final = b->ivp == last;
        double n[3], at[3];
        int code = kPosSecondEnd;
        if (final) {
            vec_copy3(ne, n);
            orient(n, t);
            code = cut(b->ivp, ne, vec_dot3(ne, pe), at);
            if (!code) return 0;
            if (code == -1) return modeller_fail(kStrange);
        } else {
            double u[3];
            vec_sub3(b->ivp->end_point, o, w);
            if (!vec_unit3(w, u)) return modeller_fail("\nError - The blend contains a null offset\n");
            vec_cross(dl, u, w);
            if (!vec_unit3(w, n)) return modeller_fail("\nError - The blend contains a null offset\n");
            orient(n, t);
        }
        IntervalNode *driven = piece_of(b->ivp), *point = driven ? interval_new() : nullptr;
        if (!point) {
            give_intervals(driven);
            return 0;
        }
        if (final && code != kPosSecondEnd) piece_ends_at(driven, at);
        // The fixed side: a point carrying the start references of the
        // fixed crossing's interval at both its ends.
        const IntervalNode *f = fixed->ivp;
        vec_copy3(fixed_point, point->start_point);
        vec_copy3(fixed_point, point->end_point);
        point->start_vertex = point->end_vertex = f->start_vertex;
        point->edge1 = point->edge4 = f->edge1;
        point->edge2 = point->edge3 = f->edge2;
        BlendProfile *p = side == 0 ? make_profile(b, driven, fixed, point, n) : make_profile(fixed, point, b, driven, n);
        if (!p) return 0;
        append_profile(profiles, p);
        // A final cut inside the interval leaves its rest to the next
        // stretch.
        if (final && code == kPosInside)
            interval_starts_at(b->ivp, at);
        else if (!(final && code == kPosFirstEnd))
            *cursor = b->next;
        if (final) return 1;
    }
}

namespace {

// The plane through three points: 0 when they are in line.
int plane_through(const double a[3], const double b[3], const double c[3], double n[3]) {
    double u[3], v[3], w[3];
    vec_sub3(b, a, u);
    vec_sub3(c, a, v);
    vec_cross(u, v, w);
    return vec_unit3(w, n);
}

// An open chain's profiles: from the plane through the starts of both
// tracks and the chain's start to the plane through their ends and the
// chain's end, with a bisector section at every change of face of the
// driving track.
int open_profiles(TgNode *tg1, TgNode *tg2, const double start_point[3], const double end_point[3],
                  BlendProfile **profiles) {
    const bool swapped = face_runs(tg1) < face_runs(tg2);
    TgNode *cd = swapped ? tg2 : tg1, *co = swapped ? tg1 : tg2;
    TgNode *last1 = tg1, *last2 = tg2;
    while (last1->next) last1 = last1->next;
    while (last2->next) last2 = last2->next;
    double start_normal[3], end_normal[3], w[3];
    if (!plane_through(tg1->ivp->start_point, tg2->ivp->start_point, start_point, start_normal) ||
        !plane_through(last1->ivp->end_point, last2->ivp->end_point, end_point, end_normal))
        return modeller_fail("\nError - failed to join offset loops\n");
    const SolidDefinition *def = uptr_a;
    const TgNode *drive_first = cd;
    // Set while the driving track runs over an earlier round, between its
    // two tangent lines: the sections fan out over it from the one at the
    // tangent line it enters by to the one at the line it leaves by.
    bool in_round = false;
    for (TgNode *v = cd; v;) {
        TgNode *n = v->next;
        if (!n) break;
        const BrepEdge *e = v->ivp->edge4 ? v->ivp->edge4 : v->ivp->edge3;
        const bool fillet_edge = fillet_made_edge(def, e);
        if (!fillet_edge && in_round) {
            v = n;
            continue;
        }
        double bis[3];
        if (fillet_edge) {
            const BrepVertex *cv = nullptr;
            face_beyond(def, e, &cv);
            if (!cv || !OFFFILLET(0, in_round, e, cv, v, co, bis))
                return modeller_fail("\nError - failed to blend after a blend\n");
            in_round = !in_round;
        } else {
            double dv[3], dn[3];
            direction(v->ivp, dv);
            direction(n->ivp, dn);
            vec_add3(dv, dn, w);
            if (!vec_unit3(w, bis)) return modeller_fail("\nError - failed to join offset loops\n");
            // A turn within one face gets a section of its own where the
            // other track turns with it, at the chain's first and last
            // crossing, and where the faces before and after lie in one
            // plane.
            if (n->fp == v->fp) {
                bool turns = false;
                if (!turn_with_other_track(v, co, bis, &turns)) return 0;
                if (!turns && v != drive_first && n->next && !ends_in_one_plane(drive_first, v, false)) {
                    v = n;
                    continue;
                }
            }
            // At a chain vertex of three faces the section goes through the
            // joint of the other track's pieces when that lies on the plane
            // between the two faces.
            const BrepVertex *cv = nullptr;
            const BrepFace *beyond = face_beyond(def, e, &cv);
            if (beyond && !CHECK_BISEC(n->norm, v->norm, v, v->ivp->end_point, co, beyond, bis)) return 0;
        }
        TgNode *q = nullptr;
        double at[3] = {0, 0, 0};
        if (!BLEND_POINT(v->ivp->end_point, co, bis, &q, at))
            return modeller_fail("\nError - failed to compute intervals along tg2\n");
        // A turn whose section would meet the other track past its end
        // (a short last stretch beside the end section): the pieces go
        // into the next step, whose sections fan out from the last one.
        if (!q) {
            v = n;
            continue;
        }
        if (points_close(at, co->ivp->start_point) && !points_close(co->ivp->start_point, co->ivp->end_point))
            return modeller_fail("\nError - the profiles of this loop are not available\n");
        TgNode **c1 = swapped ? &co : &cd, **c2 = swapped ? &cd : &co;
        const IntervalNode *l1 = swapped ? q->ivp : v->ivp, *l2 = swapped ? v->ivp : q->ivp;
        double ps[3];
        vec_copy3(cd->ivp->start_point, ps);
        if (!UPDTF(c1, c2, l1, l2, ps, v->ivp->end_point, start_normal, bis, profiles))
            return modeller_fail("\nError - failed to update the structure\n");
        vec_copy3(bis, start_normal);
        v = cd;
        if (!v || !co) return modeller_fail("\nError - failed to blend surface at planes\n");
    }
    TgNode **c1 = swapped ? &co : &cd, **c2 = swapped ? &cd : &co;
    double ps[3];
    vec_copy3(cd->ivp->start_point, ps);
    if (!UPDTF(c1, c2, last1->ivp, last2->ivp, ps, end_point, start_normal, end_normal, profiles))
        return modeller_fail("\nError - failed to update the structure\n");
    return 1;
}

}  // namespace

int BLEND_MINLOOP(TgNode *tg1, TgNode **tg2, int open, BlendProfile **profiles, const double *chain_start,
                  const double *chain_end) {
    if (!tg1 || !*tg2) return modeller_fail("\nError - failed to join offset loops\n");
    if (open) {
        if (!chain_start || !chain_end) return modeller_fail("\nError - failed to join offset loops\n");
        return open_profiles(tg1, *tg2, chain_start, chain_end, profiles);
    }
    const SolidDefinition *def = uptr_a;
    // The track with more changes of face drives the walk.
    const bool swapped = face_runs(tg1) < face_runs(*tg2);
    TgNode **drive_head = swapped ? tg2 : &tg1;
    TgNode *tg1_head = tg1;
    TgNode **other_head = swapped ? &tg1_head : tg2;
    const double l_drive = track_length(*drive_head), l_other = track_length(*other_head);
    TgNode *first = *drive_head, *last = first;
    while (last->next) last = last->next;
    double d_first[3], d_last[3], first_normal[3], w[3];
    direction(first->ivp, d_first);
    direction(last->ivp, d_last);
    vec_add3(d_last, d_first, w);
    if (!vec_unit3(w, first_normal)) return modeller_fail("\nError - failed to join offset loops\n");
    const BrepVertex *cv = nullptr;
    const BrepEdge *e0 = first->ivp->edge1 ? first->ivp->edge1 : first->ivp->edge2;
    const BrepFace *beyond0 = face_beyond(def, e0, &cv);
    if (cv && fillet_made_edge(def, e0)) {
        if (!OFFFILLET(1, 0, e0, cv, first, *other_head, first_normal))
            return modeller_fail("\nError - failed to blend after a blend\n");
    } else if (beyond0 &&
               !CHECK_BISEC(first->norm, last->norm, first, first->ivp->start_point, *other_head, beyond0,
                            first_normal)) {
        return 0;
    }
    // Set while the driving track runs over an earlier round, between its
    // two tangent lines.
    bool in_round = false;
    if (!BLEND_UPDTG2(first->ivp->start_point, other_head, first_normal))
        return modeller_fail(swapped ? "\nError - failed to recompute tg1\n" : "\nError - failed to recompute tg2\n");
    TgNode *cd = *drive_head, *co = *other_head;
    double start_normal[3], start_point[3];
    vec_copy3(first_normal, start_normal);
    vec_copy3(first->ivp->start_point, start_point);
    const double lim = l_drive > 0 && l_other > 0 ? 1.0 : 0.0;
    for (TgNode *v = cd; v;) {
        TgNode *n = v->next;
        double end_normal[3];
        bool fillet_edge = false;
        if (n) {
            double dv[3], dn[3];
            direction(v->ivp, dv);
            direction(n->ivp, dn);
            vec_add3(dv, dn, w);
            if (!vec_unit3(w, end_normal)) return modeller_fail("\nError - failed to join offset loops\n");
            const BrepEdge *e = v->ivp->edge4 ? v->ivp->edge4 : v->ivp->edge3;
            fillet_edge = fillet_made_edge(def, e);
            const BrepFace *beyond = face_beyond(def, e, &cv);
            if (cv && fillet_edge && !(in_round && e->tag != 0)) {
                if (!OFFFILLET(0, in_round, e, cv, v, co, end_normal))
                    return modeller_fail("\nError - failed to blend after a blend\n");
            } else if (!fillet_edge && beyond &&
                       !CHECK_BISEC(n->norm, v->norm, v, v->ivp->end_point, co, beyond, end_normal)) {
                return 0;
            }
            // Over a round the sections fan out between its tangent lines.
            if (fillet_edge) {
                in_round = !in_round;
            } else if (in_round) {
                v = n;
                continue;
            }
            // A turn within one face gets a section of its own where the
            // other track turns with it, and where the faces before and
            // after lie in one plane (the sections at both ends of the
            // face are then one plane).
            if (n->fp == v->fp) {
                bool turns = false;
                if (!turn_with_other_track(v, co, end_normal, &turns)) return 0;
                if (!turns && !ends_in_one_plane(*drive_head, v, true)) {
                    v = n;
                    continue;
                }
            }
        } else {
            vec_copy3(first_normal, end_normal);
        }
        TgNode *q = nullptr;
        double at[3] = {0, 0, 0};
        if (!BLEND_POINT(v->ivp->end_point, co, end_normal, &q, at))
            return modeller_fail("\nError - failed to compute intervals along tg2\n");
        // A short piece beside a turn of the other track: its end section
        // would meet that track behind the last section. It is taken into
        // the next step, whose sections fan out from the last one.
        if (!q && n) {
            v = n;
            continue;
        }
        if (!q) return modeller_fail("\nError - failed to compute intervals along tg2\n");
        if (n && lim > 0) {
            double s1 = 0, s2 = 0;
            for (const TgNode *k = cd; k; k = k->next) {
                s1 += length(k->ivp);
                if (k == v) break;
            }
            for (const TgNode *k = co; k; k = k->next) {
                s2 += length(k->ivp);
                if (k == q) break;
            }
            // Where the other track turns at the same section the two
            // stretches end together and are paired whatever their
            // lengths.
            bool both_turn = false;
            if (q->next && points_close(at, q->ivp->end_point)) {
                double dq[3], dnext[3], c[3];
                direction(q->ivp, dq);
                direction(q->next->ivp, dnext);
                vec_cross(dq, dnext, c);
                both_turn = vec_len3(c) > limit(vec_len3(c), 10.0);
            }
            if (!both_turn && !fillet_edge && s1 > 0 && s2 > 0 &&
                (s1 > s2 * 4 * l_drive / l_other || s2 > s1 * 4 * l_other / l_drive)) {
                v = n;
                continue;
            }
        }
        // A stretch over which the other track does not advance pairs the
        // driving pieces with one fixed point.
        if (points_close(at, co->ivp->start_point) && !points_close(co->ivp->start_point, co->ivp->end_point)) {
            if (!UPDTFNULL(&cd, co, v->ivp, at, swapped ? 1 : 0, cd->ivp->start_point, v->ivp->end_point,
                           start_normal, end_normal, profiles))
                return modeller_fail("\nError - failed to update the structure\n");
            vec_copy3(end_normal, start_normal);
            v = cd;
            if (v == nullptr || !n) break;
            continue;
        }
        TgNode **c1 = swapped ? &co : &cd, **c2 = swapped ? &cd : &co;
        const IntervalNode *last1 = swapped ? q->ivp : v->ivp, *last2 = swapped ? v->ivp : q->ivp;
        double ps[3];
        vec_copy3(cd->ivp->start_point, ps);
        if (!UPDTF(c1, c2, last1, last2, ps, v->ivp->end_point, start_normal, end_normal, profiles))
            return modeller_fail("\nError - failed to update the structure\n");
        vec_copy3(end_normal, start_normal);
        v = cd;
        if (v == nullptr || (!n)) break;
    }
    (void)start_point;
    // A closed loop's sections form a ring.
    if (*profiles) {
        BlendProfile *tail = *profiles;
        while (tail->next) tail = tail->next;
        (*profiles)->prev = tail;
    }
    if (swapped) (void)tg1_head;
    return 1;
}
