/*
 * Works out axis-parallel boxes for model items straight from the bytes of their data blocks.
 * item_bbox chooses by item type which points, circles or spheres to gather in a Box, and reports
 * false when nothing was gathered. chain_bbox joins these boxes along a linked list, and
 * items_bbox does so for the active stack. bbox_transform stands apart: it carries a finished box
 * through a 4 x 4 matrix. Nothing is kept between calls, and the item functions take the upper
 * corner before the lower one.
 */
#include "sample/lib/edition/item_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace samplelib::edition {

namespace {

// Until set is true the zeros in min and max mean nothing; the first point replaces them, so the
// origin does not slip into the box.
struct Box {
    double min[3] = {0, 0, 0};
    double max[3] = {0, 0, 0};
    bool set = false;
    void add(const double p[3]) {
        for (int c = 0; c < 3; ++c) {
            if (!set || p[c] < min[c]) min[c] = p[c];
            if (!set || p[c] > max[c]) max[c] = p[c];
        }
        // Set only after the loop, so that the first point supplies all three coordinates and not
        // just x.
        set = true;
    }
    // Two opposite corners of the enclosing cube are enough, because add treats each coordinate on
    // its own.
    void add_sphere(const double p[3], double r) {
        r = std::fabs(r);
        const double lo[3] = {p[0] - r, p[1] - r, p[2] - r}, hi[3] = {p[0] + r, p[1] + r, p[2] + r};
        add(lo);
        add(hi);
    }
};

// A word past the end of the block reads as 0, which the callers take as no array or no entries.
int32_t word(const ItemRecord *item, size_t at) { return at + 4 <= item->size ? block_get_int(item->data, at) : 0; }

// A point is three doubles, 24 bytes. When it would run past the block the answer is false and p
// is left as it was.
bool point_at(const ItemRecord *item, size_t at, double p[3]) {
    if (at + 24 > item->size) return false;
    block_get_point(item->data, at, p);
    return true;
}

// The n points of an array whose block offset is at word at.
void add_points(const ItemRecord *item, size_t at, int64_t n, Box *box) {
    const int32_t offset = word(item, at);
    if (offset <= 0) return;
    for (int64_t k = 0; k < n; ++k) {
        double p[3];
        // An array that runs past the block ends here; the points already added stay in the box.
        // With offset 100, point 2 is read at byte 148.
        if (!point_at(item, size_t(offset) + size_t(k) * 24, p)) return;
        box->add(p);
    }
}

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// A circle of radius r about the axis a (unit) through c: its extent along
// coordinate i is r * sqrt(1 - a_i^2).
void add_circle(const double c[3], const double a[3], double r, Box *box) {
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
        // For r 5 and the axis (0.6, 0.8, 0) the extents are 4, 3 and 5. The fmax keeps rounding
        // in a_i from giving the square root of a negative number. A zero axis gives r on every
        // coordinate, the box of a sphere.
        const double e = std::fabs(r) * std::sqrt(std::fmax(0.0, 1.0 - a[i] * a[i]));
        lo[i] = c[i] - e;
        hi[i] = c[i] + e;
    }
    box->add(lo);
    box->add(hi);
}

// The angle t is in radians from u towards v: 0 gives c + r * u, a quarter turn c + r * v.
void arc_point(const double c[3], const double u[3], const double v[3], double r, double t, double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = c[i] + r * (std::cos(t) * u[i] + std::sin(t) * v[i]);
}

// The end points of the arc and the points where a coordinate is extreme.
void add_arc(const ItemRecord *item, Box *box) {
    double c[3], u[3], n[3], v[3], p[3];
    point_at(item, arc_layout::centre, c);
    point_at(item, arc_layout::start_dir, u);
    point_at(item, arc_layout::normal, n);
    // The order matters: n x u lies a quarter turn on from u about the normal, so a positive sweep
    // runs from u towards v. Swapped, the arc would be measured on the wrong side.
    cross(n, u, v);
    const double r = block_get_real(item->data, arc_layout::radius);
    const double sweep = block_get_real(item->data, arc_layout::sweep);
    // The sweep may be negative, so the range of angles is put in order before points are tested
    // against it.
    const double lo = std::fmin(0.0, sweep), hi = std::fmax(0.0, sweep);
    arc_point(c, u, v, r, 0.0, p);
    box->add(p);
    arc_point(c, u, v, r, sweep, p);
    box->add(p);
    for (int i = 0; i < 3; ++i) {
        if (u[i] == 0.0 && v[i] == 0.0) continue;
        // Coordinate i varies as u_i * cos t + v_i * sin t, which is extreme at atan2(v_i, u_i)
        // and every half turn from there. For u along x, v along y and a sweep of half a turn, y
        // has its extreme at a quarter turn, which the two end points alone would miss.
        const double t0 = std::atan2(v[i], u[i]);
        // t0 lies within half a turn of 0, so four half turns either way cover any sweep up to a
        // full turn in both directions.
        for (int k = -4; k <= 4; ++k) {
            const double t = t0 + k * kPi;
            if (t < lo || t > hi) continue;
            arc_point(c, u, v, r, t, p);
            box->add(p);
        }
    }
}

