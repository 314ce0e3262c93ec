// The edge fillet driver: refusals, the tangent lines of the round in the
// edge's two faces, the end profiles across the end faces, the removal of
// the old edge and corners, and the facets of the round.
#include "modeller/blends/fillet/fillet_edge.h"

#include <cmath>
#include <utility>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/fillet/coplanar/fillet_coplanar.h"
#include "modeller/blends/fillet/coplanar/fillet_straight_end.h"
#include "modeller/blends/loop/blend_faces.h"
#include "modeller/blends/fillet/fillet_across_rounds.h"
#include "modeller/blends/fillet/fillet_end_conditions.h"
#include "modeller/blends/fillet/fillet_extend_face.h"
#include "modeller/blends/fillet/fillet_extend_neighbourhood.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/fillet/fillet_join_existing.h"
#include "modeller/blends/fillet/fillet_mitre_end.h"
#include "modeller/blends/fillet/fillet_other_shells.h"
#include "modeller/blends/fillet/fillet_profile.h"
#include "modeller/blends/fillet/fillet_round_end.h"
#include "modeller/blends/fillet/fillet_smooth_sphere.h"
#include "modeller/blends/fillet/fillet_square_end.h"
#include "modeller/blends/fillet/fillet_surface.h"
#include "modeller/blends/fillet/fillet_tangent_lines.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

const char *const kCannotFillet = "\nError - this edge cannot be filleted\n";
const char *const kRadius = "\nError - cannot fillet the edge with this radius\n";
const char *const kTooLarge = "\nError - the fillet radius is too large\n";
const char *const kInterference = "\nError - interference detected\n";
// The ends built here are a corner of three plain faces (also an inside
// corner where a face runs on past the vertex), a corner of two or more
// plain end faces, a corner an earlier round already takes off or fills
// in, a corner where two earlier rounds of the same size meet (closed by
// a sphere), a concave corner of the outline where an earlier round runs
// on to the wall (the two meet in a mitre or along the crease of their
// facets, either radius constant or varying), and a
// square end where the edge runs on straight past a split of its face
// (and an earlier such end met by a round of its size); any other corner
// is refused with this line.
const char *const kEndNotAvailable =
    "\nError - this end of the edge needs a corner treatment that is not available\n";

// One end of the fillet: the end vertex, its other two edges (in the first
// and in the second face), the end face they share, and the end profile:
// where the generator lines of the round meet the end face's plane.
struct FilletEnd {
    int32_t vertex = 0;
    int word = 0;  // the end condition
    BrepEdge *wing1 = nullptr, *wing2 = nullptr;
    int32_t face = 0;
    double normal[3];
    std::vector<double> profile;  // 3 (n + 1) doubles
    bool round = false;           // the end face is a facet of an earlier round
    FilletRoundEnd earlier;
    bool mitre = false;           // meets an earlier round at a concave corner of the outline
    FilletMitreEnd meet;
    // At a mitre, per side: a vertex on the tangent line short of the
    // earlier arc, from where the line runs on along an edge of the face.
    int32_t stop[2] = {0, 0};
    bool sphere = false;          // two earlier rounds meet here
    FilletSphereEnd smooth;
    bool two_faces = false;       // the corner beyond is two or more plain faces
    FilletEndFaces two;
    int extended = -1;            // round index (0 or n) of a face that runs on past the vertex
    bool joined = false;          // an earlier round of another size takes off the corner
    FilletJoinEnd join;
    const FilletCoplanarEnd *coplanar = nullptr;  // end face's shared edges cut at the profile
    bool squared = false;         // stops in a cap of its own at an earlier round of the other kind
    FilletSquareEnd square;
    bool across = false;          // walked across two earlier rounds
    FilletAcrossEnd over;
    bool straight = false;        // the edge runs on straight past a split: a square end
    FilletStraightEnd straight_end;
    bool meets = false;           // the end face is an earlier square end of this round's size
    std::vector<int32_t> meet_ids;
    std::vector<double> generators;  // per round index: from the other end's arc point to this one's
    const double *at(int k) const { return &profile[size_t(3 * k)]; }
    // Round index (0 or n) of the side whose wing is split; -1 both.
    int kept_side(int n) const { return round || mitre ? n - earlier.line_index : -1; }
};

