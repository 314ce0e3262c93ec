// Classification and measuring of the clipping engine's contours and
// regions: point containment by a ray cast, contour orientation, area and
// perimeter, and the copying and reversing of contours.
#include <cmath>

#include "hiddenline/polygon/clip_engine.h"
#include "kernel/messages/messages.h"
#include "model/store/model_memory.h"

namespace {

// Answers where points and contours lie relative to closed rings, and measures, copies and
// reverses those rings. Containment tests share one convention: the return value says whether a
// decision was possible, and *result is then 1 for outside and -1 for inside. They build on each
// other, from a single ray through a contour and a region with holes up to a whole contour against
// a region, and a point on a boundary is left undecided at each level. A region's first contour is
// its outline and the following ones are its holes. Tolerances come from the shared
// clip_tolerance.
bool point_in_box(const double box[4], double x, double z, double widen) {
    return x >= box[0] - widen && x <= box[2] + widen && z >= box[1] - widen && z <= box[3] + widen;
}

// The boxes may be up to d apart and still count as overlapping, so contours that merely touch are
// not sorted out early.
bool boxes_overlap(const double a[4], const double b[4], double d) {
    return !(a[2] < b[0] - d || b[2] < a[0] - d || a[3] < b[1] - d || b[3] < a[1] - d);
}

// One ray direction: 1 decided (*odd set), 0 on the boundary, -1 rejected.
int cast_ray(const ClipContour *contour, double x, double z, double ca, double sa, bool *odd) {
    const double t2 = clip_tolerance().eps2;
    *odd = false;
    const ClipVertex *e = contour->first;
    do {
        const ClipVertex *f = e->next;
        double ex = e->point->x - x, ez = e->point->z - z;
        double fx = f->point->x - x, fz = f->point->z - z;
        // The edge's ends are turned into the ray's own frame. For a ray along x (ca 1, sa 0), h
        // is the z offset and m the x offset of the first end.
        double h = -ex * sa + ez * ca, o = -fx * sa + fz * ca;  // signed distances from the ray's line
        double m = ex * ca + ez * sa, t = fx * ca + fz * sa;    // distances along the ray
        bool e_on = std::fabs(h) <= t2, f_on = std::fabs(o) <= t2;
        if (e_on) {
            if (std::fabs(m) <= t2) return 0;
            // A vertex on the ray ahead of the point could be a crossing or a mere touch, so this
            // direction is given up and the caller tries another. A vertex behind the point does
            // no harm.
            if (m > 0) return -1;
        }
        if (f_on) {
            if (std::fabs(t) <= t2) return 0;
            if (t > 0) return -1;
        }
        if (!e_on && !f_on && ((h < 0) != (o < 0))) {
            // Interpolates where the edge cuts the ray's line. With h -1, o 3, m 2 and t 6 the cut
            // is a quarter of the way along, at 3.
            double along = m - (t - m) * h / (o - h);
            double len = std::hypot(fx - ex, fz - ez);
            // Turns the distance along the ray into the distance square to the edge. On an edge
            // nearly parallel to the ray the first can be large although the point practically
            // lies on the edge.
            double gap = len < t2 ? std::fabs(along) : std::fabs(along) * std::fabs(o - h) / len;
            if (gap <= t2) return 0;
            if (along > 0) *odd = !*odd;
        }
        e = f;
    } while (e != contour->first);
    return 1;
}

}  // namespace

int clip_point_in_contour(const ClipContour *contour, double x, double z, int *result) {
    if (!contour->first) return 0;
    // Directions go round in steps of 0.1 radian, just short of a full turn, until one passes no
    // vertex ahead of the point.
    for (double a = 0.0; a <= 6.2; a += 0.1) {
        bool odd = false;
        int r = cast_ray(contour, x, z, std::cos(a), std::sin(a), &odd);
        // Being on the boundary does not depend on the direction, so no other ray is tried and
        // *result stays unset.
        if (r == 0) return 0;
        if (r == 1) {
            *result = odd ? -1 : 1;
            return 1;
        }
    }
    return 0;
}

