// Placed geometry of instances and shape-layer items
// (model/geometry/geometry_placements.h).
#include "model/geometry/geometry_placements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/geometry/service_hooks.h"

namespace {

// Applies the placement stored in shape-layer items to points that the shape layer supplies
// through service hooks; for an instance it only passes the placement on to the exploration hook.
// The record is read into a Placement, the raw points are fetched by shape id, and the placed
// points go into the caller's arrays. Nothing is cached, so a changed item takes effect at the
// next call. The box function uses the placement test to decide whether the stored box will do,
// and the corner function builds on the box.
const double kTolerance = 1e-7;

struct Placement {
    double origin[3], scale[3], axes[9];
};

// Takes scale and axes as stored, without looking at any flags. Instances have another layout in
// which flag bits announce these values, so instance_explore_start reads them itself.
Placement read_placement(const ItemRecord *item) {
    Placement p;
    item_point(item, shape_layout::origin, p.origin);
    item_point(item, shape_layout::scale, p.scale);
    for (int row = 0; row < 3; ++row) item_point(item, shape_layout::axes + 24 * size_t(row), &p.axes[3 * row]);
    return p;
}

// Scaling acts along the shape's own axes and must come before the turn. With scale (2, 1, 1), a
// quarter turn about z and origin (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2,
// 0), then (10, 2, 0). The local arrays allow out to be the same array as in.
void place(const Placement &p, const double in[3], double out[3]) {
    const double scaled[3] = {p.scale[0] * in[0], p.scale[1] * in[1], p.scale[2] * in[2]};
    double turned[3];
    mat3_apply(p.axes, scaled, turned);
    for (int i = 0; i < 3; ++i) out[i] = turned[i] + p.origin[i];
}

// Profiles and shape curves keep the id at one offset, and every other type is read at the body
// offset. The caller must therefore have settled that the item carries a shape.
int shape_id_of(const ItemRecord *item) {
    const int type = std::abs(item->type);
    return item_int(item, type == kProfile || type == kShapeCurve ? shape_layout::shape_id
                                                                  : shape_layout::body_shape_id);
}

// The placed points then the origin, at most kShapePointMax in all.
int placed_points(const ItemRecord *item, const std::vector<double> &raw, int *count, double *points) {
    const Placement p = read_placement(item);
    // One slot is reserved for the origin, so longer lists are cut to kShapePointMax - 1 points.
    // An empty list still yields one point, the origin.
    const int n = std::min(int(raw.size() / 3), kShapePointMax - 1);
    for (int k = 0; k < n; ++k) place(p, &raw[size_t(3 * k)], &points[3 * k]);
    vec_copy(&points[3 * n], p.origin);
    *count = n + 1;
    return 1;
}

// Common gate of the two point functions: the selector must lead to an item of the wanted type, of
// either sign, whose shape the shape layer knows. Null stands for every failure.
ItemRecord *shape_item(const int *selector, int type) {
    ItemRecord *item = item_by_selector(*selector);
    if (!item || std::abs(item->type) != type) return nullptr;
    ModelServiceHooks &h = model_service_hooks();
    if (!h.shape_exists) {
        service_missing("shape layer");
        return nullptr;
    }
    return h.shape_exists(shape_id_of(item)) ? item : nullptr;
}

}  // namespace

