// Bounding boxes of items by type.
#include "model/geometry/item_bbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/geometry/service_hooks.h"
#include "model/index/traversal.h"

namespace {

// Computes axis-aligned boxes of items from the fields stored in their records. item_bbox picks
// the fields by item type and grows a Box from points, circles or spheres; the methods for several
// items gather the boxes in an ItemsBox and read its corners at the end. An item of an unhandled
// type or without points gives no box and leaves a total as it was. Mind the argument order:
// item_bbox takes the maximum first, the methods for several items take the minimum first.
const double kTiny = 1e-12;

// A box grown point by point.
struct Box {
    // While this is set, lo and hi carry no meaning. The first point is assigned rather than
    // compared, or the zeros would draw the origin into the box.
    bool empty = true;
    double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
    void add(const double p[3]) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = empty ? p[k] : std::min(lo[k], p[k]);
            hi[k] = empty ? p[k] : std::max(hi[k], p[k]);
        }
        // Cleared after the loop; inside it, the second and third coordinates of the first point
        // would be compared with 0.
        empty = false;
    }
    void add(const Box &other) {
        if (other.empty) return;
        add(other.lo);
        add(other.hi);
    }
    // A circle about centre in the plane of the (unit) normal.
    void add_circle(const double centre[3], const double normal[3], double radius) {
        double lo_p[3], hi_p[3];
        for (int k = 0; k < 3; ++k) {
            // A circle reaches r * sqrt(1 - n * n) along an axis with normal component n: radius
            // 10 and normal (0.6, 0, 0.8) give 8, 10 and 6. The max with 0 catches a component
            // that rounding has pushed above 1, where the root would be NaN.
            double reach = std::fabs(radius) * std::sqrt(std::max(0.0, 1.0 - normal[k] * normal[k]));
            lo_p[k] = centre[k] - reach;
            hi_p[k] = centre[k] + reach;
        }
        add(lo_p);
        add(hi_p);
    }
    void add_sphere(const double centre[3], double radius) {
        double lo_p[3], hi_p[3];
        for (int k = 0; k < 3; ++k) {
            lo_p[k] = centre[k] - std::fabs(radius);
            hi_p[k] = centre[k] + std::fabs(radius);
        }
        add(lo_p);
        add(hi_p);
    }
};

void add_field(Box *box, const ItemRecord *item, size_t offset) {
    double p[3];
    item_point(item, offset, p);
    box->add(p);
}

void add_vertices(Box *box, const ItemRecord *item, VertexArray array, const double shift[3]) {
    double p[3];
    for (int k = 0; item_vertex(item, array, k, p); ++k) {
        if (shift) vec_add(p, shift);
        box->add(p);
    }
}

void unit_or_z(const double v[3], double out[3]) {
    double length;
    if (!vec_normalise(v, out, &length)) {
        out[0] = out[1] = 0.0;
        out[2] = 1.0;
    }
}

// The extreme points of an arc: its two ends and the points of its circle
// where a coordinate is extreme, when the sweep reaches them.
void add_arc(Box *box, const ItemRecord *item) {
    double c[3], u[3], n[3], w[3];
    item_point(item, arc_layout::centre, c);
    item_point(item, arc_layout::start_dir, u);
    item_point(item, arc_layout::normal, n);
    // A quarter turn ahead of the start direction u, so that the angle t runs from 0 at the start
    // to the sweep at the end.
    vecpro(n, u, w);
    const double r = item_real(item, arc_layout::radius);
    const double sweep = item_real(item, arc_layout::sweep);
    auto at = [&](double t) {
        double p[3];
        for (int k = 0; k < 3; ++k) p[k] = c[k] + r * (std::cos(t) * u[k] + std::sin(t) * w[k]);
        box->add(p);
    };
    at(0.0);
    at(sweep);
    const double turn = 2.0 * std::acos(-1.0);
    // A negative sweep runs backwards from the start, so the range is put in order here.
    const double from = std::min(0.0, sweep), to = std::max(0.0, sweep);
    for (int k = 0; k < 3; ++k) {
        // The circle is flat in this coordinate: the two ends already give the extent, and an
        // angle from atan2 would be noise.
        if (std::fabs(u[k]) < kTiny && std::fabs(w[k]) < kTiny) continue;
        // For a positive radius, coordinate k is largest at t0 and smallest half a turn on. With u
        // = x, w = y and a sweep of 120 degrees, y peaks at 90, which is inside and added; 270
        // lies beyond the sweep and is dropped, so y runs from 0 to r above the centre.
        double t0 = std::atan2(w[k], u[k]);
        for (double t : {t0, t0 + turn / 2}) {
            // Bring t into the sweep's range when a whole turn allows it.
            double s = t - turn * std::floor((t - from) / turn);
            if (s <= to) at(s);
        }
    }
}

