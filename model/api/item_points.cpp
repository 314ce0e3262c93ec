// The defining points of an item by kind (inqvp): kind 1 the item's own
// points (ends, corners, polygon), 2 the far polygon of solids and
// irregular solids and the further points of dimensions, 3 text positions,
// 4 directions (normals, vectors, axes).
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/api/api_inquiry.h"
#include "model/api/item_by_code.h"
#include "model/store/item_access.h"
#include "model/geometry/geometry_placements.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/public/velko_api.h"

namespace {

using Point = std::array<double, 3>;
const double kTolerance = 1e-7;  // the model's relative tolerance

// True only for values clearly above zero: the limit is about 1e-7 near zero, so 1e-8 fails and
// 1e-6 passes. Negative values never pass, so a caller interested in size alone must give a length
// or an absolute value.
bool beyond(double v) { return v > (std::fabs(v) + 1) * kTolerance; }

// The offset counts bytes into the item's data; since a point is three doubles, consecutive points
// lie 24 bytes apart, as the loops below rely on.
Point at(const ItemRecord *item, size_t offset) {
    Point p;
    item_point(item, offset, p.data());
    return p;
}

// Gives a + f * b, so the same helper serves as a plain sum and as a step of length f along a
// direction.
Point add(const Point &a, const Point &b, double f = 1.0) { return {a[0] + f * b[0], a[1] + f * b[1], a[2] + f * b[2]}; }
Point sub(const Point &a, const Point &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Point &a, const Point &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point cross(const Point &a, const Point &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// A zero vector comes back unchanged instead of being divided by zero. The tee and the dimension
// cases count on this for degenerate input.
Point unit(const Point &a) {
    double l = std::sqrt(dot(a, a));
    return l > 0 ? Point{a[0] / l, a[1] / l, a[2] / l} : a;
}
Point negate(const Point &a) { return {-a[0], -a[1], -a[2]}; }

// The polygon of a vertex item, shifted by shift; all points or the first.
void polygon(const ItemRecord *item, VertexArray array, int n, bool all, const Point &shift, std::vector<Point> *out) {
    // Without the all flag at most one vertex is taken; a count of 0 gives none in either case.
    for (int k = 0; k < (all ? n : std::min(n, 1)); ++k) {
        Point p;
        item_vertex(item, array, k, p.data());
        out->push_back(add(p, shift));
    }
}

// The centre of the circle through three points (the first point when they
// are in line).
Point circle_centre(const Point &a, const Point &b, const Point &c) {
    // The normal n has length zero exactly when the points are in line or two of them coincide, so
    // d doubles as the test for a missing circle.
    Point ab = sub(b, a), ac = sub(c, a), n = cross(ab, ac);
    double d = 2 * dot(n, n);
    // The comparison is exact: it only prevents the division by zero, and points almost in line
    // still give a centre, far away.
    if (d == 0) return a;
    // c = a + (|ab|^2 (ac x n) + |ac|^2 (n x ab)) / (2 |n|^2)
    Point u = cross(ac, n), v = cross(n, ab);
    // For a = (0,0,0), b = (2,0,0), c = (0,2,0): n is (0,0,4) and d is 32, u is (8,0,0), v is
    // (0,8,0), and both squared lengths are 4. That makes r (32,32,0) and the centre (1,1,0).
    double lab = dot(ab, ab), lac = dot(ac, ac);
    Point r = {u[0] * lab + v[0] * lac, u[1] * lab + v[1] * lac, u[2] * lab + v[2] * lac};
    return add(a, r, 1.0 / d);
}

}  // namespace

// The points of the item for the kind; false when they cannot be had (the
// shape layer's items).
static bool item_points_by_kind(const ItemRecord *item, int kind, bool all, std::vector<Point> *out) {
    // The sign of the type is dropped, so an item with a negated type is read with the same
    // layout.
    const int type = std::abs(item->type);
    const Point zero = {0, 0, 0};
    // Points are appended to out in a fixed order that callers may index by. The all flag limits
    // only the polygons; the other cases give their full set regardless. A kind or type without
    // points still returns true with out unchanged, which the callers turn into the point (0, 0,
    // 0).
    switch (kind) {
    case 1:
        switch (type) {
        case 4: case 5: case 6: case 7:
            out->push_back(at(item, pipe_layout::start));
            out->push_back(at(item, pipe_layout::end));
            break;
        case kBend:
            // The first four of the bend's seven consecutive vectors; kind 4 delivers the
            // remaining three.
            for (int k = 0; k < 4; ++k) out->push_back(at(item, bend_layout::points + 24 * size_t(k)));
            break;
        case kTee: {
            // The branch ends at A + L U with L = (|U.V| r1 + r2) / |W.V|,
            // W = unit(V x U) x U; a branch along the main line has length 0.
            Point a = at(item, tee_layout::point), u = at(item, tee_layout::u), v = at(item, tee_layout::v);
            double r1 = item_real(item, tee_layout::size1), r2 = item_real(item, tee_layout::size2);
            // W is the unit vector at right angles to U in the plane of U and V. With U = (1,0,0)
            // and V = (0,1,0) it is (0,-1,0), so |W.V| is 1, U.V is 0 and the branch length is
            // simply r2.
            Point w = cross(unit(cross(v, u)), u);
            double wv = std::fabs(dot(w, v));
            // When U and V are parallel the cross product is zero, unit leaves it so, and wv is 0;
            // the test then keeps the division from being made.
            double length = wv > 0 ? (std::fabs(dot(u, v)) * r1 + r2) / wv : 0.0;
            out->push_back(a);
            out->push_back(add(a, u, length));
            break;
        }
        case kSubmodel: case kInstance: {
            double corners[8][3];
            item_placed_box_corners(item, corners);
            // Both extremes start from a real corner, not from zero, so a box far from the model
            // origin is not stretched to include it. The result is parallel to the model axes, and
            // for a turned placement larger than the item's own box.
            Point hi = {corners[0][0], corners[0][1], corners[0][2]}, lo = hi;
            for (auto &c : corners)
                for (int k = 0; k < 3; ++k) hi[k] = std::fmax(hi[k], c[k]), lo[k] = std::fmin(lo[k], c[k]);
            out->push_back(at(item, placement_layout::origin));
            out->push_back(hi);
            out->push_back(lo);
            break;
        }
        case kArc: {
            Point c = at(item, arc_layout::centre), s = at(item, arc_layout::start_dir), n = at(item, arc_layout::normal);
            double r = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
            // The second axis of the arc's plane, a quarter turn from the start direction about
            // the normal. Nothing is normalised here, so the stored directions must be
            // perpendicular unit vectors for the radius to come out right.
            Point t = cross(n, s);
            // Point at an angle in radians from the start: centre + r (cos S + sin T). With centre
            // zero, S = (1,0,0), normal (0,0,1) and r = 2, a quarter turn gives (0,2,0).
            auto on = [&](double angle) {
                return add(c, add(Point{s[0] * std::cos(angle), s[1] * std::cos(angle), s[2] * std::cos(angle)},
                                  t, std::sin(angle)),
                           r);
            };
            Point start = add(c, s, r);
            // A sweep within about 1e-7 of a whole turn counts as a full circle. Its middle and
            // end points are then set to the start, so that an arc still gives four points.
            bool full = !beyond(2 * M_PI - sweep);
            out->push_back(c);
            out->push_back(start);
            out->push_back(full ? start : on(sweep / 2));
            out->push_back(full ? start : on(sweep));
            break;
        }
        case kAnnotation: out->push_back(at(item, annotation_layout::position)); break;
        case kPoint: out->push_back(at(item, point_layout::position)); break;
        case kLine: out->push_back(at(item, line_layout::point)); break;
        case kDimension: {
            // Bit 4 marks a dimension whose three points define a circle: the computed centre goes
            // before them. Otherwise only the first two points are given. Bit 1 adds the text
            // position last, so the number of points ranges from two to five.
            int flags = item_int(item, dimension_layout::flags);
            Point p[3];
            for (int k = 0; k < 3; ++k) p[k] = at(item, dimension_layout::points3 + 24 * size_t(k));
            if (flags & 4) {
                out->push_back(circle_centre(p[0], p[1], p[2]));
                for (auto &q : p) out->push_back(q);
            } else {
                out->push_back(p[0]);
                out->push_back(p[1]);
            }
            if (flags & 1) out->push_back(at(item, dimension_layout::text_pos));
            break;
        }
        case kGdim: out->push_back(at(item, gdim_layout::text_pos)); break;
        case kProfile: case kCustom: out->push_back(at(item, shape_layout::origin)); break;
        case kShapeBody: case kShapeShell:
            out->push_back(at(item, shape_layout::origin));
            out->push_back(at(item, shape_layout::box_first));
            out->push_back(at(item, shape_layout::box_second));
            break;
        case kShapeCurve: {
            // The curve's points from the shape layer where the item's
            // placement puts them (the shape itself is never moved), then
            // the origin.
            ApiServiceHooks &h = api_service_hooks();
            // A missing hook and a hook that gives no answer both end in false before anything is
            // appended; the callers decide whether to print a message.
            std::vector<double> points;
            if (!h.shape_curve_points || !h.shape_curve_points(item_int(item, shape_layout::shape_id), &points))
                return false;
            // Only whole triples are used: 7 numbers give two points and the last number is
            // dropped.
            for (size_t k = 0; k + 2 < points.size(); k += 3) {
                Point placed;
                placement_place_point(item, &points[k], placed.data());
                out->push_back(placed);
            }
            out->push_back(at(item, shape_layout::origin));
            break;
        }
        case kShapeSurface: {
            // The surface's control net, placed, then the origin.
            const int selector = -item->id;
            // shape_surface_points looks the item up by the negated id, not by the record, and
            // writes into a buffer sized for the largest number of points it may give.
            int count = 0;
            std::vector<double> points(3 * size_t(kShapePointMax));
            if (!shape_surface_points(&selector, &count, points.data())) return false;
            for (int k = 0; k < count; ++k) out->push_back({points[3 * size_t(k)], points[3 * size_t(k) + 1],
                                                            points[3 * size_t(k) + 2]});
            break;
        }
        case kSurface: case kSolid: case kVectorSeries: case kIrregular: {
            int n = item_vertex_count(item);
            polygon(item, kFirstPolygon, n, all, zero, out);
            break;
        }
        default: break;
        }
        break;
    case 2:
        if (type == kSolid) {
            Point d = at(item, solid_layout::direction);
            // A solid stores one polygon, so the far one is each vertex moved by direction times
            // depth: with direction (0,0,1) and depth 5, (1,2,0) becomes (1,2,5).
            polygon(item, kFirstPolygon, item_vertex_count(item), all,
                    Point{d[0] * item_real(item, solid_layout::depth), d[1] * item_real(item, solid_layout::depth),
                          d[2] * item_real(item, solid_layout::depth)},
                    out);
        } else if (type == kIrregular) {
            // An irregular solid stores its second polygon itself, so no shift is applied.
            polygon(item, kSecondPolygon, item_vertex_count(item), all, zero, out);
        } else if (type == kDimension && (item_int(item, dimension_layout::flags) & 8)) {
            for (int k = 0; k < 4; ++k) out->push_back(at(item, dimension_layout::points4 + 24 * size_t(k)));
        }
        break;
    case 3:
        if (type == kAnnotation) out->push_back(at(item, annotation_layout::position));
        if (type == kDimension && (item_int(item, dimension_layout::flags) & 1))
            out->push_back(at(item, dimension_layout::text_pos));
        if (type == kGdim) out->push_back(at(item, gdim_layout::text_pos));
        break;
    case 4:
        switch (type) {
        case kSurface: out->push_back(at(item, surface_layout::normal)); break;
        case kSolid: {
            Point n = at(item, solid_layout::normal), d = at(item, solid_layout::direction);
            Point first = n, second = negate(n);
            // The first normal is turned against the direction, the second along it. If both
            // stored vectors are (0,0,1), the result is (0,0,-1), then (0,0,1). Both signs change
            // together so that the two stay opposite.
            if (beyond(dot(n, d))) first = negate(first), second = negate(second);
            out->push_back(first);
            out->push_back(second);
            out->push_back(d);
            break;
        }
        case 4: case 5: case 6: {
            Point v = at(item, pipe_layout::vector);
            out->push_back(v);
            out->push_back(negate(v));
            break;
        }
        case 7: out->push_back(at(item, pipe_layout::vector)); break;
        case kBend:
            for (int k = 4; k < 7; ++k) out->push_back(at(item, bend_layout::points + 24 * size_t(k)));
            break;
        case kTee:
            out->push_back(at(item, tee_layout::u));
            out->push_back(at(item, tee_layout::v));
            break;
        case kArc:
            out->push_back(at(item, arc_layout::start_dir));
            out->push_back(at(item, arc_layout::normal));
            break;
        case kSubmodel: case kInstance: case kProfile: case kShapeBody: case kShapeShell: case kShapeSurface:
        case kShapeCurve:
            // The columns of the stored axis matrix (rows).
            for (int c = 0; c < 3; ++c) {
                Point column;
                // The matrix is stored by rows, so column 0 is made of elements 0, 3 and 6. The
                // placement offset is used for the shape types as well, so their axes must stay at
                // that same place in the layout.
                for (int r = 0; r < 3; ++r) column[r] = item_real(item, placement_layout::axes + 8 * size_t(3 * r + c));
                out->push_back(column);
            }
            break;
        case kIrregular: {
            Point n = at(item, irregular_layout::normal), s = at(item, irregular_layout::second), third = s;
            bool found = false;
            // The third direction runs from the first polygon to the second at the first vertex
            // pair that lies apart; pairs that coincide, as where the polygons meet, have no
            // direction and are skipped. If no pair lies apart, third keeps the stored second
            // normal.
            for (int k = 0; k < item_vertex_count(item) && !found; ++k) {
                Point p, q;
                item_vertex(item, kFirstPolygon, k, p.data());
                item_vertex(item, kSecondPolygon, k, q.data());
                Point d = sub(q, p);
                if (beyond(std::sqrt(dot(d, d)))) third = unit(d), found = true;
            }
            // The first normal is made to point away from the second polygon; the second normal
            // changes sign with it, so their relation to each other is kept.
            if (found && beyond(dot(third, n))) n = negate(n), s = negate(s);
            out->push_back(n);
            out->push_back(s);
            out->push_back(third);
            break;
        }
        case kDimension:
            if (item_int(item, dimension_layout::flags) & 4) {
                Point p[3];
                for (int k = 0; k < 3; ++k) p[k] = at(item, dimension_layout::points3 + 24 * size_t(k));
                Point c = circle_centre(p[0], p[1], p[2]);
                // The direction from the centre to the first point, then the normal of the
                // circle's plane. For points in line the centre is the first point itself, and
                // both come out as zero vectors.
                out->push_back(unit(sub(p[0], c)));
                out->push_back(unit(cross(sub(p[1], p[0]), sub(p[2], p[0]))));
            }
            break;
        case kLine: out->push_back(at(item, line_layout::direction)); break;
        default: break;
        }
        break;
    default: break;
    }
    return true;
}

extern "C" {

// The count starts at 1 and the first point at (0, 0, 0): an item or kind
// without points leaves them so. points must hold as many points as the
// item can give (a polygon's vertex count with the all-points flag).
int inquire_vertex_points(int selector, int kind, int all, double *points, int *count, int *second, int *error) {
    ItemRecord *item = inquiry_item(selector, -1000000, 1000000);
    *second = 0;
    // An unknown item leaves points and *count as they came in, so a caller must look at the flag
    // before using them; the failure further down sets the count to 0 instead.
    if (!item) {
        *error = 1;
        return 0;
    }
    *error = 0;
    *count = 1;
    points[0] = points[1] = points[2] = 0.0;
    std::vector<Point> found;
    if (!item_points_by_kind(item, kind, all != 0, &found)) {
        print_message_by_value(16, 244);
        *error = 1;
        *count = 0;
        return 0;
    }
    if (found.empty()) return 1;
    // Point is three doubles without padding, so the vector can be copied in one piece. An arc
    // fills 12 doubles even when only the first point is asked for, because the all flag limits
    // polygons alone.
    std::memcpy(points, found.data(), found.size() * sizeof(Point));
    *count = int(found.size());
    return 1;
}

// The by-reference entry; selector, kind and all are read without a test and must not be null.
int inqvp(const int *selector, const int *kind, const int *all, double *points, int *count, int *second,
          int *error) {
    return inquire_vertex_points(*selector, *kind, *all, points, count, second, error);
}

}  // extern "C"

std::vector<double> item_defining_points(const ItemRecord *item) {
    // What inqvp gives for kind 1, with all the points there are: a shape
    // curve has as many as its shape, however few vertices the item counts.
    const ItemRecord *held = inquiry_item(-item->id, -1000000, 1000000);
    // The item is found again through its id, so a record that the lookup does not find gives an
    // empty list, here without a message. An empty list thus means failure, as an item without
    // points gives three zeros.
    if (!held) return {};
    std::vector<Point> found;
    if (!item_points_by_kind(held, 1, true, &found)) {
        print_message_by_value(16, 244);
        return {};
    }
    if (found.empty()) found.push_back(Point{0, 0, 0});
    std::vector<double> points;
    points.reserve(3 * found.size());
    for (const Point &p : found) points.insert(points.end(), p.begin(), p.end());
    return points;
}

bool item_points_by_code(int id, int code, bool all, std::vector<double> *points) {
    points->clear();
    // Ids of 0 or below are refused first, because negating them would not give the negative
    // selector the lookup is called with here.
    if (id <= 0) return false;
    ItemRecord *item = inquiry_item(-id, -1000000, 1000000);
    if (!item) return false;
    std::vector<Point> found;
    // Unlike item_defining_points this failure prints nothing; points was cleared at the start and
    // stays empty. An unknown code is no failure and gives (0, 0, 0).
    if (!item_points_by_kind(item, code, all, &found)) return false;
    if (found.empty()) found.push_back(Point{0, 0, 0});
    for (const Point &p : found) points->insert(points->end(), p.begin(), p.end());
    return true;
}
