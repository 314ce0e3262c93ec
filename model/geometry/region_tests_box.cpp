// The box tests of the region tests (model/geometry/region_tests.h): a point in an
// item box, an item box face touching the region, and a face overlapping
// the region's model box.
#include <cmath>
#include <cstring>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/point_records.h"
#include "kernel/geometry/vectors.h"
#include "model/geometry/plane_tests.h"
#include "model/geometry/region_tests.h"
#include "model/geometry/region_tests_view.h"

namespace {

// Answers whether a point lies in an item's box of eight corners, whether a flat face cuts the
// region's own box, and whether a face of the item box meets the region. The region comes from
// selection_region() on each call, and its model_space flag chooses between model space and
// projected corners. item_box_face_touches_region sends each face to face_box_overlap for a plain
// model-space box; otherwise it reduces the region to one point for inside_face.
const double kFaceTolerance = 1e-4;
const double kInfinity = 1e20;

// k counts from 1, as in the face tables: corner 5 starts at corners[12].
const double *corner(const double corners[24], int k) { return &corners[3 * (k - 1)]; }

// Model space: the point lies on the inner side of both end planes of each
// of the three edges from corner 1.
int point_in_model_box(const double point[3], const double corners[24]) {
    static const int far_corners[3] = {2, 4, 5};
    for (int far : far_corners) {
        double e[3], to_first[3], to_far[3];
        ros3d(corner(corners, 1), corner(corners, far), e);
        ros3d(point, corner(corners, 1), to_first);
        ros3d(point, corner(corners, far), to_far);
        // Only the signs count and a zero passes, so a point on a face is inside. With corner 1 at
        // x = 0 and corner 2 at x = 10, a point at x = 12 has to_far running against e and is
        // rejected.
        if (vec_dot(to_first, e) > 0.0 || vec_dot(to_far, e) < 0.0) return 0;
    }
    return 1;
}

// View: the point (view coordinates) lies in the projection of one face:
// seen from the point, the four corners turn all one way.
int point_in_projected_box(const double point[3], const double corners[24]) {
    static const int faces[6][4] = {{1, 2, 3, 4}, {1, 5, 8, 4}, {1, 5, 6, 2},
                                    {5, 6, 7, 8}, {7, 3, 2, 6}, {7, 3, 4, 8}};
    double projected[8][2];
    for (int k = 0; k < 8; ++k)
        if (!region_view_xy(corner(corners, k + 1), projected[k])) return 0;
    for (const auto &face : faces) {
        double directions[4][2];
        for (int c = 0; c < 4; ++c) dir2d(point, projected[face[c] - 1], directions[c]);
        int below = 0, above = 0;
        for (int c = 0; c < 4; ++c) {
            const double *u = directions[c], *v = directions[(c + 1) % 4];
            double angle = std::atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1]);
            // Turns are brought into 0 to 2 pi, so a clockwise quarter turn becomes 3/2 pi and
            // counts as above.
            if (angle < 0.0) angle += 2.0 * kPi;
            if (angle == kPi) return 1;  // on the face's outline
            if (angle < kPi) ++below;
            else ++above;
        }
        // Both senses are accepted, since a projected face may run either way round. In the unit
        // square, (0.5, 0.5) sees four quarter turns and is inside; from (2, 0.5) the turns differ
        // in sign.
        if (below == 4 || above == 4) return 1;
    }
    return 0;
}

// 1 when the point (z ignored for a projected face) lies inside or on the
// closed outline of the four face points held in the work array.
int inside_face(int array, const double face[12], const double point[3], const double normal[3]) {
    unsigned char records[4 * kPointPenRecordSize];
    for (int c = 0; c < 4; ++c) {
        PointPen record;
        vec_copy(record.point, &face[3 * c]);
        record.word = 1;
        point_pen_write(records, c, record);
    }
    // Starting at -1 makes the answer outside unless qinout sets 0 or more.
    int count = 4, result = -1, want = 0;
    double distance = 0.0;
    // Each call overwrites the same four places, so one array serves all the faces of a run.
    kernel_array_store(array, 1, count, records);
    qinout(point, array, count, normal, &result, want, &distance);
    return result >= 0 ? 1 : 0;
}

// The interval of positions along w (in the plane a, b), from origin, of
// the points given.
struct Interval {
    // Starts empty, with low above high; an interval that gets no points fails the overlap test in
    // face_box_overlap.
    double low = kInfinity, high = -kInfinity;
    void add(double s) {
        if (s < low) low = s;
        if (s > high) high = s;
    }
};

double along(const double p[3], const double origin[3], const double w[2], int a, int b) {
    return (p[a] - origin[a]) * w[0] + (p[b] - origin[b]) * w[1];
}

void interpolate(const double p[3], const double q[3], double dp, double dq, double out[3]) {
    // dp and dq are signed distances from a plane and must differ. dp = 2 and dq = -6 give t =
    // 0.25, a quarter of the way from p to q.
    const double t = dp / (dp - dq);
    for (int i = 0; i < 3; ++i) out[i] = p[i] + t * (q[i] - p[i]);
}

}  // namespace

