// Cutting a closed loop blend into the solid.
#include "modeller/blends/loop/blend_faces.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "kernel/messages/output.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_run_on_end.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/operations/brep_passes.h"
#include "modeller/ufo_instances.h"

namespace {

constexpr int32_t kBoundaryClass = kBlendBoundaryClass;
constexpr int32_t kBoundaryFlag = kBlendBoundaryFlag;

// A place at a vertex inside one loop: the edge and side that name it for
// the Euler operators (no edge for a vertex alone in its ring).
struct Wedge {
    BrepEdge *edge = nullptr;
    int side = 0;
    int32_t loop = 0;
};

int32_t loop_face(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = brep_find_loop(def, loop);
    return l ? l->face : 0;
}

// The wedges of v, one per loop side round it.
std::vector<Wedge> wedges(const SolidDefinition *def, const BrepVertex *v) {
    std::vector<Wedge> out;
    if (v->ring_loop > 0) {
        Wedge w;
        w.loop = v->ring_loop;
        out.push_back(w);
        return out;
    }
    for (BrepEdge *e : edges_round_vertex(def, v->id))
        for (int f = 0; f <= 1; ++f) {
            Wedge w;
            w.edge = e;
            w.side = f;
            w.loop = side_rule_loop(e, v->id, f);
            if (w.loop > 0) out.push_back(w);
        }
    return out;
}

bool wedge_in_face(const SolidDefinition *def, const BrepVertex *v, int32_t face, Wedge *out) {
    for (const Wedge &w : wedges(def, v))
        if (loop_face(def, w.loop) == face) {
            *out = w;
            return true;
        }
    return false;
}

const double *face_normal(const SolidDefinition *def, int32_t face) {
    const BrepFace *f = brep_find_face(def, face);
    return f ? brep_point(def, f->normal) : nullptr;
}

BrepEdge *edge_between(const SolidDefinition *def, const BrepVertex *a, const BrepVertex *b) {
    for (BrepEdge *e : edges_round_vertex(def, a->id))
        if ((e->vstart == a->id && e->vend == b->id) || (e->vend == a->id && e->vstart == b->id)) return e;
    return nullptr;
}

// The points of the vertices met walking a loop from its ring edge; empty
// when a record is missing.
std::vector<std::array<double, 3>> loop_points(SolidDefinition *def, const BrepLoop *l) {
    std::vector<std::array<double, 3>> out;
    BrepEdge *e = brep_find_edge(def, l->ring_edge);
    if (!e) return out;
    LoopWalk pos{e, e->ploop == l->id ? e->vstart : e->vend};
    const LoopWalk first = pos;
    for (int guard = loop_walk_limit(l); guard > 0; --guard) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, pos.at));
        if (!p) return {};
        out.push_back({p[0], p[1], p[2]});
        if (!walk_next(def, &pos)) return {};
        if (pos.edge == first.edge && pos.at == first.at) return out;
    }
    return {};
}

// The Newell normal of a loop's walk.
bool loop_normal(SolidDefinition *def, const BrepLoop *l, double n[3]) {
    n[0] = n[1] = n[2] = 0.0;
    const auto pts = loop_points(def, l);
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto &p = pts[i], &q = pts[(i + 1) % pts.size()];
        n[0] += (p[1] - q[1]) * (p[2] + q[2]);
        n[1] += (p[2] - q[2]) * (p[0] + q[0]);
        n[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    return pts.size() >= 3 && vec_unit3(n, n) != 0;
}

// 1 when p lies in the plane of face, inside its first loop and outside
// its other loops (p lies on none of its edges).
bool inside_face(SolidDefinition *def, const BrepFace *face, const double p[3]) {
    const double *n = brep_point(def, face->normal);
    if (!n) return false;
    bool first = true;
    for (int32_t id = face->first_loop; id > 0;) {
        const BrepLoop *l = brep_find_loop(def, id);
        if (!l) return false;
        id = l->next;
        const auto pts = loop_points(def, l);
        if (pts.size() < 3) {
            if (first) return false;
            continue;
        }
        if (first) {
            double d[3];
            vec_sub3(p, pts[0].data(), d);
            if (!tol_zero(vec_dot3(d, n), 10.0)) return false;
        }
        const int in = pnt_in_poly(reinterpret_cast<const double(*)[3]>(pts.data()), n, p, int(pts.size()));
        if (in != (first ? 1 : 0)) return false;
        first = false;
    }
    return !first;
}

// The vertex of the shell at p: an existing one, one made by splitting the
// edge p lies inside, or one alone in face (when p lies on no edge).
BrepVertex *junction_vertex(SolidDefinition *def, int32_t shell, BrepFace *face, const double p[3]) {
    BrepVertex *found = nullptr;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        const double *q = brep_vertex_point(def, &v);
        if (!found && v.shell == shell && q && pt_coincident(p, q, 1)) found = &v;
    });
    if (found) return found;
    BrepEdge *split = nullptr;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (split || e.shell != shell) return;
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        int code = 0;
        if (a && b && pt_on_segment(a, b, p, &code) && code == kPosInside) split = &e;
    });
    BrepVertex *v = nullptr;
    if (split) {
        BrepEdge *half = nullptr;
        if (!brep_semv(def, split, p, &half, &v)) return nullptr;
        // The loop marks go with both halves.
        half->class_word = split->class_word;
        return v;
    }
    // A junction inside no face of its side would cut the solid apart.
    if (!inside_face(def, face, p)) return nullptr;
    if (!brep_mvr(def, face, p, &v)) return nullptr;
    return v;
}