int clip_point_in_region(const ClipRegion *region, double x, double z, int *result) {
    const ClipContour *outer = region->first;
    const double t2 = clip_tolerance().eps2;
    // The box is widened by the tolerance so that a point on the outline reaches the exact test
    // instead of being called outside here.
    if (!outer || !point_in_box(outer->box, x, z, t2)) {
        *result = 1;
        return 1;
    }
    int r = 0;
    if (!clip_point_in_contour(outer, x, z, &r)) return 0;
    if (r == 1) {
        *result = 1;
        return 1;
    }
    for (const ClipContour *hole = outer->next; hole; hole = hole->next) {
        if (!point_in_box(hole->box, x, z, t2)) continue;
        int inside_hole = 0;
        // A point on the rim of a hole is undecided, just as on the outline.
        if (!clip_point_in_contour(hole, x, z, &inside_hole)) return 0;
        if (inside_hole == -1) {
            *result = 1;
            return 1;
        }
    }
    *result = -1;
    return 1;
}

// The first vertex that lies clearly inside or outside decides for the whole contour, which is
// right only if the contour does not cross the region's own contours. The contour needs at least
// one vertex.
int clip_region_in_region(const ClipRegion *region, const ClipContour *contour, int *result) {
    const ClipTolerance &tol = clip_tolerance();
    const ClipContour *outer = region->first;
    *result = 1;
    if (!outer || !boxes_overlap(outer->box, contour->box, tol.eps10)) return 1;
    const ClipVertex *v = contour->first;
    do {
        int r = 0;
        if (clip_point_in_contour(outer, v->point->x, v->point->z, &r)) {
            if (r == 1) return 1;
            bool decided = true, in_hole = false;
            for (const ClipContour *hole = outer->next; hole && decided; hole = hole->next) {
                if (!boxes_overlap(hole->box, contour->box, tol.eps10)) continue;
                int rh = 0;
                // On a hole's rim this vertex proves nothing, so the search goes on with the next
                // one.
                if (!clip_point_in_contour(hole, v->point->x, v->point->z, &rh)) decided = false;
                else if (rh == -1) in_hole = true;
            }
            if (decided) {
                *result = in_hole ? 1 : -1;
                return 1;
            }
        }
        v = v->next;
    } while (v != contour->first);
    // Reached when no vertex gave a decision, for example when they all lie on the region's
    // boundaries.
    model_message(16, 77);
    return 0;
}

namespace {

// Twice the signed area of a contour (positive counter-clockwise).
double signed_area2(const ClipContour *contour) {
    const ClipVertex *s = contour->first;
    if (!s) return 0.0;
    double sum = 0.0;
    // Adds up the triangles fanned out from the first vertex. The square (0,0), (1,0), (1,1),
    // (0,1) gives 1 + 1 = 2; a ring of one or two vertices gives 0.
    for (const ClipVertex *v = s->next; v->next != s; v = v->next) {
        const ClipVertex *w = v->next;
        sum += (v->point->x - s->point->x) * (w->point->z - s->point->z) -
               (v->point->z - s->point->z) * (w->point->x - s->point->x);
    }
    return sum;
}

}  // namespace

// A vertex at the extreme of the contour is a convex corner, so the turn there shows the direction
// of the whole ring: counter-clockwise is an outline (0), clockwise a hole (1). The smallest x is
// tried first, then the smallest z.
int clip_contour_is_hole(const ClipContour *contour) {
    const double eps = clip_tolerance().eps;
    const ClipVertex *first = contour->first;
    if (!first) return 0;
    for (int axis = 0; axis < 2; ++axis) {
        auto coord = [axis](const ClipVertex *v) { return axis == 0 ? v->point->x : v->point->z; };
        const ClipVertex *best = nullptr;
        const ClipVertex *v = first;
        do {
            double c = coord(v);
            // Vertices whose neighbours both share their coordinate lie within a straight side,
            // where the turn would be flat and decide nothing.
            if ((std::fabs(c - coord(v->previous)) > eps || std::fabs(c - coord(v->next)) > eps) &&
                (!best || c < coord(best)))
                best = v;
            v = v->next;
        } while (v != first);
        if (!best) continue;
        double nx = best->next->point->x - best->point->x, nz = best->next->point->z - best->point->z;
        double px = best->previous->point->x - best->point->x, pz = best->previous->point->z - best->point->z;
        double ln = std::hypot(nx, nz), lp = std::hypot(px, pz);
        if (ln <= 0.0 || lp <= 0.0) continue;
        // Dividing by both lengths makes this the sine of the corner, so eps means the same for
        // long and short edges. At (0,0) with next (1,0) and previous (0,1) it is 1.
        double e = (nx * pz - nz * px) / (ln * lp);
        if (e > eps) return 0;
        if (e < -eps) return 1;
    }
    // Neither extreme vertex decides (a corner of nearly straight edges): the
    // sign of the area does.
    return signed_area2(contour) < 0.0 ? 1 : 0;
}

