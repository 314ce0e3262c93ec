// trans_item by item type, and the selection routines built on it.
#include "model/edit/item_transform.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"
#include "model/api/api_draw.h"
#include "model/store/item_access.h"
#include "model/store/item_list.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

namespace {

const double kFullTurn = 2.0 * std::acos(-1.0);
const double kTurnTolerance = 1e-7;

// The arguments of one trans_item call and the steps it applies.
struct Mapping {
    const double *m;      // 4 x 4 point matrix
    const double *n;      // 3 x 3 normal matrix
    int rotate;
    const double *r;
    int scaled;
    double scale;
    int axis_scaled;
    const double *factors;
    int offset_flag;
    const double *offset;
    bool check;

    double sign(int k) const { return axis_scaled && factors[k] < 0.0 ? -1.0 : 1.0; }
    int mirrors() const { return (sign(0) < 0) + (sign(1) < 0) + (sign(2) < 0); }
    double size_factor() const { return scaled ? std::fabs(scale) : 1.0; }

    // A point through the point matrix; false when it maps to infinity.
    bool point(const double p[3], double out[3]) const {
        double w = m[12] * p[0] + m[13] * p[1] + m[14] * p[2] + m[15];
        if (w == 0.0) return false;
        double q[3];
        for (int i = 0; i < 3; ++i)
            q[i] = (m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3]) / w;
        std::memcpy(out, q, sizeof q);
        return true;
    }
    // A direction mirrored and turned.
    void direction(const double d[3], double out[3]) const {
        double s[3] = {sign(0) * d[0], sign(1) * d[1], sign(2) * d[2]};
        if (rotate)
            mat3_apply(r, s, out);
        else
            vec_copy(out, s);
    }
    // A normal through the normal matrix, of unit length; false when it
    // degenerates.
    bool normal(const double v[3], double out[3]) const {
        double t[3], length;
        mat3_apply(n, v, t);
        return vec_normalise(t, out, &length) != 0;
    }
};

// A point field of the block moved through the point matrix (left alone
// when undefined under the check flag). False when it maps to infinity.
bool move_point(ItemRecord *item, size_t offset, const Mapping &map) {
    double p[3];
    item_point(item, offset, p);
    if (map.check && is_undefined_point(p)) return true;
    if (!map.point(p, p)) return false;
    item_set_point(item, offset, p);
    return true;
}

bool defined_at(const ItemRecord *item, size_t offset) {
    double p[3];
    item_point(item, offset, p);
    return !is_undefined_point(p);
}

bool turn_direction(ItemRecord *item, size_t offset, const Mapping &map, bool unit) {
    double d[3], out[3], length;
    item_point(item, offset, d);
    map.direction(d, out);
    if (unit && !vec_normalise(out, out, &length)) return false;
    item_set_point(item, offset, out);
    return true;
}

bool turn_normal(ItemRecord *item, size_t offset, const Mapping &map) {
    double v[3];
    item_point(item, offset, v);
    if (!map.normal(v, v)) return false;
    item_set_point(item, offset, v);
    return true;
}

void scale_real(ItemRecord *item, size_t offset, double factor) {
    item_set_real(item, offset, item_real(item, offset) * factor);
}

bool vertex_items(ItemRecord *item, const Mapping &map, int type) {
    const int n = item_vertex_count(item);
    const int arrays = type == kIrregular ? 2 : 1;
    if (map.check) {
        bool any = false;
        double p[3];
        for (int a = 0; a < arrays && !any; ++a)
            for (int k = 0; k < n && !any; ++k)
                any = item_vertex(item, VertexArray(a), k, p) && !is_undefined_point(p);
        if (!any) return true;
    }
    for (int a = 0; a < arrays; ++a) {
        double p[3];
        for (int k = 0; item_vertex(item, VertexArray(a), k, p); ++k) {
            if (map.check && is_undefined_point(p)) continue;
            if (!map.point(p, p)) return false;
            item_set_vertex(item, VertexArray(a), k, p);
        }
    }
    switch (type) {
    case kSurface: return turn_normal(item, surface_layout::normal, map);
    case kSolid: {
        if (!turn_normal(item, solid_layout::normal, map)) return false;
        double d[3], origin[3] = {0.0, 0.0, 0.0}, moved[3], length;
        item_point(item, solid_layout::direction, d);
        if (!map.point(d, d) || !map.point(origin, moved)) return false;
        vec_sub(d, moved);
        if (!vec_normalise(d, d, &length)) return false;
        item_set_point(item, solid_layout::direction, d);
        scale_real(item, solid_layout::depth, length);
        return true;
    }
    case kIrregular: {
        if (!turn_normal(item, irregular_layout::normal, map)) return false;
        double second[3];
        item_point(item, irregular_layout::second, second);
        return vec_dot(second, second) == 0.0 || turn_normal(item, irregular_layout::second, map);
    }
    default: return true;
    }
}