// The text rectangle of an annotation as the library measures texts: every
// character height x aspect wide, lines one height and a half apart, laid
// along the text angle from the position (no device fonts are asked).
void add_annotation(const ItemRecord *item, Box *box) {
    double position[3];
    point_at(item, annotation_layout::position, position);
    const double angle = block_get_real(item->data, annotation_layout::angle);
    const double height = block_get_real(item->data, annotation_layout::height);
    const double aspect = block_get_real(item->data, annotation_layout::width);
    const int lines = word(item, annotation_layout::lines);
    const int32_t lengths = word(item, annotation_layout::lengths);
    int longest = 0;
    // The walk stops at the end of the block even if the line count is larger. A length may be
    // stored negative, so its absolute value is used.
    for (int k = 0; lengths > 0 && k < lines && size_t(lengths) + 4 * size_t(k) + 4 <= item->size; ++k)
        longest = std::max(longest, std::abs(block_get_int(item->data, size_t(lengths) + 4 * size_t(k))));
    // With height 2, aspect 0.5, a longest line of 10 characters and 3 lines, the rectangle is 10
    // wide and 2 * (1 + 3) = 8 high.
    const double w = longest * height * aspect;
    const double h = lines > 0 ? height * (1.0 + 1.5 * (lines - 1)) : height;
    const double dx[2] = {std::cos(angle), std::sin(angle)}, dy[2] = {-std::sin(angle), std::cos(angle)};
    const double along[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    // All four corners are needed once the text is turned: at a quarter turn a 10 by 8 rectangle
    // reaches from -8 to 0 in x and from 0 to 10 in y, relative to the position.
    for (const auto &a : along) {
        const double p[3] = {position[0] + a[0] * dx[0] + a[1] * dy[0], position[1] + a[0] * dx[1] + a[1] * dy[1],
                             position[2]};
        box->add(p);
    }
}

}  // namespace

// On false max and min are left untouched, so a caller must test the result before using them.
bool item_bbox(const ItemRecord *item, double max[3], double min[3]) {
    if (!item || !item->data) return false;
    const int type = std::abs(item->type);
    // Must come before the switch: the cases below read fixed fields, many without testing the
    // result of point_at.
    if (item->size < item_fixed_size(type)) return false;
    Box box;
    double p[3], q[3];
    switch (type) {
        case kSurface:
            add_points(item, surface_layout::points, word(item, surface_layout::count), &box);
            break;
        case kSolid: {
            // The base is gathered in a box of its own, so that the shift applies to its corners
            // only. Every base point moves by the same vector, so moving two corners is enough: x
            // from 0 to 2 with direction 1 and depth 3 gives 0 to 5. A negative depth works the
            // same way.
            Box base;
            add_points(item, solid_layout::points, word(item, solid_layout::count), &base);
            if (!base.set) break;
            double d[3];
            point_at(item, solid_layout::direction, d);
            const double depth = block_get_real(item->data, solid_layout::depth);
            box.add(base.min);
            box.add(base.max);
            for (int c = 0; c < 3; ++c) p[c] = base.min[c] + d[c] * depth, q[c] = base.max[c] + d[c] * depth;
            box.add(p);
            box.add(q);
            break;
        }
        case kVectorSeries:
            // Only the remainder by 4096 counts the points: a header of 8195 gives 3.
            add_points(item, series_layout::points, word(item, series_layout::header) % 4096, &box);
            break;
        case kBend: {
            // Both sizes are taken without sign and the larger serves all three points: 3 and -5
            // give a radius of 5.
            const double r = std::fmax(std::fabs(block_get_real(item->data, bend_layout::size1)),
                                       std::fabs(block_get_real(item->data, bend_layout::size2)));
            for (int k = 0; k < 3; ++k) {
                point_at(item, bend_layout::points + 24 * size_t(k), p);
                box.add_sphere(p, r);
            }
            break;
        }
        case kTee:
            point_at(item, tee_layout::point, p);
            box.add_sphere(p, std::fmax(std::fabs(block_get_real(item->data, tee_layout::size1)),
                                        std::fabs(block_get_real(item->data, tee_layout::size2))));
            break;
        case kSubmodel:
        case kInstance: {
            double corners[8][3];
            // When no corners can be had the box stays unset, and the item counts as having none.
            if (!item_placed_box_corners(item, corners)) break;
            for (const auto &c : corners) box.add(c);
            break;
        }
        case kArc:
            add_arc(item, &box);
            break;
        case kIrregular: {
            const int n = word(item, irregular_layout::count);
            add_points(item, irregular_layout::points1, n, &box);
            add_points(item, irregular_layout::points2, n, &box);
            break;
        }
        case kAnnotation:
            add_annotation(item, &box);
            break;
        case kDimension:
            for (int k = 0; k < 7; ++k) {
                point_at(item, dimension_layout::points3 + 24 * size_t(k), p);
                box.add(p);
            }
            // Only the position of the text enters the box, not the room its characters take.
            point_at(item, dimension_layout::text_pos, p);
            box.add(p);
            break;
        case kPoint:
            point_at(item, point_layout::position, p);
            box.add(p);
            break;
        default:
            if (type >= kPipeFirst && type <= kPipeLast) {
                double a[3];
                point_at(item, pipe_layout::start, p);
                point_at(item, pipe_layout::end, q);
                double len = 0;
                for (int c = 0; c < 3; ++c) a[c] = q[c] - p[c], len += a[c] * a[c];
                len = std::sqrt(len);
                // A pipe whose ends coincide keeps a zero axis instead of dividing by zero;
                // add_circle then widens the box by the full radius in every direction.
                if (len > 0)
                    for (double &c : a) c /= len;
                // Each end has its own radius: from (0, 0, 0) to (10, 0, 0) with sizes 2 and 3 the
                // box is 0 to 10 in x and -3 to 3 in y and z.
                add_circle(p, a, block_get_real(item->data, pipe_layout::size1), &box);
                add_circle(q, a, block_get_real(item->data, pipe_layout::size2), &box);
            }
            break;
    }
    if (!box.set) return false;
    std::memcpy(max, box.max, sizeof box.max);
    std::memcpy(min, box.min, sizeof box.min);
    return true;
}

