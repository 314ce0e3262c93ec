// Placement transformations of submodels, and the arcs that a placement
// stretches unevenly turned into the series along the ellipses they become.
#include "model/edit/placement_transform.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/geometry/vectors.h"
#include "model/geometry/geometry_arcs.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_resize.h"

namespace {

// The segments of the series that stands for a stretched arc: as many to
// the full turn as the DXF import gives the circles of stretched blocks.
const int kSeriesSegmentsPerTurn = 64;
const double kRoundTolerance = 1e-9;

// The inverse transpose of the 3 x 3 matrix (rows); false when singular.
bool inverse_transpose(const double m[9], double out[9]) {
    const double c00 = m[4] * m[8] - m[5] * m[7], c01 = m[5] * m[6] - m[3] * m[8], c02 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (det == 0.0) return false;
    // The cofactor matrix divided by the determinant.
    const double c[9] = {c00,
                         c01,
                         c02,
                         m[2] * m[7] - m[1] * m[8],
                         m[0] * m[8] - m[2] * m[6],
                         m[1] * m[6] - m[0] * m[7],
                         m[1] * m[5] - m[2] * m[4],
                         m[2] * m[3] - m[0] * m[5],
                         m[0] * m[4] - m[1] * m[3]};
    for (int k = 0; k < 9; ++k) out[k] = c[k] / det;
    return true;
}

void linear_apply(const double m[16], const double d[3], double out[3]) {
    for (int j = 0; j < 3; ++j) out[j] = m[4 * j] * d[0] + m[4 * j + 1] * d[1] + m[4 * j + 2] * d[2];
}

// True when the linear part of the point matrix keeps circles in the plane
// of the unit directions u and v round: their images as long as each other
// and square to each other.
bool keeps_round(const double m[16], const double u[3], const double v[3]) {
    double mu[3], mv[3];
    linear_apply(m, u, mu);
    linear_apply(m, v, mv);
    const double a = vec_dot(mu, mu), b = vec_dot(mv, mv), scale = std::fmax(a, b);
    return std::fabs(a - b) <= kRoundTolerance * scale && std::fabs(vec_dot(mu, mv)) <= kRoundTolerance * scale;
}

// Remakes the arc, in place, as the vector series of its polyline in its
// own pen (a move to the first point). False (the arc unchanged) when its
// block cannot grow.
bool arc_to_series(ItemRecord *item, int in_model, long *grown) {
    int n = kSeriesSegmentsPerTurn;
    std::vector<double> points;
    if (!arc_polyline_points(item, &n, &points)) return false;
    const int32_t pen = item_int(item, arc_layout::pen);
    const size_t count = size_t(n) + 1;
    const size_t points_at = series_layout::fixed, words_at = points_at + 24 * count;
    const int delta = int(words_at + 4 * count) - int(arc_layout::fixed);
    if (!item_data_resize(item, item->data + arc_layout::fixed, delta, in_model)) return false;
    if (grown) *grown += delta;
    item->type = item->type < 0 ? -kVectorSeries : kVectorSeries;
    std::memset(item->data, 0, words_at + 4 * count);
    block_set_int(item->data, series_layout::header, int32_t(count));
    block_set_int(item->data, series_layout::points, int32_t(points_at));
    block_set_int(item->data, series_layout::words, int32_t(words_at));
    for (size_t k = 0; k < count; ++k) {
        block_set_point(item->data, points_at + 24 * k, &points[3 * k]);
        block_set_int(item->data, words_at + 4 * k, k == 0 ? 0 : pen);
    }
    return true;
}

// True when the arc goes out of round under the placement.
bool stretched_arc(const ItemRecord *item, const ItemTransform &t) {
    if (std::abs(item->type) != kArc) return false;
    double u[3], normal[3], v[3];
    item_point(item, arc_layout::start_dir, u);
    item_point(item, arc_layout::normal, normal);
    vecpro(normal, u, v);
    double length = 0.0;
    if (!vec_normalise(u, u, &length) || !vec_normalise(v, v, &length)) return false;
    return !keeps_round(t.point_matrix, u, v);
}

}  // namespace

bool placement_transform(const double origin[3], const double *scale, const double *axes, ItemTransform *t) {
    const double unit[3] = {1.0, 1.0, 1.0};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double *s = scale ? scale : unit;
    const double *a = axes ? axes : identity;
    double smallest = std::fabs(s[0]);
    for (int k = 1; k < 3; ++k) smallest = std::fmin(smallest, std::fabs(s[k]));
    if (smallest == 0.0) return false;
    ItemTransform out = identity_transform();
    double linear[9];
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            out.point_matrix[4 * j + i] = linear[3 * j + i] = a[3 * j + i] * s[i];
            out.normal_matrix[3 * j + i] = a[3 * j + i] / s[i];
        }
        out.point_matrix[4 * j + 3] = origin[j];
        out.offset[j] = origin[j];
        out.axis_factors[j] = s[j] / smallest;
        if (out.axis_factors[j] != 1.0) out.axis_scale_flag = 1;
        if (origin[j] != 0.0) out.offset_flag = 1;
    }
    // Axes that are not square to each other (a submodel placed within a
    // submodel stretched unevenly) carry normals by the inverse transpose,
    // which for square axes is the matrix above.
    double normals[9];
    if (axes && inverse_transpose(linear, normals)) std::memcpy(out.normal_matrix, normals, sizeof normals);
    if (axes) {
        out.rotation_flag = 1;
        std::memcpy(out.rotation, axes, sizeof out.rotation);
    }
    out.scale = smallest;
    out.scale_flag = smallest != 1.0;
    *t = out;
    return true;
}

bool placement_is_identity(const double origin[3], const double *scale, const double *axes) {
    if (axes) return false;
    for (int k = 0; k < 3; ++k)
        if (origin[k] != 0.0 || (scale && scale[k] != 1.0)) return false;
    return true;
}

int placement_apply(ItemRecord *item, const ItemTransform &t, int in_model, long *grown) {
    if (stretched_arc(item, t) && !arc_to_series(item, in_model, grown)) return 0;
    int status = 0;
    return trans_item(item, t.point_matrix, t.normal_matrix, t.rotation_flag, t.rotation, t.scale_flag, t.scale,
                      t.axis_scale_flag, t.axis_factors, t.offset_flag, t.offset, 0, &status);
}
