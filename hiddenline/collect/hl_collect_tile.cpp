// The per-tile collection driver; see hl_collect_tile.h.
#include "hiddenline/collect/hl_collect_tile.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

#include "graphics/projection/view_parameters.h"
#include "hiddenline/collect/hl_collect_item.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_project.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/flags.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/store/model_memory.h"
#include "model/index/name_index.h"
#include "model/store/item_list.h"

namespace {

// The index a selection walks first; null when there is none.
IndexHeader *selection_index(int selection, int name_length, const char *name) {
    // Selections 5 and 6 both begin in FOREGROUND; hl_collect_tile tells them apart, carrying on
    // into PARTITION only for 5. A null result for any other selection ends the collection there
    // with 1, so an unlisted number counts as nothing to collect, not as a failure.
    switch (selection) {
        case 3: return index_lookup("PARTITION", 9, 0);
        case 4: return index_lookup("BACKGROUND", 10, 0);
        case 5:
        case 6: return index_lookup("FOREGROUND", 10, 0);
        case 7: return name_length > 0 ? index_lookup(name, name_length, 0) : nullptr;
        default: return nullptr;
    }
}

// The box of the items of a list (those with a box of their own); both
// corners zero when none has one, as for a selection.
void list_bbox(const ItemList *items, double lo[3], double hi[3]) {
    // Until a first box has been found, the zeros in lo and hi are placeholders and must not enter
    // the minimum and maximum. A single item reaching from 5 to 8 gives 5..8; merging it with the
    // zeros would give 0..8.
    bool any = false;
    for (int k = 0; k < 3; ++k) lo[k] = hi[k] = 0;
    for (int i = 0; i < list_length(items); ++i) {
        // item_bbox takes the maximum corner before the minimum one, the reverse of this
        // function's own lo, hi order.
        double mx[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX}, mn[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
        if (!item_bbox(list_item_at(items, i), mx, mn)) continue;
        for (int k = 0; k < 3; ++k) {
            lo[k] = any ? std::min(lo[k], mn[k]) : mn[k];
            hi[k] = any ? std::max(hi[k], mx[k]) : mx[k];
        }
        any = true;
    }
}

}  // namespace

void hl_set_frame_matrix(void) {
    const ViewParameters &v = view_parameters();
    double(*m)[4] = hl_state().frame_matrix;
    for (int r = 0; r < 3; ++r) {
        // The rotation is a flat array of nine read row by row: r = 1, c = 2 takes element 5.
        for (int c = 0; c < 3; ++c) m[r][c] = v.rotation[3 * r + c];
        m[r][3] = v.origin[r];
    }
    m[3][0] = m[3][1] = m[3][2] = 0;
    m[3][3] = 1;
}

int hl_collect_tile(int selection, int name_length, const char *name, int draw_hidden, int shading, int draw_edges,
                    int polygon, int approx_count, double precision, HlObject **objects, HlLineSet **lines,
                    double box[6], int *status) {
    HlState &s = hl_state();
    s.approx_count = approx_count;
    *objects = nullptr;
    *lines = nullptr;
    *status = 0;
    // An inverted box stands for empty: the first extent merged by minimum and maximum replaces
    // both limits. Entries 0..2 are the minima of x, y, z and 3..5 the maxima.
    for (int k = 0; k < 3; ++k) {
        box[k] = DBL_MAX;
        box[3 + k] = -DBL_MAX;
    }
    const ItemList *items = s.items;
    // The name matters only when selection 7 is really used: a list in s.items takes precedence
    // over every selection, so its presence skips this check.
    if (!items && selection == 7 && (name_length < 1 || name_length > kHlIndexNameMax || !name)) {
        hl_message(48);
        return 0;
    }
    hl_set_frame_matrix();
    s.pass = 1;
    // Declared outside the pass loop because the second pass goes on widening the box that the
    // first one began.
    double line_box[6];
    for (;;) {
        IndexHeader *index = items ? nullptr : selection_index(selection, name_length, name);
        if (!index && !items) {
            if (selection != 5) return 1;
            index = index_lookup("PARTITION", 9, 0);
            if (!index) return 1;
        }
        // Tolerances, scene setup and the empty line box belong to the first pass alone. A second
        // pass works with the same tolerances and adds to the same lists and boxes; setting them
        // up again would separate the two halves of one scene.
        if (s.pass == 1) {
            double lo[3], hi[3];
            if (items) list_bbox(items, lo, hi);
            else if (!items_bbox(selection, name_length, name, lo, hi)) return 0;
            hl_set_tolerances(lo, hi);
            if (!hl_scene_setup(lo, hi, approx_count, precision)) return 0;
            for (int k = 0; k < 3; ++k) {
                line_box[k] = DBL_MAX;
                line_box[3 + k] = -DBL_MAX;
            }
        }
        // A list is walked by position; an index through walk slot 7.
        int position = 0;
        // Position 0 is fetched separately as the first item, so the increment comes before the
        // read. Either kind of walk ends when it yields null.
        auto next_item = [&]() { return items ? list_item_at(items, ++position) : index_next_item(7); };
        ItemRecord *item = items ? list_item_at(items, 0) : index_first_item(index, 7, 0);
        bool in_partition = selection == 3 || items;
        if (!item && selection == 5 && !items) {
            index = index_lookup("PARTITION", 9, 0);
            item = index ? index_first_item(index, 7, 0) : nullptr;
            in_partition = true;
        }
        while (item) {
            // Polled before each item so that a long walk can be interrupted. The scene is still
            // finished, with null lists, and the result is 1 because a break is not a failure.
            if (end_of_command_reset()) {
                hl_scene_finish(nullptr, nullptr, 0, 0, 0, 0);
                *objects = nullptr;  // what was made stays in the pools until they are freed
                *lines = nullptr;
                return 1;
            }
            // The sign of the stored type is ignored here, so an item with a negative type is
            // filtered like its positive counterpart.
            const int type = std::abs(item->type);
            const bool skipped = type == kAnnotation || type == kDimension || type == kGdim;
            if (!skipped && layer_is_visible(item->layer) &&
                !hl_collect_item(item, !draw_hidden, shading, objects, box, lines, line_box, status)) {
                hl_scene_finish(nullptr, nullptr, 0, 0, 0, 0);
                return 0;
            }
            item = next_item();
            if (!item && selection == 5 && !in_partition) {
                index = index_lookup("PARTITION", 9, 0);
                item = index ? index_first_item(index, 7, 0) : nullptr;
                in_partition = true;
            }
        }
        // The second pass starts again at the top of the loop, looking the index up anew and
        // walking from its first item. s.pass is what tells the two walks apart.
        if (s.pass == 1 && s.qsx_mode) {
            s.pass = 2;
            continue;
        }
        break;
    }
    if (end_of_command_reset()) {
        hl_scene_finish(nullptr, nullptr, 0, 0, 0, 0);
        *objects = nullptr;
        *lines = nullptr;
        return 1;
    }
    // Entries 1 and 4 are the minimum and maximum y, which is the depth in this frame; they give
    // the ranges for objects and line sets separately.
    s.bytes_used += hl_scene_finish(objects, lines, box[1], box[4], line_box[1], line_box[4]);
    if ((!*objects && !*lines) || end_of_command_reset()) return 1;
    if (*objects) {
        // Intersection lines are added before the projection below, while the faces still have
        // their unprojected coordinates. A nonzero polygon argument or bit 4 in the collection
        // status leaves this step out.
        if (polygon == 0 && !(*status & 4)) {
            if (!hl_stage_hooks().face_intersections) {
                hl_stage_missing("hidden-line intersection lines between faces");
                return 0;
            }
            if (!hl_stage_hooks().face_intersections(*objects, shading, draw_edges)) return 0;
        }
        // A parallel view ends here and keeps the box gathered during collection.
        if (end_of_command_reset() || !hl_collect().perspective) return 1;
        // The scene's x and z range is made afresh from the projected faces.
        double box2[4];
        hl_box_empty(box2);
        hl_project_scene(*objects, hl_collect().eye, box2);
        // box2 holds x minimum, z minimum, x maximum, z maximum, hence the uneven indices. Entries
        // 1 and 4 of box are left alone, so the depth range stays as collected.
        box[0] = box2[0];
        box[2] = box2[1];
        box[3] = box2[2];
        box[5] = box2[3];
    }
    return 1;
}
