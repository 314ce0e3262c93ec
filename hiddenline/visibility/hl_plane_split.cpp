// Splitting a face polygon by the plane of another; see hl_plane_split.h.
#include "hiddenline/visibility/hl_plane_split.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/visibility/hl_polygons.h"

namespace {

// The depth of a plane as a linear function of the window point: in a
// parallel view the depth itself, in a perspective one its inverse.
bool depth_function(const double p[4], double f[3]) {
    const HlCollectState &c = hl_collect();
    if (c.perspective && c.eye != 0) {
        // Along the ray through (x, z) the plane lies at depth d / w with
        // w = a x / h + b + c z / h.
        if (std::fabs(p[3]) < 1e-300) return false;
        const double h = c.eye;
        f[0] = p[0] / h / p[3];
        f[1] = p[2] / h / p[3];
        f[2] = p[1] / p[3];
        return true;
    }
    if (std::fabs(p[1]) < 1e-12) return false;
    f[0] = -p[0] / p[1];
    f[1] = -p[2] / p[1];
    f[2] = p[3] / p[1];
    return true;
}

double value(const double m[3], double x, double z) { return m[0] * x + m[1] * z + m[2]; }

// The convex part of the rectangle where the measure is positive
// (Sutherland-Hodgman against one line), counter-clockwise like the
// rectangle.
std::vector<std::pair<double, double>> half_rectangle(const double box[4], const double m[3]) {
    const double pad = std::max(box[2] - box[0], box[3] - box[1]) + 1.0;
    const std::pair<double, double> corners[4] = {{box[0] - pad, box[1] - pad},
                                                  {box[2] + pad, box[1] - pad},
                                                  {box[2] + pad, box[3] + pad},
                                                  {box[0] - pad, box[3] + pad}};
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < 4; ++i) {
        const auto &a = corners[i], &b = corners[(i + 1) % 4];
        const double fa = value(m, a.first, a.second), fb = value(m, b.first, b.second);
        if (fa >= 0) out.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            const double t = fa / (fa - fb);
            out.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
        }
    }
    return out;
}

ClipPolygon *outline_polygon(const std::vector<std::pair<double, double>> &points) {
    ClipPolygon *polygon = clip_polygon_new();
    ClipRegion *region = clip_region_new();
    ClipContour *contour = clip_contour_new();
    if (!polygon || !region || !contour) {
        clip_polygon_release(polygon);
        clip_region_release(region);
        clip_contour_release(contour);
        return nullptr;
    }
    polygon->kind = kClipPolygonRegion;
    polygon->body = region;
    region->first = contour;
    for (const auto &p : points)
        if (!clip_contour_append(contour, p.first, 0.0, p.second)) {
            clip_polygon_release(polygon);
            return nullptr;
        }
    return polygon;
}

// The pen of the edges along the line where the planes meet: Q's own
// object's, colour 0 when the cutting face has none.
void pen_the_cut_edges(ClipPolygon *list, ClipPolygon *stop, const double m[3], const HlObject *q_object,
                       const HlObject *s) {
    const int colour = int((s->type_word >> 7) & 0xffu) ? int((q_object->type_word >> 7) & 0xffu) : 0;
    const int thickness = int((q_object->type_word >> 15) & 0xffu) & 15;
    const double norm = std::hypot(m[0], m[1]);
    if (norm <= 0) return;
    const double tol = hl_state().tol10 * 100.0;
    auto on_line = [&](const HlPoint *p) { return std::fabs(value(m, p->x, p->z)) / norm < tol; };
    for (ClipPolygon *p = list; p && p != stop; p = p->next) {
        ClipRegion *r = static_cast<ClipRegion *>(p->body);
        for (ClipContour *c = r->first; c; c = c->next) {
            ClipVertex *v = c->first;
            if (!v) continue;
            do {
                if (clip_colour(v) == 0 && on_line(v->point) && on_line(v->next->point)) {
                    clip_set_pen(v, colour, q_object->dash & 15, thickness);
                    v->attributes = (v->attributes & ~kClipFragmentMask) |
                                    ((uint32_t(q_object->fragment) << kClipFragmentShift) & kClipFragmentMask);
                    if (colour) r->flags |= kClipRegionDrawn;
                }
                v = v->next;
            } while (v != c->first);
        }
    }
}

}  // namespace

