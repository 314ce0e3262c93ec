// Copying the selected shells and pieces of a cut operand into the result
// definition: whole shells record by record, pieces face by face from a
// seed face with a flood fill across every edge; then the copies' links
// are rebuilt through the copy links, reversed where asked.
#include <cstdlib>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// The highest face tag of the result when the analysis began: copied tags
// are moved above it.
int32_t g_tag_base = 0;

// The sign of a tag carries meaning, so the shift goes away from zero on both sides: with a base
// of 10, 3 becomes 13, -3 becomes -13, and 0 stays 0.
int32_t based_tag(int32_t tag) { return tag > 0 ? tag + g_tag_base : tag < 0 ? tag - g_tag_base : 0; }

// Tracks the highest magnitude while copying. g_tag_base is not moved along with it, so faces that
// share a tag in the source still share one in the result.
void raise_tag(SolidDefinition *target, int32_t tag) {
    if (std::abs(tag) > target->highest_face_tag) target->highest_face_tag = std::abs(tag);
}

// The result definition, made on first need.
SolidDefinition *result_definition() {
    // The definition outlives the call, so a later ANALYSE, for instance on the other operand,
    // adds its shells to the same result.
    if (!uptr_c) uptr_c = solid_definition_new();
    return uptr_c;
}

// Copies a box held by two geometry ids into two new records of target.
int copy_box(const SolidDefinition *def, int32_t min_id, int32_t max_id, SolidDefinition *target, int32_t *out_min,
             int32_t *out_max) {
    // A box with a missing corner is no error: the call succeeds and leaves the output ids as they
    // were.
    const double *lo = brep_point(def, min_id), *hi = brep_point(def, max_id);
    if (!lo || !hi) return 1;
    BrepGeometry *a = brep_new_geometry_at(target, lo), *b = brep_new_geometry_at(target, hi);
    if (!a || !b) return modeller_fail("\nError - failed to create a geometry record\n");
    *out_min = a->id;
    *out_max = b->id;
    return 1;
}

// A copy of the plane normal held by id, scaled; 0 when there is none.
int32_t copy_normal(const SolidDefinition *def, int32_t id, SolidDefinition *target, double scale) {
    // Three outcomes share the return value: 0 for a face without a normal, -1 when no record
    // could be made, else the new id. Callers therefore test for below zero.
    const double *n = brep_point(def, id);
    if (!n) return 0;
    double m[3] = {n[0] * scale, n[1] * scale, n[2] * scale};
    BrepGeometry *g = brep_new_geometry_at(target, m);
    return g ? g->id : -1;
}

// The copy of vertex v in shell (made when missing, growing the boxes).
BrepVertex *vertex_copy(SolidDefinition *def, BrepShell *shell, BrepVertex *v) {
    SolidDefinition *target = uptr_c;
    // A positive link means the vertex was already copied, through another edge or face. Source
    // links must be 0 before a copy starts, since a stale one would be taken for a finished copy.
    if (v->copy_link > 0) return need_vertex(target, v->copy_link);
    const double *p = brep_vertex_point(def, v);
    if (!p) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return nullptr;
    }
    BrepVertex *c = brep_new_vertex(shell, target);
    BrepGeometry *g = c ? brep_new_geometry_at(target, p) : nullptr;
    if (!g) {
        vel_printf("%s", kMsgOutOfMemory);
        return nullptr;
    }
    c->point = g->id;
    c->valence = v->valence;
    // The links go both ways: the source's finds the copy for later edges and loops, and the
    // copy's leads TIDY back to the source.
    c->copy_link = v->id;
    v->copy_link = c->id;
    // A piece takes over no shell box from its source, so the boxes of shell and definition are
    // built up point by point here.
    if (!grow_solid_boxes(target, shell, p)) return nullptr;
    return c;
}

