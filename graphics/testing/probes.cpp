// Probes of graphics state that no statement reports (the grove's entries,
// the pixels of the off-screen context, the pick front's pre-selection and
// switches, the snap letter, the attribute and text display switches), and
// the switch that lets a test hatch an outline whole.
#include "graphics/testing/graphics_testing.h"

#include <GL/gl.h>

#include <cstddef>

#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_context_state.h"
#include "graphics/picking/pick_state.h"
#include "graphics/picking/pick_switches_internal.h"
#include "graphics/picking/preselection_internal.h"
#include "graphics/styles/hatch_polygon_switch.h"
#include "graphics/text/attribute_display_internal.h"
#include "graphics/text/text_display_internal.h"
#include "graphics/viewports/viewport_view_block.h"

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

int preselected_item() { return preselected_item_id(); }

int multiple_selection() { return multiple_selection_switch(); }

char last_snap_letter() {
    // The snap kinds 1..12 in order; the mid point (13) shows as N.
    static const char kLetters[] = "XETNL$DCPGS ";
    const int kind = last_snap_kind();
    if (kind == 13) return 'N';
    return kind >= 1 && kind <= 12 ? kLetters[kind - 1] : ' ';
}

bool attribute_displayed(int n) { return n >= 1 && n <= kDisplayedAttributes && attribute_display_shown()[n - 1]; }

bool attribute_display_flag() {
    for (int n = 1; n <= kDisplayedAttributes; ++n)
        if (attribute_displayed(n)) return true;
    return false;
}

int short_text() { return short_text_switch(); }

bool text_display_on() { return view_block().annotation_mode <= 0; }
