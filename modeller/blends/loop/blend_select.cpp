// Picking the chain of a loop blend segment by segment.
#include "modeller/blends/loop/blend_select.h"

#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

const char *const kNextEdge = "\nError - failed to get next edge of loop\n";
const char *const kInconsistent = "\nError - inconsistency detected\n";

int missing() { return modeller_fail(kMsgFailedToFindAddress); }

// Gives null for a loop id that is not found, so callers test the result before they read a tag or
// a normal from it.
BrepFace *face_of_loop(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = brep_find_loop(def, loop);
    return l ? brep_find_face(def, l->face) : nullptr;
}

// Precondition: v is one end of e. For any other vertex the answer is simply vstart.
int32_t other_vertex(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->vend : e->vstart; }

// The loop of e that a turn about v in the given sense (1 counter-
// clockwise) passes through on its way to the next edge.
int32_t near_loop(const BrepEdge *e, int32_t v, int sense) {
    if (sense == 1) return e->vstart == v ? e->nloop : e->ploop;
    return e->vstart == v ? e->ploop : e->nloop;
}

// -1 concave, 1 convex, 0 tangent: the edge along unit e between face1
// (normal n1) and face2 (normal n2).
int convexity(const double n1[3], const double n2[3], const double e[3]) {
    // The sign depends on both the face order and the direction of e. With n1 = (0,0,1), n2 =
    // (1,0,0) and e = (0,1,0), n2 x e is (0,0,1), so d = 1, s = -1 and the edge is concave.
    // Reversing e, or swapping the faces, gives s = 1, convex; doing both leaves the answer
    // unchanged. Callers therefore pass face1 first and let e run from the segment's start towards
    // its end.
    double c[3], u[3];
    vec_cross(n2, e, c);
    if (!vec_unit3(c, u)) return 0;
    const double d = vec_dot3(u, n1), s = -d;
    // For unit normals |d| is at most 1, so the tolerance lies between one and two times
    // modeller_tol.
    const double tol = (std::fabs(d) + 1.0) * modeller_tol;
    if (s < -tol) return -1;
    if (s > tol) return 1;
    return 0;
}

// The unit direction from point a to point b; 0 after "invalid solid
// definition" for a zero-length edge.
int edge_direction(const double a[3], const double b[3], double e[3]) {
    double d[3];
    vec_sub3(b, a, d);
    if (!vec_unit3(d, e)) return modeller_fail("\nError - invalid solid definition\n");
    return 1;
}

// One step about v from e passing over the edges whose far face has tag z
// (edges inside surface z): *next, its far vertex and point, and the faces
// of its near and far loops. 0 after a message.
int turn_past_surface(const SolidDefinition *def, const BrepEdge *e, int32_t v, int sense, int32_t z,
                      BrepEdge **next, BrepVertex **far, const double **far_point, BrepFace **near_face,
                      BrepFace **far_face) {
    const BrepEdge *k = e;
    // The turn is bounded, so a ring of edges that never leads back to e ends in a message instead
    // of an endless loop.
    for (int guard = 0; guard < 100000; ++guard) {
        BrepLoop *a, *b;
        if (!brep_edge_from_edge(def, k, v, sense, next, &a, &b, far, far_point))
            return modeller_fail("\nError - failed to get edge from edge\n");
        // The next edge shares the near loop with the edge turned from.
        const int32_t shared = near_loop(k, v, sense);
        const int32_t far_loop = shared == (*next)->nloop ? (*next)->ploop : (*next)->nloop;
        *near_face = face_of_loop(def, shared);
        *far_face = face_of_loop(def, far_loop);
        if (!*near_face || !*far_face) return missing();
        // Stops at the first edge that borders another surface. It also stops when the turn has
        // come right round to e, and then *next is e itself and the far face may still have tag z.
        if ((*far_face)->tag != z || *next == e) return 1;
        k = *next;
    }
    return modeller_fail("\nError - failed to get edge from edge\n");
}

const double *face_normal(const SolidDefinition *def, const BrepFace *f) { return brep_point(def, f->normal); }

// A candidate piece of chain, directed from start_vertex along start_edge to end_edge and
// end_vertex. attsta and attend say that the walk at that end stopped on a vertex already marked
// as on the chain. The pointers refer to edges and vertices of the solid; nothing is owned here.
struct Segment {
    BrepEdge *start_edge = nullptr, *end_edge = nullptr;
    BrepVertex *start_vertex = nullptr, *end_vertex = nullptr;
    int open = 1, attsta = 0, attend = 0;
};

