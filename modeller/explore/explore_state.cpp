// The explore walk's global state and its shared steps: the initialisers'
// common body (placement, extra transform, view, point count), the face,
// loop and edge steps, the facing and silhouette tests and the smoothed
// vertex normal (modeller/explore/explore_state.h).
#include "modeller/explore/explore_state.h"

#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

// Steps through one solid instance face by face, loop by loop and edge by edge, keeping all
// cursors and transforms in this one shared object. ex_initialise must come first: it fills the
// matrices and the first face cursor. ex_next_face then sets the loop cursor, ex_next_loop the
// edge cursor, and ex_next_loop_edge moves along the ring. Edge points stay in definition
// coordinates, while the facing tests carry points and normals through P, Nn and, when the view is
// kept apart, V and R.
ExploreState explore_state;
int (*explore_shaded_opengl_drawing)() = nullptr;

namespace {

ExploreState &S = explore_state;

// The vertex a loop's walk starts from: the start vertex of its ring edge
// as the loop runs (the end vertex when the loop is the edge's negative
// one), the other end in a mirrored walk; the ring vertex of an edgeless
// loop.
int32_t loop_first_vertex(const BrepLoop *loop) {
    // ex_next_loop_edge tells its direction by comparing the current vertex with vstart, so this
    // choice decides which way round the whole loop is walked. A positive loop starts at vstart,
    // or at vend when mirrored.
    const BrepEdge *e = loop->ring_edge ? brep_find_edge(S.definition, loop->ring_edge) : nullptr;
    if (!e) return loop->ring_vertex;
    const bool negative = e->nloop == loop->id;
    return negative != bool(S.mirrored) ? e->vend : e->vstart;
}

// The point count of one face: with bridges the sum of its loops' edge
// counts plus 2 for every hole, else the largest edge count of a loop. -1
// when a record is missing.
int face_point_count(const BrepFace *f) {
    // An outer loop of 4 edges with one triangular hole gives 4 + (3 + 2) = 9 with bridges and 4
    // without.
    int sum = 0, largest = 0, loops = 0;
    for (int32_t l = f->first_loop; l != 0;) {
        const BrepLoop *loop = brep_find_loop(S.definition, l);
        if (!loop) return -1;
        sum += loop->edge_count + (loops > 0 ? 2 : 0);
        largest = std::max(largest, int(loop->edge_count));
        ++loops;
        l = loop->next;
    }
    return S.flags & kExBridges ? sum : largest;
}

// The first face of the first shell from shell id s on (0 when none).
int32_t first_face_from(int32_t s, int32_t *shell) {
    // Empty shells are passed over. *shell is written only when a face is found, so at the end of
    // the solid the caller's current shell stays as it was. A missing shell record gives 0 too,
    // just like the end.
    while (s != 0) {
        const BrepShell *sh = brep_find_shell(S.definition, s);
        if (!sh) return 0;
        if (sh->first_face != 0) {
            *shell = s;
            return sh->first_face;
        }
        s = sh->next;
    }
    return 0;
}

// Moves the face cursor past faces a cut-faces-only walk skips.
void skip_uncut_faces() {
    // A single-face walk ignores the filter, since its one face was asked for by id.
    if (!S.cut_faces_only || S.single_face) return;
    while (S.next_face != 0) {
        const BrepFace *f = brep_find_face(S.definition, S.next_face);
        // Stopping on a missing record leaves its id in the cursor, so that ex_next_face meets it
        // and reports it instead of ending quietly.
        if (!f || f->class_word == -5) return;
        if (f->next != 0) {
            S.next_face = f->next;
        } else {
            const BrepShell *sh = brep_find_shell(S.definition, S.current_shell);
            S.next_face = sh ? first_face_from(sh->next, &S.current_shell) : 0;
        }
    }
}

bool start_walk(int whole_count, int32_t id, int32_t face, int32_t *count) {
    UfoInstance *inst = nullptr;
    if (!ufo_find_instance(id, &inst) || !inst || !inst->def) return false;
    // These three settings are carried over the reset below; everything else returns to its
    // default, including section_walk_pending = 1, which makes the next section-curve call gather
    // afresh. An unknown instance returns before this point and leaves the old cursors standing.
    const int keep_flags = S.flags, keep_offset = S.normal_offset, keep_cut = S.cut_faces_only;
    S = ExploreState();
    S.flags = keep_flags;
    S.normal_offset = keep_offset;
    S.cut_faces_only = keep_cut;
    S.definition = inst->def;
    mat_copy(4, inst->placement, S.P);
    mat_copy(3, inst->normal_matrix, S.Nn);
    const double *lo = brep_point(S.definition, S.definition->box_min);
    const double *hi = brep_point(S.definition, S.definition->box_max);
    if (!lo || !hi) return false;
    double min[3] = {lo[0], lo[1], lo[2]}, max[3] = {hi[0], hi[1], hi[2]};
    box_transform(inst->placement, min, max);
    // The modelling tolerance follows the size of the placed solid: a longest box side of 2000
    // gives 2e-4. It is a global outside S and is taken before the extra transform of
    // ex_initialise is applied.
    modeller_tol = 1e-7 * std::max({max[0] - min[0], max[1] - min[1], max[2] - min[2]});
    const double det = mat3_det(inst->normal_matrix);
    if (det == 0.0) {
        vel_printf("\nError - invalid instancing matrix\n");
        return false;
    }
    S.mirrored = det < 0.0;
    if (face > 0) {
        const BrepFace *f = brep_find_face(S.definition, face);
        if (!f) return false;
        // next_face is never advanced in this mode, so more_faces is what tells the caller to
        // stop.
        S.single_face = 1;
        S.next_face = face;
        S.current_shell = f->shell;
        const int n = face_point_count(f);
        if (n < 0) return false;
        *count = n;
        return true;
    }
    S.next_face = first_face_from(S.definition->first_shell, &S.current_shell);
    skip_uncut_faces();
    if (!whole_count) return true;
    // The largest count over all faces is kept, so one buffer of that size serves any face. This
    // pass does not touch the walk's cursors.
    for (int32_t s = S.definition->first_shell; s != 0;) {
        const BrepShell *sh = brep_find_shell(S.definition, s);
        if (!sh) return false;
        for (int32_t fi = sh->first_face; fi != 0;) {
            const BrepFace *f = brep_find_face(S.definition, fi);
            if (!f) return false;
            const int n = face_point_count(f);
            if (n < 0) return false;
            *count = std::max(*count, n);
            fi = f->next;
        }
        s = sh->next;
    }
    return true;
}

// The point of a definition point through P; in the view-apart mode also
// through the view, for the facing tests.
void facing_point(const double p[3], double out[3]) {
    mat4_apply_point(S.P, p, out);
    // Here P leads to world coordinates only, whereas in mode 1 the view is already multiplied
    // into P and must not be applied again.
    if (S.flags & kExViewApart) {
        double q[3];
        mat4_apply_point(S.V, out, q);
        vec_copy3(q, out);
    }
}

// A transformed normal as the facing tests see it (turned by R in the
// view-apart mode).
void facing_normal(const double n[3], double out[3]) {
    if (S.flags & kExViewApart) {
        mat3_apply_vector(S.R, n, out);
    } else {
        vec_copy3(n, out);
    }
}

// The other edge of loop l at vertex v of edge e (0 when none), and the
// loop across e from l.
int32_t other_edge_at(const BrepEdge *e, int32_t v, int32_t l) {
    // v must be an end of e and l one of its two loops: any vertex other than vstart is taken as
    // vend, and any loop other than ploop as nloop.
    if (v == e->vstart) return e->ploop == l ? e->pcw : e->nccw;
    return e->ploop == l ? e->pccw : e->ncw;
}
int32_t loop_across(const BrepEdge *e, int32_t l) { return e->ploop == l ? e->nloop : e->ploop; }

// The stored plane normal of the face owning loop l; null when missing.
const double *loop_face_normal(int32_t l, int32_t *face_id) {
    const BrepLoop *loop = brep_find_loop(S.definition, l);
    const BrepFace *f = loop ? brep_find_face(S.definition, loop->face) : nullptr;
    if (!f) return nullptr;
    if (face_id) *face_id = f->id;
    return brep_point(S.definition, f->normal);
}

// Adds the normals of the faces reached from loop l across smooth edges
// around vertex v, starting with edge e; 1 when the walk came round to
// the starting edge (a full turn).
int turn_around_vertex(int32_t e_id, int32_t v, int32_t l, int32_t start_edge, int32_t start_face, double sum[3]) {
    // The bound ends the turn on a damaged ring that never comes back to its start.
    for (int guard = 0; guard < 4096 && e_id > 0; ++guard) {
        const BrepEdge *e = brep_find_edge(S.definition, e_id);
        // A hard edge (tag 0) breaks the smoothing, and the 0 tells ex_vertex_normal to try the
        // other way round.
        if (!e || e->tag == 0) return 0;
        const int32_t across = loop_across(e, l);
        int32_t face_id = 0;
        const double *n = loop_face_normal(across, &face_id);
        // Reaching the starting face again ends the turn before its normal, already in the sum, is
        // added twice.
        if (!n || face_id == start_face) return 1;
        vec_add3(sum, n, sum);
        const int32_t next = other_edge_at(e, v, across);
        if (next == start_edge) return 1;
        e_id = next;
        l = across;
    }
    return 0;
}

}  // namespace

