// The end of an edge fillet across two end faces.
#include "modeller/blends/fillet_extend_neighbourhood.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kInterference = "\nError - interference detected\n";
const char *const kRadius = "\nError - cannot fillet the edge with this radius\n";

// The setup has three results: 1 when the end fits, 0 without a message when this arrangement does
// not apply, and -1 after a message when it applies but the fillet cannot be made.
int refuse(const char *message) {
    vel_printf("%s", message);
    return -1;
}

int fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

// Which side of the line through p along d point q lies on, in the plane
// with normal n: +1, -1, or 0 on the line.
int side(const double p[3], const double d[3], const double n[3], const double q[3]) {
    double pq[3], c[3];
    vec_sub3(q, p, pq);
    // For d (1, 0, 0), n (0, 0, 1), p at the origin and q (0, 2, 0), s is 2 and the answer +1. The
    // value scales with the length of d, while the sign depends on the direction of d and n, so
    // results compare only for the same d and n.
    vec_cross(d, pq, c);
    const double s = vec_dot3(c, n);
    return tol_zero(s, 10.0) ? 0 : s > 0 ? 1 : -1;
}

// Where the line a + t g meets the plane through p with normal n.
bool meet_plane(const double a[3], const double g[3], const double p[3], const double n[3], double out[3]) {
    const double across = vec_dot3(g, n);
    // A line running along the plane has no single meeting point, and dividing by its near-zero
    // component would throw the point far away.
    if (tol_zero(across)) return false;
    double ap[3];
    vec_sub3(p, a, ap);
    const double t = vec_dot3(ap, n) / across;
    for (int i = 0; i < 3; ++i) out[i] = a[i] + t * g[i];
    return true;
}

}  // namespace

int fillet_extend_neighbourhood_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                                      const BrepEdge *w2, int32_t f1, int32_t f2, const FilletArcs &arcs, bool start,
                                      FilletTwoFaceEnd *end, std::vector<double> *profile) {
    const std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    // Exactly four edges are expected at v: e, w1, w2 and the one between the two end faces, which
    // the loop below finds by elimination.
    if (at.size() != 4) return 0;
    const BrepEdge *x = nullptr;
    for (const BrepEdge *w : at)
        if (w != e && w != w1 && w != w2) x = w;
    if (!x || fillet_edge_borders(def, x, f1) || fillet_edge_borders(def, x, f2)) return 0;
    end->vertex = v;
    end->between = x->id;
    // Each end face is the one that a neighbour edge shares with x, leaving out the two filleted
    // faces. They must exist and differ, or there is no edge between to cross. Fields of end may
    // already be set when 0 is returned.
    end->faces[0] = fillet_shared_face(def, w1, x, f1, f2);
    end->faces[1] = fillet_shared_face(def, w2, x, f1, f2);
    if (!end->faces[0] || !end->faces[1] || end->faces[0] == end->faces[1]) return 0;
    const double *pv = fillet_vertex_point(def, v), *px = fillet_vertex_point(def, fillet_far_end(x, v));
    const double *far1 = fillet_vertex_point(def, fillet_far_end(w1, v));
    const double *far2 = fillet_vertex_point(def, fillet_far_end(w2, v));
    if (!pv || !px || !far1 || !far2) return 0;
    for (int s = 0; s < 2; ++s) {
        const BrepFace *f = brep_find_face(def, end->faces[s]);
        const double *n = f ? brep_point(def, f->normal) : nullptr;
        if (!n || f->tag < 0) return 0;
        vec_copy3(n, end->normals[s]);
    }
    double xd[3];
    vec_sub3(px, pv, xd);
    // The side of the edge between that each end face lies on.
    const int inside[2] = {side(pv, xd, end->normals[0], far1), side(pv, xd, end->normals[1], far2)};
    // The far ends of w1 and w2 show which side of x each end face occupies. A far end on x's own
    // line gives no side to compare with.
    if (!inside[0] || !inside[1]) return 0;

    // Each generator line leaves the solid in the end face whose side of
    // the edge between the point lies on: first face, on the edge, second.
    const int n = arcs.n;
    profile->assign(size_t(3 * (n + 1)), 0.0);
    int previous = 0;
    end->on_edge = -1;
    end->last_first = -1;
    for (int k = 0; k <= n; ++k) {
        const double *a = start ? arcs.start_point(k) : arcs.end_point(k);
        const double *b = start ? arcs.end_point(k) : arcs.start_point(k);
        double g[3], p[2][3];
        // g points from the other end of the arc strip through this one, so the same code serves
        // both ends of the filleted edge.
        vec_sub3(a, b, g);
        int label = -1;
        for (int s = 0; s < 2 && label < 0; ++s) {
            if (!meet_plane(a, g, pv, end->normals[s], p[s])) continue;
            // A hit counts only on the side of x where that end face lies; on the other side the
            // plane continues outside the face. The first end face is tried first, and a point on
            // x gets label 1.
            const int where = side(pv, xd, end->normals[s], p[s]);
            if (where == 0)
                label = 1;
            else if (where == inside[s])
                label = s == 0 ? 0 : 2;
            if (label >= 0) vec_copy3(p[s], profile->data() + 3 * k);
        }
        // Labels may not decrease and 1 may occur once. 0 0 1 2 2 gives last_first 1 and on_edge
        // 2; 0 0 2 2 gives last_first 1 and leaves on_edge at -1; 0 2 0 is turned down.
        if (label < 0 || label < previous || (label == 1 && previous == 1)) return 0;
        if (label == 0) end->last_first = k;
        if (label == 1) end->on_edge = k;
        previous = label;
    }
    // At least one point must lie in the first end face and the last one in the second; otherwise
    // the profile does not span both.
    if (end->last_first < 0 || previous != 2) return 0;
    // pts points into the vector's storage, and the polygons below hold addresses taken from it,
    // so profile must not be resized from here on.
    const double *pts = profile->data();
    int cross_at = end->on_edge;
    if (end->on_edge < 0) {
        // The facet whose step crosses the edge between meets it there.
        const int k = end->last_first + 1;
        // With labels 0 0 2 2 the step from point 1 to point 2 passes over x, so k is 2, and the
        // crossing is where x's line meets that facet's plane.
        double normal[3];
        if (!fillet_facet_normal(arcs, k, normal) || !meet_plane(pv, xd, arcs.start_point(k), normal, end->crossing))
            return refuse(kRadius);
    } else {
        vec_copy3(pts + 3 * cross_at, end->crossing);
    }
    // The crossing lies inside the edge between.
    double vc[3];
    vec_sub3(end->crossing, pv, vc);
    // t is the position along x, 0 at v and 1 at the far end: a crossing 4 along an edge of length
    // 10 gives 0.4. Both ends are excluded, because the build splits x at this point and needs a
    // piece on either side.
    const double t = vec_dot3(vc, xd) / vec_dot3(xd, xd);
    if (tol_beyond(t, 1.0)) return refuse("\nError - the fillet radius is too large\n");
    if (!tol_beyond(t, 0.0) || !tol_below(t, 1.0)) return refuse(kRadius);
    // Each end face's corner holds nothing of the face.
    std::vector<const double *> first{pv}, second{pv, end->crossing};
    // With n = 4 and labels 0 0 1 2 2, the first polygon is v, p0, p1, crossing and the second v,
    // crossing, p3, p4. Point 2 is the crossing itself and is not entered twice.
    const int first_to = end->on_edge < 0 ? end->last_first : end->on_edge - 1;
    for (int k = 0; k <= first_to; ++k) first.push_back(pts + 3 * k);
    first.push_back(end->crossing);
    const int second_from = end->on_edge < 0 ? end->last_first + 1 : end->on_edge + 1;
    for (int k = second_from; k <= n; ++k) second.push_back(pts + 3 * k);
    // Testing starts at side 1 and leaves out the closing side, because the two sides meeting at v
    // follow the neighbour edge and x. The named vertex and edges are those that legitimately
    // touch the corner.
    if (!fillet_region_clear(def, end->faces[0], first, 1, int(first.size()) - 1, {v}, {e->id, w1->id, x->id}) ||
        !fillet_region_clear(def, end->faces[1], second, 1, int(second.size()) - 1, {v}, {e->id, w2->id, x->id}))
        return refuse(kInterference);
    return 1;
}