// Grows the picked edge (seg->start_edge on entry) into a segment and marks
// it. *hard 0 when the segment was refused for its convexity.
int blend_cheloop(SolidDefinition *def, int32_t face_id, int first, Segment *seg, int *hard) {
    // Walks backwards from the picked edge first, then forwards, marking each accepted edge and
    // vertex through class_word. Each walk steps from edge to edge by turning about the current
    // end vertex past the faces of surface z, so the segment keeps that surface on one side
    // throughout.
    BlendState &st = blend_state();
    *hard = 1;
    seg->attsta = seg->attend = 0;
    BrepEdge *picked = seg->start_edge;
    BrepFace *fn = face_of_loop(def, picked->nloop), *fp = face_of_loop(def, picked->ploop);
    if (!fn || !fp) return missing();
    BrepFace *face1 = fn, *face2 = fp;
    bool with_edge = true;
    const bool input = face_id != 0;
    if (input) {
        const BrepFace *in = brep_find_face(def, face_id);
        if (!in) return missing();
        // The comparison is by tag, not id: any face that carries the same tag as one beside the
        // edge will do as the input surface.
        if (in->tag != fn->tag && in->tag != fp->tag)
            return modeller_fail("\nError - the input surface is not a neighbour of the edge\n");
        if (in->tag != fn->tag) {
            face1 = fp;
            face2 = fn;
            with_edge = false;
        }
    }
    const int32_t z = face1->tag, y = face2->tag;
    if (z == y) return modeller_fail("\nError - this loop cannot be blended\n");
    // Direction follows the side face1 is on: vstart to vend when it holds nloop, the other way
    // when it holds ploop. This keeps face1 on the same side of the direction of travel, which
    // convexity and the senses of the two walks (1 backwards, 0 forwards) rely on.
    BrepVertex *vlab1 = brep_find_vertex(def, with_edge ? picked->vstart : picked->vend);
    BrepVertex *vlab2 = brep_find_vertex(def, with_edge ? picked->vend : picked->vstart);
    if (!vlab1 || !vlab2 || !brep_vertex_point(def, vlab2)) return missing();
    seg->start_vertex = vlab1;
    seg->end_vertex = vlab2;
    seg->end_edge = picked;
    bool first_step = true;
    BrepEdge *first_new = nullptr;
    BrepFace *f1 = face1, *f2 = face2;
    BrepEdge *prev_edge = nullptr;
    BrepVertex *prev_vertex = nullptr;
    // Backwards from the picked edge: the segment's start.
    for (bool walking = true; walking;) {
        BrepEdge *s = seg->start_edge;
        BrepVertex *sv = seg->start_vertex;
        BrepVertex *other = brep_find_vertex(def, other_vertex(s, sv->id));
        const double *n1 = face_normal(def, f1), *n2 = face_normal(def, f2);
        const double *ps = brep_vertex_point(def, sv), *po = other ? brep_vertex_point(def, other) : nullptr;
        if (!n1 || !n2 || !ps || !po) return missing();
        double e[3];
        if (!edge_direction(ps, po, e)) return 0;
        const int kind = convexity(n1, n2, e);
        if (kind != 0) {
            const int concave = kind < 0 ? 1 : 0;
            // Only a first pick may set blend_concave, from its first edge that is not tangent;
            // first_step stays true over tangent edges until then. After that a non-tangent edge
            // has to agree with the stored value, while tangent ones pass untested.
            if ((first_step && first) || st.blend_concave == concave) {
                st.blend_concave = concave;
                first_step = false;
            } else if (first_step) {
                *hard = 0;
                return modeller_fail(concave ? "\nError - the new blend segment is not convex\n"
                                    : "\nError - the new blend segment is not concave\n");
            } else {
                // The mismatching edge has not been marked yet, so stepping back to the previous
                // edge and vertex is enough. They are set here, because first_step can only have
                // been cleared by an earlier pass.
                seg->start_edge = prev_edge;
                seg->start_vertex = prev_vertex;
                seg->open = 1;
                break;
            }
        }
        // Forward means the chain runs from vstart to vend. Here sv is the end the chain comes
        // from, so an edge whose vend is sv is run through backwards; the forward walk tests the
        // opposite end and gets the same mark for the picked edge.
        s->class_word = s->vend == sv->id ? kBlendEdgeBackward : kBlendEdgeForward;
        // The test has to come before the vertex is marked, otherwise the segment would always
        // seem to run into a chain.
        if (sv->class_word == kBlendVertexOnChain) {
            seg->attsta = 1;
            seg->open = 1;
            break;
        }
        sv->class_word = kBlendVertexOnChain;
        BrepEdge *next;
        BrepVertex *far;
        const double *far_point;
        BrepFace *near_face, *far_face;
        if (!turn_past_surface(def, s, sv->id, 1, z, &next, &far, &far_point, &near_face, &far_face)) return 0;
        // Without an input face both surfaces must stay the same along the segment. With one, only
        // surface z is followed and the face across the edge may change.
        if ((!input && far_face->tag != y) || (next->flags & 1)) {
            seg->open = 1;
            walking = false;
            continue;
        }
        f1 = near_face;
        f2 = far_face;
        prev_edge = s;
        prev_vertex = sv;
        seg->start_edge = next;
        seg->start_vertex = far;
        if (!first_new) first_new = next;
        // Back at the picked edge, so the loop is closed. For a square A, B, C, D picked at AB,
        // the walk takes DA, CD, BC and then meets AB again: the start is AB at A, and the end is
        // DA, the first edge stepped to, also at A. All edges and vertices are marked by now, so
        // the forward walk is skipped.
        if (next == seg->end_edge) {
            seg->end_edge = first_new;
            seg->end_vertex = far;
            seg->open = 0;
            return 1;
        }
    }
    // Forwards from the picked edge: the segment's end.
    for (;;) {
        BrepEdge *t = seg->end_edge;
        BrepVertex *tv = seg->end_vertex;
        t->class_word = t->vend == tv->id ? kBlendEdgeForward : kBlendEdgeBackward;
        if (tv->class_word == kBlendVertexOnChain) {
            seg->attend = 1;
            return 1;
        }
        tv->class_word = kBlendVertexOnChain;
        BrepEdge *next;
        BrepVertex *far;
        const double *far_point;
        BrepFace *near_face, *far_face;
        if (!turn_past_surface(def, t, tv->id, 0, z, &next, &far, &far_point, &near_face, &far_face)) return 0;
        if ((!input && far_face->tag != y) || (next->flags & 1)) return 1;
        const double *n1 = face_normal(def, near_face), *n2 = face_normal(def, far_face);
        const double *pt = brep_vertex_point(def, tv);
        if (!n1 || !n2 || !pt) return missing();
        double e[3];
        if (!edge_direction(pt, far_point, e)) return 0;
        const int kind = convexity(n1, n2, e);
        // Ends the segment before the edge that bends the other way. That edge carries no mark
        // yet, since marking happens at the top of the next pass.
        if ((kind < 0 && st.blend_concave == 0) || (kind > 0 && st.blend_concave == 1)) return 1;
        seg->end_edge = next;
        seg->end_vertex = far;
    }
}