void ex_initialise(int whole_count, int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t tf,
                   const double t[3], int32_t sf, const double s[3], int32_t rf, const double g[9],
                   const double view[9], const double eye[3], int32_t *count, int32_t *err) {
    *err = 0;
    *count = 0;
    // Switch k becomes bit k, matching the first eight ExploreFlag values; kExViewApart has no
    // switch and comes from mode 2. The flags must be in S before start_walk, whose point count
    // depends on the bridges bit.
    int flags = 0;
    for (int k = 0; k < 8; ++k)
        if (switches[k]) flags |= 1 << k;
    if (mode == 2) flags |= kExViewApart;
    S.flags = flags;
    S.normal_offset = flags & kExNormals ? 1 : 0;
    int32_t n = 0;
    if (!start_walk(whole_count, id, face, &n)) {
        vel_printf("\nError - failed to initialise inquiry routines\n");
        *err = 1;
        return;
    }
    *count = n;
    S.tolerance = 1e-4;
    double E[16], M[9];
    if (!placement_matrices(tf, t, sf, s, rf, g, E, M)) {
        // A zero scale factor: the walk goes on with a singular transform.
        mat_identity(4, E);
        mat_identity(3, M);
        // Only the three diagonal terms are cleared, so E[15] stays 1 and points collapse onto the
        // origin. The normals become zero as well, which brings the message below, but *err stays
        // 0.
        for (int k = 0; k < 3; ++k) E[5 * k] = M[4 * k] = 0.0;
    }
    double P[16], N[9];
    mat_mult(4, E, S.P, P);
    mat_mult(3, M, S.Nn, N);
    mat_copy(4, P, S.P);
    mat_copy(3, N, S.Nn);
    const double det = mat3_det(S.Nn);
    if (det == 0.0) vel_printf("\nError - invalid instancing matrix\n");
    // Computed again because the extra transform may itself mirror; two mirrorings cancel, and the
    // loops then run in their stored direction.
    S.mirrored = det < 0.0;
    if (mode >= 1) {
        mat_identity(4, S.V);
        for (int i = 0; i < 3; ++i) {
            // The view array is read transposed, and the last column is minus the row times the
            // eye, so the eye lands on the origin. With an identity view and the eye at (0, -10,
            // 0), the world origin goes to y = 10.
            for (int k = 0; k < 3; ++k) S.V[4 * i + k] = view[i + 3 * k];
            S.V[4 * i + 3] = -(view[i] * eye[0] + view[i + 3] * eye[1] + view[i + 6] * eye[2]);
        }
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) S.R[3 * i + k] = S.V[4 * i + k];
        // Mode 1 delivers view coordinates. Mode 2 keeps world output and leaves V and R to the
        // facing tests; mode 0 leaves both zero.
        if (mode == 1) {
            mat_mult(4, S.V, S.P, P);
            mat_mult(3, S.R, S.Nn, N);
            mat_copy(4, P, S.P);
            mat_copy(3, N, S.Nn);
        }
    }
    S.new_face_pending = 1;
    S.new_edge_walk_pending = 1;
}