bool pipe(ItemRecord *item, const Mapping &map, int kind) {
    if (map.check && !defined_at(item, pipe_layout::start) && !defined_at(item, pipe_layout::end)) return true;
    if (!move_point(item, pipe_layout::start, map) || !move_point(item, pipe_layout::end, map)) return false;
    double start[3], end[3], axis[3] = {0.0, 0.0, 0.0}, length = 0.0;
    item_point(item, pipe_layout::start, start);
    item_point(item, pipe_layout::end, end);
    // Kinds 4 and 5 point from the start to the end, kind 7 the other way;
    // kind 6 keeps its own axis, and a degenerate one keeps the old, turned.
    bool recomputed = false;
    if (kind != 6) {
        vec_copy(axis, kind == 7 ? start : end);
        vec_sub(axis, kind == 7 ? end : start);
        recomputed = vec_normalise(axis, axis, &length) != 0;
    }
    if (recomputed)
        item_set_point(item, pipe_layout::vector, axis);
    else if (!turn_direction(item, pipe_layout::vector, map, kind == 6))
        return false;
    if (map.scaled) {
        scale_real(item, pipe_layout::size1, map.size_factor());
        if (kind == 7)
            item_set_real(item, pipe_layout::size2, dist3d(start, end));
        else
            scale_real(item, pipe_layout::size2, map.size_factor());
    }
    return true;
}

bool bend(ItemRecord *item, const Mapping &map) {
    const double factor = map.scaled ? map.scale : 1.0;
    for (int k = 0; k < 4; ++k) {
        const size_t at = bend_layout::points + 24 * size_t(k);
        double p[3], out[3];
        item_point(item, at, p);
        if (map.check && is_undefined_point(p)) continue;
        for (double &c : p) c *= factor;
        map.direction(p, out);
        if (map.offset_flag) vec_add(out, map.offset);
        item_set_point(item, at, out);
    }
    // The plane normal follows the legs: under an odd number of mirrors it
    // turns round.
    for (int k = 4; k < 7; ++k)
        if (!turn_direction(item, bend_layout::points + 24 * size_t(k), map, true)) return false;
    if (map.mirrors() % 2) {
        double normal[3];
        item_point(item, bend_layout::points + 96, normal);
        vec_negate(normal);
        item_set_point(item, bend_layout::points + 96, normal);
    }
    scale_real(item, bend_layout::size1, map.size_factor());
    scale_real(item, bend_layout::size2, map.size_factor());
    return true;
}

// A placement of its own (a point q goes to A (s q) + O) followed by the
// map: the linear part of the map times A diag(s), split again into axes of
// unit length (the columns) and their lengths as the scale factors, each
// factor keeping the sign it had, so that a mirror stays a negative factor.
// Unequal factors of the map thus reach a submodel or solid instance
// placed within a submodel, whatever its axes; axes that come out not
// square to each other (a turned item stretched unevenly) are kept as they
// are. A submodel stores the rows of A, a solid instance the images of its
// axes (the columns), as the modeller takes them. An item whose axes or
// scales are not set starts from none. False when the map flattens an axis.
bool placement(ItemRecord *item, const Mapping &map, int type) {
    if (map.check && !defined_at(item, placement_layout::origin)) return true;
    if (!move_point(item, placement_layout::origin, map)) return false;
    const bool columns = type == kInstance;
    double s[3] = {1, 1, 1}, stored[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, a[9];
    const bool scaled = item_int(item, placement_layout::flags1) & 1,
               turned = item_int(item, placement_layout::flags2) & 1;
    if (scaled) item_point(item, placement_layout::scale, s);
    if (turned)
        for (int row = 0; row < 3; ++row)
            item_point(item, placement_layout::axes + 24 * size_t(row), stored + 3 * row);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) a[3 * j + i] = columns ? stored[3 * i + j] : stored[3 * j + i];
    double axes[9], scale[3];
    bool moved_axes = false;
    for (int i = 0; i < 3; ++i) {
        double column[3];
        for (int j = 0; j < 3; ++j)
            column[j] = (map.m[4 * j] * a[i] + map.m[4 * j + 1] * a[3 + i] + map.m[4 * j + 2] * a[6 + i]) * s[i];
        const double length = std::sqrt(vec_dot(column, column));
        if (length == 0.0) return false;
        const double sign = s[i] * (map.scaled && map.scale < 0.0 ? -1.0 : 1.0) * map.sign(i) < 0.0 ? -1.0 : 1.0;
        scale[i] = sign * length;
        for (int j = 0; j < 3; ++j) {
            const double v = column[j] / scale[i];
            axes[columns ? 3 * i + j : 3 * j + i] = v;
            if (std::fabs(v - (i == j ? 1.0 : 0.0)) > kTurnTolerance) moved_axes = true;
        }
    }
    item_set_point(item, placement_layout::scale, scale);
    for (int row = 0; row < 3; ++row) item_set_point(item, placement_layout::axes + 24 * size_t(row), axes + 3 * row);
    bool unit = true;
    for (double f : scale)
        if (std::fabs(f - 1.0) > kTurnTolerance) unit = false;
    if (!unit || map.scaled || map.axis_scaled)
        item_set_int(item, placement_layout::flags1, item_int(item, placement_layout::flags1) | 1);
    if (moved_axes || map.rotate || map.mirrors())
        item_set_int(item, placement_layout::flags2, item_int(item, placement_layout::flags2) | 1);
    return true;
}