// Where point p lies along the edge from vertex a to its far vertex:
// 0 at a, 1 at the far vertex.
double along_edge(const double a[3], const double b[3], const double p[3]) {
    double ab[3], ap[3];
    vec_sub3(b, a, ab);
    vec_sub3(p, a, ap);
    const double ll = vec_dot3(ab, ab);
    return ll > 0 ? vec_dot3(ap, ab) / ll : 0.0;
}

// Where the profile end point p lies on wing w (from v to its far end):
// 1 inside it; -1 on its line before v, where the wing's other face runs
// on past v; 0 after a message.
int place_on_wing(const SolidDefinition *def, const BrepEdge *w, int32_t v, const double p[3]) {
    const double *a = fillet_vertex_point(def, v), *b = fillet_vertex_point(def, fillet_far_end(w, v));
    if (!a || !b) return modeller_fail(kMsgFailedToFindAddress);
    const double t = along_edge(a, b, p);
    if (tol_beyond(t, 1.0)) return modeller_fail(kTooLarge);
    if (tol_below(t, 0.0)) return -1;
    if (!tol_beyond(t, 0.0) || !tol_below(t, 1.0)) return modeller_fail(kRadius);
    return 1;
}

// The profile end point p must lie inside wing w.
int check_on_wing(const SolidDefinition *def, const BrepEdge *w, int32_t v, const double p[3]) {
    const int at = place_on_wing(def, w, v, p);
    return at < 0 ? modeller_fail(kRadius) : at;
}

// An end at a corner two earlier rounds take off, walked across them.
int across_rounds(const SolidDefinition *def, const BrepEdge *e, int32_t v, int32_t f1, int32_t f2,
                  const FilletArcs &arcs, bool start, FilletEnd *end) {
    const int across =
        fillet_across_rounds_setup(def, e, v, end->wing1, end->wing2, f1, f2, arcs, start, &end->over, &end->profile);
    if (across < 0) return 0;
    if (!across) return modeller_fail(kEndNotAvailable);
    end->across = true;
    return 1;
}

