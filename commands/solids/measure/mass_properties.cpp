// The measuring integrals over polygon items and point polygons.
#include "commands/solids/measure/mass_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/variables/variable_exports.h"
#include "kernel/geometry/constants.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

double tol() { return kernel_constants().rel_tol; }

bool same(double a, double b) {
    const double d = std::fabs(a - b);
    return d <= (d + 1.0) * tol();
}

bool same_point(const double *a, const double *b) { return same(a[0], b[0]) && same(a[1], b[1]) && same(a[2], b[2]); }

void normalise(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l >= (l + 1.0) * tol())
        for (int i = 0; i < 3; ++i) v[i] /= l;
}

void add_scaled(MassSums *to, const MassSums &from, double sign, const MeasureFlags &f) {
    to->area += sign * from.area;
    to->volume3 += sign * from.volume3;
    if (!f.centre && !f.moments && !f.products) return;
    for (int i = 0; i < 3; ++i) {
        to->first[i] += sign * from.first[i];
        to->second[i] += sign * from.second[i];
        to->products[i] += sign * from.products[i];
    }
}

using Point = std::vector<double>;

// The loops of a marked polygon. A negative marker ends a loop: the
// outline runs up to and including its first marked point; every later
// loop (a hole, reached over an invisible bridge) ends before its marked
// point, which repeats the hole's start, and the point after that (the
// bridge's way back) belongs to no loop.
std::vector<std::vector<int>> split_loops(const int *markers, int count) {
    std::vector<std::vector<int>> loops;
    for (int start = 0; start < count - 1;) {
        int end = count - 1;
        if (markers[start] < 0) {
            end = start;
        } else {
            for (int i = start + 1; i < count; ++i)
                if (markers[i] < 0) {
                    end = i;
                    break;
                }
        }
        const bool outline = loops.empty();
        std::vector<int> loop;
        for (int i = start; i <= (outline ? end : end - 1); ++i) loop.push_back(i);
        loops.push_back(loop);
        start = outline ? end + 1 : end + 2;
    }
    return loops;
}

}  // namespace

extern "C" int face_orien(const double *points, const double normal[3], int count, int *flag) {
    if (count < 1) return 0;
    const int k = std::fabs(normal[1]) <= std::fabs(normal[0]) ? 1 : 0;
    const double *p0 = points;
    int last = -1;
    for (int i = count - 1; i > 0; --i)
        if (!same_point(points + 3 * i, p0)) {
            last = i;
            break;
        }
    if (last < 0) return 0;
    // The distinct vertices in order, each with its neighbours.
    std::vector<int> distinct;
    for (int i = 0; i <= last; ++i)
        if (distinct.empty() || !same_point(points + 3 * i, points + 3 * distinct.back())) distinct.push_back(i);
    const int n = int(distinct.size());
    int candidate = -1;
    for (int j = 0; j < n; ++j) {
        const double *v = points + 3 * distinct[size_t(j)];
        const double *prev = points + 3 * distinct[size_t((j + n - 1) % n)];
        const double *next = points + 3 * distinct[size_t((j + 1) % n)];
        if (same(v[k], prev[k]) && same(v[k], next[k])) continue;
        if (candidate < 0 || v[k] < points[3 * distinct[size_t(candidate)] + k]) candidate = j;
    }
    if (candidate < 0) return 0;
    const double *v = points + 3 * distinct[size_t(candidate)];
    const double *prev = points + 3 * distinct[size_t((candidate + n - 1) % n)];
    const double *next = points + 3 * distinct[size_t((candidate + 1) % n)];
    double e1[3], e2[3], c[3];
    for (int i = 0; i < 3; ++i) e1[i] = prev[i] - v[i], e2[i] = next[i] - v[i];
    normalise(e1);
    normalise(e2);
    c[0] = e1[1] * e2[2] - e1[2] * e2[1];
    c[1] = e1[2] * e2[0] - e1[0] * e2[2];
    c[2] = e1[0] * e2[1] - e1[1] * e2[0];
    normalise(c);
    *flag = c[0] * normal[0] + c[1] * normal[1] + c[2] * normal[2] > 0.0 ? 1 : 0;
    return 1;
}

