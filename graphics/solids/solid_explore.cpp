// The explore walk of solids (graphics/solids/solid_explore.h).
#include "graphics/solids/solid_explore.h"

#include <cstddef>

#include "graphics/display_hooks.h"
#include "graphics/solids/modeller_hooks.h"

namespace {
const size_t kMaxLoopPoints = 4096;
}

// Must have returned true before a walk starts, since the functions below call the table entries
// untested.
bool solid_explore_ready() {
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (h.ex_init_ufo && h.exnxlo && h.exnxed) return true;
    display_service_missing("the explore walk of the solid modeller");
    return false;
}

void solid_explore_start(int32_t id, const SolidPlacement &at, int32_t *err) {
    const int32_t mode = 0, face = 0, switches[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // No view test is asked for, so the view axes are passed as identity and the eye as zero.
    const double zero3[3] = {0, 0, 0}, ident[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t count = 0;
    solid_modeller_hooks().ex_init_ufo(&id, &mode, switches, &face, &at.translate, at.translation, &at.scale,
                                       at.scales, &at.rotate, at.axes, ident, zero3, &count, err);
}

// The header call comes first and fills the normal and hole flag; if it sets err, no edge is read
// and the loop stays empty.
SolidLoop solid_explore_next_loop(int32_t *follows, int32_t *err) {
    SolidModellerHooks &h = solid_modeller_hooks();
    SolidLoop loop;
    int32_t word = 0, hole = 0;
    h.exnxlo(&word, loop.normal, &hole, follows, err);
    loop.hole = hole;
    int32_t more = 1;
    while (more && *err == 0) {
        int32_t edge, v1, v2, visible;
        std::array<double, 3> p;
        double vn[3];
        h.exnxed(&edge, &v1, &v2, p.data(), vn, &visible, &more, err);
        // The rest of a longer loop is passed over.
        if (*err == 0 && loop.points.size() < kMaxLoopPoints) {
            loop.points.push_back(p);
            loop.visible.push_back(visible);
        }
    }
    return loop;
}
