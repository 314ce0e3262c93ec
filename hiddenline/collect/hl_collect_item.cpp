// The per-item collection of a tile; see hl_collect_item.h.
#include "hiddenline/collect/hl_collect_item.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "hiddenline/collect/hl_adaptive_segments.h"
#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_polylines.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "kernel/geometry/constants.h"
#include "model/geometry/geometry_arcs.h"
#include "model/store/item_access.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_memory.h"

namespace {

// Turns the items of one tile into two linked lists, face objects and line sets, and gathers their
// bounding boxes and status bits. hl_scene_setup comes first, hl_collect_item then runs once per
// item, and hl_scene_finish sorts both lists and releases the work table. Within an item, the
// cheap rejections (pass, type, box against view) precede run_collector, which fills a local
// HlItemOut that is then linked in at the list heads. The steps share the state behind
// hl_collect(), so the culling and the collectors depend on the limits and tolerances stored
// during set-up.
const size_t kBucketBytes = kHlBuckets * sizeof(void *);

void widen6(double box[6], const double lo[3], const double hi[3]) {
    for (int k = 0; k < 3; ++k) {
        box[k] = std::min(box[k], lo[k]);
        box[3 + k] = std::max(box[3 + k], hi[k]);
    }
}

// An arc in the two-pass mode: its points at the advanced approximation
// count drawn as one polyline with the arc's pen. The points are held in a
// list of at most kHlArcPoints; an arc that would need more is refused with
// message (16, 50) and skipped.
int collect_arc_points(const ItemRecord *item, HlItemOut *out) {
    HlState &s = hl_state();
    const double sweep = std::fabs(item_real(item, arc_layout::sweep));
    // Worked out in double so that a huge sweep is refused before any conversion to int. With
    // advanced_approx 36 a half circle gives 18 segments; a full circle at 254 just fits, since
    // 254 + 2 = 256.
    const double segments = std::trunc(sweep / kTwoPi * s.advanced_approx);
    // Written as a negated comparison so that a NaN sweep also fails it and is refused.
    if (!(segments + 2 <= kHlArcPoints)) {
        hl_message(50);
        return 1;
    }
    int n = s.advanced_approx;
    // n goes in as the configured count and may come back changed, which is why the limit is
    // tested again below with n + 1, the points of n segments.
    hl_adaptive_segments(item, false, &n);
    std::vector<double> points;
    if (!arc_polyline_points(item, &n, &points) || n + 1 > kHlArcPoints) {
        hl_message(50);
        return 1;
    }
    s.approx_count = n;
    // The flat x, y, z list is viewed as triples. It dies when this function returns, so the
    // polyline collector must not keep the pointer.
    return hl_collect_polyline(item, out, 1, item_int(item, arc_layout::pen), n + 1,
                               reinterpret_cast<const double(*)[3]>(points.data()));
}

// The collector that comes from another layer: pipe-like items built as
// solids of the modeller in the advanced mode.
int run_stage_collector(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out, const char *what) {
    if (hl_stage_hooks().collect_item) return hl_stage_hooks().collect_item(item, remove_hidden, shading, out);
    hl_stage_missing(what);
    return 0;
}

// Runs the collector of the item's type.
int run_collector(const ItemRecord *item, int type, int remove_hidden, int shading, HlItemOut *out, HlLineSet **lines,
                  double line_box[6]) {
    // These two tests must precede the switch: they divert arcs in the two-pass mode and types 4
    // to 9 in the advanced mode, whose cases below serve the other modes.
    if (type == kArc && hl_get_qsx_mode()) return collect_arc_points(item, out);
    if (type >= kPipeFirst && type <= kTee && hl_state().advanced)
        return run_stage_collector(item, remove_hidden, shading, out,
                                   "hidden-line collection of pipes built as solids (advanced mode)");
    switch (type) {
        case kSurface: return hl_collect_surface(item, shading, out);
        case kSolid:
        case kIrregular: return hl_collect_solid(item, remove_hidden, shading, out);
        case kVectorSeries: return hl_collect_polyline(item, out, 0, 0, 0, nullptr);
        case kArc: return hl_collect_arc(item, out);
        case 4:
        case 5:
        case 6:
        case kTee: return hl_collect_pipe(item, remove_hidden, shading, out);
        case kPipeLast: return hl_collect_dished_end(item, remove_hidden, shading, out);
        case kBend: return hl_collect_bend(item, remove_hidden, shading, out);
        case kSubmodel: return hl_collect_submodel(item, remove_hidden, shading, out, lines, line_box);
        case kProfile:
        case kShapeCurve: return hl_collect_shape_curve(item, out);
        case kShapeBody:
        case kShapeShell:
        case kShapeSurface: return hl_collect_shape_body(item, shading, out);
        case kInstance: return hl_collect_ufo(const_cast<ItemRecord *>(item), remove_hidden, shading, out);
        // An unknown type counts as done with nothing collected, so it does not fail the tile.
        default: return 1;
    }
}

}  // namespace