// The edges from start (leaving vertex s) to end along the marked chain,
// and the vertices from s on, both ends included. 0 after a message.
int collect_chain(SolidDefinition *def, BrepEdge *start, BrepVertex *s, BrepEdge *end, std::vector<BrepEdge *> *edges,
                  std::vector<BrepVertex *> *vertices) {
    // Follows the class_word marks, so it must run before they are cleared. There is one more
    // vertex than edges; a closed loop gives its first vertex again as the last, as in AB, BC, CD,
    // DA with A, B, C, D, A.
    BrepEdge *cur = start;
    BrepVertex *v = brep_find_vertex(def, other_vertex(cur, s->id));
    if (!v) return missing();
    vertices->push_back(s);
    int32_t limit = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &) { ++limit; });
    for (;;) {
        edges->push_back(cur);
        vertices->push_back(v);
        // Tested before turning at v, so the walk does not go on into a neighbouring segment that
        // is marked as well.
        if (cur == end) return 1;
        // A chain cannot hold more edges than the solid has live ones; passing that count means
        // the marks lead round without reaching end.
        if (int32_t(edges->size()) > limit) return modeller_fail(kInconsistent);
        BrepVertex *far;
        const double *p;
        if (!blend_next_loop_edge(&cur, v->id, &far, &p)) return modeller_fail(kNextEdge);
        if (!cur) return modeller_fail(kInconsistent);
        v = far;
    }
}