// Joins a and b by a new edge across their common face (the one facing
// along normal when they share several); an edge already there is taken.
// *made_face is the face a split cut off, or null.
BrepEdge *join(SolidDefinition *def, BrepVertex *a, BrepVertex *b, const double normal[3], int32_t tag,
               BrepFace **made_face, int32_t in_face = 0) {
    *made_face = nullptr;
    if (BrepEdge *e = edge_between(def, a, b)) return e;
    for (const Wedge &wa : wedges(def, a)) {
        const int32_t face = loop_face(def, wa.loop);
        const double *n = face_normal(def, face);
        if (in_face && face != in_face) continue;
        if (!in_face && normal && (!n || !vec_same_dir(n, normal))) continue;
        Wedge wb;
        if (!wedge_in_face(def, b, face, &wb)) continue;
        BrepEdge *made = nullptr;
        if (wa.loop == wb.loop) {
            if (!wa.edge || !wb.edge) continue;
            if (!brep_mef(def, a, wa.side, wa.edge, b, wb.side, wb.edge, tag, normal ? kMefRingTransfer : 0, normal,
                          &made, made_face))
                return nullptr;
            const BrepFace *old = brep_find_face(def, face);
            if (*made_face && old) (*made_face)->tag = old->tag;
        } else if (!brep_mekr(def, a, wa.side, wa.edge, b, wb.side, wb.edge, tag, &made)) {
            return nullptr;
        }
        return made;
    }
    return nullptr;
}

