// Polylines of line items; see hl_polylines.h.
#include "hiddenline/collect/hl_polylines.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/projection/view_projection.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"

namespace {

// Signed distances of p inside the lower and the upper bound of an axis
// (0 depth, 1 window x, 2 window z).
void distances(const double p[3], int axis, double *lo, double *hi) {
    const HlCollectState &c = hl_collect();
    // For each axis a point is inside when *lo is not negative and *hi is not positive;
    // hl_clip_segment relies on these signs.
    if (axis == 0) {
        *lo = p[1] - c.near;
        *hi = p[1] - c.far;
        return;
    }
    const double coord = axis == 1 ? p[0] : p[2];
    if (!c.perspective) {
        *lo = coord - (axis == 1 ? c.xmin : c.zmin);
        *hi = coord - (axis == 1 ? c.xmax : c.zmax);
        return;
    }
    // In perspective the window sides are slanted planes, so the distance depends on the depth as
    // well as on the coordinate.
    const double(*s)[2] = axis == 1 ? c.side_x : c.side_z;
    *lo = -(s[0][0] * coord + s[0][1] * p[1]);
    *hi = s[1][0] * coord + s[1][1] * p[1];
}

void move_to(double p[3], const double q[3], double dp, double dq) {
    // With dp = -2 and dq = 6, f is 0.25 and p moves a quarter of the way to q, onto the bound.
    // The caller has already rejected segments with both ends beyond the bound, which keeps the
    // divisor from zero.
    const double f = dp / (dp - dq);
    for (int k = 0; k < 3; ++k) p[k] += f * (q[k] - p[k]);
}

// A new polyline node on a new point; null when memory is exhausted.
HlEdge *node_at(const double p[3], HlItemOut *out) {
    HlPoint *point = hl_point_new();
    if (!point) return nullptr;
    HlEdge *e = hl_edge_new();
    if (!e) {
        // The point has no user yet, so it is given the one use that the release takes back.
        point->use_count = 1;
        hl_point_release(point);
        return nullptr;
    }
    point->x = p[0];
    point->y = p[1];
    point->z = p[2];
    point->use_count = 1;
    e->point = point;
    e->flags = 2;  // base node
    for (int k = 0; k < 3; ++k) {
        out->line_min[k] = std::fmin(out->line_min[k], p[k]);
        out->line_max[k] = std::fmax(out->line_max[k], p[k]);
    }
    return e;
}

}  // namespace

// Clips against one slab after the other, each working on the ends the slab before it left. Only a
// moved b is reported, because b is the end that the next segment may continue from.
int hl_clip_segment(const double a[3], const double b[3], double a_out[3], double b_out[3], int *end_moved) {
    const double t = hl_state().tol;
    std::memcpy(a_out, a, 3 * sizeof(double));
    std::memcpy(b_out, b, 3 * sizeof(double));
    *end_moved = 0;
    for (int axis = 0; axis < 3; ++axis) {
        double alo, ahi, blo, bhi;
        distances(a_out, axis, &alo, &ahi);
        distances(b_out, axis, &blo, &bhi);
        // Rejected when both ends are on or beyond the same bound and at least one is clearly
        // beyond it. A segment lying in the bound itself, with both distances 0, is kept.
        if ((alo <= t && blo <= t && (alo < -t || blo < -t)) || (ahi >= -t && bhi >= -t && (ahi > t || bhi > t))) {
            *end_moved = 1;
            return 0;
        }
        if (alo < -t) move_to(a_out, b_out, alo, blo);
        else if (ahi > t) move_to(a_out, b_out, ahi, bhi);
        // The start may just have moved, and the cut at the other end is interpolated from its
        // present distances.
        distances(a_out, axis, &alo, &ahi);
        if (blo < -t) {
            move_to(b_out, a_out, blo, alo);
            *end_moved = 1;
        } else if (bhi > t) {
            move_to(b_out, a_out, bhi, ahi);
            *end_moved = 1;
        }
    }
    const HlCollectState &c = hl_collect();
    if (c.perspective)
        for (double *p : {a_out, b_out}) {
            // At a depth of almost zero the division would blow up, so the point goes to the
            // centre. Otherwise, with eye 100, x = 20 at depth 400 becomes 5; the depth itself is
            // left unprojected.
            if (std::fabs(p[1]) < (std::fabs(p[1]) + 1) * t) {
                p[0] = p[2] = 0;
            } else {
                p[0] = p[0] * c.eye / p[1];
                p[2] = p[2] * c.eye / p[1];
            }
        }
    return 1;
}

int hl_collect_polyline(const ItemRecord *item, HlItemOut *out, int given, int pen_word, int count,
                        const double (*points)[3]) {
    std::vector<std::array<double, 3>> pts;
    std::vector<int32_t> pens;
    if (given) {
        for (int i = 0; i < count; ++i) pts.push_back({points[i][0], points[i][1], points[i][2]});
        pens.assign(pts.size(), pen_word);
    } else {
        const int n = item_vertex_count(item);
        pts.resize(size_t(n > 0 ? n : 0));
        pens.assign(pts.size(), 0);
        for (int i = 0; i < n; ++i) {
            item_vertex(item, kFirstPolygon, i, pts[size_t(i)].data());
            item_vertex_word(item, kFirstWords, i, &pens[size_t(i)]);
        }
    }
    for (auto &p : pts) {
        double v[3];
        world_to_view(p.data(), v);
        p = {v[0], v[1], v[2]};
    }
    const HlCollectState &c = hl_collect();
    HlEdge *previous_end = nullptr;
    for (size_t i = 1; i < pts.size(); ++i) {
        // The word of a vertex belongs to the segment that ends at it, so the word of the first
        // vertex is not used. Zero or less is a move without drawing and breaks the polyline.
        int32_t word = pens[i];
        if (word <= 0) {
            previous_end = nullptr;
            continue;
        }
        double a[3], b[3];
        int moved = 0;
        if (!hl_clip_segment(pts[i - 1].data(), pts[i].data(), a, b, &moved)) {
            previous_end = nullptr;
            continue;
        }
        // Continuing reuses the end node of the segment before: A, B, C drawn through need three
        // nodes, with B as end of the first segment and start of the second. The pen is put on the
        // start node, so the last node of a polyline gets none.
        HlEdge *start = previous_end;
        if (!start && !(start = node_at(a, out))) return 0;
        HlEdge *end = node_at(b, out);
        if (!end) return 0;
        int colour = 0, dash = 0, thickness = 0;
        unpack_pen_word(word, &colour, &dash, &thickness);
        start->colour = uint8_t(colour);
        start->dash = uint8_t(dash);
        start->thickness = uint8_t(thickness);
        start->fragment = uint8_t(c.fragment);
        start->item = c.current_item;
        start->segment_end = end;
        start->next_segment = out->segments;
        // Only start nodes enter this list; a final node is reached through segment_end.
        out->segments = start;
        previous_end = moved ? nullptr : end;
    }
    if (out->segments) hl_sort_edges(out->line_min[1], out->line_max[1], &out->segments);
    return 1;
}