// The copy of edge e in shell, made with copies of its ends when missing.
BrepEdge *edge_copy(SolidDefinition *def, BrepShell *shell, BrepEdge *e) {
    if (e->copy_link > 0) return need_edge(uptr_c, e->copy_link);
    // Each step runs only if the one before gave a record, so a single test of c covers a failure
    // anywhere in the chain.
    BrepVertex *s = need_vertex(def, e->vstart), *t = need_vertex(def, e->vend);
    BrepVertex *cs = s ? vertex_copy(def, shell, s) : nullptr;
    BrepVertex *ct = t && cs ? vertex_copy(def, shell, t) : nullptr;
    BrepEdge *c = ct ? brep_new_edge(shell, uptr_c) : nullptr;
    if (!c) return nullptr;
    c->vstart = cs->id;
    c->vend = ct->id;
    c->tag = e->tag;
    c->class_word = e->class_word;
    // Loops and neighbouring edges are left unset, because some of them may have no copy yet. TIDY
    // fills them in once the whole piece exists.
    c->copy_link = e->id;
    e->copy_link = c->id;
    return c;
}

// Copies loop l of a face into new loop nl: walks it from its ring edge,
// copying vertices and edges not yet copied, and counts its sides.
int copy_loop(SolidDefinition *def, BrepShell *shell, BrepLoop *l, BrepLoop *nl) {
    // Linking the loop also marks it as visited: the flood fill in ANALYSE skips any loop whose
    // link is positive.
    l->copy_link = nl->id;
    // A loop without a ring edge consists of a single vertex, which also needs its pointer back to
    // the new loop.
    if (l->ring_edge <= 0) {
        BrepVertex *v = need_vertex(def, l->ring_vertex);
        BrepVertex *c = v ? vertex_copy(def, shell, v) : nullptr;
        if (!c) return 0;
        nl->ring_vertex = c->id;
        c->ring_loop = nl->id;
        return 1;
    }
    BrepEdge *first = need_edge(def, l->ring_edge);
    if (!first) return 0;
    // A loop on an edge's nloop side runs from vend to vstart, one on the ploop side from vstart
    // to vend. If both sides belong to this loop, the walk starts along the ploop side.
    const int32_t start = first->nloop == l->id && first->ploop != l->id ? first->vend : first->vstart;
    BrepEdge *k = first;
    int32_t at = start;
    const int limit = loop_walk_limit(l);
    int sides = 0;
    do {
        BrepEdge *c = edge_copy(def, shell, k);
        if (!c) return 0;
        if (nl->ring_edge <= 0) nl->ring_edge = c->id;
        ++sides;
        // The vertex the walk stands on tells which side of the edge it follows, and so whether
        // pccw or nccw leads on.
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        // Without a next edge the walk turns back along the same one. A lone edge from A to B with
        // no neighbours and one loop on both sides goes A to B, then B to A, and ends with 2
        // sides.
        if (next > 0 && !(k = need_edge(def, next))) return 0;
        // Bounds the walk, so that damaged links which never lead back to the start end in an
        // error instead of an endless loop.
        if (sides > limit) return modeller_fail("\nError - failed to get an edge from an edge\n");
    } while (!(k == first && at == start));
    nl->edge_count = sides;
    return 1;
}

}  // namespace

// Needs uptr_c to exist already, and leaves the tag of dst to the caller. The geometry, vertices
// and edges of the copy are made here, but its edges get their loops and neighbours from TIDY.
int ANFACE(SolidDefinition *def, BrepShell *shell, BrepFace *src, BrepFace *dst, double normal_scale) {
    SolidDefinition *target = uptr_c;
    // The sign has served its purpose once a face is selected, so just the magnitude is kept. In
    // ANALYSE a copied class that is not positive is therefore exactly 0.
    dst->class_word = std::abs(src->class_word);
    // The source's link keeps ANALYSE from using the face as a seed again, and the copy's link
    // tells the flood which source face to expand.
    src->copy_link = dst->id;
    dst->copy_link = src->id;
    if (!copy_box(def, src->box_min, src->box_max, target, &dst->box_min, &dst->box_max)) return 0;
    if (src->normal > 0 && (dst->normal = copy_normal(def, src->normal, target, normal_scale)) < 0)
        return modeller_fail("\nError - failed to create a geometry record\n");
    for (BrepLoop *l = brep_find_loop(def, src->first_loop); l; l = brep_find_loop(def, l->next)) {
        BrepLoop *nl = brep_new_loop(dst, target);
        if (!nl || !copy_loop(def, shell, l, nl)) return 0;
    }
    return 1;
}