// The face in which the boundary of one side of a profile runs from
// junction a to junction b, found again after the junctions and the
// boundaries made before it changed the faces: a face holding both whose
// plane faces along the side normal, or, when none does, any face holding
// both ("INVALID NORMAL" reported, the blend carries on). The stretch's
// intervals are then formed again in that face: of the run of connected
// intervals reaching a, the part from a on must run on to b with nothing
// of the face between (in: the side's in-face direction, side 1 or 0).
// A hole or a notch crossing the stretch is interference. 0 after a
// message.
int RECOMP(SolidDefinition *def, BrepVertex *a, BrepVertex *b, const double side_normal[3], const double in[3],
           int side, BrepFace **face) {
    *face = nullptr;
    const double *pa = brep_vertex_point(def, a), *pb = brep_vertex_point(def, b);
    if (!pa || !pb) return modeller_fail("\nError - failed to find address\n");
    BrepFace *other = nullptr;
    for (const Wedge &w : wedges(def, a)) {
        BrepFace *f = brep_find_face(def, loop_face(def, w.loop));
        Wedge wb;
        if (!f || !wedge_in_face(def, b, f->id, &wb)) continue;
        const double *n = brep_point(def, f->normal);
        if (n && vec_same_dir(n, side_normal)) {
            *face = f;
            break;
        }
        if (!other) other = f;
    }
    if (!*face && other) {
        const double *n = brep_point(def, other->normal);
        if (!n) return modeller_fail("\nError - failed to find address\n");
        vel_printf("\nINVALID NORMAL face %d norm (%f, %f, %f)\n", int(other->id), side_normal[0], side_normal[1],
                   side_normal[2]);
        vel_printf("                       norm (%f, %f, %f)\n", n[0], n[1], n[2]);
        *face = other;
    }
    if (!*face) return modeller_fail("\nError - no intervals formed in tangent face\n");
    const double *n = brep_point(def, (*face)->normal);
    if (!n) return modeller_fail("\nError - failed to find address\n");
    if (edge_between(def, a, b)) return 1;
    // The old stretch: from a (parameter 0) to b along d.
    double d[3];
    vec_sub3(pb, pa, d);
    const double length = vec_len3(d);
    if (!vec_unit3(d, d)) return modeller_fail("\nError - invalid solid definition\n");
    int hit = 0;
    Intercept *intercepts = nullptr;
    if (!LINEVFACE(def, *face, 0, 0, 0, pa, d, n, &hit, &intercepts)) {
        give_intercepts(intercepts);
        return modeller_fail("\nError - failed to intersect line with face\n");
    }
    if (!intercepts) return modeller_fail("\nError - no intersections found in tangent face\n");
    IntervalNode *list = nullptr;
    const int formed = bool_form_intervals(def, 2, (*face)->id, intercepts, d, n, &list);
    give_intercepts(intercepts);
    if (!formed) {
        give_intervals(list);
        return modeller_fail("\nError - failed to form intersection intervals\n");
    }
    if (!list) return modeller_fail("\nError - no intervals formed in tangent face\n");
    if (!keep_interval_run(def, &list, (*face)->id, in, 0.0, side)) {
        give_intervals(list);
        return 0;
    }
    if (!list) return modeller_fail("\nError - no valid intervals found in tangent face\n");
    int first = 0, second = 0;
    bool clear = ININT(&list, 0.0, pa, 0, &first, &second) && list && list->start_vertex == a;
    if (clear) {
        clear = ININT(&list, length, pb, 1, &first, &second) != 0;
        const IntervalNode *last = list;
        while (last && last->next) last = last->next;
        clear = clear && last && last->end_vertex == b;
    }
    give_intervals(list);
    return clear ? 1 : modeller_fail("\nError - interference detected\n");
}

// The plane record of face set to the normal of its first loop.
int set_plane(SolidDefinition *def, BrepFace *f) {
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    double n[3];
    if (!l || !loop_normal(def, l, n)) return modeller_fail("\nError - failed to calculate facet normal\n");
    BrepGeometry *g = brep_find_geometry(def, f->normal);
    if (!g) {
        g = brep_new_geometry_at(def, n);
        if (!g) return 0;
        f->normal = g->id;
    } else {
        vec_copy3(n, g->xyz);
    }
    return brep_face_box_from_loop(def, f);
}

