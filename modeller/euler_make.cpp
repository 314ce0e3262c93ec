// The eight make operators: each adds a fixed set of records to a solid
// definition and rewires the winged-edge links, keeps vertex valences,
// loop edge counts and ring links, and grows the bounding boxes.
#include <array>
#include <initializer_list>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// The operators follow one pattern: check the arguments, create records, wire them by id, then
// bring counts and boxes up to date. They return 1 when done and 0 on failure. A failure undoes
// nothing, so records already created and pointers already handed to the caller stay; checks on
// arguments therefore come before the first record is made.
const char *const kMsgCreateShell = "\nError - failed to create a shell record\n";
const char *const kMsgCreateFace = "\nError - failed to create a face record\n";
const char *const kMsgCreateLoop = "\nError - failed to create a loop record\n";
const char *const kMsgCreateEdge = "\nError - failed to create an edge record\n";
const char *const kMsgCreateVertex = "\nError - failed to create a vertex record\n";
const char *const kMsgCreateGeom = "\nError - failed to create a geometry record\n";
const char *const kMsgCreateGeomFirst = "\nError - failed to create geometry record\n";

// The point of a vertex, or null with the address message.
const double *vertex_point(SolidDefinition *def, const BrepVertex *v) {
    const double *p = brep_vertex_point(def, v);
    if (!p) vel_printf("%s", kMsgFailedToFindAddress);
    return p;
}

}  // namespace

// Builds a shell with one face whose loop is a single vertex without edges. The vertex and loop
// name each other through ring_loop and ring_vertex, and brep_mev later uses ring_loop to find the
// loop to extend. Output pointers may be null.
int brep_mvfs(SolidDefinition *def, const double point[3], const double normal[3], BrepVertex **vertex,
              BrepFace **face, BrepShell **shell) {
    if (!def) return euler_fail("\nError - cannot make vertex face shell\n");
    BrepShell *s = brep_new_shell(def);
    if (!s) return euler_fail(kMsgCreateShell);
    if (shell) *shell = s;
    BrepFace *f = brep_new_face(s, def);
    if (!f) return euler_fail(kMsgCreateFace);
    if (face) *face = f;
    BrepLoop *l = brep_new_loop(f, def);
    if (!l) return euler_fail(kMsgCreateLoop);
    BrepVertex *v = brep_new_vertex(s, def);
    if (!v) return euler_fail(kMsgCreateVertex);
    if (vertex) *vertex = v;
    BrepGeometry *g = brep_new_geometry_at(def, point);
    if (!g) return euler_fail(kMsgCreateGeomFirst);
    v->point = g->id;
    v->ring_loop = l->id;
    l->ring_vertex = v->id;
    if (normal) {
        BrepGeometry *n = brep_new_geometry_at(def, normal);
        if (!n) return euler_fail(kMsgCreateGeomFirst);
        f->normal = n->id;
    }
    return grow_solid_boxes(def, s, point);
}

// Adds an inner ring made of one bare vertex to a face. brep_mev can grow it into a loop with
// edges, or brep_mekr can join it to another loop of the same face.
int brep_mvr(SolidDefinition *def, BrepFace *face, const double point[3], BrepVertex **vertex) {
    if (!def || !owned(def, face)) return euler_fail("\nError - cannot make vertex ring\n");
    BrepShell *s = need_shell(def, face->shell);
    if (!s) return 0;
    BrepLoop *l = brep_new_loop(face, def);
    if (!l) return euler_fail(kMsgCreateLoop);
    BrepVertex *v = brep_new_vertex(s, def);
    if (!v) return euler_fail(kMsgCreateVertex);
    if (vertex) *vertex = v;
    BrepGeometry *g = brep_new_geometry_at(def, point);
    if (!g) return euler_fail(kMsgCreateGeomFirst);
    v->point = g->id;
    v->ring_loop = l->id;
    l->ring_vertex = v->id;
    return grow_solid_boxes(def, s, point);
}

