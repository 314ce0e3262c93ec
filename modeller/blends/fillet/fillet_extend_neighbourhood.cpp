// The end of an edge fillet across two end faces.
#include "modeller/blends/fillet/fillet_extend_neighbourhood.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kInterference = "\nError - interference detected\n";
const char *const kRadius = "\nError - cannot fillet the edge with this radius\n";

// Prints the message and gives -1, so that a refusal of an end this code does handle stays
// distinct from the silent 0 that setup returns for a vertex whose shape does not fit.
int refuse(const char *message) {
    vel_printf("%s", message);
    return -1;
}

// Which side of the line through p along d point q lies on, in the plane
// with normal n: +1, -1, or 0 on the line.
int side(const double p[3], const double d[3], const double n[3], const double q[3]) {
    // The sign is that of (d x pq) . n. With d = (2,0,0), n = (0,0,1) and q - p = (1,3,0) the
    // product is 6, so q is at +1; with q - p = (1,-3,0) it is at -1. Swapping d or n for its
    // opposite flips the answer, so results compare only when taken with the same d and n.
    double pq[3], c[3];
    vec_sub3(q, p, pq);
    vec_cross(d, pq, c);
    const double s = vec_dot3(c, n);
    return tol_zero(s, 10.0) ? 0 : s > 0 ? 1 : -1;
}

}  // namespace