// Merges every face reached from the loop's edges without crossing a
// boundary edge into one face, and removes every old edge and vertex left
// inside it. *face: the merged face.
int kill_between(SolidDefinition *def, int32_t shell, const std::set<int32_t> &junctions, BrepFace **face) {
    std::set<int32_t> region;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (e.shell != shell || (e.class_word != kBlendEdgeForward && e.class_word != kBlendEdgeBackward)) return;
        region.insert(loop_face(def, e.nloop));
        region.insert(loop_face(def, e.ploop));
    });
    for (bool grew = true; grew;) {
        grew = false;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            if (e.shell != shell || e.class_word == kBoundaryClass) return;
            const int32_t a = loop_face(def, e.nloop), b = loop_face(def, e.ploop);
            if (region.count(a) != region.count(b)) {
                region.insert(a);
                region.insert(b);
                grew = true;
            }
        });
    }
    if (region.empty() || region.count(0)) return modeller_fail("\nError - failed to find address\n");
    // The face of a loop edge on its side 1 takes the others in.
    int32_t keep = *region.begin();
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (keep == *region.begin() && e.shell == shell && e.class_word == kBlendEdgeForward)
            keep = loop_face(def, e.nloop);
    });
    // Loop edges first, then the other edges between two region faces.
    for (int pass = 0; pass < 2; ++pass)
        for (bool killed = true; killed;) {
            killed = false;
            BrepEdge *victim = nullptr;
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                if (victim || e.shell != shell || e.class_word == kBoundaryClass) return;
                if (pass == 0 && e.class_word != kBlendEdgeForward && e.class_word != kBlendEdgeBackward) return;
                const int32_t a = loop_face(def, e.nloop), b = loop_face(def, e.ploop);
                if (a != b && region.count(a) && (a == keep || b == keep)) victim = &e;
            });
            if (!victim) {
                // Faces not next to the kept one wait for a merge that
                // brings them next to it.
                brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                    if (victim || e.shell != shell || e.class_word == kBoundaryClass) return;
                    if (pass == 0 && e.class_word != kBlendEdgeForward && e.class_word != kBlendEdgeBackward) return;
                    const int32_t a = loop_face(def, e.nloop), b = loop_face(def, e.ploop);
                    if (a != b && region.count(a)) victim = &e;
                });
                if (!victim) break;
            }
            const int32_t a = loop_face(def, victim->nloop), b = loop_face(def, victim->ploop);
            if (!brep_kef(def, victim, brep_find_face(def, b == keep ? a : b))) return 0;
            killed = true;
        }
    // Edges with the kept face on both sides: dangling ends go with their
    // free vertex, bridges between the two boundaries leave a ring.
    for (bool killed = true; killed;) {
        killed = false;
        BrepEdge *victim = nullptr;
        BrepVertex *end = nullptr;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            if (victim || e.shell != shell || e.class_word == kBoundaryClass || e.nloop != e.ploop) return;
            if (loop_face(def, e.nloop) != keep) return;
            for (int32_t id : {e.vstart, e.vend}) {
                BrepVertex *v = brep_find_vertex(def, id);
                if (!victim && v && v->valence == 1 && !junctions.count(id)) victim = &e, end = v;
            }
        });
        if (victim) {
            if (!brep_kev(def, victim, end)) return 0;
            killed = true;
            continue;
        }
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            if (!victim && e.shell == shell && e.class_word != kBoundaryClass && e.nloop == e.ploop &&
                loop_face(def, e.nloop) == keep)
                victim = &e;
        });
        if (victim) {
            if (!brep_kemr(def, victim, 1)) return 0;
            killed = true;
        }
    }
    std::vector<BrepVertex *> alone;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        if (v.shell == shell && v.ring_loop > 0 && loop_face(def, v.ring_loop) == keep && !junctions.count(v.id))
            alone.push_back(&v);
    });
    for (BrepVertex *v : alone)
        if (!brep_kvr(def, v)) return 0;
    *face = brep_find_face(def, keep);
    return *face ? 1 : modeller_fail("\nError - failed to find address\n");
}

int loops_of(const SolidDefinition *def, const BrepFace *f) {
    int n = 0;
    for (int32_t id = f->first_loop; id > 0 && n < 1000; ++n) {
        const BrepLoop *l = brep_find_loop(def, id);
        id = l ? l->next : 0;
    }
    return n;
}

bool coplanar(const double *a, const double *b, const double *c, const double *d) {
    double u[3], v[3], n[3], w[3];
    vec_sub3(b, a, u);
    vec_sub3(c, a, v);
    vec_cross(u, v, n);
    if (!vec_unit3(n, n)) return true;
    vec_sub3(d, a, w);
    // Tight: a strip facet kept whole must be flat, and sections fanned
    // over an earlier round give quadrilaterals warped by less than the
    // modeller tolerance; those are split like any other warped one.
    return std::fabs(vec_dot3(w, n)) <= 1e-4 * modeller_tol;
}

// Of face f and the faces split off it (same tag and plane), the one
// that holds both a and b; f itself when none does.
BrepFace *face_holding_both(SolidDefinition *def, BrepFace *f, const BrepVertex *a, const BrepVertex *b) {
    Wedge w;
    if (wedge_in_face(def, a, f->id, &w) && wedge_in_face(def, b, f->id, &w)) return f;
    const double *n = brep_point(def, f->normal);
    for (const Wedge &wa : wedges(def, a)) {
        BrepFace *g = brep_find_face(def, loop_face(def, wa.loop));
        const double *m = g ? brep_point(def, g->normal) : nullptr;
        if (!g || g->tag != f->tag || !n || !m || !vec_same_dir(n, m)) continue;
        if (wedge_in_face(def, b, g->id, &w)) return g;
    }
    return f;
}