extern "C" {

int instance_explore_start(const ItemRecord *instance) {
    if (std::abs(instance->type) != kInstance) {
        vel_printf("\nError in exinit\n");
        return 0;
    }
    Placement p;
    item_point(instance, placement_layout::origin, p.origin);
    const double ones[3] = {1, 1, 1}, identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int flags1 = item_int(instance, placement_layout::flags1), flags2 = item_int(instance, placement_layout::flags2);
    // Bit 0 of flags1 announces a stored scale and bit 0 of flags2 stored axes; otherwise ones and
    // the identity stand in.
    if (flags1 & 1)
        item_point(instance, placement_layout::scale, p.scale);
    else
        vec_copy(p.scale, ones);
    if (flags2 & 1)
        for (int row = 0; row < 3; ++row) item_point(instance, placement_layout::axes + 24 * size_t(row), &p.axes[3 * row]);
    else
        std::memcpy(p.axes, identity, sizeof identity);
    ModelServiceHooks &h = model_service_hooks();
    // The bits of flags2 above bit 0 are the number handed to the hook: 13 means stored axes and
    // number 6.
    if (h.explore_start && h.explore_start(flags2 >> 1, p.scale, p.axes, p.origin)) return 1;
    vel_printf("\nError in exinit\n");
    return 0;
}

int shape_surface_points(const int *selector, int *count, double *points) {
    *count = 0;
    const ItemRecord *item = shape_item(selector, kShapeSurface);
    ModelServiceHooks &h = model_service_hooks();
    if (!item) return 0;
    std::vector<double> net;
    int u = 0, v = 0;
    if (!h.surface_control_net || !h.surface_control_net(shape_id_of(item), &u, &v, &net)) return 0;
    // Entries beyond u * v points are dropped; a shorter net stays as it is.
    net.resize(std::min(net.size(), size_t(3 * u * v)));
    return placed_points(item, net, count, points);
}

int shape_curve_points(const int *selector, int *count, double *points) {
    *count = 0;
    const ItemRecord *item = shape_item(selector, kShapeCurve);
    ModelServiceHooks &h = model_service_hooks();
    if (!item) return 0;
    std::vector<double> raw;
    if (!h.curve_points || !h.curve_points(shape_id_of(item), &raw)) return 0;
    return placed_points(item, raw, count, points);
}

// The tolerance covers scale and axes only. Any origin component other than exactly 0 counts as a
// transformation.
int placement_is_transform(const ItemRecord *item) {
    if (!item_is_shape_type(item->type)) return 0;
    const Placement p = read_placement(item);
    for (int i = 0; i < 3; ++i) {
        if (p.origin[i] != 0.0 || std::fabs(p.scale[i] - 1.0) > kTolerance) return 1;
        for (int j = 0; j < 3; ++j)
            if (std::fabs(p.axes[3 * i + j] - (i == j ? 1.0 : 0.0)) > kTolerance) return 1;
    }
    return 0;
}

int placement_item_box(const ItemRecord *item, double min[3], double max[3]) {
    if (!item_is_shape_type(item->type)) return 0;
    // The record holds the minimum in its second box point and the maximum in its first, so the
    // crossed names are needed.
    item_point(item, shape_layout::box_second, min);
    item_point(item, shape_layout::box_first, max);
    if (!placement_is_transform(item)) return 1;
    ModelServiceHooks &h = model_service_hooks();
    std::vector<double> raw;
    // When the shape layer cannot supply edge points, the box read from the record stands and the
    // result is still 1.
    if (!h.shape_exists || !h.edge_points || !h.shape_exists(shape_id_of(item)) ||
        !h.edge_points(shape_id_of(item), &raw))
        return 1;
    const Placement p = read_placement(item);
    // The limits start inverted so that the first placed point replaces them all.
    for (int i = 0; i < 3; ++i) min[i] = 99999999.0, max[i] = -99999999.0;
    for (size_t k = 0; k + 2 < raw.size(); k += 3) {
        double placed[3];
        place(p, &raw[k], placed);
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], placed[i]);
            max[i] = std::max(max[i], placed[i]);
        }
    }
    return 1;
}

int placement_item_corners(const ItemRecord *item, double corners[24]) {
    double p[3], q[3];
    if (!placement_item_box(item, p, q)) return 0;
    // Corners 0 to 3 go round the face at minimum x and 4 to 7 repeat that loop at maximum x, so
    // corner k + 4 faces corner k.
    const double table[8][3] = {{p[0], p[1], p[2]}, {p[0], q[1], p[2]}, {p[0], q[1], q[2]}, {p[0], p[1], q[2]},
                                {q[0], p[1], p[2]}, {q[0], q[1], p[2]}, {q[0], q[1], q[2]}, {q[0], p[1], q[2]}};
    std::memcpy(corners, table, sizeof table);
    return 1;
}

int placement_shape_id(const ItemRecord *item) {
    // Custom items are answered with 0 before shape_id_of would read the body offset from their
    // record.
    return std::abs(item->type) == kCustom ? 0 : shape_id_of(item);
}

void placement_place_point(const ItemRecord *item, const double in[3], double out[3]) {
    place(read_placement(item), in, out);
}
}