// Sets up the end at vertex v as its end condition asks: start is true at
// the edge's start vertex.
int setup_end(const SolidDefinition *def, const BrepEdge *e, int32_t v, int32_t f1, int32_t f2,
              const FilletArcs &arcs, bool start, const FilletCoplanarEnd &coplanar, int word, FilletEnd *end) {
    const FilletEndTreatment treat = fillet_end_treatment(word);
    end->generators.assign(size_t(3 * (arcs.n + 1)), 0.0);
    for (int k = 0; k <= arcs.n; ++k)
        vec_sub3(start ? arcs.start_point(k) : arcs.end_point(k), start ? arcs.end_point(k) : arcs.start_point(k),
                 &end->generators[size_t(3 * k)]);
    end->vertex = v;
    end->word = word;
    end->coplanar = &coplanar;
    std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    for (BrepEdge *w : at) {
        if (w == e) continue;
        if (fillet_edge_borders(def, w, f1) && !end->wing1)
            end->wing1 = w;
        else if (fillet_edge_borders(def, w, f2) && !end->wing2)
            end->wing2 = w;
    }
    if (!end->wing1 || !end->wing2) return modeller_fail(kEndNotAvailable);
    if (at.size() != 3) {
        const int two = fillet_extend_neighbourhood_setup(def, e, v, end->wing1, end->wing2, f1, f2, arcs, start,
                                                          &end->two, &end->profile);
        if (two < 0) return 0;
        if (two == 1) {
            end->two_faces = true;
            return check_on_wing(def, end->wing1, v, end->at(0)) && check_on_wing(def, end->wing2, v, end->at(arcs.n));
        }
        const int capped = fillet_square_end_at_mitre_setup(def, e, v, end->wing1, end->wing2, f1, arcs, start,
                                                            &end->square, &end->profile);
        if (capped < 0) return 0;
        if (capped == 1) {
            end->squared = true;
            return 1;
        }
        // Only a plain corner, its bends those of the edge, can be smoothed.
        end->sphere = treat.kind == kFilletEndProfile &&
                      fillet_smooth_sphere_setup(def, v, end->wing1, end->wing2, f1, f2, arcs, start, &end->smooth,
                                                 &end->profile) == 1;
        if (end->sphere) return 1;
        return across_rounds(def, e, v, f1, f2, arcs, start, end);
    }
    end->face = fillet_shared_face(def, end->wing1, end->wing2, f1, f2);
    const BrepFace *face = brep_find_face(def, end->face);
    if (!face) return modeller_fail(kEndNotAvailable);
    if (face->tag < 0) {
        end->round = fillet_round_end_setup(def, v, end->wing1, end->wing2, f1, f2, end->face, arcs, start,
                                            &end->earlier, &end->profile) == 1;
        if (end->round) return 1;
        const int mitre = fillet_mitre_end_setup(def, v, end->wing1, end->wing2, f1, f2, end->face, arcs, start,
                                                 &end->meet, &end->profile);
        if (mitre < 0) return 0;
        end->mitre = mitre == 1;
        if (end->mitre) {
            end->earlier = end->meet.earlier;
            return 1;
        }
        const int joined = fillet_join_existing_setup(def, e, v, end->wing1, end->wing2, f1, f2, end->face, arcs,
                                                      start, &end->join, &end->profile);
        if (joined < 0) return 0;
        end->joined = joined == 1;
        if (end->joined) return 1;
        const int square = fillet_square_end_setup(def, e, v, end->wing1, end->wing2, f1, f2, end->face, arcs, start,
                                                   &end->square, &end->profile);
        if (square < 0) return 0;
        end->squared = square == 1;
        if (end->squared) return 1;
        return across_rounds(def, e, v, f1, f2, arcs, start, end);
    }
    const int at_split = fillet_straight_end_setup(def, e, v, end->wing1, end->wing2, f1, f2, end->face, arcs,
                                                   start, &end->straight_end, &end->profile);
    if (at_split >= 0) {
        end->straight = at_split == 1;
        return at_split;
    }
    const double *n0 = brep_point(def, face->normal);
    const double *pv = fillet_vertex_point(def, v);
    if (!n0 || !pv) return modeller_fail(kMsgFailedToFindAddress);
    vec_copy3(n0, end->normal);
    // Each generator line of the round, from this end's arc point away
    // from the other end's, meets the end face's plane at a profile point.
    end->profile.assign(size_t(3 * (arcs.n + 1)), 0.0);
    for (int k = 0; k <= arcs.n; ++k) {
        const double *a = start ? arcs.start_point(k) : arcs.end_point(k);
        const double *b = start ? arcs.end_point(k) : arcs.start_point(k);
        double g[3], to[3];
        vec_sub3(a, b, g);
        if (!vec_unit3(g, g)) return modeller_fail(kRadius);
        const double across = vec_dot3(g, n0);
        if (tol_zero(across)) return modeller_fail(kEndNotAvailable);
        vec_sub3(pv, a, to);
        const double t = vec_dot3(to, n0) / across;
        for (int i = 0; i < 3; ++i) end->profile[size_t(3 * k + i)] = a[i] + t * g[i];
    }
    if (fillet_straight_end_meets(def, v, end->wing1, end->wing2, end->face, end->profile, arcs.n, &end->meet_ids)) {
        end->meets = true;
        return 1;
    }
    const int on1 = place_on_wing(def, end->wing1, v, end->at(0));
    const int on2 = on1 ? place_on_wing(def, end->wing2, v, end->at(arcs.n)) : 0;
    if (!on1 || !on2) return 0;
    if (on1 < 0 && on2 < 0) return modeller_fail(kRadius);
    if (on1 < 0 || on2 < 0) {
        // One of the edge's faces runs on past v: the round goes on to the
        // end face's plane inside the solid, along the tangent line the end
        // condition names.
        if (treat.kind != kFilletEndExtend || treat.side != (on1 < 0 ? 0 : 1)) return modeller_fail(kEndNotAvailable);
        end->extended = treat.side == 0 ? 0 : arcs.n;
        if (!coplanar.tips.empty()) return modeller_fail(kEndNotAvailable);
        if (!fillet_extend_face_check(def, e, v, end->wing1, end->wing2, on1 < 0 ? f1 : f2, end->normal,
                                      end->profile, arcs.n, end->extended))
            return 0;
    }
    // The corner cut off the end face must hold nothing of the face.
    std::vector<const double *> region{pv};
    for (int k = 0; k <= arcs.n; ++k) region.push_back(end->at(k));
    // The tips where the end face's shared edges were cut lie on the
    // profile, their far halves beyond it.
    std::vector<int32_t> own_vertices{v}, own_edges{e->id, end->wing1->id, end->wing2->id};
    for (const auto &tip : coplanar.tips) {
        own_vertices.push_back(tip.second);
        for (const BrepEdge *x : fillet_edges_at(def, tip.second)) own_edges.push_back(x->id);
    }
    if (!fillet_region_clear(def, end->face, region, 1, int(region.size()) - 1, own_vertices, own_edges))
        return modeller_fail(kInterference);
    return 1;
}