void items_bbox(double max[3], double min[3], int *status) { chain_bbox(active_stack()->head, max, min, status); }

// The status is 0 once at least one item has given a box. With an empty chain, or with no such
// item, it stays 1 and both corners are zero.
void chain_bbox(const ItemRecord *first, double max[3], double min[3], int *status) {
    *status = 1;
    for (int c = 0; c < 3; ++c) max[c] = min[c] = 0.0;
    for (const ItemRecord *item = first; item; item = item->next) {
        double hi[3], lo[3];
        // Items without a box of their own (lines among them) leave the box
        // as the others make it.
        if (!edition::item_bbox(item, hi, lo)) continue;
        for (int c = 0; c < 3; ++c) {
            // While the status is still 1 the first box found replaces the zeros, so a chain far
            // from the origin does not stretch to it.
            if (*status || hi[c] > max[c]) max[c] = hi[c];
            if (*status || lo[c] < min[c]) min[c] = lo[c];
        }
        *status = 0;
    }
}

// Works in place: any two opposite corners go in, and first comes out as the lower corner, second
// as the upper. The matrix is stored by rows, with the shift in m[3], m[7] and m[11]. All eight
// corners are needed, since a turn changes which are extreme: a quarter turn about z takes (0, 0,
// 0) and (2, 1, 0) to (-1, 0, 0) and (0, 2, 0).
void bbox_transform(const double m[16], double first[3], double second[3]) {
    const double a[3] = {first[0], first[1], first[2]}, b[3] = {second[0], second[1], second[2]};
    const double corners[8][3] = {{a[0], a[1], a[2]}, {a[0], b[1], a[2]}, {a[0], b[1], b[2]}, {a[0], a[1], b[2]},
                                  {b[0], a[1], a[2]}, {b[0], b[1], a[2]}, {b[0], b[1], b[2]}, {b[0], a[1], b[2]}};
    for (int k = 0; k < 8; ++k) {
        double out[4];
        for (int i = 0; i < 4; ++i)
            out[i] = m[4 * i] * corners[k][0] + m[4 * i + 1] * corners[k][1] + m[4 * i + 2] * corners[k][2] +
                     m[4 * i + 3];
        // A zero w leaves the point undivided instead of giving infinities.
        const double w = out[3] != 0.0 ? out[3] : 1.0;
        for (int c = 0; c < 3; ++c) {
            const double v = out[c] / w;
            // The first corner sets both ends. From then on first is never above second, so a
            // value can pass only one of them and the else is enough.
            if (k == 0) {
                first[c] = second[c] = v;
            } else if (v < first[c]) {
                first[c] = v;
            } else if (v > second[c]) {
                second[c] = v;
            }
        }
    }
}

}  // namespace samplelib::edition
