// The offset pass: each vertex moves to where the planes of its faces meet
// after each plane has moved by the offset along its normal, then the
// boxes of faces, shells and the definition are recomputed.
#include <array>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/operations/brep_passes.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

// Used where the edges around a vertex cannot be followed or no new position can be derived.
const char *const kInvalidSolid = "\nError - invalid solid definition\n";

// Box corners held by two geometry ids, both present.
int box_records(SolidDefinition *def, int32_t min_id, int32_t max_id, BrepGeometry **lo, BrepGeometry **hi) {
    *lo = brep_find_geometry(def, min_id);
    *hi = brep_find_geometry(def, max_id);
    if (!*lo || !*hi) return euler_fail(kMsgFailedToFindAddress);
    return 1;
}

// Lowers a coordinate of the minimum or else raises the maximum.
void grow(double min[3], double max[3], const double p[3]) {
    // The box must already hold a point, so that min is not above max; a coordinate can then pass
    // only one of the two bounds, and the else is enough.
    for (int i = 0; i < 3; ++i) {
        if (p[i] < min[i])
            min[i] = p[i];
        else if (p[i] > max[i])
            max[i] = p[i];
    }
}

}  // namespace

// Collects the normals of the faces around v, solves for the new position and checks it against
// every plane. The point record is written last, so a failure leaves this vertex where it was.
int brep_offset_vertex(SolidDefinition *def, BrepVertex *v, double x, double out[3]) {
    BrepGeometry *g = brep_find_geometry(def, v->point);
    BrepEdge *first = v->edge > 0 ? brep_find_edge(def, v->edge) : nullptr;
    if (!g || !first) return euler_fail(kInvalidSolid);
    const double *vp = g->xyz;
    std::vector<std::array<double, 3>> normals;
    double sum[3] = {0, 0, 0};
    const BrepEdge *k = first;
    // Bounds the walk by the vertex's valence, so that a damaged edge ring ends in an error and
    // not in an endless loop.
    const int limit = v->valence > 0 ? v->valence + 1 : 1;
    for (int step = 0;; ++step) {
        BrepEdge *next;
        BrepLoop *nl, *pl;
        BrepVertex *far;
        const double *fp;
        if (step > limit || !brep_edge_from_edge(def, k, v->id, 1, &next, &nl, &pl, &far, &fp))
            return euler_fail(kInvalidSolid);
        // The end at which the edge meets v decides which of its two loops is used, so each step
        // around the vertex adds one face.
        const BrepLoop *l = next->vend == v->id ? nl : pl;
        const BrepFace *f = brep_find_face(def, l->face);
        const double *n = f ? brep_point(def, f->normal) : nullptr;
        if (!n) return euler_fail(kMsgFailedToFindAddress);
        normals.push_back({n[0], n[1], n[2]});
        vec_add3(sum, n, sum);
        // Tested after the face is added, so the face reached with the first edge is included
        // before the walk ends.
        if (next == first) break;
        k = next;
    }
    const int count = static_cast<int>(normals.size());
    if (count < 3) vel_printf("\nNeighbourhood has %d faces\n", count);
    double acc[3] = {0, 0, 0}, d[3] = {0, 0, 0}, r[3];
    int met = 0;
    // Each triple of planes that meets in a point gives a candidate, and the mean of these is
    // used. At a cube corner (1,1,1) with normals x, y, z and offset 0.5, the only triple gives
    // (1.5,1.5,1.5).
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            if (vec_parallel(normals[i].data(), normals[j].data())) continue;
            for (int m = j + 1; m < count; ++m) {
                double q[3];
                if (!offset_vertex_point(normals[i].data(), normals[j].data(), normals[m].data(), vp, x, q))
                    continue;
                vec_add3(acc, q, acc);
                ++met;
            }
        }
    if (met > 0) {
        vec_scale3(1.0 / met, acc, r);
        vec_sub3(r, vp, d);
    } else {
        // No triple meets in a point, as on a flat area or along a straight edge. The vertex then
        // moves along the mean normal direction, by the average of the distances to the moved
        // planes. Normals x and y with offset 1 give t = 1.414 twice, and so d = (1,1,0).
        double s[3];
        // Normals that cancel out leave no direction to move in.
        if (!vec_unit3(sum, s)) return euler_fail(kInvalidSolid);
        for (const auto &n : normals) {
            double moved[3];
            for (int i = 0; i < 3; ++i) moved[i] = vp[i] + x * n[i];
            int single;
            double t;
            if (!LINEVPLA(n.data(), moved, vp, s, &single, &t) || !single) return euler_fail(kInvalidSolid);
            for (int i = 0; i < 3; ++i) d[i] += t * s[i];
        }
        vec_scale3(1.0 / count, d, d);
        vec_add3(vp, d, r);
    }
    // With more than three faces the moved planes need not share a point, and the mean would then
    // miss some of them. The step along each normal must equal x within tolerance.
    for (const auto &n : normals) {
        const double miss = vec_dot3(d, n.data()) - x;
        if (std::fabs(miss) > (std::fabs(miss) + 1) * modeller_tol)
            return euler_fail("\nError - numerical instability for offset\n");
    }
    vec_copy3(r, g->xyz);
    vec_copy3(r, out);
    return 1;
}

