// The native-arc switch held on for a drawer that wants the device's own
// arcs, and put back afterwards (graphics/annotation_drawing/dimensions.h).
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/projection/projected_drawing.h"

namespace {

int g_saved = -1;

}  // namespace

extern "C" {

void force_native_arcs(void) {
    g_saved = projected_drawing_state().native_arcs;
    set_native_arcs(1);
}

void restore_native_arcs(void) { set_native_arcs(g_saved); }
}