int ex_transform_normal(const double n[3], double out[3]) {
    double m[3];
    mat3_apply_vector(S.Nn, n, m);
    return vec_unit3(m, out);
}

int ex_next_face(BrepFace **face, int *missing) {
    *missing = 0;
    if (S.next_face == 0) return 0;
    BrepFace *f = brep_find_face(S.definition, S.next_face);
    if (!f) {
        *missing = 1;
        return 0;
    }
    if (S.single_face) {
        S.more_faces = 0;
    } else {
        // The cursor moves on before the face is handed out, so more_faces already knows whether
        // another one will pass the cut filter.
        if (f->next != 0) {
            S.next_face = f->next;
        } else {
            const BrepShell *sh = brep_find_shell(S.definition, S.current_shell);
            S.next_face = sh ? first_face_from(sh->next, &S.current_shell) : 0;
        }
        skip_uncut_faces();
        S.more_faces = S.next_face != 0;
    }
    S.current_face_marked = f->class_word == -5;
    // Reading a face uses up its cut mark: later tests of the class word for -5 fail for it, and
    // current_face_marked holds the answer for this step. Faces that culling then drops lose the
    // mark too.
    f->class_word = 0;
    S.current_face = f->id;
    const double *n = brep_point(S.definition, f->normal);
    if (!n) {
        *missing = 1;
        return 0;
    }
    vec_copy3(n, S.face_normal);
    // A normal without length becomes zero, which ex_faces_viewer rejects, so such a face is
    // culled when culling is on.
    if (!ex_transform_normal(n, S.face_normal_out)) S.face_normal_out[0] = S.face_normal_out[1] = S.face_normal_out[2] = 0;
    S.next_loop = f->first_loop;
    S.more_loops = 0;
    *face = f;
    return 1;
}