// The order is fixed: vertices, then edges, then faces with their loops, since each stage reads
// the copy links set by the one before. Unlike the piecewise copy, it makes a new record for every
// source record and overwrites any old link. The edges' loop and neighbour links wait for TIDY.
int bool_copy_shell(SolidDefinition *def, SolidDefinition *target, BrepShell *src, BrepShell *dst,
                    double normal_scale) {
    if (!copy_box(def, src->box_min, src->box_max, target, &dst->box_min, &dst->box_max)) return 0;
    const double *lo = brep_point(target, dst->box_min), *hi = brep_point(target, dst->box_max);
    // The shell's box encloses all its points, so growing the definition's box by the two corners
    // does the work of growing it by each vertex.
    if (lo && hi && (!grow_box(target, &target->box_min, &target->box_max, lo) ||
                     !grow_box(target, &target->box_min, &target->box_max, hi)))
        return 0;
    for (BrepVertex *v = brep_find_vertex(def, src->first_vertex); v; v = brep_find_vertex(def, v->next)) {
        BrepVertex *c = brep_new_vertex(dst, target);
        const double *p = brep_vertex_point(def, v);
        BrepGeometry *g = c && p ? brep_new_geometry_at(target, p) : nullptr;
        if (!g) return modeller_fail(kMsgOutOfMemory);
        c->point = g->id;
        c->valence = v->valence;
        c->copy_link = v->id;
        v->copy_link = c->id;
    }
    for (BrepEdge *e = brep_find_edge(def, src->first_edge); e; e = brep_find_edge(def, e->next)) {
        BrepVertex *s = need_vertex(def, e->vstart), *t = need_vertex(def, e->vend);
        BrepEdge *c = s && t ? brep_new_edge(dst, target) : nullptr;
        if (!c) return 0;
        // The ends keep their order even for a reversed copy. TIDY turns the copy over by
        // exchanging the sides of its edges instead.
        c->vstart = s->copy_link;
        c->vend = t->copy_link;
        c->tag = e->tag;
        c->class_word = e->class_word;
        c->copy_link = e->id;
        e->copy_link = c->id;
    }
    for (BrepFace *f = brep_find_face(def, src->first_face); f; f = brep_find_face(def, f->next)) {
        BrepFace *c = brep_new_face(dst, target);
        if (!c) return 0;
        // The class is taken over with its sign here, whereas ANFACE stores the magnitude.
        c->class_word = f->class_word;
        c->tag = based_tag(f->tag);
        raise_tag(target, c->tag);
        if (!copy_box(def, f->box_min, f->box_max, target, &c->box_min, &c->box_max)) return 0;
        if (f->normal > 0 && (c->normal = copy_normal(def, f->normal, target, normal_scale)) < 0)
            return modeller_fail("\nError - failed to create a geometry record\n");
        c->copy_link = f->id;
        f->copy_link = c->id;
        for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) {
            BrepLoop *nl = brep_new_loop(c, target);
            if (!nl) return 0;
            // A ring edge that can't be found fails the copy, while a loop with no ring edge goes
            // on to its ring vertex below.
            const BrepEdge *ring = l->ring_edge > 0 ? need_edge(def, l->ring_edge) : nullptr;
            if (l->ring_edge > 0 && !ring) return 0;
            nl->ring_edge = ring ? ring->copy_link : 0;
            nl->edge_count = l->edge_count;
            if (l->ring_vertex > 0) {
                BrepVertex *v = need_vertex(def, l->ring_vertex);
                BrepVertex *cv = v ? need_vertex(target, v->copy_link) : nullptr;
                if (!cv) return 0;
                nl->ring_vertex = cv->id;
                cv->ring_loop = nl->id;
            }
            l->copy_link = nl->id;
        }
    }
    return 1;
}