// Keeps the ids in step with the four end pointers of the whole chain, 0 standing for none. The
// last_ pointers have no ids.
void set_ids(BlendState &st) {
    const BlendSelection &sel = st.selection;
    st.blend_start_edge_id = sel.sel_start_edge ? sel.sel_start_edge->id : 0;
    st.blend_start_vertex_id = sel.sel_start_vertex ? sel.sel_start_vertex->id : 0;
    st.blend_end_edge_id = sel.sel_end_edge ? sel.sel_end_edge->id : 0;
    st.blend_end_vertex_id = sel.sel_end_vertex ? sel.sel_end_vertex->id : 0;
}

// A refusal: the selection is as before the pick.
int refuse(const char *message, int *empty, int *hard) {
    vel_printf("%s", message);
    *hard = 0;
    *empty = blend_state().selection.sel_start_edge ? 0 : 1;
    return 0;
}

// The hook forms of the selection routines.
int select_segment(int32_t edge, int32_t face, int32_t first, int32_t, int32_t *result, int32_t *err) {
    // The caller tells the two kinds of failure apart by *err: a refused pick returns 0 with *err
    // 0, while an error that leaves hard set returns 0 with *err 1.
    int closed = 0, empty = 0, hard = 0;
    const int done = CLASSIFY(edge, face, first, &closed, &empty, &hard);
    *result = closed;
    *err = done ? 0 : hard;
    return done;
}

int selection_undo(int32_t flag, int32_t *result) {
    int empty = 0;
    const int done = blend_unselect(flag, &empty);
    *result = empty;
    return done;
}

}  // namespace

// Turns about vertex from *edge to the first marked edge. Coming round to the starting edge is not
// a failure: the result is 1 with *edge null, so callers check both. The starting edge itself need
// not be marked, which the undo depends on.
int blend_next_loop_edge(BrepEdge **edge, int32_t vertex, BrepVertex **far, const double **far_point) {
    const SolidDefinition *def = uptr_a;
    const BrepEdge *start = *edge, *k = start;
    for (int guard = 0; guard < 100000; ++guard) {
        BrepEdge *next;
        if (!brep_edge_from_edge_vertex(def, k, vertex, 1, &next, far, far_point))
            return modeller_fail("\nError - failed to get edge from edge\n");
        if (next == start) {
            *edge = nullptr;
            *far = nullptr;
            *far_point = nullptr;
            return 1;
        }
        if (next->class_word == kBlendEdgeForward || next->class_word == kBlendEdgeBackward) {
            *edge = next;
            return 1;
        }
        k = next;
    }
    return modeller_fail("\nError - failed to get edge from edge\n");
}

namespace {

int classify_segment(int32_t edge_id, int32_t face, int first, int *closed, int *empty, int *hard);

}  // namespace

int CLASSIFY(int32_t edge_id, int32_t face, int first, int *closed, int *empty, int *hard) {
    // A pick that fails leaves the chain as it was, closed or open: a
    // closed loop must not be blended as an open chain after a refusal.
    const int was_open = blend_state().blend_open;
    const int done = classify_segment(edge_id, face, first, closed, empty, hard);
    // The attempt sets blend_open to 1 before it checks anything, so a refused later pick on a
    // closed chain (0) must have the 0 put back.
    if (!done && !first) blend_state().blend_open = was_open;
    return done;
}