double ex_facing(const double n[3], const double p[3]) {
    // In perspective the eye is the origin, so a negative n·p means the normal points back towards
    // it. Otherwise the view runs along +y, p is ignored and the y component is enough.
    return S.flags & kExPerspective ? vec_dot3(n, p) : n[1];
}

// The margin grows with the value, and edge-on counts as facing away. With tolerance 1e-4, -1
// passes its limit of -0.0002, but -0.00005 does not pass about -0.0001.
int ex_faces_viewer(double value) { return value < -(std::fabs(value) + 1.0) * S.tolerance; }

int ex_culled_face_fetch() {
    for (;;) {
        BrepFace *f = nullptr;
        int missing = 0;
        if (!ex_next_face(&f, &missing)) {
            if (!missing) return 0;
            vel_printf("\nError - failed to inquire next face of a UFO\n");
            return -1;
        }
        if (!(S.flags & kExCull)) return 1;
        double p[3] = {0, 0, 0};
        if (S.flags & kExPerspective) {
            // Any point of a planar face gives the same n·p, so the first vertex of its first loop
            // will do.
            const BrepLoop *loop = brep_find_loop(S.definition, f->first_loop);
            const BrepVertex *v = loop ? brep_find_vertex(S.definition, loop_first_vertex(loop)) : nullptr;
            const double *q = v ? brep_vertex_point(S.definition, v) : nullptr;
            if (!q) {
                vel_printf("\nError - failed to inquire next face of a UFO\n");
                return -1;
            }
            facing_point(q, p);
        }
        double n[3];
        facing_normal(S.face_normal_out, n);
        if (ex_faces_viewer(ex_facing(n, p))) return 1;
        // Needed for a single-face walk, where another fetch would return the same culled face for
        // ever.
        if (!S.more_faces) return 0;
    }
}

int ex_next_loop(int32_t *edge_count) {
    const BrepLoop *loop = S.next_loop ? brep_find_loop(S.definition, S.next_loop) : nullptr;
    if (!loop) return 0;
    S.current_loop = loop->id;
    S.first_edge = loop->ring_edge;
    S.first_vertex = loop_first_vertex(loop);
    // An edgeless loop leaves 0 here, and ex_next_loop_edge answers that with a message although
    // more_edges is 1; the edge count tells such a loop apart.
    S.current_edge = S.first_edge;
    S.current_vertex = S.first_vertex;
    S.previous_edge = S.previous_vertex = 0;
    S.more_edges = 1;
    *edge_count = loop->edge_count;
    S.more_loops = loop->next != 0;
    S.next_loop = loop->next;
    return 1;
}