// Lays an end section into the end face from j1 to j2 as a chain of
// edges that cuts the face's corner off; *chain gets its vertices.
int lay_end_section(SolidDefinition *def, BrepFace *end_face, const std::vector<double> &section, int count,
                    BrepVertex *j1, BrepVertex *j2, std::vector<BrepVertex *> *chain) {
    // The end face may itself lie beside the chain elsewhere, and the
    // boundary laid there split it: the section goes into the part that
    // holds both junctions.
    end_face = face_holding_both(def, end_face, j1, j2);
    Wedge w;
    if (!wedge_in_face(def, j1, end_face->id, &w) || !w.edge) return modeller_fail("\nError - failed to get edge from edge\n");
    BrepVertex *v = j1;
    BrepEdge *e = w.edge;
    int side = w.side;
    (*chain)[0] = j1;
    (*chain)[count] = j2;
    std::vector<BrepEdge *> made;
    for (int i = 1; i < count; ++i) {
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!brep_mev(def, v, side, e, 0, 0, section.data() + 3 * i, &nv, &ne))
            return modeller_fail("\nError - failed to make edge vertex\n");
        made.push_back(ne);
        v = nv;
        e = ne;
        side = 1;
        (*chain)[i] = nv;
    }
    Wedge w2;
    if (!wedge_in_face(def, j2, loop_face(def, side_rule_loop(e, v->id, side)), &w2) || !w2.edge)
        return modeller_fail("\nError - failed to get edge from edge\n");
    BrepEdge *last = nullptr;
    BrepFace *cut = nullptr;
    // Both parts keep the end face's plane.
    const double *plane = brep_point(def, end_face->normal);
    double n[3];
    if (!plane) return modeller_fail("\nError - failed to find address\n");
    vec_copy3(plane, n);
    if (!brep_mef(def, v, side, e, j2, w2.side, w2.edge, 0, 0, n, &last, &cut))
        return modeller_fail("\nError - failed to make edge face\n");
    cut->tag = end_face->tag;
    made.push_back(last);
    for (BrepEdge *k : made) {
        k->class_word = kBoundaryClass;
        k->flags |= kBoundaryFlag;
    }
    return 1;
}