void add_annotation(Box *box, const ItemRecord *item) {
    double p[3];
    item_point(item, annotation_layout::position, p);
    const int lines = item_text_line_count(item);
    // The anchor counts where the text's own place is not known.
    if (lines <= 0 || !model_service_hooks().text_frame) box->add(p);
    if (lines <= 0) return;
    int longest = 0;
    for (int k = 0; k < lines; ++k) longest = std::max(longest, std::abs(item_text_line_length(item, k)));
    const double height = std::fabs(item_real(item, annotation_layout::height));
    // An estimate from the longest stored line: 10 characters of height 2.5 and width factor 0.8
    // make 20, and two such lines make 5 across. A negative height counts by its magnitude,
    // without the view scale.
    const double length = longest * height * item_real(item, annotation_layout::width);
    const double a = item_real(item, annotation_layout::angle);
    const double d[3] = {std::cos(a), std::sin(a), 0.0}, e[3] = {-std::sin(a), std::cos(a), 0.0};
    // The block as the drawing lays it out about its anchor when the
    // drawing is there to ask; else the lines from the anchor along the
    // angle.
    double along0 = 0.0, along1 = length, across0 = 0.0, across1 = lines * height;
    if (model_service_hooks().text_frame) {
        int j = item_int(item, annotation_layout::anchor);
        if (j < 0) j = -1 - j;
        const double advance = height * item_real(item, annotation_layout::width);
        model_service_hooks().text_frame(j, a, item_int(item, annotation_layout::font), height, advance, lines,
                                         longest, &along0, &along1, &across0, &across1);
    }
    for (double along : {along0, along1})
        for (double across : {across0, across1}) {
            double q[3];
            for (int k = 0; k < 3; ++k) q[k] = p[k] + along * d[k] + across * e[k];
            box->add(q);
        }
}

// The stored box corners of a placement header (maximum first), placed by
// the header's scale factors and axes (when use_scale / use_axes) and origin.
void placed_corners(const ItemRecord *item, bool use_scale, bool use_axes, double corners[8][3]) {
    double a[3], b[3], origin[3], scale[3], axes[9];
    item_point(item, placement_layout::box_first, a);
    item_point(item, placement_layout::box_second, b);
    item_point(item, placement_layout::origin, origin);
    item_point(item, placement_layout::scale, scale);
    for (int k = 0; k < 9; ++k) axes[k] = item_real(item, placement_layout::axes + 8 * size_t(k));
    // Corners 0 to 3 lie on the minimum x face and 4 to 7 on the maximum x face in the same order,
    // so c and c + 4 differ in x alone. All eight are needed, because after a rotation any of them
    // may become an extreme one.
    const double order[8][3] = {{b[0], b[1], b[2]}, {b[0], a[1], b[2]}, {b[0], a[1], a[2]}, {b[0], b[1], a[2]},
                                {a[0], b[1], b[2]}, {a[0], a[1], b[2]}, {a[0], a[1], a[2]}, {a[0], b[1], a[2]}};
    for (int c = 0; c < 8; ++c) {
        double p[3] = {order[c][0], order[c][1], order[c][2]};
        // Scaling comes before the axes, and the origin is added last, which gives A (s p) + O;
        // with unequal factors, scaling after the rotation would distort the box.
        if (use_scale)
            for (int k = 0; k < 3; ++k) p[k] *= scale[k];
        if (use_axes) {
            double q[3];
            mat3_apply(axes, p, q);
            vec_copy(p, q);
        }
        vec_add(p, origin);
        vec_copy(corners[c], p);
    }
}

}  // namespace