// The strip of face f between the edge and its tangent line (from p to q)
// must hold nothing of the face, and the line must run forwards through
// the face's inside alone (its intervals in the face; loop and side name
// the edge's loop in f, normal its plane, u points from the edge into f).
int check_strip(SolidDefinition *def, const BrepEdge *e, int32_t f, int32_t loop, int side, const double normal[3],
                const double u[3], const FilletEnd &s, const FilletEnd &t, const BrepEdge *ws, const BrepEdge *wt,
                const double *p, const double *q, const double d[3], const FilletCoplanarSide &coplanar) {
    double pq[3];
    vec_sub3(q, p, pq);
    if (!tol_beyond(vec_dot3(pq, d), 0.0)) return modeller_fail(kRadius);
    const bool chain = !coplanar.tips.empty();
    const int which = side == 1 ? 0 : 1;
    // A line that runs on along an edge from a stop is laid up to the stop;
    // one that crosses a split leaning over a square end, in this face up
    // to the crossing.
    auto crossing = [&](const FilletEnd &x) {
        return x.straight && x.straight_end.cross[which] ? x.straight_end.cross_point[which] : nullptr;
    };
    if (chain && (crossing(s) || crossing(t))) return modeller_fail(kEndNotAvailable);
    if (crossing(s)) p = crossing(s);
    if (crossing(t)) q = crossing(t);
    const double *run_p = s.stop[which] ? fillet_vertex_point(def, s.stop[which]) : p;
    const double *run_q = t.stop[which] ? fillet_vertex_point(def, t.stop[which]) : q;
    if (!run_p || !run_q) return modeller_fail(kMsgFailedToFindAddress);
    if (chain ? !fillet_coplanar_check_line(def, f, loop, side, normal, u, p, q, coplanar.tips)
              : !fillet_check_tangent_run(def, f, loop, side, normal, run_p, run_q, u))
        return 0;
    const double *ps = fillet_vertex_point(def, s.vertex), *pe = fillet_vertex_point(def, t.vertex);
    if (!ps || !pe) return modeller_fail(kMsgFailedToFindAddress);
    // A tangent line that ends at an earlier round's vertex starts there.
    const int n = int(s.profile.size() / 3) - 1, index = side == 1 ? 0 : n;
    auto ends_at = [&](const FilletEnd &x) -> int32_t {
        if (x.kept_side(n) == index) return x.earlier.arc.back();
        if (x.meets) return x.meet_ids[size_t(index)];
        return x.joined && x.join.arc_side == index ? x.join.arc_vertex : 0;
    };
    const int32_t vs = ends_at(s), ve = ends_at(t);
    // At a mitre the strip holds the earlier round's end arc: its
    // vertices and chords are the strip's own.
    std::vector<int32_t> own_vertices{s.vertex, t.vertex, vs, ve}, own_edges{e->id, ws->id, wt->id};
    for (const FilletEnd *x : {&s, &t}) {
        if (!x->mitre) continue;
        const std::vector<int32_t> &arc = x->earlier.arc;
        own_vertices.insert(own_vertices.end(), arc.begin(), arc.end());
        for (size_t j = 1; j < arc.size(); ++j)
            if (const BrepEdge *chord = fillet_edge_between(def, arc[j - 1], arc[j])) own_edges.push_back(chord->id);
        if (x->stop[which]) {
            own_vertices.push_back(x->stop[which]);
            for (const BrepEdge *y : fillet_edges_at(def, x->stop[which])) own_edges.push_back(y->id);
        }
    }
    // A line through tips of split faces' edges is tested piece by piece.
    if (chain) {
        if (!fillet_coplanar_strip_clear(def, f, ps, pe, p, q, coplanar, own_vertices, own_edges))
            return modeller_fail(kInterference);
        return 1;
    }
    if (!fillet_region_clear(def, f, {ps, pe, q, p}, 2, 2, own_vertices, own_edges))
        return modeller_fail(kInterference);
    return 1;
}