// Grows a spur edge n between v and a new vertex w. With an edge e, side f of e at v picks the
// loop and the gap in the fan; without e, v must still be a bare ring vertex. With take_over, w
// inherits v's position and edges, and v becomes the free tip at the new point.
int brep_mev(SolidDefinition *def, BrepVertex *v, int f, BrepEdge *e, int32_t tag, int take_over,
             const double point[3], BrepVertex **new_vertex, BrepEdge **new_edge) {
    const char *pre = "\nError - cannot make edge vertex\n";
    if (!def || !owned(def, v) || (e && !owned(def, e))) return euler_fail(pre);
    const int32_t loop_id = e ? side_rule_loop(e, v->id, f) : v->ring_loop;
    if (loop_id <= 0) return euler_fail(pre);
    BrepLoop *loop = need_loop(def, loop_id);
    BrepShell *s = loop ? need_shell(def, v->shell) : nullptr;
    if (!s) return 0;
    BrepEdge *n = brep_new_edge(s, def);
    if (!n) return euler_fail(kMsgCreateEdge);
    if (new_edge) *new_edge = n;
    BrepVertex *w = brep_new_vertex(s, def);
    if (!w) return euler_fail(kMsgCreateVertex);
    if (new_vertex) *new_vertex = w;
    BrepGeometry *g = brep_new_geometry_at(def, point);
    if (!g) return euler_fail(kMsgCreateGeom);
    if (!take_over) {
        w->point = g->id;
        w->valence = 1;
        w->edge = n->id;
        v->valence += 1;
        v->edge = n->id;
        v->ring_loop = 0;
        n->vstart = v->id;
        n->vend = w->id;
    } else {
        w->point = v->point;
        // Example: a v of valence 3 gives w valence 4, the three old edges plus n, and v drops to
        // 1. Without take_over v goes to 4 and w has 1.
        w->valence = v->valence + 1;
        w->edge = n->id;
        v->point = g->id;
        v->valence = 1;
        v->edge = n->id;
        v->ring_loop = 0;
        n->vstart = w->id;
        n->vend = v->id;
    }
    // A spur lies inside one loop, which passes it out and back, so both sides carry the same id
    // and a count of 4 becomes 6.
    n->nloop = n->ploop = loop->id;
    n->tag = tag;
    // transfer_rings looks at ring_edge only when ring_vertex is not positive, so ring_vertex must
    // be cleared once the loop has an edge.
    loop->ring_vertex = 0;
    loop->ring_edge = n->id;
    loop->edge_count += 2;
    if (e) {
        if (!take_over) {
            if (!insert_at_start(def, n, v->id, e, f)) return 0;
        } else {
            // Every edge end at v moves to w, walking round from e.
            BrepEdge *k = e;
            for (int guard = w->valence + 1; guard > 0; --guard) {
                // The next wing must be read before k is renamed, because the wing getters pick
                // the end by comparing vstart with v. With f 1 the gap is clockwise of e, so the
                // walk turns counter-clockwise and meets the edge across the gap last.
                const int32_t next = f == 1 ? ccw_wing_at(k, v->id) : cw_wing_at(k, v->id);
                if (k->vstart == v->id)
                    k->vstart = w->id;
                else
                    k->vend = w->id;
                if (next <= 0 || next == e->id) break;
                k = need_edge(def, next);
                if (!k) return 0;
            }
            // The insertion comes after the move because e now ends at w, and its wings are found
            // by that id.
            if (!insert_at_start(def, n, w->id, e, f)) return 0;
        }
    }
    return grow_solid_boxes(def, s, point);
}

