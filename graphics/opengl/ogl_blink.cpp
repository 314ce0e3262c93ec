// Blinking on an OpenGL window through the highlight layer of the grove.
#include "graphics/opengl/ogl_blink.h"

#include <algorithm>

#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/state/pen_word.h"

namespace {

// The highlight object of a blinked segment (not an item of the model).
constexpr DisplayObjectId kSegmentObject = 90;

}  // namespace

void ogl_flash_items(int mode, int count, ItemRecord *const *items, const double p1[3], const double p2[3],
                     int pen_word) {
    set_flashing(1);
    OGL_startHighlight(std::max(view_block().highlight_options[0], 1));
    if (mode == 0) {
        int pen, dash, thickness;
        unpack_pen_word(pen_word, &pen, &dash, &thickness);
        if (OGL_makeObject(kSegmentObject, -1, -1, -1, 0, kHighlightLayer)) {
            const double points[2][3] = {{p1[0], p1[1], p1[2]}, {p2[0], p2[1], p2[2]}};
            OGL_drawVector(points, 2, pen, thickness);
            OGL_endObject(0);
        }
    } else if (mode < 0) {
        draw_item_list(items, count, 0);
    } else {
        int word = 0;
        redraw_items(mode, 0, 0, 0, "", word);
    }
    OGL_renderHighlight();
    sleep_flash_delay();
    OGL_endHighlight();
    // Making the highlight copies took the items' own lists: they are made
    // again before the picture is shown without the copies.
    if (mode < 0) {
        draw_item_list(items, count, 0);
    } else if (mode > 0) {
        int word = 0;
        redraw_items(mode, 0, 0, 0, "", word);
    }
    OGL_renderHighlight();
    set_flashing(0);
}