double clip_region_area(const ClipRegion *region, double *perimeter) {
    double area = 0.0, length = 0.0;
    for (const ClipContour *c = region->first; c; c = c->next) {
        double a = std::fabs(signed_area2(c)) / 2.0;
        // Absolute areas are used, so the direction of the rings does not matter. A 10 by 10
        // outline with a 2 by 2 hole gives 96, and a perimeter of 48 because hole edges count too.
        area += c == region->first ? a : -a;
        const ClipVertex *v = c->first;
        if (!v) continue;
        do {
            length += std::hypot(v->next->point->x - v->point->x, v->next->point->z - v->point->z);
            v = v->next;
        } while (v != c->first);
    }
    if (perimeter) *perimeter = length;
    return area;
}

int clip_copy_contour(const ClipContour *contour, int with_attributes, int without_sources, ClipRegion **region) {
    *region = nullptr;
    ClipRegion *r = clip_region_new();
    ClipContour *c = r ? clip_contour_new() : nullptr;
    if (!c) {
        clip_region_release(r);
        return 0;
    }
    r->first = c;
    const ClipVertex *v = contour->first;
    do {
        ClipVertex *w = clip_vertex_new();
        if (!w) {
            clip_region_release(r);
            return 0;
        }
        w->point = v->point;
        // The copy shares its points with the source, hence the raised count; moving a point moves
        // it in both contours.
        ++v->point->use_count;
        // Copied vertices become base vertices, even those that were crossings in the source.
        w->flags = kClipBase | (v->flags & kClipKindMask);
        if (with_attributes) {
            clip_copy_pen(w, v);
            if (clip_colour(v)) r->flags |= kClipRegionDrawn;
        }
        if (!without_sources) {
            w->flags |= v->flags & kClipSideQ;
            w->source_first = v->source_first;
            w->source_second = v->source_second;
        }
        // The last vertex of the ring is the one before first, so this appends; for the first
        // vertex there is none to follow.
        clip_ring_insert_after(c, c->first ? c->first->previous : nullptr, w);
        clip_contour_widen(c, v->point->x, v->point->z);
        v = v->next;
    } while (v != contour->first);
    *region = r;
    return 1;
}

int clip_reverse_contour(ClipContour *contour) {
    ClipVertex *first = contour->first;
    if (!first) return 1;
    // In the reversed ring the edge that starts at a vertex is the edge that
    // ended at it before, whose pen and kind its old previous vertex carries.
    const uint32_t pen = kClipColourMask | kClipThicknessMask | kClipFragmentMask;
    const uint32_t bits = kClipDashMask | kClipKindMask;
    // Has to be read before the loop overwrites the last vertex. With pens 1, 2, 3 on edges ab,
    // bc, ca, the reversed ring a, c, b needs 3 at a, 1 at b and 2 at c.
    uint32_t carry_attr = first->previous->attributes & pen, carry_bits = first->previous->flags & bits;
    ClipVertex *v = first;
    do {
        uint32_t attr = v->attributes & pen, flag_bits = v->flags & bits;
        v->attributes = (v->attributes & ~pen) | carry_attr;
        v->flags = (v->flags & ~bits) | carry_bits;
        carry_attr = attr;
        carry_bits = flag_bits;
        v = v->next;
    } while (v != first);
    // The links are swapped in a second walk because the first still needs the old order. The
    // contour keeps its first vertex.
    do {
        ClipVertex *next = v->next;
        v->next = v->previous;
        v->previous = next;
        v = next;
    } while (v != first);
    return 1;
}