namespace {

// State of brep_mef while it closes the new loop.
struct MefState {
    SolidDefinition *def;
    BrepEdge *n;
    BrepFace *old_face, *new_face;
    BrepLoop *old_loop, *new_loop;
    BrepVertex *v1, *v2;
    const double *normal;
    int flags;
    // ring_test first means that the test is due and, after run_ring_test, that its answer was
    // yes. ring_transfer means that inner rings may have to change face.
    bool ring_test, ring_transfer;
    std::vector<std::array<double, 3>> polygon;
};

// Drops a point that coincides with the one before it, so an edge of no length adds no second
// corner. The last point is not compared with the first.
void append_polygon_point(MefState &st, const double p[3]) {
    if (!st.polygon.empty() && pt_coincident(st.polygon.back().data(), p, 1)) return;
    st.polygon.push_back({p[0], p[1], p[2]});
}

// Walks the new loop from V1 to V2 labelling it, counting it and growing
// the new face's box; collects its polygon when a ring rule needs it.
int walk_new_loop(MefState &st) {
    const bool geometry = !(st.flags & kMefNoGeometry);
    const bool collect = st.ring_test || st.ring_transfer;
    // n taken from V2 is its nloop side, the new loop. The first step crosses n to V1, so the loop
    // below handles the other edge sides and ends back on n at V2. n's own side is already in the
    // count of 1 set by brep_mef.
    LoopWalk pos{st.n, st.v2->id};
    if (!walk_next(st.def, &pos)) return 0;
    // The old loop still holds its count from before the split, so the limit is large enough for
    // whichever part was cut off.
    for (int guard = loop_walk_limit(st.old_loop); !(pos.edge == st.n && pos.at == st.v2->id); --guard) {
        if (guard <= 0) return euler_fail("\nError - invalid solid definition\n");
        BrepVertex *w = need_vertex(st.def, pos.at);
        const double *p = w ? vertex_point(st.def, w) : nullptr;
        if (!p) return 0;
        st.new_loop->edge_count += 1;
        *walk_side(pos) = st.new_loop->id;
        if (geometry && !grow_box(st.def, &st.new_face->box_min, &st.new_face->box_max, p)) return 0;
        if (collect) append_polygon_point(st, p);
        if (!walk_next(st.def, &pos)) return 0;
    }
    if (collect) {
        const double *p = vertex_point(st.def, st.v2);
        if (!p) return 0;
        append_polygon_point(st, p);
    }
    return 1;
}

// The ring test: does the new loop run round the outside of the split
// ring? Sets ring_test to whether it stands.
int run_ring_test(MefState &st) {
    // Probes the polygon from the middle of the new edge, along u x normal. With V1 to V2 along +x
    // and the normal along +z this is -y, the inner side of a loop running counter-clockwise about
    // the normal. A result of 1 from into_poly withdraws ring_test; other results let it stand.
    const auto &first = st.polygon.front(), &last = st.polygon.back();
    double c[3], chord[3], u[3], d[3], dn[3];
    for (int i = 0; i < 3; ++i) c[i] = 0.5 * (first[i] + last[i]);
    vec_sub3(last.data(), first.data(), chord);
    if (!vec_unit3(chord, u)) return euler_fail("\nError - invalid solid definition\n");
    vec_cross(u, st.normal, d);
    if (!vec_unit3(d, dn)) return euler_fail("\nError - invalid solid definition\n");
    const auto *pts = reinterpret_cast<const double(*)[3]>(st.polygon.data());
    if (into_poly(pts, st.normal, c, dn, static_cast<int>(st.polygon.size())) == 1) st.ring_test = false;
    return 1;
}

// Moves the old face's inner rings that lie inside the new loop (outside,
// when the ring test stands) to the new face.
int transfer_rings(MefState &st) {
    const auto *pts = reinterpret_cast<const double(*)[3]>(st.polygon.data());
    const int count = static_cast<int>(st.polygon.size());
    const double *bmin = brep_point(st.def, st.new_face->box_min), *bmax = brep_point(st.def, st.new_face->box_max);
    // Runs backwards and stops at the first loop, so the outer loop is not moved here;
    // swap_outer_loops deals with it.
    int32_t qid = st.old_face->last_loop;
    while (qid > 0 && qid != st.old_face->first_loop) {
        BrepLoop *q = need_loop(st.def, qid);
        if (!q) return 0;
        // The link is read now because moving q to the other face changes its list neighbours.
        qid = q->prev;
        if (q == st.old_loop) continue;
        // One vertex stands for the whole ring: its bare vertex, or the start of one of its edges.
        int32_t vid = q->ring_vertex;
        if (vid <= 0) {
            BrepEdge *re = need_edge(st.def, q->ring_edge);
            if (!re) return 0;
            vid = re->vstart;
        }
        BrepVertex *qv = need_vertex(st.def, vid);
        const double *p = qv ? vertex_point(st.def, qv) : nullptr;
        if (!p) return 0;
        // The box is a cheap first filter and already covers the whole new loop, since
        // walk_new_loop has run. A vertex that coincides with a corner of the loop counts as not
        // inside.
        bool inside = bmin && bmax && pt_in_box(p, bmin, bmax);
        for (int i = 0; inside && i < count; ++i)
            if (pt_coincident(pts[i], p, 0)) inside = false;
        // Plain arithmetic: the vertex is off every edge (those it lies on
        // were split there), but an intersection point may lie within a
        // tolerance of the new loop's edges, where the tolerant test finds
        // an ON case and would leave the ring in the wrong face.
        inside = inside && pnt_in_poly_exact(pts, st.normal, p, count) == 1;
        // With ring_test false, a ring inside the new loop moves and one outside stays. With it
        // true, the inside ring stays and the outside one moves.
        if (inside == st.ring_test) continue;
        if (!brep_unlink_loop(st.def, st.old_face, q) || !brep_append_loop(st.def, st.new_face, q)) return 0;
    }
    return 1;
}

// When the ring test stands the new face takes the old face's outer loop
// and the split ring becomes the old face's outer loop.
int swap_outer_loops(MefState &st) {
    BrepLoop *outer = need_loop(st.def, st.old_face->first_loop);
    if (!outer) return 0;
    // Prepending puts the outer loop ahead of the loops the new face already has, because
    // first_loop is what marks a face's outer loop.
    if (!brep_unlink_loop(st.def, st.old_face, outer) || !brep_prepend_loop(st.def, st.new_face, outer)) return 0;
    if (!brep_unlink_loop(st.def, st.old_face, st.old_loop) ||
        !brep_prepend_loop(st.def, st.old_face, st.old_loop))
        return 0;
    if (st.flags & kMefNoGeometry) return 1;
    // The new face now has the old outline and takes the old box. Coordinates are copied, not ids,
    // because brep_mef goes on to reset the old face's own two records.
    const int32_t old_ids[2] = {st.old_face->box_min, st.old_face->box_max};
    int32_t *new_ids[2] = {&st.new_face->box_min, &st.new_face->box_max};
    for (int i = 0; i < 2; ++i) {
        const double *from = brep_point(st.def, old_ids[i]);
        BrepGeometry *to = brep_find_geometry(st.def, *new_ids[i]);
        if (from && to) vec_copy3(from, to->xyz);
    }
    return 1;
}

}  // namespace

