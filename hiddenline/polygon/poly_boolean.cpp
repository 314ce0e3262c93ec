// The boolean of two regions with the polygon-operation settings of the
// engine, and the boolean of two surface items by id with its replaced and
// new lists.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/polygon/poly_internal.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_list.h"
#include "model/store/model_memory.h"
#include "model/index/name_index.h"

// Region a plays Q and b plays P, so a difference is a minus b. The chain stops at the first step
// that fails, and the caller still has to release both inputs.
int poly_boolean_regions(ClipRegion *a, ClipRegion *b, int operation, ClipRegion **result, int *b_used) {
    *result = nullptr;
    *b_used = 0;
    int status = 0;
    return clip_make_links(a, 1) && clip_make_links(b, 0) && clip_intersect_regions(a, b, operation, &status) &&
           clip_boolean_attached(operation, 0, a, b, result, b_used, &status);
}

// Widens the box without resetting it, so calls for several items accumulate; it is untouched when
// the item has no bounding box.
bool poly_widen_box(const ItemRecord *item, const PolyFrame &frame, double box[6]) {
    double max[3], min[3];
    if (!item_bbox(item, max, min)) return false;
    // After rotation any corner can be the extreme one, so all eight are tried. Corner 5, binary
    // 101, takes max x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {corner & 1 ? max[0] : min[0], corner & 2 ? max[1] : min[1], corner & 4 ? max[2] : min[2]};
        double q[3];
        poly_to_frame(frame, p, q);
        for (int k = 0; k < 3; ++k) {
            box[k] = std::min(box[k], q[k]);
            box[3 + k] = std::max(box[3 + k], q[k]);
        }
    }
    return true;
}

namespace {

// The index an item's group is looked up in: PARTITION for its members,
// else FOREGROUND.
IndexHeader *home_index(const ItemRecord *item) {
    if (item_membership(item) & kMemberPartition) return index_lookup("PARTITION", 9, 0);
    return index_lookup("FOREGROUND", 10, 0);
}

void free_new_items(ItemList **made) {
    for (int k = 0; k < list_length(*made); ++k) item_record_release(list_item_at(*made, k), 0);
    list_delete(*made);
    *made = nullptr;
}

}  // namespace

// On success replaced lists the groups of both items, and made lists the new surfaces or stays
// null when the result is empty. On failure both are null.
int poly_surface_boolean(int id_a, int id_b, int operation, ItemList **replaced, ItemList **made) {
    *replaced = *made = nullptr;
    if (operation < 0 || operation > 2) {
        model_message(16, 71);
        return 0;
    }
    const int ids[2] = {id_a, id_b};
    ItemRecord *items[2] = {nullptr, nullptr};
    items_by_id(ids, 2, items);
    if (!items[0] || !items[1]) {
        model_message(16, 72);
        return 0;
    }
    ItemRecord *a = items[0], *b = items[1];
    // A negative type counts the same as its positive value.
    if ((a->type < 0 ? -a->type : a->type) != kSurface || (b->type < 0 ? -b->type : b->type) != kSurface) {
        model_message(16, 73);
        return 0;
    }
    // When b is in a's group it is already listed, and adding its group again would enter the
    // members twice.
    if (!index_group_to_list(a, home_index(a), replaced) ||
        (list_position(*replaced, b) < 0 && !index_group_to_list(b, home_index(b), replaced))) {
        list_delete(*replaced);
        *replaced = nullptr;
        return 0;
    }
    ItemProfile pa, pb;
    if (!poly_read_profile(a, 0, &pa) || !poly_read_profile(b, 0, &pb) || pa.count < 1 || pb.count < 1) {
        model_message(16, 73);
        list_delete(*replaced);
        *replaced = nullptr;
        return 0;
    }
    PolyFrame frame;
    poly_plane_rotation(pa.normal, pa.points.data(), &frame);
    double box[6] = {DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    poly_widen_box(a, frame, box);
    poly_widen_box(b, frame, box);
    // Must come before the regions are built and crossed, since the clipping code reads its
    // tolerances from this setting.
    clip_set_tolerance_box(box, box + 3);

    int ok = 0;
    ClipRegion *ra = nullptr, *rb = nullptr, *result = nullptr;
    // B's own plane seen edge-on in A's frame leaves nothing to combine.
    const double b_facing = pb.normal[0] * frame.m[1][0] + pb.normal[1] * frame.m[1][1] + pb.normal[2] * frame.m[1][2];
    // For unit vectors this is the cosine between b's normal and the frame's depth axis; below
    // 1e-4, b is within about 0.006 degrees of edge-on and projects to a line.
    if (std::fabs(b_facing) < 1e-4) {
        model_message(16, 74);
    } else if (poly_profile_to_region(frame, pa.normal, pa.points.data(), pa.pens.data(), pa.count, 1, &ra) &&
        poly_profile_to_region(frame, pa.normal, pb.points.data(), pb.pens.data(), pb.count, 1, &rb)) {
        if (!ra || !rb) {
            model_message(16, 74);
        } else {
            int b_used = 0;
            ok = poly_boolean_regions(ra, rb, operation, &result, &b_used);
        }
    }
    // Traced vertices hold their own use count on each point, so points shared with the inputs
    // outlive this release.
    clip_region_release(ra);
    clip_region_release(rb);
    for (ClipRegion *r = result; ok && r; r = r->next) {
        ItemRecord *item = nullptr;
        if (!poly_make_surface(a, r, frame, &item)) {
            ok = 0;
        } else if ((!*made && !(*made = list_create())) || list_add_item(*made, item) < 0) {
            // The item never reached the list, so free_new_items would not find it.
            item_record_release(item, 0);
            ok = 0;
        }
    }
    clip_region_list_release(result);
    // The pools go last, after the surfaces are made and the regions are given back.
    clip_pools_free();
    hl_pools_free();
    if (!ok) {
        // One failed surface discards those already made, so the caller never sees part of a
        // result.
        if (*made) free_new_items(made);
        list_delete(*replaced);
        *replaced = nullptr;
        return 0;
    }
    return 1;
}
