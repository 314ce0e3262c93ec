// The working frame of the polygon operations and the turning of item
// profiles into engine regions in it: the rotation of a plane onto the
// engine's (x, z) plane, the splitting of a profile into its contours, their
// orientation, and the building of each contour point by point with close
// points merged.
#include <cmath>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/poly_operations.h"
#include "kernel/state/pen_word.h"
#include "model/store/model_memory.h"

void poly_plane_rotation(const double normal[3], const double point[3], PolyFrame *frame) {
    const double x = normal[0], y = normal[1], z = normal[2];
    double (*m)[3] = frame->m;
    const double r2 = x * x + z * z;
    if (r2 >= 1e-4 * (r2 + 1.0)) {
        // Rotation about the axis (-z, 0, x) / r by the angle whose cosine is y.
        const double r = std::sqrt(r2), k[3] = {-z / r, 0.0, x / r};
        const double c = y, s = r, t = 1.0 - c;
        m[0][0] = c + t * k[0] * k[0];
        m[0][1] = t * k[0] * k[1] - s * k[2];
        m[0][2] = t * k[0] * k[2] + s * k[1];
        m[1][0] = t * k[1] * k[0] + s * k[2];
        m[1][1] = c + t * k[1] * k[1];
        m[1][2] = t * k[1] * k[2] - s * k[0];
        m[2][0] = t * k[2] * k[0] - s * k[1];
        m[2][1] = t * k[2] * k[1] + s * k[0];
        m[2][2] = c + t * k[2] * k[2];
    } else if (y <= 0.0) {
        const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = identity[i][j];
    } else {
        // The quarter turn x' = -z, y' = y, z' = x.
        const double turn[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = turn[i][j];
    }
    frame->depth = m[1][0] * point[0] + m[1][1] * point[1] + m[1][2] * point[2];
}

void poly_to_frame(const PolyFrame &frame, const double p[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = frame.m[i][0] * p[0] + frame.m[i][1] * p[1] + frame.m[i][2] * p[2];
}

void poly_from_frame(const PolyFrame &frame, double x, double z, double out[3]) {
    const double q[3] = {x, frame.depth, z};
    for (int i = 0; i < 3; ++i) out[i] = frame.m[0][i] * q[0] + frame.m[1][i] * q[1] + frame.m[2][i] * q[2];
}

namespace {

double distance3(const HlPoint *a, const double p[3]) {
    return std::sqrt((a->x - p[0]) * (a->x - p[0]) + (a->y - p[1]) * (a->y - p[1]) + (a->z - p[2]) * (a->z - p[2]));
}

void take_pen_of(ClipVertex *to, const ClipVertex *from) { clip_copy_pen(to, from); }

// Twice the signed area of entries [from, to) of the profile in the frame.
double frame_area2(const PolyFrame &frame, const double *points, int from, int to) {
    double sum = 0.0, first[3], prev[3];
    poly_to_frame(frame, points + 3 * from, first);
    for (int k = 0; k < 3; ++k) prev[k] = first[k];
    for (int i = from + 1; i <= to; ++i) {
        double cur[3];
        if (i < to) poly_to_frame(frame, points + 3 * i, cur);
        else
            for (int k = 0; k < 3; ++k) cur[k] = first[k];
        sum += prev[0] * cur[2] - prev[2] * cur[0];
        for (int k = 0; k < 3; ++k) prev[k] = cur[k];
    }
    return sum;
}

}  // namespace

int poly_contour_add_point(ClipContour *contour, const double point[3], int pen, int source_id, int reversed) {
    int colour = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen, &colour, &dash, &thickness);
    ClipVertex *first = contour->first;
    ClipVertex *last = first ? (reversed ? first->next : first->previous) : nullptr;
    if (last && distance3(last->point, point) < clip_tolerance().eps10) {
        ++last->source_second;
        clip_set_pen(last, colour, dash & 0xF, thickness & 0xF);
        return 1;
    }
    ClipVertex *v = clip_vertex_new();
    HlPoint *p = v ? hl_point_new() : nullptr;
    if (!p) {
        clip_vertex_release(v);
        return 0;
    }
    p->x = point[0];
    p->y = point[1];
    p->z = point[2];
    p->use_count = 1;
    v->point = p;
    v->source_first = uint16_t(source_id);
    v->source_second = 1;
    v->flags = kClipBase;
    clip_set_pen(v, colour, dash, thickness);
    clip_ring_insert_after(contour, first ? (reversed ? first : first->previous) : nullptr, v);
    clip_contour_widen(contour, point[0], point[2]);
    return 1;
}

int poly_contour_close(ClipContour *contour, int reversed) {
    if (clip_contour_count(contour) < 3) return 0;
    ClipVertex *first = contour->first;
    if (reversed) {
        // Each vertex takes the pen of its next vertex, the last the first's.
        ClipVertex saved = *first;
        ClipVertex *v = first;
        while (v->next != first) {
            take_pen_of(v, v->next);
            v = v->next;
        }
        take_pen_of(v, &saved);
    }
    ClipVertex *neighbour = reversed ? first->next : first->previous;
    double p[3] = {first->point->x, first->point->y, first->point->z};
    if (distance3(neighbour->point, p) < clip_tolerance().eps10) {
        first->source_second = uint16_t(first->source_second + neighbour->source_second);
        if (reversed) take_pen_of(first, neighbour);
        clip_vertex_remove(neighbour);
        if (clip_contour_count(contour) < 3) return 0;
    }
    return 1;
}

int poly_profile_to_region(const PolyFrame &frame, const double normal[3], const double *points, const int *pens,
                           int n, int first_id, ClipRegion **region) {
    *region = nullptr;
    const double b = normal[0] * frame.m[1][0] + normal[1] * frame.m[1][1] + normal[2] * frame.m[1][2];
    if (std::fabs(b) < 1e-4) return 1;
    ClipRegion *r = clip_region_new();
    if (!r) return 0;
    ClipContour **tail = &r->first;
    int f = 0;
    bool outer = true;
    while (f < n) {
        int end = f;
        while (end < n - 1 && pens[end] >= 0) ++end;  // the first negative pen word, inclusive
        int from = f, to = outer ? end + 1 : end;     // a hole drops its repeated first point
        f = outer ? end + 1 : end + 2;                // and the return point after it is skipped
        bool is_outer = outer;
        outer = false;
        if (to - from < 3) continue;
        double area2 = frame_area2(frame, points, from, to);
        if (std::fabs(area2) <= 0.0) {
            model_message(16, 11);
            clip_region_release(r);
            return 0;
        }
        // Outer contours counter-clockwise, holes clockwise in the frame.
        int reversed = (area2 > 0.0) != is_outer;
        ClipContour *c = clip_contour_new();
        if (!c) {
            clip_region_release(r);
            return 0;
        }
        for (int k = from; k < to; ++k) {
            double p[3];
            poly_to_frame(frame, points + 3 * k, p);
            int pen = pens[k];
            if (is_outer && pen < 0) pen = pens[n - 1];
            if (!poly_contour_add_point(c, p, pen, first_id + k, reversed)) {
                clip_contour_release(c);
                clip_region_release(r);
                return 0;
            }
        }
        if (!poly_contour_close(c, reversed)) {
            clip_contour_release(c);
            if (is_outer) {
                clip_region_release(r);
                return 1;
            }
            continue;
        }
        *tail = c;
        tail = &c->next;
    }
    if (!r->first) {
        clip_region_release(r);
        return 1;
    }
    *region = r;
    return 1;
}