// Must run after every record of dst has been made, as it translates each source id through the
// source's copy link. It clears the links of the copied vertices and edges but not those of the
// source, so callers that reuse the source have to reset them.
int TIDY(SolidDefinition *def, SolidDefinition *target, BrepShell *dst, int reverse) {
    auto edge_link = [&](int32_t id) -> int32_t {
        if (id <= 0) return 0;
        const BrepEdge *e = brep_find_edge(def, id);
        // Keeps two cases apart: 0 stands for no link, which is valid, and -1 for an id that names
        // no record, which stops the rebuild.
        return e ? e->copy_link : -1;
    };
    auto loop_link = [&](int32_t id) -> int32_t {
        if (id <= 0) return 0;
        const BrepLoop *l = brep_find_loop(def, id);
        return l ? l->copy_link : -1;
    };
    for (BrepVertex *v = brep_find_vertex(target, dst->first_vertex); v; v = brep_find_vertex(target, v->next)) {
        const BrepVertex *src = brep_find_vertex(def, v->copy_link);
        if (!src) return modeller_fail(kMsgFailedToFindAddress);
        if ((v->edge = edge_link(src->edge)) < 0) return modeller_fail(kMsgFailedToFindAddress);
        v->copy_link = 0;
    }
    for (BrepEdge *e = brep_find_edge(target, dst->first_edge); e; e = brep_find_edge(target, e->next)) {
        const BrepEdge *src = brep_find_edge(def, e->copy_link);
        if (!src) return modeller_fail(kMsgFailedToFindAddress);
        const int32_t nloop = loop_link(src->nloop), ploop = loop_link(src->ploop);
        const int32_t pccw = edge_link(src->pccw), nccw = edge_link(src->nccw);
        const int32_t pcw = edge_link(src->pcw), ncw = edge_link(src->ncw);
        if (nloop < 0 || ploop < 0 || pccw < 0 || nccw < 0 || pcw < 0 || ncw < 0) return modeller_fail(kMsgFailedToFindAddress);
        // Exchanging the two loops makes each run along the edge the other way, so the edge that
        // came before is now the one after. If the source's pccw leads to copy 7 and its ncw to
        // copy 9, the reversed edge gets pccw 9 and ncw 7. Applying the exchange twice gives the
        // original links back.
        if (reverse) {
            e->nloop = ploop;
            e->ploop = nloop;
            e->pccw = ncw;
            e->ncw = pccw;
            e->nccw = pcw;
            e->pcw = nccw;
        } else {
            e->nloop = nloop;
            e->ploop = ploop;
            e->pccw = pccw;
            e->nccw = nccw;
            e->pcw = pcw;
            e->ncw = ncw;
        }
        e->copy_link = 0;
    }
    return 1;
}

