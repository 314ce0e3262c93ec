// Probes of graphics state that no statement reports, and the switch that
// lets a test hatch an outline whole.
#include "graphics/testing/graphics_testing.h"

#include <cstddef>

#include "graphics/opengl/grove.h"
#include "graphics/styles/hatch_polygon_switch.h"

int hatch_polygon_splitting(int on) {
    const int was = hatch_polygon_split_switch() ? 1 : 0;
    hatch_polygon_split_switch() = on != 0;
    return was;
}

int grove_object_count() {
    const Grove &g = grove();
    int n = 0;
    for (int i = 0; i <= g.highest; ++i)
        if (g.table[std::size_t(i)].object_id != 0) ++n;
    return n;
}
