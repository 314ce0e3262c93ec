// The tessellation records, pools, descriptors and region codes; see
// tess_records.h.
#include "hiddenline/tess/tess_records.h"
#include "hiddenline/tess/tess_pools_internal.h"

#include <algorithm>
#include <cmath>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_pool.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/geometry/constants.h"

// Supplies the storage, parameter frames and coordinate codes on which curved items are meshed. A
// set-up routine fills a circle or surface descriptor and works out the contour angles,
// tess_initial_parameters spreads those into four starting parameters, and the evaluators turn
// parameters back into positions. tess_make_point stores a parameter pair with its position and
// region codes, so later culling can OR codes together instead of projecting again. The pools and
// the two descriptors are shared by the whole process, so one item is meshed at a time. HlPoints
// do not come from these pools: tess_release_point_list has to run before the point pool is reset,
// because it walks the pooled records.
TessPools &tess_pools() {
    static TessPools p;
    return p;
}

namespace {

TessSurface g_surface;
TessCircle g_circle;

// A zero vector gives false and stays unchanged, which is how callers notice that a direction is
// missing and choose a fallback axis.
bool normalise(double v[3]) {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (n <= 0) return false;
    for (int k = 0; k < 3; ++k) v[k] /= n;
    return true;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(const double a[3], const double b[3], double out[3]) {
    // The result is built in a temporary, so out may be the same array as a or b.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int k = 0; k < 3; ++k) out[k] = r[k];
}

// The two solutions in [0, 2 pi) of a cos u + b sin u = c, ascending; false
// when there are none (or the left side vanishes).
bool solve_contour(double a, double b, double c, double angles[2]) {
    const double rho = std::sqrt(a * a + b * b);
    if (rho < 1e-12 || std::fabs(c) > rho) return false;
    // The left side equals rho cos(u - phi), so the solutions are phi plus and minus acos(c /
    // rho). With a = 0, b = 1, c = 0, phi and delta are both pi/2 and the angles are 0 and pi.
    const double phi = std::atan2(b, a), delta = std::acos(c / rho);
    for (int k = 0; k < 2; ++k) {
        double u = std::fmod(phi + (k == 0 ? delta : -delta), kTwoPi);
        // fmod keeps the sign of its argument, so a negative angle needs one turn added.
        if (u < 0) u += kTwoPi;
        // An angle a rounding error short of a full turn becomes 0; otherwise the sort below would
        // put it last and leave a sliver next to 0.
        if (u > kTwoPi - 1e-4) u = 0;
        angles[k] = u;
    }
    if (angles[0] > angles[1]) std::swap(angles[0], angles[1]);
    return true;
}

// The axes of a cross-section plane about a direction: (-d.y, d.x, 0)
// normalised, or (1, 0, 0), and d x that.
void plane_axes(const double d[3], double x[3], double y[3]) {
    x[0] = -d[1];
    x[1] = d[0];
    x[2] = 0;
    // A direction along z leaves x with zero length, so a fixed axis replaces it. For d = (0, 0,
    // 1) the axes are (1, 0, 0) and (0, 1, 0).
    if (!normalise(x)) {
        x[0] = 1;
        x[1] = x[2] = 0;
    }
    cross(d, x, y);
    normalise(y);
}

}  // namespace

TessSurface &tess_surface() { return g_surface; }
TessCircle &tess_circle() { return g_circle; }

uint32_t tess_region_code(double value, double lower, double upper) {
    const double t = hl_state().tol10;
    // The tests run from the lower bound upwards and exactly one bit is returned. With bounds 0
    // and 10 and a tolerance of 0.01, 9.995 is at the upper bound and 10.02 is above it.
    if (value - lower < -t) return kRegionBelow;
    if (std::fabs(value - lower) <= t) return kRegionAtLower;
    if (upper - value > t) return kRegionInside;
    if (std::fabs(upper - value) <= t) return kRegionAtUpper;
    return kRegionAbove;
}

uint32_t tess_position_codes(const double p[3]) {
    const HlCollectState &c = hl_collect();
    uint32_t x, z;
    if (c.perspective) {
        if (p[1] < 1e-4) {
            // A point this close to the eye plane cannot be projected. Zero window codes add
            // nothing when codes are OR-ed, and its depth is reported as inside below, so the
            // point cannot by itself get a patch culled.
            x = z = 0;
        } else {
            x = tess_region_code(p[0] * c.eye / p[1], c.xmin, c.xmax);
            z = tess_region_code(p[2] * c.eye / p[1], c.zmin, c.zmax);
        }
    } else {
        x = tess_region_code(p[0], c.xmin, c.xmax);
        z = tess_region_code(p[2], c.zmin, c.zmax);
    }
    const uint32_t depth = c.perspective && p[1] < 1e-4 ? kRegionInside : tess_region_code(p[1], c.near, c.far);
    return x | (depth << 5) | (z << 10);
}

bool tess_codes_outside(uint32_t codes) {
    for (int axis = 0; axis < 3; ++axis) {
        const uint32_t code = (codes >> (5 * axis)) & 31u;
        // A zero code means no evidence on that axis and is passed over. Codes 4, 16 and 16 pack
        // to 16900; axis 0 then holds only the above bit and the set is outside. One point inside
        // or below on that axis is enough to keep it.
        if (code && !(code & (kRegionInside | kRegionBelow | kRegionAtLower))) return true;
    }
    return false;
}

TessPoint *tess_new_point(void) { return tess_pools().points.take_cleared(&hl_collect().collect_bytes); }
TessEdge *tess_new_edge(void) { return tess_pools().edges.take_cleared(&hl_collect().collect_bytes); }
TessSide *tess_new_side(void) { return tess_pools().sides.take_cleared(&hl_collect().collect_bytes); }
TessPatch *tess_new_patch(void) {
    TessPatch *p = tess_pools().patches.take_cleared(&hl_collect().collect_bytes);
    // A patch is born live; tess_patch_needs_split clears the bit when the patch falls outside the
    // limits.
    if (p) p->flags = kTessLive;
    return p;
}

void tess_release_side(TessSide *side) { tess_pools().sides.push(side); }

void tess_pools_reset(int mask) {
    // The bits combine: a mask of 6 resets edges and sides and keeps the points.
    if (mask & 1) tess_pools().points.reset();
    if (mask & 2) tess_pools().edges.reset();
    if (mask & 4) tess_pools().sides.reset();
    if (mask & 8) tess_pools().patches.reset();
}

void tess_pools_free(void) {
    tess_pools().points.free_all();
    tess_pools().edges.free_all();
    tess_pools().sides.free_all();
    tess_pools().patches.free_all();
}

int tess_point_view(TessPoint *point, const double position[3]) {
    HlPoint *p = hl_point_new();
    if (!p) return 0;
    p->use_count = 1;
    p->x = position[0];
    p->y = position[1];
    p->z = position[2];
    point->point = p;
    point->codes = tess_position_codes(position);
    return 1;
}

TessPoint *tess_make_point(double u, double v, uint32_t generation, const double position[3], TessPoint **list) {
    TessPoint *p = tess_new_point();
    if (!p) return nullptr;
    // Stored parameters stay below one turn, so 6.5 is kept as about 0.217 and the wrap flags of a
    // side restore the lost turn. The pole mark -1 passes through unchanged.
    p->u = u >= kTwoPi ? u - kTwoPi : u;
    p->v = v;
    p->generation = generation;
    p->next = *list;
    *list = p;
    return tess_point_view(p, position) ? p : nullptr;
}

void tess_release_point_list(TessPoint *list) {
    for (TessPoint *p = list; p; p = p->next) {
        hl_point_release(p->point);
        p->point = nullptr;
    }
}

void tess_circle_point(const TessCircle &c, double angle, double out[3]) {
    if (c.kind != 1) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    const double cs = std::cos(angle), sn = std::sin(angle);
    for (int k = 0; k < 3; ++k) out[k] = c.origin[k] + c.radius * (cs * c.x[k] + sn * c.y[k]);
}

void tess_surface_point(const TessSurface &s, double u, double v, double out[3]) {
    const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
    for (int k = 0; k < 3; ++k) {
        switch (s.kind) {
            // u turns around the tube and v along the bend. With r1 = 100 and r2 = 10, u = 0 lies
            // 110 from the bend centre and u = pi lies 90 from it.
            case 2: out[k] = s.origin[k] + (s.r1 + s.r2 * cu) * (cv * s.x[k] + sv * s.y[k]) + s.r2 * su * s.second[k]; break;
            // v is 0 on the base circle and pi/2 at the tip, where cv vanishes and u no longer
            // matters.
            case 3: out[k] = s.origin[k] + s.r1 * cv * (cu * s.x[k] + su * s.y[k]) + s.r2 * sv * s.second[k]; break;
            case 4:
                // Centre and radius are both linear in v: radii 10 and 4 give 7 at v = 0.5. An end
                // radius of 0 makes all u meet in the apex.
                out[k] = (1 - v) * s.origin[k] + v * s.second[k] +
                         ((1 - v) * s.r1 + v * s.r2) * (cu * s.x[k] + su * s.y[k]);
                break;
            default: out[k] = 0;
        }
    }
}

int tess_circle_setup(const double centre[3], const double normal[3], const double *start, double radius, double sweep,
                      TessCircle *c, double angles[2], int *full) {
    c->kind = 1;
    c->radius = radius;
    c->sweep = start ? sweep : kTwoPi;
    *full = c->sweep > kTwoPi - 1e-4;
    angles[0] = 0;
    angles[1] = kPi;
    for (int k = 0; k < 3; ++k) c->origin[k] = centre[k];
    // An arc takes its start vector as the x axis, so angle 0 is its first point and the sweep its
    // last; the contour angles stay at 0 and pi.
    if (!*full) {
        for (int k = 0; k < 3; ++k) c->x[k] = start[k];
        normalise(c->x);
        cross(normal, c->x, c->y);
        normalise(c->y);
        const double s = c->sweep;
        // One segment for each quarter turn begun: a sweep of 2.0 gives 2. The 1e-4 margin stops a
        // rounded quarter turn from gaining an extra segment.
        return s <= kPi / 2 + 1e-4 ? 1 : s <= kPi + 1e-4 ? 2 : s <= 3 * kPi / 2 + 1e-4 ? 3 : 4;
    }
    c->sweep = kTwoPi;
    plane_axes(normal, c->x, c->y);
    // Where the line of sight grazes the circle: its points at the depth of
    // the centre in a parallel view, those whose radius is square to the ray
    // from the eye in a perspective view.
    double a, b, rhs;
    if (hl_collect().perspective) {
        a = dot(c->origin, c->x);
        b = dot(c->origin, c->y);
        // With r the unit radius direction and the eye at the origin, (origin + radius r) . r = 0
        // reduces to origin . r = -radius.
        rhs = -radius;
    } else {
        a = c->x[1];
        b = c->y[1];
        rhs = 0;
    }
    double found[2];
    if (solve_contour(a, b, rhs, found)) {
        angles[0] = found[0];
        angles[1] = found[1];
    }
    return 4;
}

int tess_cone_setup(const double start[3], const double end[3], const double axis[3], double r1, double r2,
                    TessSurface *s, int cylinder, double angles[2]) {
    const bool perspective = hl_collect().perspective != 0;
    s->kind = 4;
    // Mode 1 makes tess_refine_patch halve patches in u only; mode 0 lets it choose the direction.
    s->split_mode = perspective ? 0 : 1;
    plane_axes(axis, s->x, s->y);
    for (int k = 0; k < 3; ++k) {
        s->origin[k] = start[k];
        s->second[k] = end[k];
    }
    s->r1 = r1;
    s->r2 = r2;
    angles[0] = 0;
    angles[1] = kPi;
    double d[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    const double length = std::sqrt(dot(d, d));
    // The default angles are already set here, but a caller seeing -1 has no usable axis
    // direction.
    if (!normalise(d)) return -1;
    // d is a unit vector by now, so this tests the slope of the axis in depth and not a length.
    if (perspective && cylinder && std::fabs(d[1]) < hl_state().tol) s->split_mode = 1;
    // The contour generators: where the surface normal L r(u) - (r2 - r1) axis
    // is square to the line of sight (the y axis, or the ray from the eye).
    double a, b, rhs;
    if (perspective) {
        a = length * dot(s->x, start);
        b = length * dot(s->y, start);
        // Dotting the normal with the ray to start + r1 r(u) leaves this constant, as r is square
        // to the axis. For a cylinder it comes down to r . start = -r1.
        rhs = (r2 - r1) * dot(axis, start) - length * r1;
    } else {
        a = length * s->x[1];
        b = length * s->y[1];
        rhs = (r2 - r1) * axis[1];
    }
    double found[2];
    if (!solve_contour(a, b, rhs, found)) return 0;
    angles[0] = found[0];
    angles[1] = found[1];
    return 1;
}

double tess_torus_setup(const double centre[3], const double normal[3], const double start[3], const double end[3],
                        double bend_radius, double tube_radius, TessSurface *s) {
    s->kind = 2;
    s->split_mode = 0;
    for (int k = 0; k < 3; ++k) {
        s->origin[k] = centre[k];
        // The third axis points against the bend normal, so increasing u from 0 first moves a tube
        // point to that side.
        s->second[k] = -normal[k];
        s->x[k] = start[k] - centre[k];
        s->y[k] = end[k] - centre[k];
    }
    s->r1 = bend_radius;
    s->r2 = tube_radius;
    normalise(s->x);
    normalise(s->y);
    // The angle needs the true end direction, so it is taken before y is rebuilt square to x. The
    // clamp keeps acos from returning NaN when rounding takes the dot product past 1.
    const double angle = std::acos(std::max(-1.0, std::min(1.0, dot(s->x, s->y))));
    cross(normal, s->x, s->y);
    normalise(s->y);
    return angle;
}

void tess_ellipsoid_setup(const double centre[3], const double axis[3], double radius, double height,
                          TessSurface *s) {
    s->kind = 3;
    s->split_mode = 0;
    for (int k = 0; k < 3; ++k) {
        s->origin[k] = centre[k];
        s->second[k] = axis[k];
    }
    s->r1 = radius;
    s->r2 = height;
    // This x axis is square to the axis and has no depth component. An axis along y leaves it
    // zero, and z is used instead.
    s->x[0] = -axis[2];
    s->x[1] = 0;
    s->x[2] = axis[0];
    if (!normalise(s->x)) {
        s->x[0] = s->x[1] = 0;
        s->x[2] = 1;
    }
    cross(axis, s->x, s->y);
    normalise(s->y);
}

void tess_initial_parameters(const double angles[2], double out[4]) {
    const double c = angles[0], e = angles[1], m = (c + e) / 2;
    // The fourth parameter lies opposite the midpoint m, on whichever side stays within the turn.
    // Angles 0 and pi give 0, pi/2, pi, 3pi/2; angles 2 and 6 give about 0.858, 2, 4, 6.
    if (m + kPi > kTwoPi - 1e-4) {
        out[0] = m - kPi;
        out[1] = c;
        out[2] = m;
        out[3] = e;
    } else {
        out[0] = c;
        out[1] = m;
        out[2] = e;
        out[3] = m + kPi;
    }
}

void tess_side_interval(const TessSide *side, double *us, double *ue, double *vs, double *ve) {
    double a = side->start->u, b = side->end->u;
    if (a != -1.0 && (side->flags & kTessWrapStart)) a += kTwoPi;
    if (b != -1.0 && (side->flags & kTessWrapEnd)) b += kTwoPi;
    // A pole borrows the other end's u after wrapping, so a side running into a pole keeps a
    // constant u and its midpoint is meaningful.
    if (a == -1.0) a = b;
    if (b == -1.0) b = a;
    *us = a;
    *ue = b;
    *vs = side->start->v;
    *ve = side->end->v;
}

void tess_side_set_wrap(TessSide *side, double us, double ue) {
    // Old flags go first, because a side is shortened and reused when it is split and its end may
    // no longer be wrapped.
    side->flags &= ~(kTessWrapStart | kTessWrapEnd);
    // The unwrapped and stored values differ by nothing or by a full turn, so half a turn
    // separates the two cases despite rounding.
    if (side->start->u != -1.0 && us - side->start->u > kPi) side->flags |= kTessWrapStart;
    if (side->end->u != -1.0 && ue - side->end->u > kPi) side->flags |= kTessWrapEnd;
}

uint32_t tess_pen(int colour, int dash, int thickness, int fragment) {
    // Each field is masked so an oversized value cannot spill into its neighbour. Colour 3, dash
    // 1, thickness 2 and fragment 5 give 3 + 256 + 8192 + 327680 = 336131.
    return uint32_t(colour & 255) | (uint32_t(dash & 15) << 8) | (uint32_t(thickness & 15) << 12) |
           (uint32_t(fragment & 255) << 16);
}