namespace {

int classify_segment(int32_t edge_id, int32_t face, int first, int *closed, int *empty, int *hard) {
    SolidDefinition *def = uptr_a;
    BlendState &st = blend_state();
    BlendSelection &sel = st.selection;
    *closed = 0;
    *hard = 1;
    *empty = sel.sel_start_edge ? 0 : 1;
    st.blend_open = 1;
    BrepEdge *edge = brep_find_edge(def, edge_id);
    if (!edge) return missing();
    if (edge->tag != 0 || (edge->flags & 1)) return modeller_fail("\nError - this loop cannot be blended\n");
    // The marks double as the record of what is selected, so an edge that carries one belongs to
    // the chain already.
    if (edge->class_word == kBlendEdgeForward || edge->class_word == kBlendEdgeBackward)
        return refuse("\nError - this blend segment was previously selected\n", empty, hard);
    // The first pick fixes the shell, and later picks are measured against it.
    if (first) {
        st.blend_shell = brep_find_shell(def, edge->shell);
        if (!st.blend_shell) return missing();
    } else if (!st.blend_shell || edge->shell != st.blend_shell->id) {
        return refuse("\nError - segments of blend are on different shells\n", empty, hard);
    }
    Segment seg;
    seg.start_edge = edge;
    if (!blend_cheloop(def, face, first, &seg, hard)) {
        *empty = sel.sel_start_edge ? 0 : 1;
        return 0;
    }
    if (first) {
        st.blend_open = seg.open;
        *closed = 1 - seg.open;
        sel.sel_start_edge = sel.last_start_edge = seg.start_edge;
        sel.sel_start_vertex = sel.last_start_vertex = seg.start_vertex;
        sel.sel_end_edge = sel.last_end_edge = seg.end_edge;
        sel.sel_end_vertex = sel.last_end_vertex = seg.end_vertex;
        set_ids(st);
        *empty = 0;
        return 1;
    }
    std::vector<BrepEdge *> edges;
    std::vector<BrepVertex *> vertices;
    if (!seg.open) {
        // A later segment may not close on itself: its marks go again.
        if (!collect_chain(def, seg.start_edge, seg.start_vertex, seg.end_edge, &edges, &vertices)) return 0;
        // Every vertex here got its mark from this segment, because the backward walk would have
        // stopped with attsta at one marked earlier. Clearing them all takes nothing from the
        // existing chain.
        for (BrepEdge *e : edges) e->class_word = 0;
        for (BrepVertex *v : vertices) v->class_word = 0;
        return refuse("\nError - only the first blend segment may be closed\n", empty, hard);
    }
    BrepVertex *s = seg.start_vertex, *t = seg.end_vertex;
    // Rows 1 and 2 attach at the chain's start, 3 and 4 at its end; in 1 and 3 two starts or two
    // ends meet, so the segment must be turned round. With a chain from A to C, a segment A to D
    // is row 1 and gives D, A, C. The far end must be free, except that in rows 1 and 2 it may be
    // the chain's other end, which closes the loop.
    int join = 0;  // 1..4: the row of the join taken
    if (s == sel.sel_start_vertex)
        join = (t == sel.sel_end_vertex || !seg.attend) ? 1 : 0;
    else if (t == sel.sel_start_vertex)
        join = (s == sel.sel_end_vertex || !seg.attsta) ? 2 : 0;
    else if (t == sel.sel_end_vertex)
        join = !seg.attsta ? 3 : 0;
    else if (s == sel.sel_end_vertex)
        join = !seg.attend ? 4 : 0;
    if (!collect_chain(def, seg.start_edge, s, seg.end_edge, &edges, &vertices)) return 0;
    if (join == 0) {
        for (BrepEdge *e : edges) e->class_word = 0;
        for (size_t i = 0; i < vertices.size(); ++i) {
            // An end the segment ran into was marked before the walk reached it, so that mark
            // stays.
            if ((i == 0 && seg.attsta) || (i + 1 == vertices.size() && seg.attend)) continue;
            vertices[i]->class_word = 0;
        }
        return refuse(seg.attsta || seg.attend ? "\nError - blend segments are not joined correctly\n"
                                               : "\nError - blend segments are not joined\n",
                      empty, hard);
    }
    const bool reversed = join == 1 || join == 3;
    // Negation swaps the two direction marks, so kBlendEdgeForward and kBlendEdgeBackward must be
    // each other's negatives.
    if (reversed)
        for (BrepEdge *e : edges) e->class_word = -e->class_word;
    switch (join) {
        case 1:
            sel.sel_start_edge = seg.end_edge;
            sel.sel_start_vertex = t;
            break;
        case 2:
            sel.sel_start_edge = seg.start_edge;
            sel.sel_start_vertex = s;
            break;
        case 3:
            sel.sel_end_edge = seg.start_edge;
            sel.sel_end_vertex = s;
            break;
        default:
            sel.sel_end_edge = seg.end_edge;
            sel.sel_end_vertex = t;
    }
    // Rows 1 and 2 leave sel_end_vertex alone, so it can still be compared after the switch. Rows
    // 3 and 4 need a free far end and so cannot close the chain.
    if ((join == 1 && t == sel.sel_end_vertex) || (join == 2 && s == sel.sel_end_vertex)) {
        *closed = 1;
        st.blend_open = 0;
    } else {
        st.blend_open = 1;
    }
    // The last segment is stored in the chain's direction, not the one it was picked in, so that
    // the undo can compare its ends with the chain's own.
    sel.last_start_edge = reversed ? seg.end_edge : seg.start_edge;
    sel.last_start_vertex = reversed ? t : s;
    sel.last_end_edge = reversed ? seg.start_edge : seg.end_edge;
    sel.last_end_vertex = reversed ? s : t;
    set_ids(st);
    *empty = 0;
    return 1;
}

}  // namespace