// Splits a loop by joining two of its vertices with edge n. Side f1 of e1 at V1 and side f2 of e2
// at V2 must name the same loop. The new loop takes the nloop side of n and a new face, and the
// old loop keeps the ploop side. Both are walked to relabel and recount: a square of 4 sides cut
// by a diagonal gives 3 and 3.
int brep_mef(SolidDefinition *def, BrepVertex *v1, int f1, BrepEdge *e1, BrepVertex *v2, int f2, BrepEdge *e2,
             int32_t tag, int flags, const double normal[3], BrepEdge **new_edge, BrepFace **new_face) {
    const char *pre = "\nError - cannot make edge face\n";
    if (!def || !owned(def, v1) || !owned(def, e1) || !owned(def, v2) || !owned(def, e2)) return euler_fail(pre);
    const int32_t l1 = side_rule_loop(e1, v1->id, f1), l2 = side_rule_loop(e2, v2->id, f2);
    if (l1 <= 0 || l1 != l2) return euler_fail(pre);
    MefState st{};
    st.def = def;
    st.v1 = v1;
    st.v2 = v2;
    st.normal = normal;
    st.flags = flags;
    st.old_loop = need_loop(def, l1);
    st.old_face = st.old_loop ? need_face(def, st.old_loop->face) : nullptr;
    BrepShell *s = st.old_face ? need_shell(def, st.old_face->shell) : nullptr;
    if (!s) return 0;
    const bool geometry = !(flags & kMefNoGeometry);
    // Only a loop with a predecessor in its face, an inner ring, needs the test, since either part
    // of a cut ring may turn out to be the surrounding one.
    st.ring_test = st.old_loop->prev != 0 && normal && !(flags & (kMefNoGeometry | kMefNoRingTest));

    st.new_face = brep_new_face(s, def);
    if (!st.new_face) return euler_fail(kMsgCreateFace);
    if (new_face) *new_face = st.new_face;
    st.new_loop = brep_new_loop(st.new_face, def);
    if (!st.new_loop) return euler_fail(kMsgCreateLoop);
    st.n = brep_new_edge(s, def);
    if (!st.n) return euler_fail(kMsgCreateEdge);
    if (new_edge) *new_edge = st.n;
    if (geometry) {
        if (normal) {
            BrepGeometry *g = brep_new_geometry_at(def, normal);
            if (!g) return euler_fail(kMsgCreateGeom);
            st.new_face->normal = g->id;
        }
        for (int32_t *corner : {&st.new_face->box_min, &st.new_face->box_max}) {
            BrepGeometry *g = brep_new_geometry(def);
            if (!g) return euler_fail(kMsgCreateGeom);
            *corner = g->id;
        }
    }
    BrepEdge *n = st.n;
    st.old_loop->ring_edge = n->id;
    st.new_loop->ring_edge = n->id;
    st.new_loop->edge_count = 1;
    n->nloop = st.new_loop->id;
    n->ploop = st.old_loop->id;
    n->vstart = v1->id;
    n->vend = v2->id;
    n->tag = tag;
    // Both insertions must precede the walks below, which follow the wings of n and its
    // neighbours.
    if (!insert_at_start(def, n, v1->id, e1, f1) || !insert_at_end(def, n, v2->id, e2, f2)) return 0;
    v1->valence += 1;
    v2->valence += 1;

    if (geometry) {
        // Seeds the box with V2, the point where walk_new_loop stops without growing the box.
        const double *p2 = vertex_point(def, v2);
        if (!p2 || !set_box(def, &st.new_face->box_min, &st.new_face->box_max, p2)) return 0;
    }
    // Counting stops at 2, since all that matters is whether the face has a loop besides the
    // first.
    int loops = 0;
    for (int32_t id = st.old_face->first_loop; id > 0 && loops < 2; ++loops) {
        BrepLoop *q = brep_find_loop(def, id);
        id = q ? q->next : 0;
    }
    st.ring_transfer = geometry && normal && (flags & kMefRingTransfer) && loops > 1;
    // The order matters: the walk collects the polygon, the test settles ring_test, the transfer
    // reads that answer, and the swap comes last because it changes first_loop, where the transfer
    // stops.
    if (!walk_new_loop(st)) return 0;
    if (st.ring_test && !run_ring_test(st)) return 0;
    if (st.ring_transfer && !transfer_rings(st)) return 0;
    if (st.ring_test && !swap_outer_loops(st)) return 0;

    // The old face's box is rebuilt only if its outer loop was cut or has just been replaced by
    // the swap. Cutting an inner ring without a swap leaves the outline alone.
    const bool rebox = geometry && st.old_face->first_loop == st.old_loop->id;
    if (rebox) {
        const double *p1 = vertex_point(def, v1);
        if (!p1 || !set_box(def, &st.old_face->box_min, &st.old_face->box_max, p1)) return 0;
    }
    // The limit is taken before the count is reset; a count of 1 would allow only 10 steps.
    const int limit = loop_walk_limit(st.old_loop);
    st.old_loop->edge_count = 1;
    LoopWalk pos{n, v1->id};
    if (!walk_next(def, &pos)) return 0;
    for (int guard = limit; !(pos.edge == n && pos.at == v1->id); --guard) {
        if (guard <= 0) return euler_fail("\nError - invalid solid definition\n");
        st.old_loop->edge_count += 1;
        *walk_side(pos) = st.old_loop->id;
        if (rebox) {
            BrepVertex *w = need_vertex(def, pos.at);
            const double *p = w ? vertex_point(def, w) : nullptr;
            if (!p || !grow_box(def, &st.old_face->box_min, &st.old_face->box_max, p)) return 0;
        }
        if (!walk_next(def, &pos)) return 0;
    }
    return 1;
}

