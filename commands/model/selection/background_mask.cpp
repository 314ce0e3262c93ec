// BACKGROUND over the reserved indexes and the view's background word, and
// the display mask's state.
#include "commands/model/selection/background_mask.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/messages/messages.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"

namespace {

struct MaskState {
    int flag = 0;
    std::string name;
    int active = 0;
};

MaskState &mask() {
    static MaskState state;
    return state;
}

int failed() {
    cmd_set_iferr_failed();
    return 0;
}

// PARTITION to the end of BACKGROUND, FOREGROUND left as it was: the two are
// exchanged so that the partition items can be appended as FOREGROUND, then
// exchanged back (PARTITION is then empty).
int partition_to_background() {
    if (!active_stack()->partitions_on) {
        print_message_by_value(13, 13);
        return failed();
    }
    if (!partition_foreground_swap()) return failed();
    const int appended = background_append(0);
    if (!partition_foreground_swap() || !appended) return failed();
    return 1;
}

}  // namespace

extern "C" int background_op(int code) {
    switch (code) {
        case 1: return background_foreground_swap() ? 1 : failed();
        case 2: return partition_to_background();
        case 3:
        case 4: view_block().background_pass = code == 4 ? 1 : 0; return 1;
        default: return failed();
    }
}

extern "C" void mask_set_flag(int on) { mask().flag = on ? 1 : 0; }
extern "C" void mask_set_name(const char *name) { mask().name = name ? name : ""; }
extern "C" void mask_update_active(void) { mask().active = mask().flag && !mask().name.empty() ? 1 : 0; }
extern "C" int mask_active(void) { return mask().active; }