// Orders the edges and faces round v from w1 to w2, runs the round's generator lines out to those
// faces, and finds where the profile crosses each edge between. The solid is only read. On 0 or
// -1, *end and *profile may be partly filled and must not be used. The fields through and corner,
// which the build step reads, are not set here.
int fillet_extend_neighbourhood_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                                      const BrepEdge *w2, int32_t f1, int32_t f2, const FilletArcs &arcs, bool start,
                                      FilletEndFaces *end, std::vector<double> *profile) {
    // The edges round v from e: e, one wing, the edges between, the other.
    std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    // Four edges are the least that give two end faces: e, the two wings and one edge between.
    if (at.size() < 4) return 0;
    const auto found = std::find(at.begin(), at.end(), e);
    if (found == at.end()) return 0;
    std::rotate(at.begin(), found, at.end());
    // The ring may run either way round v. For example e, w2, x, w1 is turned into e, w1, x, w2; e
    // keeps its place in front. Wings that are not both next to e in the ring do not fit.
    if (at[1] == w2 && at.back() == w1)
        std::reverse(at.begin() + 1, at.end());
    else if (at[1] != w1 || at.back() != w2)
        return 0;
    std::vector<const BrepEdge *> bounds(at.begin() + 1, at.end());  // w1, between ..., w2
    const int m = int(bounds.size()) - 2;                             // edges between
    end->vertex = v;
    end->between.clear();
    end->faces.clear();
    end->normals.clear();
    for (int i = 1; i <= m; ++i) {
        // The edge's own faces may reach v only between e and a wing, never among the end faces.
        if (fillet_edge_borders(def, bounds[size_t(i)], f1) || fillet_edge_borders(def, bounds[size_t(i)], f2))
            return 0;
        end->between.push_back(bounds[size_t(i)]->id);
    }
    // Face s lies between bounds s and s + 1, so m edges between give m + 1 faces; labels, normals
    // and crossings all rely on this numbering.
    for (int s = 0; s <= m; ++s) {
        const int32_t face = fillet_shared_face(def, bounds[size_t(s)], bounds[size_t(s + 1)], f1, f2);
        const BrepFace *f = brep_find_face(def, face);
        const double *normal = f ? brep_point(def, f->normal) : nullptr;
        if (!normal || f->tag < 0) return 0;
        // A face met twice round v would have two corners there, while the build cuts each listed
        // face once.
        for (int32_t g : end->faces)
            if (g == face) return 0;
        end->faces.push_back(face);
        end->normals.insert(end->normals.end(), normal, normal + 3);
    }
    const double *pv = fillet_vertex_point(def, v);
    if (!pv) return 0;
    // Each bounding edge's direction from v, and the side of it each face
    // lies on (towards the face's other bounding edge).
    std::vector<double> dirs(size_t(3 * (m + 2)));
    for (int i = 0; i < m + 2; ++i) {
        const double *far = fillet_vertex_point(def, fillet_far_end(bounds[size_t(i)], v));
        if (!far) return 0;
        vec_sub3(far, pv, &dirs[size_t(3 * i)]);
    }
    auto dir = [&](int i) { return &dirs[size_t(3 * i)]; };
    auto normal = [&](int s) { return &end->normals[size_t(3 * s)]; };
    auto far_of = [&](int i) {
        double q[3];
        vec_add3(pv, dir(i), q);
        return std::array<double, 3>{q[0], q[1], q[2]};
    };
    std::vector<int> in_low(size_t(m + 1)), in_high(size_t(m + 1));
    for (int s = 0; s <= m; ++s) {
        const auto low = far_of(s), high = far_of(s + 1);
        in_low[size_t(s)] = side(pv, dir(s), normal(s), high.data());
        in_high[size_t(s)] = side(pv, dir(s + 1), normal(s), low.data());
        // A zero means that the two bounding edges run on one line, which leaves no side to tell
        // the corner by.
        if (!in_low[size_t(s)] || !in_high[size_t(s)]) return 0;
    }

    // Each generator line leaves the solid in the end face whose corner
    // at v the point lies in, or on an edge between two of them.
    const int n = arcs.n;
    profile->assign(size_t(3 * (n + 1)), 0.0);
    end->label.assign(size_t(n + 1), -1);
    int previous = 0;
    // Labels count along the bounds: 2s is inside face s, 2s + 1 on the edge between faces s and s
    // + 1. With m = 1, 0 is the first face, 1 the edge and 2 the second face.
    for (int k = 0; k <= n; ++k) {
        const double *a = start ? arcs.start_point(k) : arcs.end_point(k);
        const double *b = start ? arcs.end_point(k) : arcs.start_point(k);
        double g[3], p[3];
        vec_sub3(a, b, g);
        int label = -1;
        for (int s = 0; s <= m && label < 0; ++s) {
            if (!fillet_meet_plane(a, g, pv, normal(s), p)) continue;
            const int lo = side(pv, dir(s), normal(s), p), hi = side(pv, dir(s + 1), normal(s), p);
            if ((lo != 0 && lo != in_low[size_t(s)]) || (hi != 0 && hi != in_high[size_t(s)])) continue;
            // A point on a wing takes its face's even label, since only edges between have odd
            // ones; this lets the profile's ends on w1 and w2 count as 0 and 2m.
            if (lo == 0 && s > 0)
                label = 2 * s - 1;
            else if (hi == 0 && s < m)
                label = 2 * s + 1;
            else
                label = 2 * s;
            vec_copy3(p, profile->data() + 3 * k);
        }
        // The profile must go from w1 to w2 without turning back, and may have only one point on
        // each edge between, because that edge is split once.
        if (label < 0 || label < previous || (label % 2 == 1 && label == previous)) return 0;
        end->label[size_t(k)] = label;
        previous = label;
    }
    if (end->label[0] != 0 || previous != 2 * m) return 0;
    // Where the profile crosses each edge between: at a profile point, or
    // where the facet of the step that passes it meets the edge.
    const double *pts = profile->data();
    end->crossings.assign(size_t(3 * m), 0.0);
    for (int i = 1; i <= m; ++i) {
        double *c = &end->crossings[size_t(3 * (i - 1))];
        // The search stops at the latest at k = n, whose label is 2m, and never at 0, whose label
        // is 0. Labels 0,0,1,2,2 give k = 2, an exact hit; labels 0,0,2,2 also give k = 2, but the
        // edge is passed between points 1 and 2.
        int k = 0;
        while (end->label[size_t(k)] < 2 * i - 1) ++k;
        if (end->label[size_t(k)] == 2 * i - 1) {
            vec_copy3(pts + 3 * k, c);
        } else {
            double facet[3];
            if (!fillet_facet_normal(arcs, k, facet) || !fillet_meet_plane(pv, dir(i), arcs.start_point(k), facet, c))
                return refuse(kRadius);
        }
        double vc[3];
        vec_sub3(c, pv, vc);
        // The position along the edge as a fraction: 0 at v, 1 at the far end. The crossing must
        // fall strictly between them, as the edge is to be split there.
        const double t = vec_dot3(vc, dir(i)) / vec_dot3(dir(i), dir(i));
        if (tol_beyond(t, 1.0)) return refuse("\nError - the fillet radius is too large\n");
        if (!tol_beyond(t, 0.0) || !tol_below(t, 1.0)) return refuse(kRadius);
    }
    // Each end face's corner holds nothing of the face.
    for (int s = 0; s <= m; ++s) {
        std::vector<const double *> region{pv};
        region.push_back(s == 0 ? pts : &end->crossings[size_t(3 * (s - 1))]);
        // Points with odd labels are left out, as they are already in the region as crossings.
        for (int k = 1; k < n; ++k)
            if (end->label[size_t(k)] == 2 * s) region.push_back(pts + 3 * k);
        region.push_back(s == m ? pts + 3 * n : &end->crossings[size_t(3 * s)]);
        const int32_t low = bounds[size_t(s)]->id, high = bounds[size_t(s + 1)]->id;
        if (!fillet_region_clear(def, end->faces[size_t(s)], region, 1, int(region.size()) - 1, {v},
                                 {e->id, low, high}))
            return refuse(kInterference);
    }
    return 1;
}