// At a mitre end the tangent line on the earlier arc's side ends at the
// arc's far vertex; where an edge of that face (f) runs from there back
// along the line (the cap of an inside round made between the two
// rounds), the line is laid only up to that edge's other end.
void mitre_stop(const SolidDefinition *def, FilletEnd &end, const FilletEnd &other, int n, int32_t f) {
    const int side = end.earlier.line_index == 0 ? 1 : 0;
    const int32_t last = end.earlier.arc.back();
    if (end.meet.bottom_vertex != last) return;
    const double *q = fillet_vertex_point(def, last), *p = other.at(side * n);
    if (!q) return;
    double qp[3];
    vec_sub3(p, q, qp);
    const double ll = vec_dot3(qp, qp);
    if (ll <= 0) return;
    for (const BrepEdge *x : fillet_edges_at(def, last)) {
        if (!fillet_edge_borders(def, x, f) || (x->flags & 1)) continue;
        const int32_t c = fillet_far_end(x, last);
        const double *pc = fillet_vertex_point(def, c);
        if (!pc) continue;
        double qc[3], cross[3];
        vec_sub3(pc, q, qc);
        vec_cross(qp, qc, cross);
        const double t = vec_dot3(qc, qp) / ll;
        if (tol_zero(vec_len3(cross) / std::sqrt(ll), 10.0) && tol_beyond(t, 0.0) && tol_below(t, 1.0))
            end.stop[side] = c;
    }
}

// The treatment of one end, as its end condition and set-up chose it: the
// end profile, a chain of edges across the end face (or faces) from
// the first tangent line's vertex t1 through the interior profile points
// to the second's, t2; the corner between it and the end vertex joins the
// strip face and the end vertex goes (a sphere end may leave the strip's
// part under another face id: *strip follows it). The profile's vertices
// into *ids.
int treat_end(SolidDefinition *def, const FilletEnd &end, int n, int32_t t1, int32_t t2, int32_t *strip,
              std::vector<int32_t> *ids) {
    if (end.sphere) return fillet_smooth_sphere_build(def, end.smooth, strip, t1, t2, ids);
    if (end.meets) {
        *ids = end.meet_ids;
        return fillet_straight_end_close(def, end.vertex, end.face, t1, t2);
    }
    if (end.straight)
        return fillet_straight_end_build(def, end.straight_end, end.vertex, n, strip, t1, t2, end.profile, ids);
    if (end.two_faces) {
        // A plain corner over two end faces is walked face by face; a
        // corner of more faces or one that takes off more vertices, or a
        // profile through a vertex between the faces, is laid as planned.
        bool through = false;
        for (int32_t x : end.two.through) through = through || x != 0;
        if (end.word == kFilletEndPlain && end.two.corner.empty() && !through && end.two.faces.size() == 2)
            return fillet_make_profile(def, end.vertex, end.two.faces[0], &end.two.normals[0], t1, t2, end.profile,
                                       n, ids, end.generators);
        return fillet_extend_neighbourhood_build(def, end.two, n, *strip, t1, t2, end.profile, ids);
    }
    if (end.joined) return fillet_extend_neighbourhood_build(def, end.join.faces, n, *strip, t1, t2, end.profile, ids);
    if (end.across) return fillet_extend_neighbourhood_build(def, end.over.faces, n, *strip, t1, t2, end.profile, ids);
    if (end.squared) return fillet_square_end_build(def, end.square, end.vertex, n, strip, t1, t2, end.profile, ids);
    if (end.extended >= 0)
        return fillet_extend_face_build(def, end.vertex, end.extended == 0 ? t2 : t1, n, strip, t1, t2, end.profile,
                                        end.normal, ids);
    if (end.mitre) return fillet_mitre_end_build(def, end.meet, n, strip, t1, t2, ids);
    if (end.round)
        return fillet_round_end_profile(def, end.earlier, n, end.earlier.line_index == 0 ? t1 : t2, end.profile, ids);
    if (end.coplanar && !end.coplanar->tips.empty())
        return fillet_coplanar_end_profile(def, end.vertex, end.face, end.normal, n, end.profile, *end.coplanar, t1,
                                           t2, ids);
    // A plain corner is closed by a profile walked through the end face;
    // any other end runs the round on to the end face's plane.
    if (end.word == kFilletEndPlain)
        return fillet_make_profile(def, end.vertex, end.face, end.normal, t1, t2, end.profile, n, ids);
    return fillet_grow_profile(def, end.vertex, end.face, end.normal, t1, t2, end.profile, n, ids);
}

}  // namespace

