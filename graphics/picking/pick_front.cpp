// The pick front: the armed pick mode and snap mask, the pre-selection
// highlight of the item under the pointer, the quiet snap of the pointer's
// position and the poll cursor code of each snap kind.
#include "graphics/picking/pick_front.h"

#include "cmdlang/coordinates/coordinate_input.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/picking/pick_state.h"
#include "graphics/picking/preselection_internal.h"
#include "graphics/picking/snap_settings.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"
#include "graphics/window_layer.h"
#include "model/store/item_chain.h"

int &preselected_item_id() {
    static int id = -1;
    return id;
}

namespace {

const int kNoSnapCode = 68;
const int kFreePointKind = 11;

int g_mode = 0;
unsigned g_mask = 0;

// The poll cursor code of a snap kind (1..13).
int cursor_code(int kind) {
    static const int kCodes[14] = {kNoSnapCode, 36, 40, 16, 18, 24, 20, 21, 122, 58, 22, kNoSnapCode, kNoSnapCode, 41};
    return kind >= 1 && kind <= 13 ? kCodes[kind] : kNoSnapCode;
}

void set_mode(int mode) {
    if (window_layer_hooks().set_pick_mode) window_layer_hooks().set_pick_mode(mode);
}

// Draws one item erased (drawn with the highlight word) and then normally
// or in the highlight pens.
void redraw_item(int id, bool highlighted) {
    ItemRecord *item = item_find_by_id(id);
    if (!item) return;
    ItemRecord *const list[1] = {item};
    const int erase = 1, normal = 0, flush = 0;
    if (is_opengl_drawing()) {
        // The renderer shows a pre-selection by a blink of the item.
        if (highlighted) {
            const int mode = -1;
            const double none[3] = {0, 0, 0};
            flash_items(mode, 1, list, none, none, normal);
        }
        return;
    }
    draw_item_list(list, 1, erase);
    if (highlighted) set_highlight_pens(1);
    draw_item_list(list, 1, normal);
    if (highlighted) set_highlight_pens(0);
    display_flush(flush);
}

// The item under the model point p; -1 none. The letter of the last snap
// stays that of the last real pick.
int item_under(const double p[3]) {
    const int last_kind = last_snap_kind();
    double q[3] = {p[0], p[1], p[2]};
    const int status = pick_by_raytrace(q, kSnapOnItem | kSnapRayWalk, "", false);
    set_last_snap(last_kind);
    if (status != 0) return -1;
    return pick_state().nearest.found ? pick_state().nearest.item_id : -1;
}

void preselect(int id) {
    if (id == preselected_item_id()) return;
    if (preselected_item_id() >= 0) redraw_item(preselected_item_id(), false);
    preselected_item_id() = id;
    if (id >= 0) redraw_item(id, true);
}

}  // namespace

void arm_pick_mode(int mode, unsigned mask) {
    g_mode = mode;
    g_mask = mask;
    set_mode(mode);
}

void arm_pick_front(unsigned mask) { arm_pick_mode(kPickSnap, mask); }

void disarm_pick_front() {
    drop_preselection();
    g_mode = 0;
    set_mode(0);
}

void drop_preselection() {
    if (preselected_item_id() >= 0) redraw_item(preselected_item_id(), false);
    preselected_item_id() = -1;
}

int pick_front(int *x, int *y, int *moved) {
    *moved = 0;
    double current[3], p[3];
    smt_vec_get_cc(current);
    if (!window_to_world_point(*x, window_extent().ymax - *y, current, p)) return kNoSnapCode;
    if (g_mode & kPickPreselect) preselect(item_under(p));
    if (!(g_mode & kPickSnap)) return kNoSnapCode;
    if (pick_by_raytrace(p, g_mask, "", false) != 0) return kNoSnapCode;
    const int kind = last_snap_kind();
    const SnapMarkerSettings &marker = snap_marker_settings();
    if (marker.snap_cursor) {
        // A free point is where the pointer already is.
        if (kind != kFreePointKind) {
            int px = 0, py = 0;
            convertwc2sc(p, &px, &py);
            *x = px;
            *y = window_extent().ymax - py;
            *moved = marker.move_mouse ? 1 : 0;
        }
        set_snap_marker_pending(true);
    }
    return cursor_code(kind);
}
