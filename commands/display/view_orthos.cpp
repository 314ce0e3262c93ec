// The orthographic view command: projection requests turned into the view
// through the view projection, and the redraws that follow.
#include "commands/display/view_orthos.h"

#include <cmath>
#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/state/flags.h"

namespace {

struct PendingArgs {
    int kinds[2] = {0, 0};
    double values[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

PendingArgs &pending() {
    static PendingArgs args;
    return args;
}

void redraw_all() {
    redraw_screen(1);
}

// kind 0: the whole display, the last n items, the background or the
// partitions drawn again.
void redraw_part(int mode, int number) {
    if (mode == 0) return redraw_all();
    static const int kinds[4] = {0, 1, 4, 3};
    const int kind = kinds[mode], viewport = 0, arg1 = 0;
    redraw_items(kind, viewport, arg1, number, "", 0);
    const int flush = 1;
    display_flush(flush);
}

// The depth planes of a standard view from the arguments handed over.
void apply_depth_planes() {
    const PendingArgs &a = pending();
    set_view_depth_planes(&a.kinds[0], &a.values[0][0], a.values[0], &a.kinds[1], &a.values[1][0], a.values[1]);
}

// A perspective view seen from the present direction: the eye is put back
// from the model box's centre far enough to see the whole box.
void perspective_of_model_box() {
    const ViewState &s = view_state();
    const double box[6] = {s.box_min[0], s.box_min[1], s.box_min[2], s.box_max[0], s.box_max[1], s.box_max[2]};
    perspective_from_box(box);
}

}  // namespace

void view_args_set(const int kinds[2], const double values[2][3]) {
    PendingArgs &a = pending();
    for (int k = 0; k < 2; ++k) {
        a.kinds[k] = kinds[k];
        std::memcpy(a.values[k], values[k], sizeof a.values[k]);
    }
}

void view_args_clear(void) { pending() = PendingArgs(); }

void orthos(int kind, int mode, int number) {
    switch (kind) {
        case 0: return redraw_part(mode >= 0 && mode <= 3 ? mode : 0, number);
        case 1: case 2: case 3: case 4: case 5: case 6: {
            set_requested_view(kind, mode);
            apply_depth_planes();
            setup_view_projection();
            return redraw_all();
        }
        case 7: {
            const int isometric = kViewIsometric;
            set_requested_view(isometric, mode);
            setup_view_projection();
            return redraw_all();
        }
        case 8:
            setup_view_projection();
            return redraw_all();
        case 9:
            perspective_of_model_box();
            return redraw_all();
        default:
            cmd_error("unknown view kind");
            set_iferr(2);
            return;
    }
}
