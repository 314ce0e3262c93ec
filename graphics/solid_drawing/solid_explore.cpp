// The explore walk of solids (graphics/solid_drawing/solid_explore.h).
#include "graphics/solid_drawing/solid_explore.h"

#include <cstddef>

#include "graphics/display_hooks.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"

namespace {
const size_t kMaxLoopPoints = 4096;
}

// The start and next-loop functions call through these three entries without testing them, so this
// must have returned true before either is used.
bool solid_explore_ready() {
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (h.ex_init_ufo && h.exnxlo && h.exnxed) return true;
    display_service_missing("the explore walk of the solid modeller");
    return false;
}

SolidViewTest current_view_test() {
    SolidViewTest t;
    t.silhouettes = 1;
    t.perspective = view_state().is_3d;
    for (int k = 0; k < 3; ++k) {
        // Rotating world unit vector k gives column k of the view rotation; the y axis, k = 1,
        // fills elements 3 to 5.
        const double e[3] = {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0};
        rotate_to_view(e, t.view_axes + 3 * k);
    }
    const double origin[3] = {0, 0, 0};
    view_to_world(origin, t.eye);
    return t;
}

void solid_explore_start(int32_t id, const SolidPlacement &at, int32_t *err, const SolidViewTest *view) {
    // Mode 2 keeps the points in world coordinates and runs only the
    // facing tests in the view; switch 0 is perspective, 3 silhouettes.
    const SolidViewTest none;
    // Without a view the defaults stand in: identity axes, the eye at zero and both switches off,
    // with mode 0.
    const SolidViewTest &v = view ? *view : none;
    const int32_t mode = view ? 2 : 0, face = 0;
    const int32_t switches[8] = {v.perspective, 0, 0, v.silhouettes, 0, 0, 0, 0};
    int32_t count = 0;
    solid_modeller_hooks().ex_init_ufo(id, mode, switches, face, at.translate, at.translation, at.scale, at.scales,
                                       at.rotate, at.axes, v.view_axes, v.eye, &count, err);
}

// Reads the loop's header, then one edge per call until the modeller reports no more or sets err.
// A failed header gives a loop without points, and a failure part way leaves the edges read so
// far, so err must be checked before the loop is used.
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
            loop.edges.push_back(edge);
        }
    }
    return loop;
}