// Overwrites the face's existing box records, and only after the whole loop has been walked. Inner
// loops are not visited.
int brep_face_box_from_loop(SolidDefinition *def, BrepFace *f) {
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    BrepGeometry *lo, *hi;
    if (!l || !box_records(def, f->box_min, f->box_max, &lo, &hi)) return euler_fail(kMsgFailedToFindAddress);
    bool first = true;
    double min[3], max[3];
    // Only the end point of each side is used; around a closed loop that takes in every corner
    // once.
    if (!brep_walk_loop_sides(def, l, [&](const double *, const double *b) {
            if (first) {
                vec_copy3(b, min);
                vec_copy3(b, max);
                first = false;
            } else {
                grow(min, max, b);
            }
            return true;
        }))
        return 0;
    vec_copy3(min, lo->xyz);
    vec_copy3(max, hi->xyz);
    return 1;
}

// The order of vertices does not matter: each new position depends on the vertex's own point and
// on face normals, which this pass does not change.
int brep_offset_vertices(SolidDefinition *def, double x) {
    BrepGeometry *dlo, *dhi;
    if (!box_records(def, def->box_min, def->box_max, &dlo, &dhi)) return 0;
    bool first_shell = true;
    for (int32_t sid = def->first_shell; sid > 0;) {
        BrepShell *s = brep_find_shell(def, sid);
        BrepGeometry *lo, *hi;
        if (!s) return euler_fail(kMsgFailedToFindAddress);
        if (!box_records(def, s->box_min, s->box_max, &lo, &hi)) return 0;
        // The first moved vertex replaces the old shell box. Growing the old one would leave it
        // too large after an inward offset.
        bool first_vertex = true;
        for (int32_t vid = s->first_vertex; vid > 0;) {
            BrepVertex *v = brep_find_vertex(def, vid);
            if (!v) return euler_fail(kMsgFailedToFindAddress);
            double p[3];
            if (!brep_offset_vertex(def, v, x, p)) return 0;
            if (first_vertex) {
                vec_copy3(p, lo->xyz);
                vec_copy3(p, hi->xyz);
                first_vertex = false;
            } else {
                grow(lo->xyz, hi->xyz, p);
            }
            vid = v->next;
        }
        // Face boxes are read from the vertex points, so this must wait until all vertices of the
        // shell have moved.
        for (int32_t fid = s->first_face; fid > 0;) {
            BrepFace *f = brep_find_face(def, fid);
            if (!f) return euler_fail(kMsgFailedToFindAddress);
            if (!brep_face_box_from_loop(def, f)) return euler_fail("\nError - failed to update face box\n");
            fid = f->next;
        }
        // The definition's box likewise restarts from the first shell and then takes in the
        // others.
        if (first_shell) {
            vec_copy3(lo->xyz, dlo->xyz);
            vec_copy3(hi->xyz, dhi->xyz);
            first_shell = false;
        } else {
            for (int i = 0; i < 3; ++i) {
                dlo->xyz[i] = std::fmin(dlo->xyz[i], lo->xyz[i]);
                dhi->xyz[i] = std::fmax(dhi->xyz[i], hi->xyz[i]);
            }
        }
        sid = s->next;
    }
    return 1;
}