// The radius factor of an arc under axis factors: only when the normal lies
// along a coordinate axis and the factors of the other two axes are equal.
double arc_axis_factor(const double normal[3], const double factors[3]) {
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(std::fabs(normal[k]) - 1.0) > kTurnTolerance) continue;
        double a = std::fabs(factors[(k + 1) % 3]), b = std::fabs(factors[(k + 2) % 3]);
        return a == b ? a : 1.0;
    }
    return 1.0;
}

bool arc(ItemRecord *item, const Mapping &map) {
    if (map.check && !defined_at(item, arc_layout::centre)) return true;
    double old_normal[3];
    item_point(item, arc_layout::normal, old_normal);
    if (!move_point(item, arc_layout::centre, map) || !turn_direction(item, arc_layout::start_dir, map, true) ||
        !turn_direction(item, arc_layout::normal, map, true))
        return false;
    double factor = map.size_factor();
    if (map.axis_scaled) factor *= arc_axis_factor(old_normal, map.factors);
    scale_real(item, arc_layout::radius, factor);
    double sweep = item_real(item, arc_layout::sweep);
    if (map.mirrors() % 2) sweep = -sweep;
    double normal[3];
    item_point(item, arc_layout::normal, normal);
    if (normal[2] < 0.0) {
        vec_negate(normal);
        item_set_point(item, arc_layout::normal, normal);
        sweep = -sweep;
    }
    if (std::fabs(std::fabs(sweep) - kFullTurn) <= kTurnTolerance) sweep = kFullTurn;
    item_set_real(item, arc_layout::sweep, sweep);
    return true;
}

// A text angle turned with the text's direction in its plane.
bool turn_angle(ItemRecord *item, size_t offset, const Mapping &map) {
    double a = item_real(item, offset);
    double d[3] = {std::cos(a), std::sin(a), 0.0}, out[3];
    map.direction(d, out);
    if (std::hypot(out[0], out[1]) < kTurnTolerance) return false;
    item_set_real(item, offset, std::atan2(out[1], out[0]));
    return true;
}

bool texts(ItemRecord *item, const Mapping &map, int type) {
    if (type == kAnnotation) {
        if (map.check && !defined_at(item, annotation_layout::position)) return true;
        return move_point(item, annotation_layout::position, map) && turn_angle(item, annotation_layout::angle, map);
    }
    std::vector<size_t> points;
    for (int k = 0; k < 3; ++k) points.push_back(dimension_layout::points3 + 24 * size_t(k));
    for (int k = 0; k < 4; ++k) points.push_back(dimension_layout::points4 + 24 * size_t(k));
    points.push_back(dimension_layout::text_pos);
    if (map.check) {
        bool any = false;
        for (size_t at : points) any = any || defined_at(item, at);
        if (!any) return true;
    }
    for (size_t at : points)
        if (!move_point(item, at, map)) return false;
    return turn_angle(item, dimension_layout::text_angle, map);
}

bool transform_data(ItemRecord *item, const Mapping &map) {
    const int type = std::abs(item->type);
    switch (type) {
    case kSurface: case kSolid: case kVectorSeries: case kIrregular: return vertex_items(item, map, type);
    case 4: case 5: case 6: case 7: return pipe(item, map, type);
    case kBend: return bend(item, map);
    case kTee:
        if (map.check && !defined_at(item, tee_layout::point)) return true;
        if (!move_point(item, tee_layout::point, map) || !turn_direction(item, tee_layout::u, map, false) ||
            !turn_direction(item, tee_layout::v, map, false))
            return false;
        scale_real(item, tee_layout::size1, map.size_factor());
        scale_real(item, tee_layout::size2, map.size_factor());
        return true;
    case kSubmodel: case kInstance: return placement(item, map, type);
    case kArc: return arc(item, map);
    case kAnnotation: case kDimension: return texts(item, map, type);
    case kPoint: return move_point(item, point_layout::position, map);
    case kLine:
        if (map.check) return true;
        return move_point(item, line_layout::point, map) && turn_direction(item, line_layout::direction, map, true);
    case kGdim: return move_point(item, gdim_layout::text_pos, map);
    case kProfile: case kShapeBody: case kShapeShell: case kShapeSurface: case kShapeCurve: {
        ModelStoreHooks &hooks = model_store_hooks();
        if (!hooks.shape_item_transform) {
            model_message(16, 206);
            return false;
        }
        return hooks.shape_item_transform(item, map.m) != 0;
    }
    default: return true;
    }
}