void mass_solid(const double *points, const double *top, const double bottom_normal[3], const double top_normal[3],
                const double thickness[3], const int *markers, int count, bool solid, const MeasureFlags &flags,
                double unit, MassSums *sums) {
    const double d[3] = {thickness[0] * unit, thickness[1] * unit, thickness[2] * unit};
    const std::vector<std::vector<int>> loops = split_loops(markers, count);
    for (size_t l = 0; l < loops.size(); ++l) {
        const std::vector<int> &loop = loops[l];
        if (loop.size() < 3) continue;
        std::vector<double> base, cap;
        for (int i : loop) {
            for (int c = 0; c < 3; ++c) base.push_back(points[3 * i + c] * unit);
            for (int c = 0; c < 3; ++c)
                cap.push_back(top ? top[3 * i + c] * unit : points[3 * i + c] * unit + d[c]);
        }
        int orientation = 0;
        if (!face_orien(base.data(), bottom_normal, int(loop.size()), &orientation)) continue;
        const double s = orientation ? 1.0 : -1.0;
        // The first loop is the outline, the others holes.
        const double sign = l == 0 ? s : -s;
        const size_t n = loop.size();
        auto B = [&](size_t j) { return &base[3 * (j % n)]; };
        auto T = [&](size_t j) { return &cap[3 * (j % n)]; };
        MassSums faces;
        double bottom_ref[3] = {bottom_normal[0], bottom_normal[1], bottom_normal[2]};
        double top_ref[3] = {top_normal[0], top_normal[1], top_normal[2]};
        for (size_t j = 1; j + 1 < n; ++j) {
            int set = 1;
            tri_integrate(B(0), B(j), B(j + 1), bottom_ref, &set, flags, &faces);
            if (solid) {
                set = 1;
                tri_integrate(T(0), T(j + 1), T(j), top_ref, &set, flags, &faces);
            }
        }
        add_scaled(sums, faces, sign, flags);
        if (!solid) continue;
        MassSums walls;
        for (size_t j = 0; j < n; ++j) {
            MassSums edge;
            double reference[3] = {0, 0, 0};
            int set = 0;
            tri_integrate(B(j), T(j), T(j + 1), reference, &set, flags, &edge);
            tri_integrate(B(j), T(j + 1), B(j + 1), reference, &set, flags, &edge);
            // Walls count outward for holes too.
            sums->area += std::fabs(edge.area);
            edge.area = 0.0;
            add_scaled(&walls, edge, 1.0, flags);
        }
        walls.area = 0.0;
        add_scaled(sums, walls, sign, flags);
    }
}

bool polygon_item_sums(const ItemRecord *item, const MeasureFlags &flags, double unit, MassSums *sums) {
    const int type = std::abs(item->type);
    if (type != kSurface && type != kSolid && type != kIrregular) return false;
    const int n = item_vertex_count(item);
    if (n < 1) return false;
    std::vector<double> points(size_t(n) * 3), top;
    std::vector<int> markers(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        int32_t w = 0;
        if (!item_vertex(item, kFirstPolygon, k, &points[size_t(k) * 3]) || !item_vertex_word(item, kFirstWords, k, &w))
            return false;
        markers[size_t(k)] = w;
    }
    double normal[3], opposite[3], thickness[3] = {0, 0, 0};
    item_point(item, 0, normal);  // every polygon item starts with its normal
    for (int i = 0; i < 3; ++i) opposite[i] = -normal[i];
    if (type == kSurface) {
        mass_solid(points.data(), nullptr, normal, opposite, thickness, markers.data(), n, false, flags, unit, sums);
        return true;
    }
    if (type == kSolid) {
        double direction[3];
        item_point(item, solid_layout::direction, direction);
        const double depth = item_real(item, solid_layout::depth);
        for (int i = 0; i < 3; ++i) thickness[i] = direction[i] * depth;
        mass_solid(points.data(), nullptr, normal, opposite, thickness, markers.data(), n, true, flags, unit, sums);
        return true;
    }
    top.resize(points.size());
    for (int k = 0; k < n; ++k)
        if (!item_vertex(item, kSecondPolygon, k, &top[size_t(k) * 3])) return false;
    double second[3];
    item_point(item, irregular_layout::second, second);
    mass_solid(points.data(), top.data(), normal, second, thickness, markers.data(), n, true, flags, unit, sums);
    return true;
}