// Joins two different loops of one face with edge n, leaving one loop. A null e1 or e2 means that
// its vertex is a bare ring. No point is added, so no box changes.
int brep_mekr(SolidDefinition *def, BrepVertex *v1, int f1, BrepEdge *e1, BrepVertex *v2, int f2, BrepEdge *e2,
              int32_t tag, BrepEdge **new_edge) {
    const char *pre = "\nError - cannot make edge kill ring\n";
    if (!def || !owned(def, v1) || !owned(def, v2) || (e1 && !owned(def, e1)) || (e2 && !owned(def, e2)))
        return euler_fail(pre);
    const int32_t l1 = e1 ? side_rule_loop(e1, v1->id, f1) : v1->ring_loop;
    const int32_t l2 = e2 ? side_rule_loop(e2, v2->id, f2) : v2->ring_loop;
    if (l1 <= 0 || l2 <= 0 || l1 == l2) return euler_fail(pre);
    BrepLoop *loop1 = need_loop(def, l1), *loop2 = need_loop(def, l2);
    if (!loop1 || !loop2) return 0;
    if (loop1->face != loop2->face) return euler_fail(pre);
    BrepFace *face = need_face(def, loop1->face);
    BrepShell *s = face ? need_shell(def, face->shell) : nullptr;
    if (!s) return 0;
    // loop2 is kept when it heads the face's list, and also when V1 is bare, because loop1 then
    // has no edges to relabel. Otherwise loop1 is kept.
    const bool keep_second = face->first_loop == loop2->id || !e1;
    BrepLoop *kept = keep_second ? loop2 : loop1, *freed = keep_second ? loop1 : loop2;

    BrepEdge *n = brep_new_edge(s, def);
    if (!n) return euler_fail(kMsgCreateEdge);
    if (new_edge) *new_edge = n;
    n->nloop = n->ploop = kept->id;
    n->vstart = v1->id;
    n->vend = v2->id;
    n->tag = tag;
    for (BrepVertex *v : {v1, v2}) {
        v->ring_loop = 0;
        v->edge = n->id;
    }
    kept->ring_vertex = 0;
    kept->ring_edge = n->id;
    if (e1 && !insert_at_start(def, n, v1->id, e1, f1)) return 0;
    if (e2 && !insert_at_end(def, n, v2->id, e2, f2)) return 0;
    v1->valence += 1;
    v2->valence += 1;
    // The freed loop's edges, if it has any, now belong to the kept loop.
    const bool freed_is_first = freed == loop1;
    if (freed_is_first ? e1 != nullptr : e2 != nullptr) {
        // nccw follows n at V1 and pccw follows it at V2, so the walk starts on the freed loop's
        // own edges and ends on meeting n again. Both wings were set by the insertions above.
        LoopWalk pos{nullptr, freed_is_first ? v1->id : v2->id};
        pos.edge = need_edge(def, freed_is_first ? n->nccw : n->pccw);
        if (!pos.edge) return 0;
        for (int guard = loop_walk_limit(freed); pos.edge != n; --guard) {
            if (guard <= 0) return euler_fail("\nError - invalid solid definition\n");
            *walk_side(pos) = kept->id;
            if (!walk_next(def, &pos)) return 0;
        }
    }
    // n is passed once in each direction, hence the 2: loops of 4 and 3 sides join into one of 9.
    // The freed count must be read before that loop is killed.
    kept->edge_count += freed->edge_count + 2;
    if (!brep_kill_loop(freed->id, freed, face, def)) return euler_fail("\nError - failed to kill loop record\n");
    return 1;
}