// A changed item loses the display lists it was drawn into (the renderer
// would show it where it was), whether the change went through or not.
bool transform(ItemRecord *item, const Mapping &map) {
    const bool done = transform_data(item, map);
    display_object_forget(item->id);
    return done;
}

int apply(ItemRecord *item, const ItemTransform &t, int check) {
    int status = 0;
    return trans_item(item, t.point_matrix, t.normal_matrix, t.rotation_flag, t.rotation, t.scale_flag, t.scale,
                      t.axis_scale_flag, t.axis_factors, t.offset_flag, t.offset, check, &status);
}

// The items of the list, or of the selection when there is no list.
std::vector<ItemRecord *> chosen(const int *mode, const int *n, ItemList **list) {
    std::vector<ItemRecord *> items;
    if (list && *list) {
        for (int k = 0; k < list_length(*list); ++k)
            if (ItemRecord *item = list_item_at(*list, k)) items.push_back(item);
        return items;
    }
    if ((*mode >= 1 && *mode <= 10) || *mode == 14) items = selection_items(*mode, *n, nullptr, false);
    return items;
}

int apply_all(const std::vector<ItemRecord *> &items, const ItemTransform &t, int check) {
    for (ItemRecord *item : items)
        if (!apply(item, t, check)) return 0;
    return 1;
}

}  // namespace

ItemTransform identity_transform() {
    ItemTransform t;
    std::memset(&t, 0, sizeof t);
    for (int k = 0; k < 4; ++k) t.point_matrix[5 * k] = 1.0;
    for (int k = 0; k < 3; ++k) {
        t.normal_matrix[4 * k] = 1.0;
        t.rotation[4 * k] = 1.0;
        t.axis_factors[k] = 1.0;
    }
    t.scale = 1.0;
    return t;
}

extern "C" {

int trans_item(ItemRecord *item, const double point_matrix[16], const double normal_matrix[9], int rotation_flag,
               const double rotation[9], int scale_flag, double scale, int axis_scale_flag,
               const double axis_factors[3], int offset_flag, const double offset[3], int check_flag, int *status) {
    *status = 1;
    if (!item) return 0;
    const Mapping map{point_matrix, normal_matrix, rotation_flag, rotation, scale_flag, scale, axis_scale_flag,
                      axis_factors, offset_flag, offset, check_flag != 0};
    bool done = transform(item, map);
    model_mark_modified();
    if (!done) return 0;
    *status = 0;
    return 1;
}

int trans_shifit(const int *mode, const int *n, ItemList **list, const double shift[3], const int *check) {
    ItemTransform t = identity_transform();
    for (int k = 0; k < 3; ++k) {
        t.point_matrix[4 * k + 3] = shift[k];
        t.offset[k] = shift[k];
    }
    t.offset_flag = 1;
    return apply_all(chosen(mode, n, list), t, check ? *check : 0);
}

int trans_swivit(const int *mode, const int *n, ItemList **list, const double point[3], const double matrix[9],
                 const int *check) {
    ItemTransform t = identity_transform();
    double turned[3];
    mat3_apply(matrix, point, turned);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) t.point_matrix[4 * i + j] = matrix[3 * i + j];
        t.point_matrix[4 * i + 3] = point[i] - turned[i];
        t.offset[i] = point[i] - turned[i];
    }
    std::memcpy(t.normal_matrix, matrix, 9 * sizeof(double));
    std::memcpy(t.rotation, matrix, 9 * sizeof(double));
    t.rotation_flag = 1;
    t.offset_flag = 1;
    return apply_all(chosen(mode, n, list), t, check ? *check : 0);
}

int items_transform(int mode, int n, const char *name, const ItemTransform *records, int count, int flag) {
    if (mode < 1 || mode > 10) return 1;
    for (ItemRecord *item : selection_items(mode, n, name, false))
        for (int k = 0; k < count; ++k)
            if (!apply(item, records[k], flag)) return 0;
    return 1;
}

int items_transform_scalar(int mode, int n, const char *name, double value, int integer) {
    if (mode < 1 || mode > 10) return 1;
    ItemTransform t = identity_transform();
    for (int k = 0; k < 3; ++k) t.point_matrix[5 * k] = value;
    t.scale_flag = 1;
    t.scale = value;
    return apply_all(selection_items(mode, n, name, false), t, integer);
}
}
