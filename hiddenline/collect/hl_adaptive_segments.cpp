// The screen-sized segment count of the two-pass variant; see
// hl_adaptive_segments.h.
#include "hiddenline/collect/hl_adaptive_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/viewports/viewport_view_block.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_state.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// Measures an item's diameter in pixels and scales the segment count by the square root of its
// share of the window's shorter side. The radius, a reference point and the axis are read from the
// item first, then test directions are picked from the view, and pixel_extent projects the test
// segment. Every early return but the one for tees and extended pipes leaves the caller's count as
// it was.
double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Neither parallel nor perpendicular to s (a null direction is neither).
bool slanted(double d[3], const double s[3]) {
    const double l = std::sqrt(dot(d, d));
    if (l <= 0) return false;
    // Only d's length is divided out, so s must be a unit vector. The absolute value makes the
    // sense of d irrelevant; at 45 degrees c is about 0.707 and the direction counts as slanted.
    const double c = std::fabs(dot(d, s)) / l;
    return c > 1e-7 && c < 0.9999999;
}

// The larger pixel extent of the segment from p - v to p + v; false when
// an end falls outside the window's pixels.
bool pixel_extent(const double p[3], const double v[3], int *extent) {
    const PageRectangle &page = page_rectangle();
    int px[2], py[2];
    for (int k = 0; k < 2; ++k) {
        const double sign = k ? -1.0 : 1.0;
        const double q[3] = {p[0] + sign * v[0], p[1] + sign * v[1], p[2] + sign * v[2]};
        world_to_pixel(q, &px[k], &py[k]);
        // The bounds are inclusive, and on failure *extent is not written.
        if (px[k] < page.x0 || px[k] > page.x1 || py[k] < page.y0 || py[k] > page.y1) return false;
    }
    *extent = std::max(std::abs(px[1] - px[0]), std::abs(py[1] - py[0]));
    return true;
}

}  // namespace

void hl_adaptive_segments(const ItemRecord *item, bool extended, int *count) {
    if (!hl_get_qsx_mode()) return;
    const int type = std::abs(item->type);
    double radius = 0, first[3], axis[3] = {0, 0, 0};
    if ((type >= 4 && type <= 7) || type == kTee) {
        const size_t r1 = type == kTee ? tee_layout::size1 : pipe_layout::size1;
        const size_t r2 = type == kTee ? tee_layout::size2 : pipe_layout::size2;
        // The larger of the two radii is taken, so a cone is measured at its wide end.
        radius = std::max(item_real(item, r1), item_real(item, r2));
        item_point(item, type == kTee ? tee_layout::point : pipe_layout::start, first);
        if (type == 7) {
            item_point(item, pipe_layout::vector, axis);
        } else if (type != kTee) {
            double end[3];
            item_point(item, pipe_layout::end, end);
            for (int k = 0; k < 3; ++k) axis[k] = end[k] - first[k];
        }
    } else if (type == kBend) {
        radius = item_real(item, bend_layout::size1);
        item_point(item, bend_layout::points, first);
    } else if (type == kArc) {
        radius = item_real(item, arc_layout::radius);
        item_point(item, arc_layout::centre, first);
    } else {
        return;
    }
    // Across r and along s, in model axes.
    double r[3] = {1, 0, 0}, s[3] = {0, 0, 1};
    // In perspective r stays along x and s along z. In every case the two are unit vectors at
    // right angles.
    if (!hl_collect().perspective) {
        const int kind = view_state().view_kind;
        if (kind == 1 || kind == 4) {
            s[1] = 1, s[2] = 0;
        } else if (kind == 2 || kind == 5) {
            r[0] = 0, r[1] = 1, s[0] = 1, s[2] = 0;
        }
    }
    // Decided before any size test, so a tee and the pipes run on to its centre get equal counts
    // whatever their radii.
    if (type == kTee || extended) {
        *count = 128;
        return;
    }
    if (hl_get_non_orthogonal()) {
        if (type == kBend) {
            // The bend's end directions: across its radius in its plane.
            double start[3], end[3], centre[3], normal[3], a[3], b[3], da[3], db[3];
            item_point(item, bend_layout::points, start);
            item_point(item, bend_layout::points + 48, end);
            item_point(item, bend_layout::points + 72, centre);
            item_point(item, bend_layout::points + 96, normal);
            for (int k = 0; k < 3; ++k) a[k] = start[k] - centre[k], b[k] = end[k] - centre[k];
            // The normal crossed with a radius gives the tangent there: normal (0,0,1) and radius
            // (1,0,0) give (0,1,0). Its length does not matter to slanted.
            cross(normal, a, da);
            cross(normal, b, db);
            if (slanted(da, s) || slanted(db, s)) return;
        } else if (type != kArc && slanted(axis, s)) {
            return;
        }
    }
    // pixel_extent goes this far both ways, so a radius of 5 pixels gives an extent of 10.
    const double across[3] = {radius * r[0], radius * r[1], radius * r[2]};
    int g = 0;
    if (!pixel_extent(first, across, &g)) return;
    if (g == 0) {
        // Seen end on: the same length at right angles to it.
        const double z[3] = {0, 0, 1}, x[3] = {1, 0, 0};
        double other[3];
        // The cross product with z would vanish if r lay along z, so x is used then.
        cross(r, std::fabs(r[2]) > 0.9999999 ? x : z, other);
        const double l = std::sqrt(dot(other, other));
        if (l <= 0) return;
        for (double &c : other) c *= radius / l;
        if (!pixel_extent(first, other, &g)) return;
        g *= 2;
    }
    const PageRectangle &page = page_rectangle();
    const int side = std::min(page.x1 - page.x0, page.y1 - page.y0);
    if (side <= 0) return;
    const double v = double(g) / side;
    // An item taking a larger share than the threshold keeps the requested count.
    if (v > hl_get_mode_threshold()) return;
    const int base = (type == 7 || type == kBend) ? *count : view_block().segment_count;
    // For example, g = 50 on a side of 800 gives v = 0.0625 with root 0.25, and a base of 50 then
    // gives 12.5, cut to 12.
    const int n = int(std::trunc(std::sqrt(v) * base));
    if (n < *count) *count = n;
    // Applied after the cap, so the minimum can lift the count above what the caller passed in.
    // Rounding odd counts up comes last and cannot take it below the minimum again.
    if (*count < hl_get_minimum_app()) *count = hl_get_minimum_app();
    if (*count % 2) ++*count;
}