// Turns an inner ring into the outer loop of a new face. The edge only identifies the ring,
// through whichever of its sides belongs to the face, ploop first. The face's first loop is
// refused, as the face would lose its outline.
int brep_mfkrg(SolidDefinition *def, BrepFace *face, BrepEdge *edge, BrepFace **new_face) {
    const char *pre = "\nError - cannot make face kill ring genus\n";
    if (!def || !owned(def, face) || !owned(def, edge)) return euler_fail(pre);
    BrepLoop *pl = brep_find_loop(def, edge->ploop);
    BrepLoop *ring = (pl && pl->face == face->id) ? pl : brep_find_loop(def, edge->nloop);
    if (!ring || ring->face != face->id || face->first_loop == ring->id) return euler_fail(pre);
    BrepShell *s = need_shell(def, face->shell);
    if (!s) return 0;
    BrepFace *p = brep_new_face(s, def);
    if (!p) return euler_fail(kMsgCreateFace);
    if (new_face) *new_face = p;
    // The new face gets its own copy of the normal, with the same direction, so the two faces
    // share no record.
    if (face->normal > 0) {
        const double *fn = brep_point(def, face->normal);
        BrepGeometry *g = fn ? brep_new_geometry_at(def, fn) : nullptr;
        if (!g) return euler_fail(kMsgCreateGeom);
        p->normal = g->id;
    }
    if (!brep_unlink_loop(def, face, ring) || !brep_prepend_loop(def, p, ring)) return 0;
    if (face->box_min <= 0 && face->box_max <= 0) return 1;
    // The starting end is chosen so that walk_side names the ring: vstart for ploop, vend for
    // nloop.
    LoopWalk pos{edge, edge->ploop == ring->id ? edge->vstart : edge->vend};
    bool first = true;
    for (int guard = loop_walk_limit(ring);; --guard) {
        if (guard <= 0) return euler_fail("\nError - invalid solid definition\n");
        BrepVertex *w = need_vertex(def, pos.at);
        const double *pt = w ? vertex_point(def, w) : nullptr;
        if (!pt) return 0;
        if (first ? !set_box(def, &p->box_min, &p->box_max, pt) : !grow_box(def, &p->box_min, &p->box_max, pt))
            return euler_fail(kMsgCreateGeom);
        first = false;
        *walk_side(pos) = ring->id;
        if (!walk_next(def, &pos)) return 0;
        if (pos.edge == edge) break;
    }
    return 1;
}

