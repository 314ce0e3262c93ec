// The whole-solid edge walks (every edge once, or only the smooth ones),
// the explored solid's box, the plane normal of a quadrilateral, the walk
// tolerance and the existence test of a solid
// (modeller/explore/explore_state.h).
#include <algorithm>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

// Hands out the edges of the explored definition shell by shell, one per call, with their end
// points carried through S.P. Both exported edge walks go through edge_call, which delivers the
// edge fetched earlier and then fetches the following one, so that it can tell the caller whether
// more follow. S.new_edge_walk_pending has to be set before a walk's first call, which clears it
// and resets that walk's cursor. The other calls answer single questions and take no part in the
// walks.
ExploreState &S = explore_state;

// One edge walk's cursor and the edge it fetched ahead.
struct EdgeWalk {
    // next_edge is the edge to examine next, and 0 means that none is left.
    int32_t shell = 0, next_edge = 0;
    int fetched = 0;
    int32_t id = 0, v1 = 0, v2 = 0, visible = 1;
    double start[3] = {0, 0, 0}, end[3] = {0, 0, 0};
};

// Each walk has its own cursor, but both start from the one pending flag in S: the first call
// after it is set restarts only its own walk.
EdgeWalk g_all, g_smooth;

const double *face_normal_of_loop(int32_t l) {
    const BrepLoop *loop = brep_find_loop(S.definition, l);
    const BrepFace *f = loop ? brep_find_face(S.definition, loop->face) : nullptr;
    return f ? brep_point(S.definition, f->normal) : nullptr;
}

// Moves the cursor to the first edge of the next shell that has edges.
void next_shell(EdgeWalk *w) {
    const BrepShell *sh = brep_find_shell(S.definition, w->shell);
    int32_t s = sh ? sh->next : 0;
    w->next_edge = 0;
    // Shells without edges are passed over. At the end of the list, or at a missing shell,
    // next_edge stays 0 and the walk ends without a message.
    while (s != 0) {
        sh = brep_find_shell(S.definition, s);
        if (!sh) break;
        if (sh->first_edge != 0) {
            w->shell = s;
            w->next_edge = sh->first_edge;
            return;
        }
        s = sh->next;
    }
}

// Fetches the next acceptable edge into w: 1 found, 0 the walk ended, -1
// failed after a message.
int fetch(EdgeWalk *w, bool smooth_only, bool marked_only) {
    for (;;) {
        if (w->next_edge == 0) return 0;
        const BrepEdge *e = brep_find_edge(S.definition, w->next_edge);
        if (!e) {
            vel_printf("\nError - failed to inquire next edge of a UFO\n");
            return -1;
        }
        // The cursor moves on before the edge is judged, so that each continue below examines a
        // new edge and last is already known.
        if (e->next != 0)
            w->next_edge = e->next;
        else
            next_shell(w);
        const bool last = w->next_edge == 0;
        const BrepVertex *vs = brep_find_vertex(S.definition, e->vstart), *ve = brep_find_vertex(S.definition, e->vend);
        const double *ps = vs ? brep_vertex_point(S.definition, vs) : nullptr;
        const double *pe = ve ? brep_vertex_point(S.definition, ve) : nullptr;
        const double *n1 = face_normal_of_loop(e->ploop), *n2 = face_normal_of_loop(e->nloop);
        if (!ps || !pe || !n1 || !n2) {
            vel_printf("\nError - failed to inquire next edge of a UFO\n");
            return -1;
        }
        // A nonzero tag means a smooth edge. The last edge passes this filter whatever its tag:
        // with tags 1, 0, 0 the smooth walk delivers the first and the third.
        if (smooth_only) {
            if (e->tag == 0 && !last) continue;
        } else if (e->tag != 0 && !last && explore_shaded_opengl_drawing && explore_shaded_opengl_drawing()) {
            continue;
        }
        int visible = 1;
        // Only smooth edges can be hidden here; one whose first normal cannot be transformed stays
        // visible.
        if ((S.flags & kExSilhouette) && e->tag != 0) {
            double a[3];
            if (ex_transform_normal(n1, a)) visible = ex_silhouette_visible(a, n2, ps);
        }
        if ((marked_only && e->class_word == 0) || ((S.flags & kExCull) && !visible)) {
            if (last) return 0;
            continue;
        }
        // w is written only on success, so after 0 or -1 it still holds the edge before.
        w->id = e->id;
        w->v1 = e->vstart;
        w->v2 = e->vend;
        w->visible = visible;
        mat4_apply_point(S.P, ps, w->start);
        mat4_apply_point(S.P, pe, w->end);
        return 1;
    }
}

void edge_call(EdgeWalk *w, bool smooth_only, int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2,
               double start[3], double end[3], int32_t *visible, int32_t *more, int32_t *err) {
    *err = 0;
    *more = 0;
    if (S.new_edge_walk_pending) {
        S.new_edge_walk_pending = 0;
        *w = EdgeWalk();
        const SolidDefinition *def = S.definition;
        const BrepShell *sh = def ? brep_find_shell(def, def->first_shell) : nullptr;
        if (sh) {
            w->shell = sh->id;
            w->next_edge = sh->first_edge;
            if (w->next_edge == 0) next_shell(w);
        }
        // No definition, or no acceptable edge at all, counts as an error on the first call.
        if (fetch(w, smooth_only, marked_only) != 1) {
            *err = 1;
            return;
        }
    }
    *edge = w->id;
    *v1 = w->v1;
    *v2 = w->v2;
    vec_copy3(w->start, start);
    vec_copy3(w->end, end);
    *visible = w->visible;
    // The look-ahead overwrites w, so it has to follow the copies above. If it fails, err is set
    // although the edge just delivered is complete.
    const int r = fetch(w, smooth_only, marked_only);
    if (r < 0) *err = 1;
    *more = r == 1;
}

}  // namespace

extern "C" {

void ex_next_edge_of_ufo(int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2, double start[3],
                         double end[3], int32_t *visible, int32_t *more, int32_t *err) {
    edge_call(&g_all, false, marked_only, edge, v1, v2, start, end, visible, more, err);
}

void ex_next_smooth_edge_of_ufo(int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2, double start[3],
                                double end[3], int32_t *visible, int32_t *more, int32_t *err) {
    edge_call(&g_smooth, true, marked_only, edge, v1, v2, start, end, visible, more, err);
}

void exbbox(double min[3], double max[3], int32_t *err) {
    *err = 0;
    const double *lo = S.definition ? brep_point(S.definition, S.definition->box_min) : nullptr;
    const double *hi = S.definition ? brep_point(S.definition, S.definition->box_max) : nullptr;
    if (!lo || !hi) {
        vel_printf("\nError - failed to inquire bounding box\n");
        *err = 1;
        return;
    }
    vec_copy3(lo, min);
    vec_copy3(hi, max);
    // Works in place on the caller's copies, so the stored box keeps its definition coordinates.
    box_transform(S.P, min, max);
}

void faceqn(const double p1[3], const double p2[3], const double p3[3], const double p4[3], double n[3],
            const double *tol, int32_t *err) {
    *err = 0;
    // This sets the modeller's global tolerance, which stays changed after the return;
    // ex_set_tolerance sets the separate one in S.
    modeller_tol = *tol;
    if (!plane_normal_4pt(p1, p2, p3, p4, n)) *err = 1;
}

void ex_set_tolerance(const double *value) { S.tolerance = *value; }

int ufo_exists(int32_t id) {
    UfoInstance *inst = nullptr;
    return ufo_find_instance(id, &inst) && inst ? 1 : 0;
}

}  // extern "C"