int fillet_extend_neighbourhood_build(SolidDefinition *def, const FilletTwoFaceEnd &end, int n, int32_t strip,
                                      int32_t t1, int32_t t2, const std::vector<double> &profile,
                                      std::vector<int32_t> *ids) {
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    (*ids)[size_t(n)] = t2;
    // end and profile must come from a setup that returned 1, and t1 and t2 must already be on the
    // boundaries of the first and second end face, since the growing and cutting look them up
    // there.
    BrepEdge *x = brep_find_edge(def, end.between);
    if (!x) return fail(kMsgFailedToFindAddress);
    BrepEdge *half = nullptr;
    BrepVertex *split = nullptr;
    // Splitting x comes first because the new vertex borders both end faces: the first run ends on
    // it and the second starts from it.
    if (!brep_semv(def, x, end.crossing, &half, &split)) return fail("\nError - failed to split edge make vertex\n");
    const int32_t cross = split->id;
    // When no profile point lies on x, the crossing is an extra vertex between two profile points
    // and does not appear in ids, which keeps exactly n + 1 entries.
    if (end.on_edge >= 0) (*ids)[size_t(end.on_edge)] = cross;
    // Across each end face: grown point by point, closed to where it goes on.
    const int first_to = end.on_edge < 0 ? end.last_first : end.on_edge - 1;
    const int second_from = end.on_edge < 0 ? end.last_first + 1 : end.on_edge + 1;
    // k0 to k1 are the points to grow, both included. For n = 4 and on_edge 2, the first run grows
    // point 1 and the second point 3. An empty range cuts straight from one end to the other.
    struct Run {
        int32_t face, from, to;
        int k0, k1;
    } runs[2] = {{end.faces[0], t1, cross, 1, first_to}, {end.faces[1], cross, t2, second_from, n - 1}};
    for (int s = 0; s < 2; ++s) {
        int32_t at = runs[s].from;
        for (int k = runs[s].k0; k <= runs[s].k1; ++k) {
            BrepVertex *nv = nullptr;
            BrepEdge *ne = nullptr;
            if (!fillet_grow(def, at, runs[s].face, &profile[size_t(3 * k)], &nv, &ne))
                return fail("\nError - failed to make edge vertex\n");
            at = (*ids)[size_t(k)] = nv->id;
        }
        const BrepFace *face = brep_find_face(def, runs[s].face);
        if (!face) return fail(kMsgFailedToFindAddress);
        // The tag is read before the cut and given to the new face, so both parts of the end face
        // carry it.
        const int32_t tag = face->tag;
        BrepEdge *closing = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, runs[s].face, at, runs[s].to, end.normals[s], 0, &closing, &made)) return 0;
        made->tag = tag;
    }
    // The corner goes last, once the cuts have separated it from the rest of the end faces.
    // Killing the edges at the old vertex then merges the pieces round it into strip.
    return fillet_kill_corner(def, {end.vertex}, strip);
}
