// The pick front: the armed snap mask, the quiet snap of the pointer's
// position and the poll cursor code of each snap kind.
#include "graphics/picking/pick_front.h"

#include "cmdlang/coordinate_input.h"
#include "graphics/pen_state.h"
#include "graphics/picking/pick_state.h"
#include "graphics/views/view_points.h"
#include "graphics/window_layer.h"

namespace {

const int kNoSnapCode = 68;
const int kSnappingMode = 2;

unsigned g_mask = 0;

// The poll cursor code of a snap kind (1..13).
int cursor_code(int kind) {
    static const int kCodes[14] = {kNoSnapCode, 36, 40, 16, 18, 24, 20, 21, 122, 58, 22, kNoSnapCode, kNoSnapCode, 41};
    return kind >= 1 && kind <= 13 ? kCodes[kind] : kNoSnapCode;
}

void set_mode(int mode) {
    if (window_layer_hooks().set_pick_mode) window_layer_hooks().set_pick_mode(mode);
}

}  // namespace

void arm_pick_front(unsigned mask) {
    g_mask = mask;
    set_mode(kSnappingMode);
}

void disarm_pick_front() { set_mode(0); }

int pick_front(int x, int y) {
    double current[3], p[3];
    smt_vec_get_cc(current);
    if (!window_to_world_point(x, window_extent().ymax - y, current, p)) return kNoSnapCode;
    if (pick_by_raytrace(p, g_mask, "", false) != 0) return kNoSnapCode;
    return cursor_code(last_snap_kind());
}
