// Building the intersection lists: face entries, labelled points with
// their reference frame, and intersection edges ordered by angle.
#include "modeller/boolean/bool_lists.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

// 1 when loop id belongs to face f.
bool loop_of_face(const SolidDefinition *def, int32_t loop_id, const BrepFace *f) {
    // A loop id of zero or less, or one that isn't found, belongs to no face, so an edge with no
    // loop on one side simply fails to match there.
    const BrepLoop *l = loop_id > 0 ? brep_find_loop(def, loop_id) : nullptr;
    return l && l->face == f->id;
}

// 1 when the loop of f leaves v along e.
bool leaves_along(const SolidDefinition *def, const BrepEdge *e, const BrepVertex *v, const BrepFace *f) {
    // The ploop side runs an edge from vstart to vend and the nloop side runs it back, so the side
    // to test depends on which end v is.
    if (e->vstart == v->id && loop_of_face(def, e->ploop, f)) return true;
    return e->vend == v->id && loop_of_face(def, e->nloop, f);
}

// Angles a and b name the same direction within the tolerance (also across
// the wrap at 2pi).
bool same_angle(double a, double b) {
    // Differences above pi are folded: 6.28 against 0 gives 6.28, then about 0.003, which is what
    // the tolerance sees.
    double d = std::fabs(a - b);
    if (d > M_PI) d = 2.0 * M_PI - d;
    return tol_zero(d);
}

IntersectionVertex *vertex_failure(const char *message) {
    vel_printf("%s", message);
    return nullptr;
}

}  // namespace

// Steps from edge to edge around v, starting at v->edge, and returns the first edge along which a
// loop of f leaves v. Null means a null argument, a vertex without an edge, a failed step or no
// such edge.
BrepEdge *brep_edge_at_vertex_in_face(const SolidDefinition *def, const BrepVertex *v, const BrepFace *f) {
    BrepEdge *e = v && f && v->edge > 0 ? brep_find_edge(def, v->edge) : nullptr;
    // Nothing tests for being back at the first edge; this bound ends the walk. A valence of 3
    // allows 5 tries, enough for a full turn.
    const int limit = v ? v->valence + 2 : 0;
    for (int step = 0; e && step < limit; ++step) {
        if (leaves_along(def, e, v, f)) return e;
        BrepEdge *next;
        BrepLoop *nloop, *ploop;
        BrepVertex *far;
        const double *far_point;
        if (!brep_edge_from_edge(def, e, v->id, 0, &next, &nloop, &ploop, &far, &far_point)) return nullptr;
        e = next;
    }
    return nullptr;
}

// Finds the entry of face, or links a new one in at its place in the order; *list changes only
// when the new entry becomes the head.
IntersectionFace *bool_find_face_entry(IntersectionFace **list, BrepFace *face) {
    IntersectionFace *prev = nullptr, *at = *list;
    // Ascending face id, never address: the order the faces are met in
    // later decides which of two near-equal crossings is taken first, and
    // it must not change with where the heap put the record blocks.
    while (at && at->face->id < face->id) {
        prev = at;
        at = at->next;
    }
    // The search stopped at the first id that is not smaller, so this is either the face itself or
    // the entry to insert before.
    if (at && at->face == face) return at;
    IntersectionFace *entry = pool_get_isect_face();
    if (!entry) return nullptr;
    entry->face = face;
    entry->prev = prev;
    entry->next = at;
    if (at) at->prev = entry;
    if (prev)
        prev->next = entry;
    else
        *list = entry;
    return entry;
}

// Entries are kept in ascending label order, and the label alone decides identity: when it is
// already listed, that entry is returned and point is not compared.
IntersectionVertex *bool_find_vertex_label(IntersectionFace *entry, const SolidDefinition *def, BrepVertex *vertex,
                                           int32_t label, const double point[3]) {
    IntersectionVertex *prev = nullptr, *at = entry->first_vertex;
    while (at && at->label < label) {
        prev = at;
        at = at->next;
    }
    if (at && at->label == label) return at;
    // Without a vertex of this operand the frame stays zero; bool_add_intersection_edge then
    // doesn't use it.
    double reference[3] = {0, 0, 0}, perpendicular[3] = {0, 0, 0};
    BrepEdge *depart = nullptr;
    if (vertex) {
        depart = brep_edge_at_vertex_in_face(def, vertex, entry->face);
        if (!depart) return vertex_failure("\nError - failed to get edge from vertex\n");
        const BrepVertex *far = brep_find_vertex(def, depart->vstart == vertex->id ? depart->vend : depart->vstart);
        const double *q = far ? brep_vertex_point(def, far) : nullptr;
        const double *n = brep_point(def, entry->face->normal);
        if (!q || !n) return vertex_failure(kMsgFailedToFindAddress);
        double d[3];
        vec_sub3(q, point, d);
        if (!vec_unit3(d, reference)) return vertex_failure("\nError - null edge at intersection vertex\n");
        double c[3];
        // With reference (1,0,0) and normal (0,0,1) this gives (0,-1,0). An edge parallel to the
        // normal gives a null vector, hence the failure below.
        vec_cross(reference, n, c);
        if (!vec_unit3(c, perpendicular)) return vertex_failure("\nError - face normal inconsistency\n");
    }
    // The record is taken only once the frame is complete, so a failure above leaves the list
    // unchanged.
    IntersectionVertex *v = pool_get_isect_vertex();
    if (!v) return nullptr;
    vec_copy3(point, v->point);
    vec_copy3(reference, v->reference);
    vec_copy3(perpendicular, v->perpendicular);
    v->vertex = vertex;
    v->label = label;
    v->depart = depart;
    v->owner = entry;
    v->prev = prev;
    v->next = at;
    if (at) at->prev = v;
    if (prev)
        prev->next = v;
    else
        entry->first_vertex = v;
    return v;
}