// The test is conservative: each limit is tried on its own, so a box lying outside past a corner
// of the window can still return 1. A 0 is given only when a single limit excludes all eight
// corners.
int hl_box_in_view(const double corners[8][3]) {
    const HlCollectState &c = hl_collect();
    double v[8][3];
    for (int k = 0; k < 8; ++k) world_to_view(corners[k], v[k]);
    bool all_near = true, all_far = true;
    for (const auto &p : v) {
        // View y is the depth and grows away from the viewer. With near at 10, a corner at 9.99995
        // still counts as inside, so a box touching the limit is kept.
        if (p[1] >= c.near - 1e-4) all_near = false;
        if (p[1] <= c.far + 1e-4) all_far = false;
    }
    if (all_near || all_far) return 0;
    // Window edges: in a perspective view the wedge planes through the eye.
    for (int axis = 0; axis < 2; ++axis) {
        const double(*s)[2] = axis == 0 ? c.side_x : c.side_z;
        const double lo = axis == 0 ? c.xmin : c.zmin, hi = axis == 0 ? c.xmax : c.zmax;
        for (int bound = 0; bound < 2; ++bound) {
            bool all_out = true;
            for (const auto &p : v) {
                const double coord = axis == 0 ? p[0] : p[2];
                double out;
                // A positive value means outside. The wedge planes pass through the eye, so they
                // need no constant term; in a parallel view it is the distance past the edge: lo
                // -5 and coord -7 give 2.
                if (c.perspective) out = s[bound][0] * coord + s[bound][1] * p[1];
                else out = bound == 0 ? lo - coord : coord - hi;
                if (out <= 0) all_out = false;
            }
            if (all_out) return 0;
        }
    }
    return 1;
}

int hl_scene_setup(const double box_min[3], const double box_max[3], int approx_count, double precision) {
    HlCollectState &c = hl_collect();
    c.submodel_depth = 0;
    c.section_ring = nullptr;
    // A table left from an earlier set-up is reused, so its bytes are not counted twice; its
    // entries are cleared below either way.
    if (!c.buckets) {
        c.buckets = static_cast<void **>(model_malloc_item(kBucketBytes));
        if (!c.buckets) return 0;
        c.collect_bytes += uint32_t(kBucketBytes);
    }
    for (int b = 0; b < kHlBuckets; ++b) c.buckets[b] = nullptr;
    // This display has no pen override for hidden-line edges.
    c.override_colour = c.override_dash = c.override_thickness = 0;
    if (box_min && box_max) {
        hl_set_tolerances(box_min, box_max);
    } else {
        // Unless both corners are given, fixed tolerances are used, with tol2 and tol10 at two and
        // ten times tol.
        HlState &s = hl_state();
        s.tol = 1e-7;
        s.tol2 = 2e-7;
        s.tol10 = 1e-6;
    }
    c.facing_tol = 0.002;
    c.max_segments = approx_count;
    // Precision is a measure in pixels: at 2 units per pixel, 0.5 allows a chord error of 1 model
    // unit.
    c.chord_tol = view_parameters().units_per_pixel * precision;
    hl_read_view_volume();
    return 1;
}

