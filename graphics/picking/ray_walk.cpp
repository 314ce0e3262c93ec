// The item walk of a pick ray (pick_items_on_ray): every visible item of the
// pick index whose type takes part under the snap mask is cut into pieces
// (segments of series and outlines, chords of arcs, single points, an
// unbounded line) and each piece is offered to the hit tests.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/picking/pick_state.h"
#include "graphics/solid_drawing/solid_pick_hooks.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/index/traversal.h"

namespace {

const int kArcChords = 64;  // chords of a full turn

// Whether items of the type take part under the mask. Lines, points and
// arcs serve the kinds that work on segments (intersection, end, tangent,
// perpendicular, on item, mid point); pipes the pipe point; surfaces,
// solids and submodels the tangent, the perpendicular from the pick point
// and the vertex; dimensions their points; annotations their position.
bool takes_part(int type, unsigned mask) {
    const unsigned segments = kSnapIntersection | kSnapEnd | kSnapPerpendicular | kSnapOnItem | kSnapFootFromPick |
                              kSnapMid;
    switch (type) {
        case 3: case 17: case 18: return (mask & segments) != 0;
        case 11: return (mask & (segments | kSnapTangent)) != 0;
        case 4: case 5: case 6: case 7: case 8: case 9: return (mask & kSnapPipe) != 0;
        case 1: case 2: case 13: case 14: return (mask & (kSnapTangent | kSnapFootFromPick | kSnapVertex)) != 0;
        case 16: return (mask & kSnapDimension) != 0;
        case 15: return (mask & kSnapEnd) != 0;
        default: return false;
    }
}

PickHit base_hit(const ItemRecord *item) {
    PickHit h;
    h.item_id = item->id;
    h.item_type = std::abs(item->type);
    return h;
}

// A segment piece (a == b: a single point) tested with the snap rules.
void offer_segment(const ItemRecord *item, const double a[3], const double b[3], int sub, int pen_word) {
    const PickState &s = pick_state();
    double distance = 0, depth = 0;
    int where = 0;
    if (!ray_hit_item_snap(a, b, s.tolerance, &distance, &depth, &where)) return;
    PickHit h = base_hit(item);
    h.distance = distance;
    h.depth = depth;
    h.sub1 = sub;
    std::memcpy(h.a, a, sizeof h.a);
    std::memcpy(h.b, b, sizeof h.b);
    h.has_b = std::memcmp(a, b, sizeof h.a) != 0;
    h.end_snapped = where;
    h.pen_word = pen_word;
    h.segment_value = sub;
    ray_hit_segment(h);
}

void offer_points(const ItemRecord *item, const std::vector<double> &pts) {
    for (size_t i = 0; i * 3 < pts.size(); ++i) offer_segment(item, &pts[3 * i], &pts[3 * i], int(i) + 1, 0);
}

void offer_polyline(const ItemRecord *item, const std::vector<double> &pts, bool closed) {
    const size_t n = pts.size() / 3;
    if (n == 1) offer_points(item, pts);
    for (size_t i = 0; i + 1 < n + (closed && n > 2 ? 1 : 0); ++i)
        offer_segment(item, &pts[3 * i], &pts[3 * ((i + 1) % n)], int(i) + 1, 0);
}

// A vector series: the segment that ends at a vertex is drawn when the
// vertex's pen is not 0 (a pen of 0 moves).
void offer_series(const ItemRecord *item) {
    const int n = item_vertex_count(item);
    double previous[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        double p[3];
        int32_t word = 0;
        if (!item_vertex(item, kFirstPolygon, i, p) || !item_vertex_word(item, kFirstWords, i, &word)) return;
        int pen = 0, dash = 0, thickness = 0;
        const int w = word;
        unpack_pen_word(w, &pen, &dash, &thickness);
        if (i > 0 && pen != 0) offer_segment(item, previous, p, i, w);
        if (n == 1) offer_segment(item, p, p, 1, w);
        std::memcpy(previous, p, sizeof p);
    }
}

// An arc: its chords, each hit carrying the whole arc.
void offer_arc(const ItemRecord *item) {
    PickHit arc = base_hit(item);
    arc.arc = 1;
    item_point(item, arc_layout::centre, arc.centre);
    item_point(item, arc_layout::start_dir, arc.start_dir);
    item_point(item, arc_layout::normal, arc.normal);
    arc.radius = item_real(item, arc_layout::radius);
    arc.sweep = item_real(item, arc_layout::sweep);
    arc.pen_word = item_int(item, arc_layout::pen);
    const int chords = std::max(4, int(std::ceil(kArcChords * std::fabs(arc.sweep) / kTwoPi)));
    const PickState &s = pick_state();
    for (int i = 0; i < chords; ++i) {
        PickHit h = arc;
        hit_arc_point(arc, arc.sweep * i / chords, h.a);
        hit_arc_point(arc, arc.sweep * (i + 1) / chords, h.b);
        h.has_b = 1;
        h.sub1 = i + 1;
        if (ray_hit_item(h.a, h.b, s.tolerance, &h.distance, &h.depth)) ray_hit_segment(h);
    }
}

void offer_line(const ItemRecord *item) {
    PickHit h = base_hit(item);
    double direction[3];
    item_point(item, line_layout::point, h.a);
    item_point(item, line_layout::direction, direction);
    for (int k = 0; k < 3; ++k) h.b[k] = h.a[k] + direction[k];
    h.has_b = 1;
    h.pen_word = item_int(item, line_layout::pen);
    if (ray_hit_line(h.a, direction, pick_state().tolerance, &h.distance, &h.depth)) ray_hit_segment(h);
}

// A solid instance is met through the solid commands' pick: its nearest
// face, and that face's edges when the mask asks for points on edges
// (vertex or end snapping). Without the solid commands it cannot be hit.
void offer_instance(const ItemRecord *item) {
    if (!solid_pick_hooks().pick_hit) return;
    const int edges = 7, face = 2;
    const int mode = (pick_state().mask & (kSnapVertex | kSnapEnd)) ? edges : face;
    int status = 0;
    solid_pick_hooks().pick_hit(&item->id, &mode, &status);
}

void offer_item(const ItemRecord *item) {
    const int type = std::abs(item->type);
    switch (type) {
        case 3: offer_series(item); return;
        case 11: offer_arc(item); return;
        case 18: offer_line(item); return;
        case 14: offer_instance(item); return;
        case 15: case 16: case 17: offer_points(item, item_defining_points(item)); return;
        case 1: case 2: case 13: offer_polyline(item, item_defining_points(item), true); return;
        default: offer_polyline(item, item_defining_points(item), false); return;
    }
}

}  // namespace

void hit_arc_point(const PickHit &h, double angle, double out[3]) {
    const double across[3] = {h.normal[1] * h.start_dir[2] - h.normal[2] * h.start_dir[1],
                              h.normal[2] * h.start_dir[0] - h.normal[0] * h.start_dir[2],
                              h.normal[0] * h.start_dir[1] - h.normal[1] * h.start_dir[0]};
    for (int k = 0; k < 3; ++k)
        out[k] = h.centre[k] + h.radius * (std::cos(angle) * h.start_dir[k] + std::sin(angle) * across[k]);
}

void pick_items_on_ray() {
    const PickState &s = pick_state();
    const bool named = !s.index_name.empty();
    const std::vector<ItemRecord *> items =
        selection_items(named ? 7 : 9, named ? int(s.index_name.size()) : 0, s.index_name.c_str(), false);
    for (const ItemRecord *item : items) {
        if (pick_filter_skips(item->layer) || !item_passes_filter(item, 1)) continue;
        if (takes_part(std::abs(item->type), s.mask)) offer_item(item);
    }
}