// Adds the segment from entry to end in ascending angle about the entry. For a coincident
// direction it returns the edge already listed, unchanged, if accept_coincident is set, and fails
// otherwise.
IntersectionEdge *bool_add_intersection_edge(IntersectionVertex *entry, BrepEdge *along, BrepVertex *end_vertex,
                                             int32_t end_label, const double end[3], int accept_coincident) {
    // Zero stands for the departing edge itself, which needs no computation. It also serves
    // entries without a vertex, so this function gives such an entry one edge at most.
    double angle = 0.0;
    if (entry->vertex && !(along && along == entry->depart)) {
        double d[3], u[3];
        vec_sub3(end, entry->point, d);
        if (!vec_unit3(d, u)) {
            vel_printf("\nError - null intersection edge\n");
            return nullptr;
        }
        angle = vec_angle_in_frame(entry->perpendicular, entry->reference, u);
    }
    IntersectionEdge *prev = nullptr, *at = entry->first_edge;
    for (; at; prev = at, at = at->next) {
        // Tested before the order, so that a neighbour slightly above the new angle counts as
        // coincident instead of ending the search.
        if (same_angle(at->angle, angle)) {
            if (accept_coincident) return at;
            vel_printf("\nError - coincident intersections found\n");
            return nullptr;
        }
        if (at->angle > angle) break;
    }
    IntersectionEdge *e = pool_get_isect_edge();
    if (!e) return nullptr;
    e->angle = angle;
    e->existing = along;
    e->end_vertex = end_vertex;
    e->end_label = end_label;
    e->owner = entry;
    e->prev = prev;
    e->next = at;
    if (at) at->prev = e;
    if (prev)
        prev->next = e;
    else
        entry->first_edge = e;
    return e;
}

// Enters one segment in both operands' lists: face entry, then start point, then edge, with the
// two edges linked as twins. The segment is listed at its start only; its end is kept as a label
// and, where there is one, a vertex.
int INSERT(BrepFace *fa, BrepFace *fb, BrepVertex *a_start, BrepVertex *a_end, BrepEdge *a_along,
           BrepVertex *b_start, BrepVertex *b_end, BrepEdge *b_along, const double start[3], const double end[3],
           IntersectionFace **list_a, IntersectionFace **list_b) {
    // Each end must be a vertex of at least one operand, since the labels below read the other
    // operand's id when their own vertex is null.
    if ((!a_start && !b_start) || (!a_end && !b_end)) {
        vel_printf("\nError - failed to list intersections\n");
        return 0;
    }
    if (a_along) a_along->class_word = kEdgeClassAlongIntersection;
    if (b_along) b_along->class_word = kEdgeClassAlongIntersection;
    // An operand's own vertex gives its id, a vertex of the other operand its negated id, so the
    // two can't collide in one list. With a_start 12 and no b_start, the labels are 12 in a and
    // -12 in b.
    const int32_t a_start_label = a_start ? a_start->id : -b_start->id;
    const int32_t b_start_label = b_start ? b_start->id : -a_start->id;
    const int32_t a_end_label = a_end ? a_end->id : -b_end->id;
    const int32_t b_end_label = b_end ? b_end->id : -a_end->id;
    IntersectionFace *entry_a = bool_find_face_entry(list_a, fa);
    // Each side is looked up in its own definition, because a vertex's edges and points belong to
    // that operand.
    IntersectionVertex *va = entry_a ? bool_find_vertex_label(entry_a, uptr_a, a_start, a_start_label, start) : nullptr;
    if (!va) return 0;
    IntersectionFace *entry_b = bool_find_face_entry(list_b, fb);
    IntersectionVertex *vb = entry_b ? bool_find_vertex_label(entry_b, uptr_b, b_start, b_start_label, start) : nullptr;
    if (!vb) return 0;
    // Coincident directions are refused here, so entering the same segment twice from one start is
    // an error.
    IntersectionEdge *ea = bool_add_intersection_edge(va, a_along, a_end, a_end_label, end, 0);
    IntersectionEdge *eb = ea ? bool_add_intersection_edge(vb, b_along, b_end, b_end_label, end, 0) : nullptr;
    if (!eb) {
        vel_printf("\nError - failed to list intersections\n");
        return 0;
    }
    ea->twin = eb;
    eb->twin = ea;
    return 1;
}