bool hl_front_measure(const HlFace *q, const HlFace *s, double measure[3]) {
    double fq[3], fs[3];
    if (!depth_function(q->plane, fq) || !depth_function(s->plane, fs)) return false;
    const HlCollectState &c = hl_collect();
    // In front: a smaller depth, or a larger inverse depth.
    const double sign = c.perspective && c.eye != 0 ? 1.0 : -1.0;
    for (int k = 0; k < 3; ++k) measure[k] = sign * (fq[k] - fs[k]);
    return true;
}

int hl_split_by_plane(ClipPolygon *q, const HlObject *s, int keep_back, ClipPolygon **front, ClipPolygon **back) {
    HlObject *q_object = hl_polygon_source(q);
    const HlFace *qf = hl_polygon_face(q), *sf = static_cast<const HlFace *>(s->body);
    // Q's own depth function weighs each vertex's side in a perspective
    // view; hl_front_measure takes it too, so both fail alike.
    double m[3], fq[3];
    if (!qf || !hl_front_measure(qf, sf, m) || !depth_function(qf->plane, fq)) {
        // No depth to compare: the polygon stays as it is.
        hl_polygons_prepend(q, front);
        return 1;
    }
    // Which side each vertex lies on, in units of depth.
    const HlCollectState &cs = hl_collect();
    const bool perspective = cs.perspective && cs.eye != 0;
    const double tol = hl_state().tol10;
    int sides = 0;  // bit 0 some vertex in front, bit 1 some behind
    ClipRegion *r = static_cast<ClipRegion *>(q->body);
    for (ClipContour *c = r->first; c; c = c->next) {
        ClipVertex *v = c->first;
        if (!v) continue;
        do {
            double f = value(m, v->point->x, v->point->z);
            if (perspective) {
                // An inverse-depth difference times the depth squared; the
                // depth is taken on Q's plane (points the clipping made carry
                // none of their own).
                const double w = value(fq, v->point->x, v->point->z);
                f = w != 0 ? f / (w * w) : f;
            }
            if (f > tol) sides |= 1;
            if (f < -tol) sides |= 2;
            v = v->next;
        } while (v != c->first);
    }
    if (sides == 1 || sides == 0) {
        // In front, or in the cutting plane itself: the faces of one surface
        // that meet at a common plane (the facets where a pipe meets a
        // bend) do not hide each other.
        hl_polygons_prepend(q, front);
        return 1;
    }
    if (sides == 2 && keep_back) {
        hl_polygons_prepend(q, back);
        return 1;
    }
    if (sides != 3) {
        // Behind without a list for it.
        clip_polygon_release(q);
        return 1;
    }
    ClipPolygon *half = outline_polygon(half_rectangle(r->first->box, m));
    if (!half) return 0;
    ClipPolygon *in = nullptr, *out = nullptr;
    double in_box[6] = {DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    double out_box[6] = {DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    double in_range[2] = {DBL_MAX, -DBL_MAX}, out_range[2] = {DBL_MAX, -DBL_MAX};
    const int done = clip_split_by_polygon(half, q, &in, &out, in_box, out_box, in_range, out_range);
    clip_polygon_release(half);
    if (!done) {
        hl_polygons_release(in);
        hl_polygons_release(out);
        clip_polygon_release(q);
        return 0;
    }
    if (!in && !out) {
        // The engine could not resolve the crossing: keep the polygon whole
        // rather than lose it.
        hl_polygons_prepend(q, front);
        return 1;
    }
    clip_polygon_release(q);
    pen_the_cut_edges(in, nullptr, m, q_object, s);
    hl_polygons_prepend(in, front);
    if (keep_back) {
        pen_the_cut_edges(out, nullptr, m, q_object, s);
        hl_polygons_prepend(out, back);
    } else {
        hl_polygons_release(out);
    }
    return 1;
}