extern "C" {

int point_in_item_box(const double point[3], const double corners[24]) {
    return selection_region().model_space ? point_in_model_box(point, corners)
                                          : point_in_projected_box(point, corners);
}

int face_box_overlap(const double face[12], const double normal[3]) {
    const SelectionRegion &r = selection_region();
    for (int k = 0; k < 3; ++k) {
        const int a = (k + 1) % 3, b = (k + 2) % 3;
        const double length2 = normal[a] * normal[a] + normal[b] * normal[b];
        // A normal almost along axis k means a face parallel to these two planes, without a usable
        // trace line; the other axes decide. The tolerance is held against a squared length, so
        // the limit on the length is 0.01.
        if (length2 < kFaceTolerance) continue;
        const double length = std::sqrt(length2);
        const double w[2] = {-normal[b] / length, normal[a] / length};
        const double planes[2] = {r.minimum[k], r.maximum[k]};
        for (double plane : planes) {
            // The face's trace on the plane.
            double hits[8][3];
            int n = 0;
            for (int c = 0; c < 4; ++c) {
                const double *p = &face[3 * c], *q = &face[3 * ((c + 1) % 4)];
                const double dp = p[k] - plane, dq = q[k] - plane;
                if (dp * dq > 0.0) continue;
                // Products above zero are gone, so equal values are both 0; this branch also keeps
                // interpolate from dividing by zero.
                if (dp == dq) {  // the edge lies in the plane
                    vec_copy(hits[n++], p);
                    vec_copy(hits[n++], q);
                } else {
                    interpolate(p, q, dp, dq, hits[n++]);
                }
            }
            // A face that reaches none of the six planes, even one lying wholly between them, ends
            // in 0.
            if (n == 0) continue;
            Interval s;
            // hits[0] is the origin for s and for t below, which makes the two intervals
            // comparable.
            for (int i = 0; i < n; ++i) s.add(along(hits[i], hits[0], w, a, b));
            // The box's rectangle in the plane against the face's plane.
            double rect[4][3];
            const double ua[4] = {r.minimum[a], r.maximum[a], r.maximum[a], r.minimum[a]};
            const double ub[4] = {r.minimum[b], r.minimum[b], r.maximum[b], r.maximum[b]};
            double distance[4];
            for (int c = 0; c < 4; ++c) {
                rect[c][k] = plane;
                rect[c][a] = ua[c];
                rect[c][b] = ub[c];
                distance[c] = (rect[c][0] - face[0]) * normal[0] + (rect[c][1] - face[1]) * normal[1] +
                              (rect[c][2] - face[2]) * normal[2];
            }
            Interval t;
            for (int c = 0; c < 4; ++c) {
                if (std::fabs(distance[c]) < kFaceTolerance) t.add(along(rect[c], hits[0], w, a, b));
                const int d = (c + 1) % 4;
                // Opposite signs with a smaller difference mean both corners are within the
                // tolerance and were already added, so the near-zero division can be skipped.
                if (std::fabs(distance[c] - distance[d]) > kFaceTolerance && distance[c] * distance[d] < 0.0) {
                    double cross[3];
                    interpolate(rect[c], rect[d], distance[c], distance[d], cross);
                    t.add(along(cross, hits[0], w, a, b));
                }
            }
            // The intervals must overlap by more than the tolerance: 0 to 5 and 4 to 9 do, 0 to 5
            // and 5 to 9 do not. A trace of a single point still counts when it lies well inside
            // t.
            if (t.low < s.high - kFaceTolerance && s.low + kFaceTolerance < t.high) return 1;
        }
    }
    return 0;
}

int item_box_face_touches_region(const double corners[24]) {
    static const int faces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                    {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
    const SelectionRegion &r = selection_region();
    const bool box = r.model_space && !r.circular;
    int array = 0;
    if (!box) {
        int size = kPointPenRecordSize, count = 4, status = 0;
        kernel_array_alloc(size, count, &array, &status);
        // Nothing has been allocated yet, so this is the one exit that needs no release.
        if (status != 0) return 0;
    }
    int touches = 0;
    for (int f = 0; f < 6 && !touches; ++f) {
        double face[12];
        bool projected = true;
        for (int c = 0; c < 4; ++c) {
            double *p = &face[3 * c];
            if (r.model_space) {
                vec_copy(p, corner(corners, faces[f][c]));
            } else {
                projected = region_view_xy(corner(corners, faces[f][c]), p);
                if (!projected) break;
                p[2] = 0.0;
            }
        }
        // One corner without a projection ends the search with 0; leaving by break still reaches
        // the release of the array.
        if (!projected) break;
        if (!r.model_space) {
            const double up[3] = {0.0, 0.0, 1.0};
            const double at[3] = {r.minimum[0], r.minimum[1], 0.0};
            touches = inside_face(array, face, at, up);
            continue;
        }
        double e1[3], e2[3], u1[3], u2[3], cross[3], normal[3];
        for (int i = 0; i < 3; ++i) {
            e1[i] = face[i] - face[3 + i];
            e2[i] = face[6 + i] - face[3 + i];
        }
        vec_normalize(e1, u1);
        vec_normalize(e2, u2);
        vecpro(u1, u2, cross);
        vec_normalize(cross, normal);
        if (box) {
            touches = face_box_overlap(face, normal);
            continue;
        }
        const double dist = vec_dot(face, normal) - vec_dot(r.minimum, normal);
        // Here r.minimum serves as the centre of a sphere. Squaring drops the sign of dist, which
        // depends on the way the normal points.
        if (dist * dist > r.radius * r.radius) continue;
        double moved[3];
        // The foot of the centre on the face's plane. With the centre at z = 0 and the face at z =
        // 3, a normal up gives dist 3 and a normal down gives -3; both lead to z = 3.
        movdc(r.minimum, moved, normal, dist);
        touches = inside_face(array, face, moved, normal);
    }
    if (array) kernel_array_free(array);
    return touches;
}
}
