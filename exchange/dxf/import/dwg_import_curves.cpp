// The curve and point conversions: lines, points, arcs and circles,
// polylines with their bulges, ellipses as polygons.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "commands/creation/commit.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/ocs.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/point_records.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"

namespace {

// The turn of the angle rules, kept as the drawings of this system were
// always converted with it.
constexpr double kTurn = kDrawingTurn, kHalf = kTablePi, kQuarter = kTableHalfPi;
constexpr int kVertexBuffer = 4095;
// Counts steps per quarter, so the largest ellipse ring has 4 * 341 + 1 = 1365 points.
constexpr int kEllipseStepsMax = 341;

// A vector series of the points, the first a move, the rest drawn with the
// context's pen.
void add_series(const std::vector<kit::Point3> &points) {
    // An empty list, or an array that cannot be allocated, adds no item and reports nothing here.
    if (points.empty()) return;
    const ImportEntityContext &c = import_context();
    int size = kPointPenRecordSize, count = static_cast<int>(points.size()), handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) return;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    for (int k = 0; k < count; ++k) {
        PointPen r;
        r.point[0] = points[size_t(k)].x;
        r.point[1] = points[size_t(k)].y;
        r.point[2] = points[size_t(k)].z;
        // Word 0 on the first point makes it a move; the later points carry the pen and draw.
        r.word = k == 0 ? 0 : c.pen;
        point_pen_write(bytes.data(), k, r);
    }
    kernel_array_store(handle, 1, count, bytes.data());
    record_last_item_info();
    int layer = c.layer, pen = c.pen, flag = 0, id = 0;
    double unused[3] = {0, 0, 0};
    build_vector_series_item(layer, count, handle, pen, flag, unused, unused, &id);
    // The array only carries the points to the builder and is released here, so nothing after this
    // may use the handle.
    kernel_array_free(handle);
}

kit::Point3 moved(const kit::Point3 &p) {
    double m[3];
    context_point(p, m);
    return kit::Point3{m[0], m[1], m[2]};
}

bool &arcs_as_series() {
    static bool on = false;
    return on;
}

// The segments of the series that stands for an arc: 64 to the full turn.
constexpr double kSeriesSegmentsPerTurn = 64;

// Expects a unit start direction square to a unit normal, and a signed sweep in radians. The sign
// is kept in both forms, so a negative sweep runs clockwise about the normal.
void add_arc(const double centre[3], const double start_dir[3], const double normal[3], double radius, double sweep) {
    if (arcs_as_series()) {
        // u the start direction, v a quarter turn on about the normal.
        const double *u = start_dir, *n = normal;
        // The cross product of n and u: for n = (0, 0, 1) and u = (1, 0, 0) it gives (0, 1, 0).
        const double v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
        // Rounded up: a sweep of 1 radian gives 10.19, hence 11 segments and 12 points. The
        // minimum of 2 keeps a very short arc from collapsing into its chord.
        const int steps = std::max(2, int(std::ceil(std::fabs(sweep) / kTwoPi * kSeriesSegmentsPerTurn)));
        std::vector<kit::Point3> points;
        for (int k = 0; k <= steps; ++k) {
            const double t = sweep * k / steps, a = radius * std::cos(t), b = radius * std::sin(t);
            points.push_back(kit::Point3{centre[0] + a * u[0] + b * v[0], centre[1] + a * u[1] + b * v[1],
                                         centre[2] + a * u[2] + b * v[2]});
        }
        add_series(points);
        return;
    }
    const ImportEntityContext &c = import_context();
    record_last_item_info();
    int layer = c.layer, pen = c.pen, id = 0;
    build_arc_item(layer, centre, start_dir, normal, radius, sweep, pen, &id);
}

}  // namespace

void dwg_arcs_as_series_set(bool on) { arcs_as_series() = on; }
bool dwg_arcs_as_series() { return arcs_as_series(); }

// The two ends go to the builder directly, with 0 in place of a point array.
void dwg_line_add(const kit::Point3 &a, const kit::Point3 &b) {
    const ImportEntityContext &c = import_context();
    double s[3], e[3];
    context_point(a, s);
    context_point(b, e);
    record_last_item_info();
    int layer = c.layer, count = 2, points = 0, pen = c.pen, flag = 0, id = 0;
    build_vector_series_item(layer, count, points, pen, flag, s, e, &id);
}

void dwg_point_add(const kit::Point3 &p) {
    const ImportEntityContext &c = import_context();
    double at[3];
    context_point(p, at);
    record_last_item_info();
    // Points take the context's colour here, where lines and arcs take its pen.
    int layer = c.layer, pen = c.colour, marker = 42, id = 0;
    build_point_item(layer, pen, marker, at, &id);
}