// Splits the edges between first, since the cuts across the faces start and end at those vertices,
// and removes the corner last. With n = 4 and labels 0,0,1,2,2, face 0 is cut t1, point 1, split
// vertex, and face 1 split vertex, point 3, t2. A failure part way leaves the changes made so far
// in the solid.
int fillet_extend_neighbourhood_build(SolidDefinition *def, const FilletEndFaces &end, int n, int32_t strip,
                                      int32_t t1, int32_t t2, const std::vector<double> &profile,
                                      std::vector<int32_t> *ids) {
    const int m = int(end.between.size());
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    (*ids)[size_t(n)] = t2;
    // The edges between split where the profile crosses them.
    std::vector<int32_t> cross(size_t(m + 2), 0);
    cross[0] = t1;
    cross[size_t(m + 1)] = t2;
    for (int i = 1; i <= m; ++i) {
        // A nonzero entry names an existing vertex where the profile passes, so nothing is split;
        // the list may be empty or shorter than between.
        const int32_t at_vertex = size_t(i - 1) < end.through.size() ? end.through[size_t(i - 1)] : 0;
        if (at_vertex) {
            cross[size_t(i)] = at_vertex;
        } else {
            BrepEdge *x = brep_find_edge(def, end.between[size_t(i - 1)]);
            if (!x) return modeller_fail(kMsgFailedToFindAddress);
            BrepEdge *half = nullptr;
            BrepVertex *split = nullptr;
            if (!brep_semv(def, x, &end.crossings[size_t(3 * (i - 1))], &half, &split))
                return modeller_fail("\nError - failed to split edge make vertex\n");
            cross[size_t(i)] = split->id;
        }
        // When no profile point lies on the edge, the split vertex appears in no entry of ids,
        // though the cuts still pass through it.
        for (int k = 0; k <= n; ++k)
            if (end.label[size_t(k)] == 2 * i - 1) (*ids)[size_t(k)] = cross[size_t(i)];
    }
    // Across each end face: grown point by point, closed to where it goes on.
    for (int s = 0; s <= m; ++s) {
        int32_t at = cross[size_t(s)];
        // Points 0 and n are skipped although their labels match the first and last face: they are
        // the existing vertices t1 and t2. A face with no points of its own is cut straight from
        // one crossing to the next.
        for (int k = 1; k < n; ++k) {
            if (end.label[size_t(k)] != 2 * s) continue;
            BrepVertex *nv = nullptr;
            BrepEdge *ne = nullptr;
            if (!fillet_grow(def, at, end.faces[size_t(s)], &profile[size_t(3 * k)], &nv, &ne))
                return modeller_fail("\nError - failed to make edge vertex\n");
            at = (*ids)[size_t(k)] = nv->id;
        }
        const BrepFace *face = brep_find_face(def, end.faces[size_t(s)]);
        if (!face) return modeller_fail(kMsgFailedToFindAddress);
        // Read before the cut and given to the new face, so both parts keep the end face's tag.
        const int32_t tag = face->tag;
        BrepEdge *closing = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, end.faces[size_t(s)], at, cross[size_t(s + 1)], &end.normals[size_t(3 * s)], 0,
                             &closing, &made))
            return 0;
        made->tag = tag;
    }
    // Without a corner list, the end vertex alone is the corner to remove.
    return fillet_kill_corner(def, end.corner.empty() ? std::vector<int32_t>{end.vertex} : end.corner, strip);
}
