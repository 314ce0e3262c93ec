// The OpenGL path of the model redraw loop.
#include "graphics/opengl/ogl_redraw.h"

#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "model/api/api_draw.h"
#include "model/store/item_chain.h"

// Brackets one traversal of the model on an OpenGL window. ogl_redraw_enter either lets
// ogl_decide_redraw do the whole job and returns 1, or routes drawing to the renderer and opens a
// pipeline pass, which ogl_redraw_leave closes. The shaded and silhouette_pass words of the shared
// render state steer both ends. While a highlight is active neither end touches the pipeline.
int ogl_redraw_enter(int kind, int *highlight_word) {
    if (!ogl_context_current()) {
        display_service_missing("OpenGL rendering context");
        return 1;
    }
    RenderState &r = render_state();
    if (OGL_isHighlight()) return 0;
    if (ogl_drop_rescaled_objects()) force_display_rebuild();
    // The flag keeps the decision from starting itself again: an enter call made while
    // ogl_decide_redraw runs falls through and opens an ordinary pass.
    if ((kind == 9 || r.shaded) && !r.redraw_running) {
        r.redraw_running = 1;
        ogl_decide_redraw(&kind);
        r.redraw_running = 0;
        return 1;
    }
    const int on = 1;
    set_opengl_drawing(on);
    // The line pass of a hidden-line or shaded redraw draws over the
    // picture (and the depth) of the pass before it.
    const int clearing = (kind == 9 || kind == 10) && !r.silhouette_pass;
    OGL_initDisplayPipeline(clearing, ogl_current_viewing_kind());
    *highlight_word = 0;
    return 0;
}

void ogl_redraw_leave(int kind) {
    if (!ogl_context_current() || OGL_isHighlight() || redraw_state().skip_pass_end) return;
    const RenderState &r = render_state();
    const bool highlighted = pen_state().highlight_flag != 0;
    // Kind 3 ends the pass with 1 only in a shaded mode, and there only when no highlight pen is
    // on or the silhouette pass runs.
    if (!r.shaded || (highlighted && !r.silhouette_pass))
        OGL_terminateDisplayPipeline(0);
    else
        OGL_terminateDisplayPipeline(kind == 3 ? 1 : 0);
}

void ogl_item_list_drawn() {
    if (!ogl_context_current() || OGL_isHighlight()) return;
    if (render_state().shaded) {
        partition_invalidate_display();
        return;
    }
    OGL_clear();
    OGL_terminateDisplayPipeline(0);
}

void ogl_draw_kind(int kind) {
    if (kind <= 100) {
        redraw_items(kind, 0, 0, 0, "", 0);
        return;
    }
    const int on = 1;
    set_opengl_drawing(on);
    OGL_initDisplayPipeline(0, ogl_current_viewing_kind());
    if (ItemRecord *item = item_find_by_id(kind)) {
        int skip = 0, carry = 0, drawn = 0;
        draw_item(item, &skip, &carry, &drawn);
    }
    OGL_terminateDisplayPipeline(0);
}
