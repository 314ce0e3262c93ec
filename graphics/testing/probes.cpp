// Probes of graphics state that no statement reports (the grove's entries,
// the pixels of the off-screen context), and the switch that lets a test
// hatch an outline whole.
#include "graphics/testing/graphics_testing.h"

#include <GL/gl.h>

#include <cstddef>

#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_context_state.h"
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

uint32_t ogl_context_pixel(int x, int y) {
    const OglContextState &s = ogl_context_state();
    if (!s.context || x < 0 || y < 0 || x >= s.width || y >= s.height) return 0xFFFFFFFFu;
    glFinish();
    const uint8_t *p = &s.buffer[(std::size_t(y) * std::size_t(s.width) + std::size_t(x)) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
}