// Cuts e at a new vertex w. e keeps its start and now ends at w, and n runs on from w to the old
// end in the same direction, so loop ids, tag and flags carry over unchanged.
int brep_semv(SolidDefinition *def, BrepEdge *e, const double point[3], BrepEdge **new_edge,
              BrepVertex **new_vertex) {
    if (!def || !owned(def, e)) return euler_fail("\nError - cannot split edge make vertex\n");
    BrepShell *s = need_shell(def, e->shell);
    BrepVertex *old_end = s ? need_vertex(def, e->vend) : nullptr;
    if (!old_end) return 0;
    BrepEdge *n = brep_new_edge(s, def);
    if (!n) return euler_fail(kMsgCreateEdge);
    if (new_edge) *new_edge = n;
    BrepVertex *w = brep_new_vertex(s, def);
    if (!w) return euler_fail(kMsgCreateVertex);
    if (new_vertex) *new_vertex = w;
    BrepGeometry *g = brep_new_geometry_at(def, point);
    if (!g) return euler_fail(kMsgCreateGeom);
    w->point = g->id;
    w->valence = 2;
    w->edge = n->id;
    n->nloop = e->nloop;
    n->ploop = e->ploop;
    n->tag = e->tag;
    n->flags = e->flags;
    // n takes e's wings at the old end, which must happen before they are overwritten below. At w
    // the fan is just e and n, so each is both wings of the other.
    n->pccw = e->pccw;
    n->ncw = e->ncw;
    n->nccw = e->id;
    n->pcw = e->id;
    n->vstart = w->id;
    n->vend = old_end->id;
    e->pccw = n->id;
    e->ncw = n->id;
    e->vend = w->id;
    // e no longer touches the old end, so the vertex must enter its fan through n. Its valence
    // stays the same because n replaces e there.
    old_end->edge = n->id;
    // The neighbours at the old end still point back to e and are turned to n. If both wings are
    // one edge, as at a vertex of valence 2, that edge needs both of its wings changed. A wing of
    // 0 leaves nothing to update.
    if (n->pccw > 0) {
        BrepEdge *gk = need_edge(def, n->pccw);
        if (!gk) return 0;
        set_cw_wing_at(gk, old_end->id, n->id);
        if (n->ncw == n->pccw) set_ccw_wing_at(gk, old_end->id, n->id);
    }
    if (n->ncw > 0 && n->ncw != n->pccw) {
        BrepEdge *h = need_edge(def, n->ncw);
        if (!h) return 0;
        set_ccw_wing_at(h, old_end->id, n->id);
    }
    // An edge between two loops of 3 sides makes them 4 and 4, while a loop that runs along both
    // sides of e gains 2.
    if (n->nloop == n->ploop) {
        BrepLoop *l = need_loop(def, n->nloop);
        if (!l) return 0;
        l->edge_count += 2;
    } else {
        BrepLoop *a = need_loop(def, n->nloop), *b = need_loop(def, n->ploop);
        if (!a || !b) return 0;
        a->edge_count += 1;
        b->edge_count += 1;
    }
    return grow_solid_boxes(def, s, point);
}
