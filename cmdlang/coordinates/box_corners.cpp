// The B qualifier's box corners through the display's box service.
#include "cmdlang/coordinates/box_corners.h"

#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

// Passes P and Q to a replaceable box service, kept in one static object that lives for the whole
// run, and gives the caller either its corners or P four times.
BoxCornerHooks &box_corner_hooks() {
    static BoxCornerHooks h;
    return h;
}

extern "C" int coord_box_corners(const double p[3], const double q[3], double c1[3], double c2[3], double c3[3],
                                 double c4[3]) {
    double *outs[4] = {c1, c2, c3, c4};
    double corners[4][3];
    int produced = 0;
    if (!box_corner_hooks().view_box_corners) {
        vel_printf("(E) The box of the current view is not available\n");
        set_iferr(3);
    } else if (box_corner_hooks().view_box_corners(p, q, corners)) {
        produced = 1;
    } else if (!messages_are_suppressed()) {
        print_message_by_value(4, 10);
    }
    // Reached on every path, so the outputs are always set; corners is read only after the service
    // reported success.
    for (int i = 0; i < 4; ++i) std::memcpy(outs[i], produced ? corners[i] : p, 3 * sizeof(double));
    return produced;
}