extern "C" {

// The lowest bit of each flag word decides whether scale factors and axes take part. For other
// types corners is left untouched, and item_bbox then places the box with both applied.
int item_placed_box_corners(const ItemRecord *item, double corners[8][3]) {
    const int type = std::abs(item->type);
    if (type != kSubmodel && type != kInstance) return 0;
    placed_corners(item, item_int(item, placement_layout::flags1) & 1, item_int(item, placement_layout::flags2) & 1,
                   corners);
    return 1;
}

int item_bbox(const ItemRecord *item, double max[3], double min[3]) {
    Box box;
    const int type = std::abs(item->type);
    switch (type) {
    case kSurface: case kVectorSeries: add_vertices(&box, item, kFirstPolygon, nullptr); break;
    case kIrregular:
        add_vertices(&box, item, kFirstPolygon, nullptr);
        add_vertices(&box, item, kSecondPolygon, nullptr);
        break;
    case kSolid: {
        double shift[3];
        item_point(item, solid_layout::direction, shift);
        const double depth = item_real(item, solid_layout::depth);
        // Direction times depth is the offset of the far face, so the outline counts once as
        // stored and once displaced.
        for (double &c : shift) c *= depth;
        add_vertices(&box, item, kFirstPolygon, nullptr);
        add_vertices(&box, item, kFirstPolygon, shift);
        break;
    }
    case 4: case 5: case 6: case 7: {
        double start[3], end[3], axis[3];
        item_point(item, pipe_layout::start, start);
        item_point(item, pipe_layout::end, end);
        double along[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        // The limit is on the squared length: ends no more than 1e-6 apart give no usable axis, so
        // the stored vector is taken instead, or z if that has no direction either.
        if (vec_dot(along, along) <= kTiny) item_point(item, pipe_layout::vector, along);
        unit_or_z(along, axis);
        box.add_circle(start, axis, item_real(item, pipe_layout::size1));
        box.add_circle(end, axis, item_real(item, pipe_layout::size2));
        break;
    }
    case kBend: {
        double start[3], middle[3], end[3], leg1[3], leg2[3];
        item_point(item, bend_layout::points, start);
        item_point(item, bend_layout::points + 24, middle);
        item_point(item, bend_layout::points + 48, end);
        // A point takes 24 bytes, so these are the sixth and seventh triples from the start of the
        // points; they serve as normals of the two end circles.
        item_point(item, bend_layout::points + 120, leg1);
        item_point(item, bend_layout::points + 144, leg2);
        unit_or_z(leg1, leg1);
        unit_or_z(leg2, leg2);
        const double radius = item_real(item, bend_layout::size1);
        box.add_circle(start, leg1, radius);
        box.add_circle(end, leg2, radius);
        box.add_sphere(middle, radius);
        break;
    }
    case kTee: {
        double centre[3];
        item_point(item, tee_layout::point, centre);
        box.add_sphere(centre, std::max(std::fabs(item_real(item, tee_layout::size1)),
                                        std::fabs(item_real(item, tee_layout::size2))));
        break;
    }
    case kSubmodel: case kInstance: case kProfile: case kShapeBody: case kShapeShell: case kShapeSurface:
    case kShapeCurve: case kCustom: {
        double corners[8][3];
        if (!item_placed_box_corners(item, corners)) placed_corners(item, true, true, corners);
        for (const double *corner : corners) box.add(corner);
        break;
    }
    case kArc: add_arc(&box, item); break;
    case kAnnotation: add_annotation(&box, item); break;
    case kDimension:
        for (int k = 0; k < 3; ++k) add_field(&box, item, dimension_layout::points3 + 24 * size_t(k));
        for (int k = 0; k < 4; ++k) add_field(&box, item, dimension_layout::points4 + 24 * size_t(k));
        add_field(&box, item, dimension_layout::text_pos);
        break;
    case kPoint: add_field(&box, item, point_layout::position); break;
    case kGdim: add_field(&box, item, gdim_layout::text_pos); break;
    default: return 0;
    }
    // Reached by a surface without vertices, for example; max and min are then left unwritten, as
    // for an unhandled type.
    if (box.empty) return 0;
    vec_copy(max, box.hi);
    vec_copy(min, box.lo);
    return 1;
}

int items_bbox(int mode, int n, const char *name, double min[3], double max[3]) {
    return items_box(selection_items(mode, n, name, true), min, max);
}
}

int items_box(const std::vector<ItemRecord *> &items, double min[3], double max[3]) {
    ItemsBox total;
    for (const ItemRecord *item : items) total.add(item);
    // The result is 1 even for an empty selection; min and max are then the values ItemsBox
    // started with.
    total.corners(min, max);
    return 1;
}

void ItemsBox::add_boxed(const ItemRecord *item) {
    Box one;
    if (!item_bbox(item, one.hi, one.lo)) return;
    // item_bbox wrote the corners directly, so the flag has to be cleared by hand; the add below
    // would otherwise pass over this box.
    one.empty = false;
    Box total;
    total.empty = empty_;
    std::memcpy(total.lo, lo_, sizeof lo_);
    std::memcpy(total.hi, hi_, sizeof hi_);
    total.add(one);
    empty_ = total.empty;
    std::memcpy(lo_, total.lo, sizeof lo_);
    std::memcpy(hi_, total.hi, sizeof hi_);
}

void ItemsBox::corners(double min[3], double max[3]) const {
    for (int k = 0; k < 3; ++k) {
        min[k] = lo_[k];
        max[k] = hi_[k];
    }
}
