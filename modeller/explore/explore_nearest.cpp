// The nearest-feature inquiries over the explored solid: the face, edge and
// vertex nearest to a world point, and the face a selection line meets
// first with the nearest edge and vertex (modeller/explore/explore_nearest.h).
#include "modeller/explore/explore_nearest.h"

#include <cfloat>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"

namespace {

// Finds the face, edge and vertex of the explored solid nearest to a world point or selection
// line. Both inquiries take their input back through the inverse of S.P and measure in definition
// coordinates; only the reported points and normal are transformed out again. The face search
// comes first, skipping shells and faces by their boxes, and its winner then narrows search_edges
// to one shell and one face tag. In kinds, 4 asks for the face, 2 for the edge and 1 for the
// vertex. The result holds face, edge, edge start, edge end, vertex and face tag, with 0 where
// nothing was found.
ExploreState &S = explore_state;

const char *const kInquiryFailed = "\nError - failed to inquire nearest face\n";

// A box's corners; false when the record has no box (it then overlaps
// everything).
bool box_of(int32_t lo_id, int32_t hi_id, const double **lo, const double **hi) {
    *lo = lo_id > 0 ? brep_point(S.definition, lo_id) : nullptr;
    *hi = hi_id > 0 ? brep_point(S.definition, hi_id) : nullptr;
    return *lo && *hi;
}

double point_box_distance(const double x[3], int32_t lo_id, int32_t hi_id) {
    const double *lo, *hi;
    // Distance 0 is the lowest possible, so a missing box never rules out a record that a real box
    // would have kept.
    if (!box_of(lo_id, hi_id, &lo, &hi)) return 0.0;
    double d = 0.0;
    dist_point_box(x, lo, hi, &d);
    return d;
}

// The world point of a definition point into out.
void to_world(const double p[3], double out[3]) { mat4_apply_point(S.P, p, out); }

// The first point of a face's first loop (its ring edge's start as the loop
// runs); null when a record is missing.
const double *face_first_point(const BrepFace *f) {
    const BrepLoop *l = brep_find_loop(S.definition, f->first_loop);
    const BrepEdge *e = l ? brep_find_edge(S.definition, l->ring_edge) : nullptr;
    if (!e) return nullptr;
    // A loop on the nloop side runs against the edge and so starts at its vend; on the ploop side
    // it starts at vstart.
    const BrepVertex *v = brep_find_vertex(S.definition, e->nloop == l->id ? e->vend : e->vstart);
    return v ? brep_vertex_point(S.definition, v) : nullptr;
}

// The tags of the faces on both sides of an edge; false when missing.
bool side_tags(const BrepEdge *e, int32_t *t1, int32_t *t2) {
    const BrepLoop *l1 = brep_find_loop(S.definition, e->ploop), *l2 = brep_find_loop(S.definition, e->nloop);
    const BrepFace *f1 = l1 ? brep_find_face(S.definition, l1->face) : nullptr;
    const BrepFace *f2 = l2 ? brep_find_face(S.definition, l2->face) : nullptr;
    if (!f1 || !f2) return false;
    *t1 = f1->tag;
    *t2 = f2->tag;
    return true;
}

// How an edge's distance is measured: from the point, or from the line.
struct EdgeMeasure {
    const double *x;      // the point (or the line's start)
    const double *dir;    // null for a point
    // length and unbounded are read only when dir is set.
    double length;
    int unbounded;
};

// The edge and vertex search of both inquiries (kinds 2 and 1). With a
// face found, only its shell and the edges bordering faces of its tag
// (hard edges only for the point inquiry).
bool search_edges(const EdgeMeasure &m, int kinds, int32_t face_shell, int32_t face_tag, bool hard_only,
                  double limit, int32_t result[6], double estart[3], double eend[3], double vpoint[3]) {
    // Edge and vertex keep separate limits, so the vertex found need not be an end of the edge
    // found. A point 1 away from the middle of an edge of length 10 is about 5.1 from its ends,
    // and another edge's end at distance 3 then wins the vertex.
    double edge_limit = limit, vertex_limit = limit;
    for (int32_t s = S.definition->first_shell; s != 0;) {
        const BrepShell *sh = brep_find_shell(S.definition, s);
        if (!sh) return false;
        // The next id is taken before any filter, so that continue moves on; the edge loop does
        // the same.
        s = sh->next;
        if (face_shell && sh->id != face_shell) continue;
        for (int32_t ei = sh->first_edge; ei != 0;) {
            const BrepEdge *e = brep_find_edge(S.definition, ei);
            if (!e) return false;
            ei = e->next;
            // These filters apply only after a face was found. With face_shell 0 every shell and
            // edge takes part, and hard_only has no effect.
            if (face_shell) {
                int32_t t1, t2;
                if (!side_tags(e, &t1, &t2)) return false;
                if (hard_only && e->tag != 0) continue;
                // One side with the found tag is enough, so edges on the border to other tags are
                // kept too.
                if (t1 != face_tag && t2 != face_tag) continue;
            }
            const BrepVertex *va = brep_find_vertex(S.definition, e->vstart);
            const BrepVertex *vb = brep_find_vertex(S.definition, e->vend);
            const double *a = va ? brep_vertex_point(S.definition, va) : nullptr;
            const double *b = vb ? brep_vertex_point(S.definition, vb) : nullptr;
            if (!a || !b) return false;
            double d, dend;
            int first_nearer = 0;
            if (!m.dir) {
                dist_point_segment(m.x, a, b, &d, &dend, &first_nearer);
            } else {
                double t;
                int found = 0, end = 0;
                dist_line_segment(m.x, m.dir, m.length, m.unbounded, a, b, &d, &t, &dend, &found, &end);
                // An edge without a measurable approach offers neither itself nor its ends.
                if (!found) continue;
                first_nearer = end == 1;
                if (end == 0) {
                    // The nearest approach lies inside the edge: the nearer
                    // end by its own distance to the line.
                    double da, db, ta, tb;
                    int fa = 0, fb = 0, ea, eb;
                    // A segment from a to a is a single point, so the same routine gives the
                    // distance of one end to the line.
                    dist_line_segment(m.x, m.dir, m.length, m.unbounded, a, a, &da, &ta, &dend, &fa, &ea);
                    dist_line_segment(m.x, m.dir, m.length, m.unbounded, b, b, &db, &tb, &dend, &fb, &eb);
                    // A tie goes to the start: da 2 and db 2 choose a, while da 5 and db 2 choose
                    // b.
                    first_nearer = !fb || (fa && da <= db);
                    dend = first_nearer ? da : db;
                }
            }
            // An edge has to be nearer by more than the tolerance, so among equally near edges the
            // first in list order stays.
            if ((kinds & 2) && tol_beyond(edge_limit, d)) {
                edge_limit = d;
                result[1] = e->id;
                result[2] = e->vstart;
                result[3] = e->vend;
                to_world(a, estart);
                to_world(b, eend);
            }
            if ((kinds & 1) && tol_beyond(vertex_limit, dend)) {
                vertex_limit = dend;
                result[4] = first_nearer ? e->vstart : e->vend;
                to_world(first_nearer ? a : b, vpoint);
            }
        }
    }
    return true;
}

}  // namespace