// Angles are in radians. For a circle (is_arc 0) the given angles are ignored and a full turn is
// used.
void dwg_arc_add(const kit::Point3 &centre, int is_arc, double start, double end, double radius,
                 const kit::Point3 &normal) {
    double at[3];
    context_point(centre, at);
    if (is_arc) {
        // Shifts each angle by one turn at most, so input is expected within a turn of the range:
        // -90 degrees becomes 270.
        for (double *a : {&start, &end}) {
            if (*a > kTurn) *a -= kTurn;
            if (*a < 0) *a += kTurn;
        }
        // An arc from 0 to 0 thus becomes a full turn and is not dropped as a null sweep.
        if (end == 0) end = kTurn;
    } else {
        start = 0;
        end = kTwoPi;
    }
    double sweep = end - start;
    // An arc across the zero direction, say from 350 to 10 degrees, has a difference of -340 and
    // becomes a sweep of 20.
    if (sweep < 0) sweep += kTurn;
    if (std::fabs(sweep) < 1e-7 || radius < 1e-7) {
        vel_printf("WARNING : circle radius %lf or angle %lf is null.\n", radius, sweep);
        return;
    }
    // The start direction in the entity's own axes, which are the world
    // axes for the plan normal.
    const Ocs o = ocs_of(normal);
    const kit::Point3 d = o.to_world(kit::Point3{std::cos(start), std::sin(start), 0});
    const double dir[3] = {d.x, d.y, d.z}, n[3] = {o.z.x, o.z.y, o.z.z};
    add_arc(at, dir, n, radius, sweep);
}

// Splits the polyline into straight runs and arcs, with run as the first vertex not yet drawn.
// With four vertices and a bulge at vertex 1, it adds the series 0 to 1, the arc 1 to 2 and the
// series 2 to 3. Bulges up to 0.01 are drawn straight.
void dwg_polyline_add(int count, const kit::Point3 *points, const double *bulges) {
    std::vector<kit::Point3> p(size_t(count > 0 ? count : 0));
    for (int k = 0; k < count; ++k) p[size_t(k)] = moved(points[k]);
    int run = 0;
    for (int i = 0; i < count; ++i) {
        // The bulge of the last vertex has no segment after it.
        if (i + 1 >= count || std::fabs(bulges[i]) <= 0.01) continue;
        // A polyline that starts with an arc has no run before it: its first
        // vertex alone would be an item of one point drawing nothing.
        if (i > 0) add_series(std::vector<kit::Point3>(p.begin() + run, p.begin() + i + 1));
        const kit::Point3 &a = p[size_t(i)], &b = p[size_t(i + 1)];
        // A bulge is the tangent of a quarter of the arc's angle, its sign the direction. Bulge 1
        // gives half a turn, and a chord of 2 then has radius 1.
        const double theta = 4 * std::atan(bulges[i]);
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const double chord = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double r = std::fabs(chord / (2 * std::sin(theta / 2)));
        // Coinciding vertices have no chord to build an arc on; the arc is left out and the run
        // still moves on.
        if (chord > 0 && r > 1e-7) {
            double angle = std::atan2(dy, dx);
            if (angle < 0) angle += kTurn;
            // The centre lies off the chord by half of what the arc lacks to half a turn, to the
            // left for a positive bulge. For a quarter turn from (0, 0) to (1, 0), that is 45
            // degrees at radius 0.7071, so the centre is (0.5, 0.5). Beyond half a turn the term
            // turns negative and the centre changes sides.
            const double to_centre = theta > 0 ? angle + (kHalf - std::fabs(theta)) / 2
                                               : angle - (kHalf - std::fabs(theta)) / 2;
            const double centre[3] = {a.x + r * std::cos(to_centre), a.y + r * std::sin(to_centre), b.z};
            const double dir[3] = {(a.x - centre[0]) / r, (a.y - centre[1]) / r, (a.z - b.z) / r};
            const double normal[3] = {0, 0, 1};
            add_arc(centre, dir, normal, r, theta);
        }
        run = i + 1;
    }
    if (run < count) add_series(std::vector<kit::Point3>(p.begin() + run, p.end()));
}

void dwg_polyline_pieces(std::vector<kit::Point3> points, std::vector<double> bulges, bool closed) {
    if (points.empty()) return;
    // Missing bulges count as straight and surplus ones are dropped, so both arrays can be indexed
    // alike.
    bulges.resize(points.size(), 0);
    if (closed && points.size() < size_t(kVertexBuffer)) {
        // With the first vertex repeated, the bulge of the former last vertex shapes the closing
        // segment.
        points.push_back(points.front());
        bulges.push_back(0);
    }
    size_t from = 0;
    for (;;) {
        const size_t n = std::min(points.size() - from, size_t(kVertexBuffer));
        dwg_polyline_add(static_cast<int>(n), points.data() + from, bulges.data() + from);
        if (from + n >= points.size()) break;
        // Pieces share a vertex, so no segment is lost. 5000 vertices give 0 to 4094, then 4094 to
        // 4999. The shared vertex's bulge is ignored at the end of one piece and used at the start
        // of the next.
        from += n - 1;
    }
}