// A shell or face is selected when its class word has the sign of selector: with selector -1,
// class -1 gives 1 and is taken, class 1 gives -1 and is not. A shell of class 0 is searched face
// by face, and shells of the opposite sign are skipped.
int ANALYSE(SolidDefinition *def, int selector, int reverse, int section) {
    // Read once, before anything is copied, so one offset holds for all shells and pieces of this
    // call.
    g_tag_base = uptr_c ? uptr_c->highest_face_tag : 0;
    // A reversed copy needs both this sign, which flips the plane normals, and the exchange of
    // edge sides in TIDY. One without the other would leave normals and loop directions in
    // disagreement.
    const double scale = reverse ? -1.0 : 1.0;
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next)) {
        if (selector * s->class_word > 0) {
            SolidDefinition *target = result_definition();
            BrepShell *ns = target ? brep_new_shell(target) : nullptr;
            if (!ns) return 0;
            if (!bool_copy_shell(def, target, s, ns, scale))
                return modeller_fail("\nError - failed to copy shell information\n");
            if (!TIDY(def, target, ns, reverse)) return modeller_fail("\nError - failed to tidy up topology\n");
            continue;
        }
        if (s->class_word != 0) continue;
        for (BrepFace *seed = brep_find_face(def, s->first_face); seed; seed = brep_find_face(def, seed->next)) {
            // Faces reached by an earlier flood already have a link. What remains is the first
            // face of a further piece, which gets a shell of its own.
            if (seed->copy_link > 0 || selector * seed->class_word <= 0) continue;
            SolidDefinition *target = result_definition();
            BrepShell *ns = target ? brep_new_shell(target) : nullptr;
            BrepFace *first = ns ? brep_new_face(ns, target) : nullptr;
            if (!first) return 0;
            first->tag = based_tag(seed->tag);
            raise_tag(target, first->tag);
            if (!ANFACE(def, ns, seed, first, scale)) return modeller_fail("\nError - failed to copy face information\n");
            // The new shell's face list doubles as the work queue: faces copied in the body join
            // it and are expanded in their turn. This relies on new faces being placed after cur,
            // and on cur->next being read only after the body has run.
            for (BrepFace *cur = first; cur; cur = brep_find_face(target, cur->next)) {
                BrepFace *src = brep_find_face(def, cur->copy_link);
                if (!src) return modeller_fail(kMsgFailedToFindAddress);
                // The link is cleared as soon as it has been used, which leaves the copied faces
                // without links when the flood ends.
                cur->copy_link = 0;
                for (BrepLoop *l = brep_find_loop(def, src->first_loop); l; l = brep_find_loop(def, l->next)) {
                    if (l->ring_edge <= 0) continue;
                    BrepEdge *first_edge = need_edge(def, l->ring_edge);
                    if (!first_edge) return 0;
                    // The same start rule as in copy_loop, so this walk passes the sides of the
                    // loop in the same order.
                    const int32_t start = first_edge->nloop == l->id && first_edge->ploop != l->id
                                              ? first_edge->vend
                                              : first_edge->vstart;
                    BrepEdge *k = first_edge;
                    int32_t at = start;
                    const int limit = loop_walk_limit(l);
                    for (int sides = 0;; ++sides) {
                        // One of the two sides is the loop being walked, already linked and so
                        // skipped. ANFACE links all loops of a face at once, so testing the loop
                        // on the other side is enough to know whether its face has been copied.
                        for (int32_t side_loop : {k->nloop, k->ploop}) {
                            BrepLoop *other = need_loop(def, side_loop);
                            if (!other) return 0;
                            if (other->copy_link > 0) continue;
                            // The class of the neighbour is not looked at: every face connected to
                            // the seed through an edge joins the piece, whatever its sign.
                            BrepFace *of = need_face(def, other->face);
                            BrepFace *copy = of ? brep_new_face(ns, target) : nullptr;
                            if (!copy) return 0;
                            copy->tag = based_tag(of->tag);
                            raise_tag(target, copy->tag);
                            if (!ANFACE(def, ns, of, copy, scale))
                                return modeller_fail("\nError - failed to copy face information\n");
                            // Only faces of the plane that carry no glue class become
                            // section faces: a piece bounded by several intersection
                            // loops (a tube's ring) keeps the class of each loop's
                            // cut face, else that loop finds no glue pair.
                            if (section && copy->class_word <= 0) copy->class_word = -5;
                        }
                        const bool positive = at == k->vstart;
                        const int32_t next = positive ? k->pccw : k->nccw;
                        at = positive ? k->vend : k->vstart;
                        if (next > 0 && !(k = need_edge(def, next))) return 0;
                        // Both edge and vertex must match, because an edge with this loop on both
                        // sides is passed twice, once in each direction.
                        if (k == first_edge && at == start) break;
                        if (sides > limit) return modeller_fail("\nError - failed to get an edge from an edge\n");
                    }
                }
            }
            // Runs once the flood is complete, when every face around the piece's edges has its
            // copy and all their links can be translated.
            if (!TIDY(def, target, ns, reverse)) return modeller_fail("\nError - failed to tidy up topology\n");
        }
    }
    return 1;
}