extern "C" {

void ex_nearest_to_point(const double point[3], const double *dmax, const int32_t *nolimit, const int32_t *kinds,
                         const int32_t *keep, int32_t result[6], double normal[3], double estart[3],
                         double eend[3], double vpoint[3], double *best, int32_t *err) {
    *err = 0;
    // Cleared first, so that result[0] still 0 after the face search means that no face beat the
    // limit.
    for (int i = 0; i < 6; ++i) result[i] = 0;
    if (!S.definition) {
        vel_printf(kInquiryFailed);
        *err = 1;
        return;
    }
    double inv[16], x[3];
    mat4_invert(S.P, inv);
    mat4_apply_point(inv, point, x);
    double limit = *nolimit ? DBL_MAX : *dmax;
    int32_t face_shell = 0, face_tag = 0;
    if (*kinds & 4) {
        // With keep set, best comes in from the caller, and a face of this solid is reported only
        // if it is nearer than that value.
        if (!*keep) *best = limit;
        double face_normal[3] = {0, 0, 0};
        for (int32_t s = S.definition->first_shell; s != 0;) {
            const BrepShell *sh = brep_find_shell(S.definition, s);
            if (!sh) return vel_printf(kInquiryFailed), void(*err = 1);
            s = sh->next;
            if (!tol_beyond(*best, point_box_distance(x, sh->box_min, sh->box_max))) continue;
            for (int32_t fi = sh->first_face; fi != 0;) {
                const BrepFace *f = brep_find_face(S.definition, fi);
                if (!f) return vel_printf(kInquiryFailed), void(*err = 1);
                fi = f->next;
                if (!tol_beyond(*best, point_box_distance(x, f->box_min, f->box_max))) continue;
                const double *n = brep_point(S.definition, f->normal), *v0 = face_first_point(f);
                if (!n || !v0) return vel_printf(kInquiryFailed), void(*err = 1);
                // h is the signed height of x over the face's plane, taking n as a unit vector.
                // With n (0,0,1), v0 at z 2 and x (1,1,5), h is 3 and the foot is (1,1,2). No
                // point of the face can be nearer than the absolute height, so a face that fails
                // on it needs no boundary test.
                const double h = vec_dot3(n, x) - vec_dot3(n, v0);
                if (!tol_beyond(*best, std::fabs(h))) continue;
                double foot[3], b = std::fabs(h);
                for (int i = 0; i < 3; ++i) foot[i] = x[i] - h * n[i];
                if (!brep_face_point_distance(S.definition, f, n, x, foot, &b))
                    return vel_printf(kInquiryFailed), void(*err = 1);
                if (!tol_beyond(*best, std::fabs(b))) continue;
                result[0] = f->id;
                result[5] = f->tag;
                *best = b;
                vec_copy3(n, face_normal);
                face_shell = sh->id;
                face_tag = f->tag;
            }
        }
        // Finding no face is not an error. The edge search is skipped as well, even when kinds
        // asks for it.
        if (result[0] == 0) return;
        if (!ex_transform_normal(face_normal, normal)) {
            vel_printf("\nError - invalid face normal\n");
            *err = 1;
            return;
        }
        // Once a face is chosen, dmax has done its work: the nearest edge and vertex of that
        // face's tag are wanted however far away they lie.
        limit = DBL_MAX;
    }
    if (*kinds & 3) {
        // A null dir makes search_edges measure from the point; the true passed below leaves out
        // smooth edges when a face was found.
        const EdgeMeasure m{x, nullptr, 0.0, 0};
        if (!search_edges(m, *kinds, face_shell, face_tag, true, limit, result, estart, eend, vpoint)) {
            vel_printf(kInquiryFailed);
            *err = 1;
        }
    }
}

void ex_nearest_to_line(const double first[3], const double second[3], double dmax,
                        int32_t unbounded, int32_t nolimit, int32_t kinds, int32_t keep,
                        int32_t result[6], double normal[3], double estart[3], double eend[3], double vpoint[3],
                        double best[2], int32_t *err) {
    *err = 0;
    for (int i = 0; i < 6; ++i) result[i] = 0;
    if (!S.definition) {
        vel_printf(kInquiryFailed);
        *err = 1;
        return;
    }
    double inv[16], a[3], b[3], dir[3];
    mat4_invert(S.P, inv);
    mat4_apply_point(inv, first, a);
    mat4_apply_point(inv, second, b);
    vec_sub3(b, a, dir);
    const double length = vec_len3(dir);
    // Tested before the division below, which needs a nonzero length.
    if (tol_zero(length)) {
        vel_printf("\nError - selection line has zero length\n");
        *err = 1;
        return;
    }
    // With dir of unit length, t counts distance from the first point: for a line of length 4, t 3
    // is three quarters of the way along.
    vec_scale3(1.0 / length, dir, dir);
    double limit = nolimit ? DBL_MAX : dmax;
    int32_t face_shell = 0, face_tag = 0;
    // Nearer than the best, or as near within the tolerance and earlier.
    const auto better = [&](double d, double t) {
        // best holds distance, then position along the line. Against a best of (0, 7), a candidate
        // (0, 3) wins and (2, 1) loses.
        return tol_beyond(best[0], d) || (!tol_beyond(d, best[0]) && tol_beyond(best[1], t));
    };
    if (kinds & 4) {
        if (!keep) {
            best[0] = limit;
            // The largest position lets a face exactly at the limit win on its second value. So
            // dmax 0 still accepts a face that the line passes through, whereas the point inquiry
            // has to find something nearer than its limit.
            best[1] = DBL_MAX;
        }
        double face_normal[3] = {0, 0, 0};
        for (int32_t s = S.definition->first_shell; s != 0;) {
            const BrepShell *sh = brep_find_shell(S.definition, s);
            if (!sh) return vel_printf(kInquiryFailed), void(*err = 1);
            s = sh->next;
            const double *lo, *hi;
            if (box_of(sh->box_min, sh->box_max, &lo, &hi)) {
                double d, t;
                dist_segment_box(a, dir, length, unbounded, lo, hi, &d, &t);
                // The box's distance and position are put to the same test as a face's, so a shell
                // that cannot improve on best is left without reading its faces. A record without
                // a box skips this test and is examined in full.
                if (!better(d, t) || (!unbounded && !tol_below(t, length))) continue;
            }
            for (int32_t fi = sh->first_face; fi != 0;) {
                const BrepFace *f = brep_find_face(S.definition, fi);
                if (!f) return vel_printf(kInquiryFailed), void(*err = 1);
                fi = f->next;
                if (box_of(f->box_min, f->box_max, &lo, &hi)) {
                    double d, t;
                    dist_segment_box(a, dir, length, unbounded, lo, hi, &d, &t);
                    if (!better(d, t) || (!unbounded && !tol_below(t, length))) continue;
                }
                const double *n = brep_point(S.definition, f->normal), *v0 = face_first_point(f);
                if (!n || !v0) return vel_printf(kInquiryFailed), void(*err = 1);
                int single = 0;
                double t = 0.0;
                // A line with no single meeting point, such as one parallel to the plane, passes
                // over the face without an error.
                if (!LINEVPLA(n, v0, a, dir, &single, &t) || !single) continue;
                // Unbounded lengthens the line only beyond its second point. With length 4, t -1
                // is refused in both modes, t 3 is accepted in both, and t 9 only when unbounded.
                if (tol_below(t, 0.0) || (!unbounded && !tol_below(t, length))) continue;
                double hit[3], d = 0.0, param = t;
                for (int i = 0; i < 3; ++i) hit[i] = a[i] + t * dir[i];
                if (!brep_face_line_distance(S.definition, f, n, a, hit, dir, length, unbounded, &d, &param))
                    return vel_printf(kInquiryFailed), void(*err = 1);
                // Faces are ranked by t, where the line meets the plane, not by param.
                if (!better(d, t)) continue;
                result[0] = f->id;
                result[5] = f->tag;
                best[0] = d;
                best[1] = t;
                vec_copy3(n, face_normal);
                face_shell = sh->id;
                face_tag = f->tag;
            }
        }
        // As in the point inquiry, no face means no edge search and no error.
        if (result[0] == 0) return;
        if (!ex_transform_normal(face_normal, normal)) {
            vel_printf("\nError - invalid face normal\n");
            *err = 1;
            return;
        }
        limit = DBL_MAX;
    }
    if (kinds & 3) {
        const EdgeMeasure m{a, dir, length, unbounded};
        // Here hard_only is false, so smooth edges inside the found tag's surface can be reported
        // too.
        if (!search_edges(m, kinds, face_shell, face_tag, false, limit, result, estart, eend, vpoint)) {
            vel_printf(kInquiryFailed);
            *err = 1;
        }
    }
}

}  // extern "C"