int hl_collect_item(const ItemRecord *item, int remove_hidden, int shading, HlObject **objects, double object_box[6],
                    HlLineSet **lines, double line_box[6], int *status) {
    const int type = std::abs(item->type);
    if (hl_get_qsx_mode()) {
        // Pass 1 takes just tees and submodels and pass 2 everything except tees, so a submodel is
        // collected in both.
        if (hl_get_pass() == 1 && type != kTee && type != kSubmodel) return 1;
        if (hl_get_pass() == 2 && type == kTee) return 1;
    }
    if ((type >= 1 && type <= 9) || type == kArc || type == kIrregular) {
        double hi[3], lo[3];
        // An item whose box cannot be had is not culled; it goes on to its collector.
        if (item_bbox(item, hi, lo)) {
            double corners[8][3];
            for (int k = 0; k < 8; ++k) {
                // The bits of k pick the maximum per axis: k = 5 gives high x, low y, high z.
                corners[k][0] = (k & 1) ? hi[0] : lo[0];
                corners[k][1] = (k & 2) ? hi[1] : lo[1];
                corners[k][2] = (k & 4) ? hi[2] : lo[2];
            }
            if (!hl_box_in_view(corners)) return 1;
        }
    } else if (type == kSubmodel || type == kInstance) {
        double corners[8][3];
        if (item_placed_box_corners(item, corners) && !hl_box_in_view(corners)) return 1;
    } else if (!item_is_shape_type(type)) {
        return 1;
    }
    HlCollectState &c = hl_collect();
    c.colour = c.dash = c.thickness = 0;
    c.fragment = item->layer + 1;
    // An item with an id of 0 or less keeps the previous handle, and its group object is stamped
    // with that one.
    if (item->id > 0) c.current_item = int32_t(item->handle);
    HlItemOut out;
    hl_box3_empty(out.face_min, out.face_max);
    hl_box3_empty(out.line_min, out.line_max);
    const int done = run_collector(item, type, remove_hidden, shading, &out, lines, line_box);
    // Cleared before the failure return too, so that the next item never sees this item's ring.
    c.section_ring = nullptr;
    if (!done) return 0;
    *status |= out.status;
    if (out.objects) {
        if (type == kSurface) {
            // Surface faces join the scene list ungrouped: the whole chain is spliced in front in
            // its own order, which needs its last object.
            HlObject *last = out.objects;
            while (last->next) last = last->next;
            last->next = *objects;
            *objects = out.objects;
        } else {
            HlObject *o = hl_object_new();
            HlBoxNode *node = o ? hl_box_new() : nullptr;
            if (!node) {
                hl_object_release(o);
                return 0;
            }
            HlGroup *g = &node->group;
            g->children = out.objects;
            g->axes = out.axes;
            o->body = g;
            // The item type sits in bits 2 to 6 above the object kind; type 9 adds 36.
            o->type_word = kHlObjectGroup | (uint32_t(type & 31) << 2);
            o->status &= ~kHlObjectUnshaded;
            // Status bit 2, set when a section face was added, marks the whole group as unshaded.
            if (out.status & 2) o->status |= kHlObjectUnshaded;
            if (out.status & 8) o->status |= kHlObjectCollected;
            if (out.axes) o->status |= kHlObjectHasAxes;
            // Depth is kept apart from the group's box, which holds the view's x and z as minima,
            // then maxima.
            o->ymin = out.face_min[1];
            o->ymax = out.face_max[1];
            g->box[0] = out.face_min[0];
            g->box[1] = out.face_min[2];
            g->box[2] = out.face_max[0];
            g->box[3] = out.face_max[2];
            o->item = c.current_item;
            o->fragment = uint8_t(c.fragment);
            o->next = *objects;
            *objects = o;
        }
        widen6(object_box, out.face_min, out.face_max);
    }
    if (out.segments) {
        // The item's faces are already linked by now, so a failure here returns 0 with them still
        // in *objects.
        HlLineSet *set = hl_lineset_new();
        if (!set) return 0;
        set->segments = out.segments;
        if (!out.objects) set->axes = out.axes;  // the group holds them otherwise
        // The low five bits hold the type and bit 5 is set for each set made here: type 9 gives
        // 41.
        set->type_bits = uint32_t(type & 31) | (1u << 5);
        set->box[0] = out.line_min[0];
        set->box[1] = out.line_min[2];
        set->box[2] = out.line_max[0];
        set->box[3] = out.line_max[2];
        set->ymin = out.line_min[1];
        set->ymax = out.line_max[1];
        set->next = *lines;
        *lines = set;
        widen6(line_box, out.line_min, out.line_max);
    }
    return 1;
}

uint32_t hl_scene_finish(HlObject **objects, HlLineSet **lines, double object_ymin, double object_ymax,
                         double line_ymin, double line_ymax) {
    HlCollectState &c = hl_collect();
    if (objects && *objects && (*objects)->next) {
        int added = 0;
        double lo[3], hi[3];
        hl_box3_empty(lo, hi);
        // The face adder serves purely as the depth sorter here: no cutting plane, section or
        // hatch is passed, and the box and added flag it fills are discarded.
        hl_add_faces(object_ymin, object_ymax, nullptr, nullptr, 0, 0, 0, 0, nullptr, objects, lo, hi, &added);
    }
    if (lines && *lines && (*lines)->next) hl_sort_linesets(line_ymin, line_ymax, lines);
    if (c.buckets) {
        // The size must match the allocation in hl_scene_setup. Nulling the pointer makes the next
        // set-up allocate anew and a repeated finish skip the release.
        model_free_item(c.buckets, kBucketBytes);
        c.buckets = nullptr;
    }
    // Read before the reset; the total still includes the table just released.
    const uint32_t bytes = c.collect_bytes;
    c.collect_bytes = 0;
    return bytes;
}