int ex_next_loop_edge(ExploreEdge *out) {
    const BrepEdge *e = S.current_edge > 0 ? brep_find_edge(S.definition, S.current_edge) : nullptr;
    if (!e) {
        vel_printf("\nError - invalid solid definition\n");
        return 0;
    }
    int32_t start, end, next, other;
    // Starting at vstart means running along the positive loop, or backwards along the negative
    // one when mirrored. The next edge is taken from the same loop, and other is the loop across
    // the edge.
    if (e->vstart == S.current_vertex) {
        start = e->vstart;
        end = e->vend;
        next = S.mirrored ? e->ncw : e->pccw;
        other = S.mirrored ? e->ploop : e->nloop;
    } else {
        start = e->vend;
        end = e->vstart;
        next = S.mirrored ? e->pcw : e->nccw;
        other = S.mirrored ? e->nloop : e->ploop;
    }
    const BrepVertex *vs = brep_find_vertex(S.definition, start), *ve = brep_find_vertex(S.definition, end);
    const double *ps = vs ? brep_vertex_point(S.definition, vs) : nullptr;
    const double *pe = ve ? brep_vertex_point(S.definition, ve) : nullptr;
    // Checked before anything is written, so a failed step leaves both *out and the cursors
    // unchanged.
    if (next <= 0 || !ps || !pe) {
        vel_printf("\nError - invalid solid definition\n");
        return 0;
    }
    out->id = e->id;
    out->start_id = start;
    out->end_id = end;
    out->tag = e->tag;
    vec_copy3(ps, out->start);
    vec_copy3(pe, out->end);
    out->has_neighbour = 0;
    if (e->tag != 0) {
        const double *n = loop_face_normal(other, nullptr);
        if (n) {
            vec_copy3(n, out->neighbour_normal);
            out->has_neighbour = 1;
        }
    }
    S.previous_edge = e->id;
    S.previous_vertex = start;
    S.current_vertex = end;
    S.current_edge = next;
    // Both edge and vertex must match, because a loop can run along the same edge twice, once in
    // each direction; the edge alone would end such a walk too early.
    S.more_edges = !(next == S.first_edge && end == S.first_vertex);
    return 1;
}

int ex_silhouette_visible(const double face_out[3], const double neighbour[3], const double p[3]) {
    double b[3], a_n[3], b_n[3], q[3] = {0, 0, 0};
    // face_out is already transformed while neighbour is a stored normal, so only the latter goes
    // through Nn. If it has no length the edge counts as visible.
    if (!ex_transform_normal(neighbour, b)) return 1;
    facing_normal(face_out, a_n);
    facing_normal(b, b_n);
    if (S.flags & kExPerspective) facing_point(p, q);
    const int fa = ex_faces_viewer(ex_facing(a_n, q)), fb = ex_faces_viewer(ex_facing(b_n, q));
    return fa != fb;
}

int ex_vertex_normal(int32_t edge_id, int32_t vertex_id, int32_t loop_id, double out[3]) {
    const BrepLoop *loop = brep_find_loop(S.definition, loop_id);
    const BrepEdge *e = brep_find_edge(S.definition, edge_id);
    const double *n = loop ? loop_face_normal(loop_id, nullptr) : nullptr;
    if (!e || !n) return 0;
    double sum[3] = {n[0], n[1], n[2]};
    // The first turn crosses the given edge; if a hard edge stops it, the second leaves the
    // starting face by its other edge at the vertex and collects the faces on that side. Normals
    // count equally, whatever the face size: (1,0,0) and (0,1,0) give about (0.71, 0.71, 0).
    if (!turn_around_vertex(edge_id, vertex_id, loop_id, edge_id, loop->face, sum))
        turn_around_vertex(other_edge_at(e, vertex_id, loop_id), vertex_id, loop_id, edge_id, loop->face, sum);
    return vec_unit3(sum, out);
}
