/*
 * Moves, turns, mirrors and scales an item by rewriting the geometry in its data block. trans_item
 * picks the fields by item type; small helpers read one point, direction, normal or size at a byte
 * offset, map it and write it back at once. The helpers for directions and normals report failure,
 * which travels up to the result of trans_item. Nothing is rolled back, so a caller that needs the
 * old item after a failure must keep its own copy.
 */
#include "sample/lib/edition/item_transform.h"

#include <cmath>
#include <cstdlib>

#include "kernel/geometry/constants.h"
#include "model/edit/placement_transform.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace samplelib::edition {

namespace {

// The guard of the field helpers: a field that would reach past the end of the data block is
// neither read nor written.
bool fits(const ItemRecord *item, size_t at, size_t bytes) { return at + bytes <= item->size; }

void map_point(const Transform &t, double p[3]) {
    double out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = t.point_matrix[4 * i] * p[0] + t.point_matrix[4 * i + 1] * p[1] + t.point_matrix[4 * i + 2] * p[2] +
                 t.point_matrix[4 * i + 3];
    // With the identity except for a last element of 2, the point (2, 0, 0) gives a fourth
    // component of 2 and becomes (1, 0, 0). A fourth component of 0 leaves the point undivided.
    const double w = out[3] != 0.0 ? out[3] : 1.0;
    for (int c = 0; c < 3; ++c) p[c] = out[c] / w;
}

void multiply3(const double m[9], double v[3]) {
    // The components are copied first because the result overwrites v while later rows still need
    // the old values.
    const double x = v[0], y = v[1], z = v[2];
    for (int i = 0; i < 3; ++i) v[i] = m[3 * i] * x + m[3 * i + 1] * y + m[3 * i + 2] * z;
}

bool normalise(double v[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Lengths up to about 1e-7, zero included, count as degenerate; v is then left as it was.
    if (length < 1e-7 * (length + 1.0)) return false;
    for (int c = 0; c < 3; ++c) v[c] /= length;
    return true;
}

// The callers need only whether this is odd: an odd number of mirrored axes reverses the sense of
// rotation, an even number keeps it.
int mirrors(const Transform &t) {
    int n = 0;
    for (double f : t.axis_factors) n += t.axis_scale_flag && f < 0 ? 1 : 0;
    return n;
}

// A direction: mirrored by the axis factors' signs, then rotated.
bool map_direction(const Transform &t, double d[3]) {
    // Only the signs of the factors act on a direction, not their amounts: factors (-2, 1, 1) turn
    // (0.6, 0.8, 0) into (-0.6, 0.8, 0). The mirroring must come before the rotation, since the
    // factors belong to the unrotated axes.
    if (t.axis_scale_flag)
        for (int c = 0; c < 3; ++c)
            if (t.axis_factors[c] < 0) d[c] = -d[c];
    if (t.rotation_flag) multiply3(t.rotation, d);
    return normalise(d);
}

// The per-axis factors do not enter here, and the sign of the scale is dropped: scale -2 makes a
// size of 3 into 6.
double map_size(const Transform &t, double size) { return t.scale_flag ? size * std::fabs(t.scale) : size; }

void point_at(ItemRecord *item, size_t at, const Transform &t) {
    if (!fits(item, at, 24)) return;
    double p[3];
    block_get_point(item->data, at, p);
    map_point(t, p);
    block_set_point(item->data, at, p);
}

// False has two causes, a field outside the block and a degenerate result; the stored value is
// unchanged in both.
bool direction_at(ItemRecord *item, size_t at, const Transform &t) {
    if (!fits(item, at, 24)) return false;
    double d[3];
    block_get_point(item->data, at, d);
    if (!map_direction(t, d)) return false;
    block_set_point(item->data, at, d);
    return true;
}

bool normal_at(ItemRecord *item, size_t at, const Transform &t) {
    if (!fits(item, at, 24)) return false;
    double n[3];
    block_get_point(item->data, at, n);
    // Normals have a matrix of their own because under unequal axis scaling a plane's normal does
    // not turn the way directions within the plane do.
    multiply3(t.normal_matrix, n);
    if (!normalise(n)) return false;
    block_set_point(item->data, at, n);
    return true;
}

void size_at(ItemRecord *item, size_t at, const Transform &t) {
    if (fits(item, at, 8)) block_set_real(item->data, at, map_size(t, block_get_real(item->data, at)));
}

// The n points of the array whose block offset is held at word at.
void points_at(ItemRecord *item, size_t at, int64_t n, const Transform &t) {
    const int32_t offset = fits(item, at, 4) ? block_get_int(item->data, at) : 0;
    // An offset of 0 or below means that there is no array to map.
    if (offset <= 0) return;
    // The loop ends at the first point that does not fit, so a count larger than the block can
    // hold is cut short.
    for (int64_t k = 0; k < n && fits(item, size_t(offset) + size_t(k) * 24, 24); ++k)
        point_at(item, size_t(offset) + size_t(k) * 24, t);
}

int32_t word(const ItemRecord *item, size_t at) { return fits(item, at, 4) ? block_get_int(item->data, at) : 0; }

// A solid's extrusion: the direction times the depth goes through the point
// matrix without its translation; its length becomes the depth.
bool extrusion(ItemRecord *item, const Transform &t) {
    double d[3];
    block_get_point(item->data, solid_layout::direction, d);
    const double depth = block_get_real(item->data, solid_layout::depth);
    double v[3] = {d[0] * depth, d[1] * depth, d[2] * depth}, out[3];
    // An extrusion is a difference between points, so the fourth column, the translation, must
    // stay out. Direction (0, 0, 1) with depth 5 under a z scale of 2 gives (0, 0, 10), stored as
    // direction (0, 0, 1) and depth 10.
    for (int i = 0; i < 3; ++i)
        out[i] = t.point_matrix[4 * i] * v[0] + t.point_matrix[4 * i + 1] * v[1] + t.point_matrix[4 * i + 2] * v[2];
    // The length has to be taken before normalise overwrites out with the unit vector.
    const double length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    if (!normalise(out)) return false;
    block_set_point(item->data, solid_layout::direction, out);
    block_set_real(item->data, solid_layout::depth, depth < 0 ? -length : length);
    return true;
}

bool arc(ItemRecord *item, const Transform &t) {
    point_at(item, arc_layout::centre, t);
    if (!direction_at(item, arc_layout::start_dir, t) || !direction_at(item, arc_layout::normal, t)) return false;
    size_at(item, arc_layout::radius, t);
    double n[3];
    block_get_point(item->data, arc_layout::normal, n);
    double sweep = block_get_real(item->data, arc_layout::sweep);
    // A mirrored arc runs the other way round its mapped normal: mirrored in x only, a normal of
    // (0, 0, 1) stays and a quarter turn becomes minus a quarter turn.
    if (mirrors(t) % 2) sweep = -sweep;
    // The stored normal is kept from pointing down in z. Turning by -a about -n is the same as
    // turning by a about n, so normal and sweep must change sign together.
    if (n[2] < 0.0) {
        for (double &c : n) c = -c;
        block_set_point(item->data, arc_layout::normal, n);
        sweep = -sweep;
    }
    // A sweep within 1e-7 of a full turn is set to exactly a full turn, its sign kept.
    if (std::fabs(std::fabs(sweep) - kTwoPi) < 1e-7) sweep = sweep < 0 ? -kTwoPi : kTwoPi;
    block_set_real(item->data, arc_layout::sweep, sweep);
    return true;
}

bool pipe(ItemRecord *item, int type, const Transform &t) {
    double start[3], end[3], old_vector[3];
    block_get_point(item->data, pipe_layout::start, start);
    block_get_point(item->data, pipe_layout::end, end);
    block_get_point(item->data, pipe_layout::vector, old_vector);
    point_at(item, pipe_layout::start, t);
    point_at(item, pipe_layout::end, t);
    // The ends are read again because the vector and the type 7 length below are derived from the
    // mapped points.
    block_get_point(item->data, pipe_layout::start, start);
    block_get_point(item->data, pipe_layout::end, end);
    if (type == 6) {
        if (!direction_at(item, pipe_layout::vector, t)) return false;
    } else {
        double axis[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        if (type == 7)
            for (double &c : axis) c = -c;
        // Except for type 6 the vector follows the mapped ends, reversed for type 7. When the ends
        // coincide they give no direction, and the old vector is mapped instead.
        if (normalise(axis)) {
            block_set_point(item->data, pipe_layout::vector, axis);
        } else if (!map_direction(t, old_vector)) {
            return false;
        } else {
            block_set_point(item->data, pipe_layout::vector, old_vector);
        }
    }
    size_at(item, pipe_layout::size1, t);
    if (type == 7 && t.scale_flag) {
        // For a scaled type 7 the second size is the distance between the mapped ends: ends mapped
        // to (0, 0, 0) and (0, 0, 8) give 8.
        const double d[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        block_set_real(item->data, pipe_layout::size2, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    } else {
        size_at(item, pipe_layout::size2, t);
    }
    return true;
}

bool placement_item(ItemRecord *item, const Transform &t) {
    point_at(item, placement_layout::origin, t);
    double s[3];
    block_get_point(item->data, placement_layout::scale, s);
    // The amounts of the factors go into the stored scale and their signs into the axes through
    // direction_at. A stored (1, 1, 1) with scale -2 and factors (-3, 1, 1) becomes (6, 2, 2).
    for (int c = 0; c < 3; ++c) {
        if (t.scale_flag) s[c] *= std::fabs(t.scale);
        if (t.axis_scale_flag) s[c] *= std::fabs(t.axis_factors[c]);
    }
    block_set_point(item->data, placement_layout::scale, s);
    for (int k = 0; k < 3; ++k)
        if (!direction_at(item, placement_layout::axes + 24 * size_t(k), t)) return false;
    // Only bit 0 is set; the bits above it must survive, as a submodel keeps its fill word there.
    if (t.scale_flag || t.axis_scale_flag)
        block_set_int(item->data, placement_layout::flags1, word(item, placement_layout::flags1) | 1);
    if (t.rotation_flag)
        block_set_int(item->data, placement_layout::flags2, word(item, placement_layout::flags2) | 1);
    return true;
}

}  // namespace

bool placement(const double origin[3], const double *scale, const double *axes, Transform *t) {
    return placement_transform(origin, scale, axes, t);
}

int trans_item(ItemRecord *item, const Transform &t) {
    if (!item || !item->data) return 0;
    const int type = std::abs(item->type);
    // Types without a rule and blocks shorter than their type's fixed part are left alone and
    // count as done. The helpers for arcs, pipes, extrusions and placements rely on this size
    // test, since they read fixed fields without one of their own.
    if (type < 1 || type > 19 || type == 12 || item->size < item_fixed_size(type)) return 1;
    bool ok = true;
    switch (type) {
        case kSurface:
            points_at(item, surface_layout::points, word(item, surface_layout::count), t);
            ok = normal_at(item, surface_layout::normal, t);
            break;
        case kSolid:
            points_at(item, solid_layout::points, word(item, solid_layout::count), t);
            ok = normal_at(item, solid_layout::normal, t) && extrusion(item, t);
            break;
        case kVectorSeries:
            // The point count is the remainder by 4096: a header of 4099 means 3 points.
            points_at(item, series_layout::points, word(item, series_layout::header) % 4096, t);
            break;
        case kIrregular: {
            const int n = word(item, irregular_layout::count);
            points_at(item, irregular_layout::points1, n, t);
            points_at(item, irregular_layout::points2, n, t);
            ok = normal_at(item, irregular_layout::normal, t) && direction_at(item, irregular_layout::second, t);
            break;
        }
        case kBend:
            for (int k = 0; k < 4; ++k) point_at(item, bend_layout::points + 24 * size_t(k), t);
            // Entries 4 to 6 of the same array are directions and must not be translated. The
            // first failure ends the loop, yet the sizes below are still mapped.
            for (int k = 4; k < 7 && ok; ++k) ok = direction_at(item, bend_layout::points + 24 * size_t(k), t);
            size_at(item, bend_layout::size1, t);
            size_at(item, bend_layout::size2, t);
            break;
        case kTee:
            point_at(item, tee_layout::point, t);
            ok = direction_at(item, tee_layout::u, t) && direction_at(item, tee_layout::v, t);
            size_at(item, tee_layout::size1, t);
            size_at(item, tee_layout::size2, t);
            break;
        case kSubmodel:
        case kInstance:
            ok = placement_item(item, t);
            break;
        case kArc:
            ok = arc(item, t);
            break;
        case kAnnotation:
            point_at(item, annotation_layout::position, t);
            break;
        case kDimension:
            for (int k = 0; k < 7; ++k) point_at(item, dimension_layout::points3 + 24 * size_t(k), t);
            point_at(item, dimension_layout::text_pos, t);
            break;
        case kGdim:
            point_at(item, gdim_layout::text_pos, t);
            break;
        case kPoint:
            point_at(item, point_layout::position, t);
            break;
        case kLine:
            if (t.check_flag) break;
            point_at(item, line_layout::point, t);
            ok = direction_at(item, line_layout::direction, t);
            break;
        default:
            if (type >= kPipeFirst && type <= kPipeLast) ok = pipe(item, type, t);
            break;
    }
    // The mark is set even after a failure, because some fields may already have been rewritten.
    if (item->id) active_stack()->modified = 1;
    return ok ? 1 : 0;
}

}  // namespace samplelib::edition