void dwg_ellipse_add(const kit::Point3 &centre, const kit::Point3 &major_axis, double major, double minor,
                     double start, double end) {
    // The axis is reversed here and the angles are set back by half a turn below. The two cancel
    // out, so neither may be changed alone.
    const kit::Point3 u = ocs_unit(kit::Point3{-major_axis.x, -major_axis.y, -major_axis.z});
    const kit::Point3 v = ocs_cross(kit::Point3{0, 0, 1}, u);
    start -= kHalf;
    end -= kHalf;
    int n = dwg_import_state().splines_approximation;
    n = n < 1 ? 1 : n > kEllipseStepsMax ? kEllipseStepsMax : n;
    const kit::Point3 c = moved(centre);
    auto at = [&](double a, double b) {
        return kit::Point3{c.x + a * u.x + b * v.x, c.y + a * u.y + b * v.y, c.z + a * u.z + b * v.z};
    };
    // (a, b) in the (u, v) plane of the points of a quarter, mirrored round.
    std::vector<double> pa(size_t(4 * n + 1)), pb(size_t(4 * n + 1));
    for (int i = 0; i < n; ++i) {
        const double angle = i * (kQuarter / n);
        const double a = major * std::cos(angle), b = minor * std::sin(angle);
        // One angle serves four ring positions: with n = 2, i = 1 fills 1, 3, 5 and 7. The ring
        // runs from 0 to 4n, and 4n repeats point 0 to close it.
        const int idx[4] = {i, 2 * n - i, 2 * n + i, 4 * n - i};
        const double sa[4] = {a, -a, -a, a}, sb[4] = {b, b, -b, -b};
        for (int k = 0; k < 4; ++k) {
            pa[size_t(idx[k])] = sa[k];
            pb[size_t(idx[k])] = sb[k];
        }
    }
    // The axis ends are written exactly, free of cosine rounding; the loop stops short of n and
    // 3n, so those two are set only here.
    pa[size_t(n)] = 0, pb[size_t(n)] = minor;
    pa[size_t(2 * n)] = -major, pb[size_t(2 * n)] = 0;
    pa[size_t(3 * n)] = 0, pb[size_t(3 * n)] = -minor;
    pa[size_t(4 * n)] = major, pb[size_t(4 * n)] = 0;
    std::vector<kit::Point3> out;
    // A full turn takes the whole ring, closing point included, and needs no search for its ends.
    if (std::fabs(std::fabs(start - end) - kTurn) <= 1e-4) {
        for (int k = 0; k <= 4 * n; ++k) out.push_back(at(pa[size_t(k)], pb[size_t(k)]));
        add_series(out);
        return;
    }
    // Within 1e-4 of a quarter angle the point snaps to the exact end of the minor axis. Both
    // signs of the angles are listed because of the half turn taken off above.
    auto on_ellipse = [&](double t, double *a, double *b) {
        *a = major * std::cos(t);
        *b = minor * std::sin(t);
        for (double q : {kQuarter, 4.712388, kQuarter - kTurn, 4.712388 - kTurn})
            if (std::fabs(t - q) < 1e-4) {
                *a = 0;
                *b = q == kQuarter || q == kQuarter - kTurn ? minor : -minor;
            }
    };
    double sa, sb, ea, eb;
    on_ellipse(start, &sa, &sb);
    on_ellipse(end, &ea, &eb);
    auto nearest = [&](double a, double b, int last) {
        int best = 0;
        double d = 1e300;
        for (int k = 0; k <= last; ++k) {
            const double e = std::hypot(pa[size_t(k)] - a, pb[size_t(k)] - b);
            if (e < d) d = e, best = k;
        }
        return best;
    };
    // The search stops at 4n - 1 so that the doubled closing point cannot be found.
    const int from = nearest(sa, sb, 4 * n - 1);
    int to = nearest(ea, eb, 4 * n - 1);
    if (to == 0 && from > 0) to = 4 * n;  // the closing point
    // An end that lies before the start wraps round: with n = 2, from 6 to 2 spans 4 steps, over
    // 6, 7, 0, 1 and 2.
    const int span = to >= from ? to - from : to + 4 * n - from;
    for (int k = 0; k <= span; ++k) {
        const int idx = (from + k) % (4 * n);
        const int index = (from + k == to && to == 4 * n) ? 4 * n : idx;
        out.push_back(at(pa[size_t(index)], pb[size_t(index)]));
    }
    // Ring points only approximate the given angles, so an end off by more than 1e-7 is replaced
    // by the computed one and the arc meets its neighbours.
    if (std::hypot(pa[size_t(from)] - sa, pb[size_t(from)] - sb) > 1e-7) out.front() = at(sa, sb);
    if (std::hypot(pa[size_t(to)] - ea, pb[size_t(to)] - eb) > 1e-7) out.back() = at(ea, eb);
    add_series(out);
}