// The faces of a loop blend; an open chain (open 1) has one more section
// than profiles, its first and last lying in the end faces.
int blend_faces_made(SolidDefinition *def, const BlendProfile *profiles, const std::vector<std::vector<double>> &sections,
                     int count, int open, const BlendEnd *start, const BlendEnd *end) {
    BlendState &st = blend_state();
    const int32_t shell = st.blend_shell ? st.blend_shell->id : 0;
    std::vector<const BlendProfile *> ring;
    for (const BlendProfile *p = profiles; p; p = p->next) ring.push_back(p);
    const int n = int(ring.size());
    const int m = open ? n + 1 : n;  // sections
    if (n < (open ? 1 : 2) || int(sections.size()) != m) return modeller_fail("\nError - failed to create profile\n");
    // The profile whose faces hold section k's ends: on a closed loop
    // section k ends profile k's stretch and starts the next one's; on an
    // open chain it starts profile k's (the last one ends the last).
    auto holder = [&](int k) { return open ? ring[k < n ? k : n - 1] : ring[(k + 1) % n]; };
    std::vector<BrepVertex *> j1(m), j2(m);
    std::set<int32_t> junctions;
    for (int k = 0; k < m; ++k) {
        const double *s = sections[k].data();
        j1[k] = junction_vertex(def, shell, holder(k)->neg_face, s);
        j2[k] = junction_vertex(def, shell, holder(k)->pos_face, s + 3 * count);
        if (!j1[k] || !j2[k]) return modeller_fail("\nError - failed to split edge make vertex\n");
        if (j1[k]->class_word == kBlendVertexOnChain || j2[k]->class_word == kBlendVertexOnChain)
            return modeller_fail("\nError - blend inconsistency detected\n");
        junctions.insert(j1[k]->id);
        junctions.insert(j2[k]->id);
    }
    // The boundaries: profile k's stretch runs from section k-1 to k on a
    // closed loop, from section k to k+1 on an open chain.
    for (int side = 1; side <= 2; ++side)
        for (int k = 0; k < n; ++k) {
            const BlendProfile *p = ring[k];
            const int a_at = open ? k : (k + n - 1) % n, b_at = open ? k + 1 : k;
            BrepVertex *a = side == 1 ? j1[a_at] : j2[a_at];
            BrepVertex *b = side == 1 ? j1[b_at] : j2[b_at];
            BrepFace *made = nullptr, *in = nullptr;
            if (!RECOMP(def, a, b, side == 1 ? p->neg_norm : p->pos_norm, side == 1 ? p->neg_in : p->pos_in,
                        side == 1 ? 1 : 0, &in))
                return 0;
            BrepEdge *e = join(def, a, b, side == 1 ? p->neg_norm : p->pos_norm, 0, &made, in->id);
            if (!e) return modeller_fail("\nError - failed to create profile in face\n");
            if (e->class_word == kBlendEdgeForward || e->class_word == kBlendEdgeBackward)
                return modeller_fail("\nError - blend inconsistency detected\n");
            e->class_word = kBoundaryClass;
            e->flags |= kBoundaryFlag;
        }
    std::vector<std::vector<BrepVertex *>> chain(m, std::vector<BrepVertex *>(count + 1));
    if (open) {
        // The end sections close the blend's outline in the end faces.
        // An end that runs on past its vertex is laid once the old edges
        // are gone, across the blend's face.
        for (int at : {0, n}) {
            const BlendEnd *e = at == 0 ? start : end;
            if (!e || !e->face) return modeller_fail("\nError - failed to create profile\n");
            const int made = e->join.kind ? blend_join_end_outline(def, e->join, j1[at], j2[at])
                             : blend_end_runs_on(e->word)
                                 ? blend_run_on_outline(def, *e, j1[at], j2[at])
                                 : lay_end_section(def, e->face, sections[at], count, j1[at], j2[at], &chain[at]);
            if (!made) return modeller_fail("\nError - failed to create profile in face\n");
        }
    }
    BrepFace *face = nullptr;
    if (!kill_between(def, shell, junctions, &face)) return modeller_fail("\nError - failed to kill topology\n");
    if (loops_of(def, face) != (open ? 1 : 2)) return modeller_fail("\nError - inconsistency created\n");
    if (open)
        for (int at : {0, n}) {
            const BlendEnd *e = at == 0 ? start : end;
            if (blend_end_runs_on(e->word) &&
                !blend_run_on_section(def, *e, &face, sections[at], count, j1[at], j2[at], &chain[at]))
                return modeller_fail("\nError - failed to extend neighbourhood\n");
            if (e->join.kind && !blend_join_end_build(def, e->join, &face, j1[at], j2[at], j1[at == 0 ? 1 : n - 1],
                                                      &chain[at]))
                return modeller_fail("\nError - failed to join an earlier round\n");
        }
    // The sections as chains of edges across the blend face: on a closed
    // loop the first joins the two boundaries into one loop; each later one
    // (every inner one of an open chain) cuts off the strip before it.
    const int32_t tag = -(++def->highest_face_tag);
    face->tag = tag;
    std::vector<BrepFace *> made_faces{face};
    for (int k = open ? 1 : 0; k < (open ? n : n); ++k) {
        const BlendProfile *p = open ? ring[k - 1] : ring[k], *q = open ? ring[k] : ring[(k + 1) % n];
        const int32_t smooth = p->neg_face->tag == q->neg_face->tag && p->pos_face->tag == q->pos_face->tag;
        chain[k][0] = j1[k];
        chain[k][count] = j2[k];
        Wedge w;
        if (!wedge_in_face(def, j1[k], face->id, &w)) {
            // A later section starts in the face the first one left.
            bool found = false;
            for (BrepFace *f : made_faces)
                if (!found && wedge_in_face(def, j1[k], f->id, &w)) found = true;
            if (!found) return modeller_fail("\nError - failed to get edge from edge\n");
        }
        BrepVertex *v = j1[k];
        BrepEdge *e = w.edge;
        int side = w.side;
        for (int i = 1; i < count; ++i) {
            BrepVertex *nv = nullptr;
            BrepEdge *ne = nullptr;
            if (!brep_mev(def, v, side, e, smooth, 0, sections[k].data() + 3 * i, &nv, &ne))
                return modeller_fail("\nError - failed to make edge vertex\n");
            v = nv;
            e = ne;
            side = 1;
            chain[k][i] = nv;
        }
        Wedge w2;
        if (!wedge_in_face(def, j2[k], loop_face(def, side_rule_loop(e, v->id, side)), &w2))
            return modeller_fail("\nError - failed to get edge from edge\n");
        BrepEdge *last = nullptr;
        if (w2.loop != side_rule_loop(e, v->id, side)) {
            if (!brep_mekr(def, v, side, e, j2[k], w2.side, w2.edge, smooth, &last))
                return modeller_fail("\nError - failed to make edge kill ring\n");
        } else {
            BrepFace *strip = nullptr;
            if (!brep_mef(def, v, side, e, j2[k], w2.side, w2.edge, smooth, 0, nullptr, &last, &strip))
                return modeller_fail("\nError - failed to make edge face\n");
            strip->tag = tag;
            made_faces.push_back(strip);
        }
    }
    // The strips cut into facets between the matching points of
    // neighbouring sections, a quadrilateral where its corners lie in one
    // plane and two triangles where they do not.
    for (int k = 0; k < (open ? n : n); ++k) {
        const std::vector<BrepVertex *> &a = chain[k], &b = chain[open ? k + 1 : (k + 1) % n];
        for (int i = 1; i <= count; ++i) {
            const double *a0 = brep_vertex_point(def, a[i - 1]), *b0 = brep_vertex_point(def, b[i - 1]);
            const double *a1 = brep_vertex_point(def, a[i]), *b1 = brep_vertex_point(def, b[i]);
            BrepFace *made = nullptr;
            if (!coplanar(a0, b0, b1, a1) && a[i - 1] != b[i - 1] && a[i] != b[i]) {
                if (!join(def, a[i - 1], b[i], nullptr, 1, &made)) return modeller_fail("\nError - failed to make edge face\n");
                if (made) made->tag = tag, made_faces.push_back(made);
            }
            if (i == count || a[i] == b[i]) continue;
            if (!join(def, a[i], b[i], nullptr, 1, &made)) return modeller_fail("\nError - failed to make edge face\n");
            if (made) made->tag = tag, made_faces.push_back(made);
        }
    }
    // Planes of the facets and of the faces the boundaries split.
    std::set<int32_t> touched;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (f.shell == shell) touched.insert(f.id);
    });
    for (int32_t id : touched) {
        BrepFace *f = brep_find_face(def, id);
        if (f && f->tag == tag && !set_plane(def, f)) return 0;
        if (f && f->tag != tag && !brep_face_box_from_loop(def, f)) return 0;
    }
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (e.shell != shell) return;
        if (e.class_word == kBoundaryClass) e.flags &= ~kBoundaryFlag;
        e.class_word = 0;
    });
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        if (v.shell == shell) v.class_word = 0;
    });
    return 1;
}

}  // namespace