int fillet_check_edge(const SolidDefinition *def, const BrepEdge *e) {
    if (e->tag != 0) return modeller_fail(kCannotFillet);
    bool tagged = false;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &other) {
        if (other.tag == 0) return;
        for (int32_t loop : {other.nloop, other.ploop})
            if (loop == e->nloop || loop == e->ploop) tagged = true;
    });
    if (tagged) {
        vel_printf("\nError - this edge is part of a curved surface\n");
        vel_printf("      - please try using the blend facility\n");
        return 0;
    }
    return 1;
}

namespace {

int fillet_edge_steps(SolidDefinition *def, int32_t edge_id, int32_t vertex_id, int32_t arc_count, double r1,
                      double r2, int32_t *shell, FilletCoplanar *coplanar) {
    BrepEdge *e = def ? brep_find_edge(def, edge_id) : nullptr;
    if (!e) return modeller_fail(kMsgFailedToFindAddress);
    if (!fillet_check_edge(def, e)) return 0;
    if (vertex_id != 0 && vertex_id != e->vstart && vertex_id != e->vend)
        return modeller_fail("\nError - input vertex does not belong to the edge\n");
    double r_start = r1, r_end = r2;
    if (vertex_id != 0 && vertex_id == e->vend) std::swap(r_start, r_end);
    *shell = e->shell;
    const int32_t vs = e->vstart, ve = e->vend;
    int32_t f1 = fillet_face_of_loop(def, e->nloop), f2 = fillet_face_of_loop(def, e->ploop);
    const BrepFace *face1 = brep_find_face(def, f1), *face2 = brep_find_face(def, f2);
    const double *ps = fillet_vertex_point(def, vs), *pe = fillet_vertex_point(def, ve);
    const double *n1 = face1 ? brep_point(def, face1->normal) : nullptr;
    const double *n2 = face2 ? brep_point(def, face2->normal) : nullptr;
    if (!ps || !pe || !n1 || !n2) return modeller_fail(kMsgFailedToFindAddress);
    if (f1 == f2 || face1->tag == face2->tag || face1->tag < 0 || face2->tag < 0) return modeller_fail(kCannotFillet);
    FilletArcs arcs;
    const char *why = nullptr;
    if (!fillet_arcs(ps, pe, n1, n2, r_start, r_end, arc_count, &arcs, &why)) return modeller_fail(why);
    const int n = arcs.n;
    // Coplanar faces beside the edge's faces within the strips merge; the
    // records may move, so everything is looked up again.
    if (!fillet_coplanar_prepare(def, edge_id, arcs, coplanar) ||
        !fillet_coplanar_prepare_ends(def, edge_id, arcs, coplanar))
        return 0;
    if (coplanar->saved) {
        e = brep_find_edge(def, edge_id);
        if (!e) return modeller_fail(kMsgFailedToFindAddress);
        f1 = fillet_face_of_loop(def, e->nloop);
        f2 = fillet_face_of_loop(def, e->ploop);
        face1 = brep_find_face(def, f1);
        face2 = brep_find_face(def, f2);
        n1 = face1 ? brep_point(def, face1->normal) : nullptr;
        n2 = face2 ? brep_point(def, face2->normal) : nullptr;
        if (!n1 || !n2) return modeller_fail(kMsgFailedToFindAddress);
    }

    // The tangent lines' intervals in their faces, and the kind of each end.
    FilletSide sides[2];
    FilletEndCondition conditions[2];
    if (!fillet_offset_lines(def, e, n1, n2, arcs, sides)) return 0;
    const int concave = arcs.sense < 0;
    double back[3];
    vec_scale3(-1.0, arcs.d, back);
    const bool conditioned = fillet_end_conditions(def, e, vs, ps, arcs.d, concave, sides, &conditions[0]) &&
                             fillet_end_conditions(def, e, ve, pe, back, concave, sides, &conditions[1]);
    // A null list given back would free the whole pool.
    for (FilletSide &s : sides)
        if (s.intervals) interval_list_free(s.intervals);
    if (!conditioned) return 0;

    FilletEnd ends[2];
    if (!setup_end(def, e, vs, f1, f2, arcs, true, coplanar->end[0], conditions[0].word, &ends[0]) ||
        !setup_end(def, e, ve, f1, f2, arcs, false, coplanar->end[1], conditions[1].word, &ends[1]))
        return 0;
    for (int k = 0; k < 2; ++k)
        if (ends[k].mitre) mitre_stop(def, ends[k], ends[1 - k], n, ends[k].earlier.line_index == 0 ? f2 : f1);
    if (!check_strip(def, e, f1, e->nloop, 1, n1, arcs.u1, ends[0], ends[1], ends[0].wing1, ends[1].wing1,
                     ends[0].at(0), ends[1].at(0), arcs.d, coplanar->side[0]) ||
        !check_strip(def, e, f2, e->ploop, 0, n2, arcs.u2, ends[0], ends[1], ends[0].wing2, ends[1].wing2,
                     ends[0].at(n), ends[1].at(n), arcs.d, coplanar->side[1]) ||
        !fillet_other_shells_clear(def, e, arcs))
        return 0;
    // Everything is known to fit: a break now leaves the solid untouched;
    // once the solid is being changed the fillet is finished.
    if (bool_break_requested()) return kBlendInterrupted;
    // The end profiles' edges carry their step in the class word, which
    // bounds the removal of the old corners: marks an earlier selection
    // left there must not.
    brep_clear_marks(def, 4);

    // The tangent lines' end vertices split the four wings.
    int32_t t[2][2];
    for (int k = 0; k < 2; ++k) {
        BrepEdge *wings[2] = {ends[k].wing1, ends[k].wing2};
        const double *points[2] = {ends[k].at(0), ends[k].at(n)};
        for (int side = 0; side < 2; ++side) {
            if (ends[k].mitre && ends[k].kept_side(n) == side * n) {
                // The tangent line ends where the crease meets the arc.
                if (!fillet_mitre_end_bottom(def, ends[k].meet, &t[k][side])) return 0;
                continue;
            }
            if (ends[k].kept_side(n) == side * n) {
                // The tangent line ends where the earlier round's arc leaves
                // the face: a vertex already there.
                t[k][side] = ends[k].earlier.arc[size_t(n)];
                continue;
            }
            if (ends[k].meets) {
                // The tangent line ends at the earlier square end's vertex.
                t[k][side] = ends[k].meet_ids[size_t(side * n)];
                continue;
            }
            if (ends[k].extended == side * n || (ends[k].mitre && ends[k].earlier.line_index == side * n) ||
                (ends[k].squared && ends[k].square.grown_side == side * n) ||
                (ends[k].straight && ends[k].straight_end.grow[side])) {
                // The tangent line runs on past the vertex in its face, or
                // ends square to the edge inside it.
                BrepVertex *grown = nullptr;
                BrepEdge *edge = nullptr;
                if (!fillet_grow(def, ends[k].vertex, side == 0 ? f1 : f2, points[side], &grown, &edge))
                    return modeller_fail("\nError - failed to make edge vertex\n");
                t[k][side] = grown->id;
                continue;
            }
            if (ends[k].straight && ends[k].straight_end.cross[side]) {
                // The tangent line ends in this face where it crosses the
                // wing; its end builds it on beyond.
                BrepEdge *half = nullptr;
                BrepVertex *split = nullptr;
                if (!brep_semv(def, wings[side], ends[k].straight_end.cross_point[side], &half, &split))
                    return modeller_fail("\nError - failed to split edge make vertex\n");
                t[k][side] = split->id;
                continue;
            }
            if (ends[k].joined && ends[k].join.arc_side == side * n && ends[k].join.arc_vertex) {
                t[k][side] = ends[k].join.arc_vertex;
                continue;
            }
            // At an earlier round of another size the tangent line ends on
            // the arc's chord or the edge beyond it.
            BrepEdge *at = ends[k].joined && ends[k].join.arc_side == side * n
                               ? brep_find_edge(def, ends[k].join.arc_edge)
                           : ends[k].across ? brep_find_edge(def, ends[k].over.split[side])
                                            : wings[side];
            if (!at) return modeller_fail(kMsgFailedToFindAddress);
            BrepEdge *half = nullptr;
            BrepVertex *split = nullptr;
            if (!brep_semv(def, at, points[side], &half, &split))
                return modeller_fail("\nError - failed to split edge make vertex\n");
            t[k][side] = split->id;
        }
    }
    int32_t strip1 = 0, strip2 = 0;
    auto from = [&](int k, int side) { return ends[k].stop[side] ? ends[k].stop[side] : t[k][side]; };
    if (!fillet_make_tangent_line(def, f1, from(0, 0), from(1, 0), edge_id, true, coplanar->side[0].tips, &strip1) ||
        !fillet_make_tangent_line(def, f2, from(0, 1), from(1, 1), edge_id, false, coplanar->side[1].tips, &strip2))
        return 0;
    fillet_coplanar_restore_tags(def, coplanar->side[0].halves);
    fillet_coplanar_restore_tags(def, coplanar->side[1].halves);
    BrepFace *strip2_face = brep_find_face(def, strip2);
    e = brep_find_edge(def, edge_id);
    if (!e || !strip2_face) return modeller_fail(kMsgFailedToFindAddress);
    if (!brep_kef(def, e, strip2_face)) return modeller_fail("\nError - failed to kill edge face\n");

    std::vector<int32_t> start_ids, end_ids;
    if (!treat_end(def, ends[0], n, t[0][0], t[0][1], &strip1, &start_ids))
        return modeller_fail("\nError - failed to create profile at start\n");
    if (!treat_end(def, ends[1], n, t[1][0], t[1][1], &strip1, &end_ids))
        return modeller_fail("\nError - failed to create profile at end\n");

    return fillet_make_surface(def, strip1, arcs, start_ids, end_ids) && fillet_coplanar_recut(def, *coplanar);
}

}  // namespace

int fillet_edge(int32_t edge_id, int32_t vertex_id, int32_t arc_count, double r1, double r2, int32_t *shell) {
    SolidDefinition *def = uptr_a;
    FilletCoplanar coplanar;
    const int result = fillet_edge_steps(def, edge_id, vertex_id, arc_count, r1, r2, shell, &coplanar);
    // Merging coplanar faces changed the solid before the fillet was known
    // to fit: a fillet that does not finish puts it back.
    if (coplanar.saved) {
        if (result == 1)
            solid_definition_free(coplanar.saved);
        else
            blend_restore_solid(def, coplanar.saved);
    }
    // The interval and intercept records of the tangent lines go back to
    // the allocator whatever the outcome (the front clears the marks).
    blend_release_working_records();
    return result;
}

void blend_engine_attach() {
    blend_engine_hooks().fillet_edge = fillet_edge;
    blend_select_attach();
    blend_loop_attach();
}