int blend_unselect(int clear, int *empty) {
    BlendState &st = blend_state();
    BlendSelection &sel = st.selection;
    // A clear only drops the pointers; it does not walk the chain or touch the marks on edges and
    // vertices.
    if (clear) {
        sel = BlendSelection();
        *empty = 1;
        return 1;
    }
    *empty = sel.sel_start_edge ? 0 : 1;
    if (!sel.last_start_edge) return modeller_fail("\nError - there is no selection to undo\n");
    SolidDefinition *def = uptr_a;
    std::vector<BrepEdge *> edges;
    std::vector<BrepVertex *> vertices;
    if (!collect_chain(def, sel.last_start_edge, sel.last_start_vertex, sel.last_end_edge, &edges, &vertices))
        return 0;
    // The chain is collected first because the walk needs these marks. Only inner vertices are
    // cleared here: an end vertex may be shared with the part that remains.
    for (BrepEdge *e : edges) e->class_word = 0;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) vertices[i]->class_word = 0;
    // The last segment is the whole chain, so its end vertices are shared with nothing and lose
    // their marks too.
    if (sel.last_start_edge == sel.sel_start_edge && sel.last_end_edge == sel.sel_end_edge) {
        sel.last_start_vertex->class_word = 0;
        sel.last_end_vertex->class_word = 0;
        sel = BlendSelection();
        st.blend_open = 1;
        *empty = 1;
        return 1;
    }
    const bool was_closed = st.blend_open == 0;
    // Taking a segment off the front, or out of a closed loop, moves the chain's start to the
    // segment's end. From D, A, B, C with D to A removed, D is unmarked and the start becomes AB
    // at A. In a closed loop both this block and the next run, and both end vertices keep their
    // marks because the remaining chain still ends there.
    if (sel.last_start_edge == sel.sel_start_edge || was_closed) {
        if (!was_closed) sel.last_start_vertex->class_word = 0;
        BrepEdge *e = sel.last_end_edge;
        BrepVertex *far;
        const double *p;
        // The removed edges are unmarked by now, so the first marked edge found about this vertex
        // belongs to the remaining chain.
        if (!blend_next_loop_edge(&e, sel.last_end_vertex->id, &far, &p)) return modeller_fail(kNextEdge);
        if (!e) return modeller_fail(kInconsistent);
        sel.sel_start_edge = e;
        sel.sel_start_vertex = sel.last_end_vertex;
    }
    if (sel.last_end_edge == sel.sel_end_edge || was_closed) {
        if (!was_closed) sel.last_end_vertex->class_word = 0;
        BrepEdge *e = sel.last_start_edge;
        BrepVertex *far;
        const double *p;
        if (!blend_next_loop_edge(&e, sel.last_start_vertex->id, &far, &p)) return modeller_fail(kNextEdge);
        if (!e) return modeller_fail(kInconsistent);
        sel.sel_end_edge = e;
        sel.sel_end_vertex = sel.last_start_vertex;
    }
    set_ids(st);
    st.blend_open = 1;
    // Only one step can be undone: a second undo fails until another segment has been picked.
    sel.last_start_edge = sel.last_end_edge = nullptr;
    sel.last_start_vertex = sel.last_end_vertex = nullptr;
    *empty = sel.sel_start_edge ? 0 : 1;
    return 1;
}

void blend_select_attach() {
    blend_engine_hooks().blend_select_segment = select_segment;
    blend_engine_hooks().blend_selection_undo = selection_undo;
}