namespace {

double distance(const double *a, const double *b) {
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The existing points of a point-variable polygon, in order.
std::vector<Point> polygon_points(int first, int count, const char *name) {
    std::vector<Point> out;
    const int start = first > 0 ? first : -first;
    for (int i = start; i < start + count; ++i) {
        double p[3];
        int status = 0;
        if (first > 0) {
            status = hst_get_pnt(name, i, p);
        } else {
            const std::string variable = "p" + std::to_string(i);
            status = hst_get_pnt(variable.c_str(), 0, p);
        }
        if (status == 0) out.push_back(Point(p, p + 3));
    }
    return out;
}

}  // namespace

// The turn of a bend (the angle between the directions from its centre to
// its two ends) and its two radii: the tube's and the bend's.
void bend_turn(const ItemRecord *item, double *angle, double *tube, double *radius) {
    double start[3], end[3], centre[3], d1[3], d2[3];
    item_point(item, bend_layout::points, start);
    item_point(item, bend_layout::points + 48, end);
    item_point(item, bend_layout::points + 72, centre);
    for (int k = 0; k < 3; ++k) d1[k] = start[k] - centre[k], d2[k] = end[k] - centre[k];
    normalise(d1);
    normalise(d2);
    const double c = std::max(-1.0, std::min(1.0, d1[0] * d2[0] + d1[1] * d2[1] + d1[2] * d2[2]));
    *angle = std::acos(c);
    *tube = std::fabs(item_real(item, bend_layout::size1));
    *radius = std::fabs(item_real(item, bend_layout::size2));
}

// A tee's h (the cosine between its branch and main axes), its branch
// radius and its main pipe's radius. False for axes along one another.
bool tee_shape(const ItemRecord *item, double *h, double *r, double *main_radius) {
    double u[3], v[3];
    item_point(item, tee_layout::u, u);
    item_point(item, tee_layout::v, v);
    normalise(u);
    normalise(v);
    *h = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    *r = std::fabs(item_real(item, tee_layout::size1));
    *main_radius = std::fabs(item_real(item, tee_layout::size2));
    return 1.0 - *h * *h > 0.0;
}

bool item_length(const ItemRecord *item, double *length) {
    const int type = std::abs(item->type);
    *length = 0.0;
    switch (type) {
        case kSurface:
        case kVectorSeries: {
            const int n = item_vertex_count(item);
            std::vector<double> p(size_t(std::max(n, 0)) * 3);
            std::vector<int32_t> w(size_t(std::max(n, 0)));
            for (int k = 0; k < n; ++k)
                if (!item_vertex(item, kFirstPolygon, k, &p[size_t(k) * 3]) ||
                    !item_vertex_word(item, kFirstWords, k, &w[size_t(k)]))
                    return false;
            if (type == kSurface) {
                for (int i = 0; i < n; ++i)
                    if (w[size_t(i)] > 0) *length += distance(&p[size_t(i) * 3], &p[size_t((i + 1) % n) * 3]);
            } else {
                for (int i = 1; i < n; ++i)
                    if (w[size_t(i)] > 0) *length += distance(&p[size_t(i - 1) * 3], &p[size_t(i) * 3]);
            }
            return true;
        }
        case 4: case 5: case 6: case 7: {
            double a[3], b[3];
            item_point(item, pipe_layout::start, a);
            item_point(item, pipe_layout::end, b);
            *length = distance(a, b);
            return true;
        }
        case kArc:
            *length = std::fabs(item_real(item, arc_layout::radius) * item_real(item, arc_layout::sweep));
            return true;
        case kBend: {
            double angle = 0, tube = 0, radius = 0;
            bend_turn(item, &angle, &tube, &radius);
            *length = angle * radius;
            return true;
        }
        case kTee: {
            double h = 0, r = 0, main_radius = 0;
            if (!tee_shape(item, &h, &r, &main_radius)) return false;
            *length = (std::fabs(h) * r + main_radius) / std::sqrt(1.0 - h * h);
            return true;
        }
        default: return false;
    }
}

bool pipe_item_volume(const ItemRecord *item, double unit, double *volume) {
    const int type = std::abs(item->type);
    const double u3 = unit * unit * unit;
    if (type == 7) {
        // A half ellipsoid: radius across the axis, height along it.
        const double r = std::fabs(item_real(item, pipe_layout::size1));
        const double height = std::fabs(item_real(item, pipe_layout::size2));
        *volume = 2.0 * M_PI * r * r * height * u3 / 3.0;
        return true;
    }
    if (type == kBend) {
        double angle = 0, tube = 0, radius = 0;
        bend_turn(item, &angle, &tube, &radius);
        *volume = angle * radius * M_PI * tube * tube * u3;
        return true;
    }
    if (type == kTee) {
        double h = 0, r = 0, main_radius = 0;
        if (!tee_shape(item, &h, &r, &main_radius)) return false;
        *volume = M_PI * r * r * r * std::fabs(h) / std::sqrt(1.0 - h * h) * u3;
        return true;
    }
    if (type < 4 || type > 6) return false;
    double c1[3], c2[3];
    item_point(item, pipe_layout::start, c1);
    item_point(item, pipe_layout::end, c2);
    double length = distance(c1, c2);
    if (type == 6 && length > 0.0) {
        // A cut reducer's end circles lie across its own direction, not
        // across the line between their centres: the frustum's height is
        // the axis measured along that direction (the item stores it
        // pointing back from the second end to the first).
        double n[3];
        item_point(item, pipe_layout::vector, n);
        normalise(n);
        double along = 0.0;
        for (int k = 0; k < 3; ++k) along += n[k] * (c2[k] - c1[k]) / length;
        length *= -along;
    }
    const double r1 = std::fabs(item_real(item, pipe_layout::size1));
    const double r2 = type == 4 ? r1 : std::fabs(item_real(item, pipe_layout::size2));
    // Equal radii make the frustum a cylinder (its apex height would
    // divide by zero).
    if (r1 == r2) {
        *volume = M_PI * r1 * r1 * length * u3;
        return true;
    }
    const double big = std::max(r1, r2), small = std::min(r1, r2);
    const double h = big * length / (big - small);
    *volume = M_PI * (big * big * h - small * small * (h - length)) * u3 / 3.0;
    return true;
}

bool point_polygon_area(int first, int count, const char *name, double unit, double *area) {
    const std::vector<Point> points = polygon_points(first, count, name);
    *area = 0.0;
    if (points.empty()) return false;
    MeasureFlags flags;
    flags.area = 1;
    MassSums sums;
    double reference[3] = {0, 0, 0};
    int set = 0;
    for (size_t i = 2; i < points.size(); ++i) {
        double a[3], b[3], c[3];
        for (int k = 0; k < 3; ++k)
            a[k] = points[0][size_t(k)] * unit, b[k] = points[i - 1][size_t(k)] * unit, c[k] = points[i][size_t(k)] * unit;
        tri_integrate(a, b, c, reference, &set, flags, &sums);
    }
    *area = std::fabs(sums.area);
    return true;
}

bool point_polygon_length(int first, int count, const char *name, double *length) {
    const std::vector<Point> points = polygon_points(first, count, name);
    *length = 0.0;
    if (points.empty()) return false;
    for (size_t i = 1; i < points.size(); ++i) *length += distance(points[i - 1].data(), points[i].data());
    return true;
}