namespace {

// Carries the records of shell s of def through M (points) and N (plane
// normals), with the shell's and its faces' boxes, and grows the
// definition's box by the shell's new box.
int transform_shell(SolidDefinition *def, BrepShell *s, const double m[16], const double n[9]) {
    // The corners are rewritten in place, so each box must own its two geometry records.
    // bool_copy_shell provides that by making new ones for every box.
    auto move_box = [&](int32_t min_id, int32_t max_id) {
        BrepGeometry *lo = brep_find_geometry(def, min_id), *hi = brep_find_geometry(def, max_id);
        if (lo && hi) box_transform(m, lo->xyz, hi->xyz);
    };
    move_box(s->box_min, s->box_max);
    for (BrepVertex *v = brep_find_vertex(def, s->first_vertex); v; v = brep_find_vertex(def, v->next)) {
        BrepGeometry *g = brep_find_geometry(def, v->point);
        if (!g) return modeller_fail(kMsgFailedToFindAddress);
        // The result goes through q, so the input coordinates aren't overwritten while they are
        // still being read. Each vertex must have its own point record, as a shared one would be
        // moved twice.
        double q[3];
        mat4_apply_point(m, g->xyz, q);
        vec_copy3(q, g->xyz);
    }
    for (BrepFace *f = brep_find_face(def, s->first_face); f; f = brep_find_face(def, f->next)) {
        move_box(f->box_min, f->box_max);
        BrepGeometry *g = f->normal > 0 ? brep_find_geometry(def, f->normal) : nullptr;
        if (!g) continue;
        double q[3];
        mat3_apply_vector(n, g->xyz, q);
        // The matrix may change a normal's length, so it is brought back to unit length. A normal
        // that can't be normalised fails the whole transformation.
        if (!vec_unit3(q, g->xyz)) return modeller_fail("\nError - invalid face equation\n");
    }
    const double *lo = brep_point(def, s->box_min), *hi = brep_point(def, s->box_max);
    if (lo && hi && (!grow_box(def, &def->box_min, &def->box_max, lo) || !grow_box(def, &def->box_min, &def->box_max, hi)))
        return 0;
    return 1;
}

}  // namespace

// Source and target are the same definition here. Each original shell is copied and relinked
// first, and only then is the copy moved, so the original geometry stays where it was.
int bool_mirror_copy_shells(SolidDefinition *def, const double m[16], const double n[9]) {
    g_tag_base = def->highest_face_tag;
    // The shells are gathered beforehand because every copy is added to the same definition, and a
    // live walk of its list could come upon the copies and mirror them too.
    std::vector<BrepShell *> originals;
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next))
        originals.push_back(s);
    for (BrepShell *s : originals) {
        BrepShell *copy = brep_new_shell(def);
        if (!copy) return 0;
        // The scale is 1 because transform_shell turns the normals through n. The loops still have
        // to be reversed in TIDY, since a mirror image changes their sense of turning.
        if (!bool_copy_shell(def, def, s, copy, 1.0)) return modeller_fail("\nError - failed to copy shell information\n");
        if (!TIDY(def, def, copy, 1)) return modeller_fail("\nError - failed to tidy up topology\n");
        if (!transform_shell(def, copy, m, n)) return 0;
        copy->class_word = 0;
        // TIDY leaves the original's links standing, so they are cleared here on faces, loops,
        // edges and vertices. Otherwise a later copy would take these records for ones already
        // copied.
        for (BrepFace *f = brep_find_face(def, s->first_face); f; f = brep_find_face(def, f->next)) {
            f->copy_link = 0;
            for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next))
                l->copy_link = 0;
        }
        // bool_copy_shell also links the copied faces back to their sources, and TIDY resets only
        // vertices and edges, so these links are cleared separately.
        for (BrepFace *f = brep_find_face(def, copy->first_face); f; f = brep_find_face(def, f->next)) f->copy_link = 0;
        for (BrepEdge *e = brep_find_edge(def, s->first_edge); e; e = brep_find_edge(def, e->next)) e->copy_link = 0;
        for (BrepVertex *v = brep_find_vertex(def, s->first_vertex); v; v = brep_find_vertex(def, v->next))
            v->copy_link = 0;
    }
    return 1;
}