int blend_closed_faces(SolidDefinition *def, const BlendProfile *profiles,
                       const std::vector<std::vector<double>> &sections, int count) {
    return blend_faces_made(def, profiles, sections, count, 0, nullptr, nullptr);
}

int blend_open_faces(SolidDefinition *def, const BlendProfile *profiles,
                     const std::vector<std::vector<double>> &sections, int count, const BlendEnd &start,
                     const BlendEnd &end) {
    return blend_faces_made(def, profiles, sections, count, 1, &start, &end);
}

void blend_restore_solid(SolidDefinition *def, SolidDefinition *saved) {
    BlendState &st = blend_state();
    BlendSelection &sel = st.selection;
    BrepEdge **edges[] = {&sel.sel_start_edge, &sel.sel_end_edge, &sel.last_start_edge, &sel.last_end_edge};
    BrepVertex **vertices[] = {&sel.sel_start_vertex, &sel.sel_end_vertex, &sel.last_start_vertex,
                               &sel.last_end_vertex};
    int32_t edge_ids[4], vertex_ids[4];
    for (int i = 0; i < 4; ++i) {
        edge_ids[i] = *edges[i] ? (*edges[i])->id : 0;
        vertex_ids[i] = *vertices[i] ? (*vertices[i])->id : 0;
    }
    const int32_t shell = st.blend_shell ? st.blend_shell->id : 0;
    const int32_t uses = def->use_count;
    std::swap(*def, *saved);
    def->use_count = uses;
    solid_definition_free(saved);
    for (int i = 0; i < 4; ++i) {
        *edges[i] = edge_ids[i] ? brep_find_edge(def, edge_ids[i]) : nullptr;
        *vertices[i] = vertex_ids[i] ? brep_find_vertex(def, vertex_ids[i]) : nullptr;
    }
    st.blend_shell = brep_find_shell(def, shell);
}
