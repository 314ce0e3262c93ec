// Render mode and the OpenGL redraw decision.
#include "graphics/opengl/render_mode.h"

#include "graphics/views/point_markers.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_redraw.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/redraw/redraw.h"
#include "model/store/model_stack.h"

// Decides for each redraw whether the display lists can be replayed or the model must be walked
// again, and puts the passes of the two-pass modes in order. set_render_mode stores the mode flags
// in one shared RenderState, and ogl_decide_redraw asks rebuild_due and then replays or draws.
// During a rebuild those flags are changed for a while, because the is_... functions let other
// code read them in the middle of a draw. Whoever changes a flag for one pass must therefore put
// it back before returning.
static RenderState g_render;

RenderState &render_state() { return g_render; }
// Puts the render flags back to their defaults but leaves the walk record below alone, so a reset
// does not by itself make a rebuild due.
void render_state_reset() { g_render = RenderState(); }

namespace {

// What the model was when its lists were last walked: its change count
// and the next item id. Items added or changed since then (without being
// drawn into lists one by one) need a walk of the model.
unsigned g_walked_changes = 0;
int g_walked_next_id = -1;

bool model_moved_on() { return model_change_count() != g_walked_changes || next_item_id() != g_walked_next_id; }

void note_model_walked() {
    g_walked_changes = model_change_count();
    g_walked_next_id = next_item_id();
}

// The model (or the item of an id above 100) drawn through the loop.
void draw(int kind) {
    ogl_draw_kind(kind);
    // Noted after the walk, so changes made to the model by the drawing itself do not make the
    // next decision rebuild again.
    note_model_walked();
}

void pass_start(int clearing) { OGL_initDisplayPipeline(clearing, ogl_current_viewing_kind()); }

// Rebuild conditions common to every branch. A modified stack resets the
// grove at the pass start, so its lists must be made again.
bool rebuild_due(int kind, bool kinds_2_and_10) {
    if (OGL_isStackModified() || OGL_isRebuildPending() || kind == 3 || kind > 100 || g_render.force_rebuild)
        return true;
    // Kinds 2 and 10 force a rebuild only when the caller asks for it, which the two-pass branch
    // does and the single-pass branch does not.
    if (kinds_2_and_10 && (kind == 2 || kind == 10)) return true;
    return OGL_getPartitionListsChanged() || is_view_pending() || model_moved_on();
}

}  // namespace

extern "C" {

void set_render_mode(const int *mode) {
    RenderState &r = g_render;
    switch (*mode) {
        case 0:
            r.shaded = r.edges = 0;
            break;
        case 1:
            r.shaded = r.edges = 0;
            // The same two settings that ogl_decide_redraw makes for the line pass of a two-pass
            // rebuild.
            r.silhouette_pass = 1;
            set_polygon_solids(0);
            break;
        case 2:
            r.shaded = 1;
            r.edges = 0;
            break;
        case 3:
            r.shaded = r.edges = 1;
            break;
        default:
            break;
    }
    if (*mode == 0 || *mode == 2 || *mode == 3) {
        r.silhouette_pass = 0;
        set_polygon_solids(1);
    }
    r.mode = *mode;
    OGL_setRenderMode(*mode, 1);
}

void ogl_decide_redraw(const int *kind_in) {
    RenderState &r = g_render;
    const int kind = *kind_in;
    if (r.shaded) {
        // Copied before the rebuild clears r.edges for its first draw; the later steps must test
        // this copy, not the flag.
        const bool edges = is_edges_mode() != 0;
        if (!edges) OGL_setPassState(1);
        if (!rebuild_due(kind, true)) {
            ++r.replays;
            pass_start(1);
            OGL_callLists(0);
            if (!edges) {
                OGL_setPassState(2);
                OGL_setRenderMode(1, 0);
            } else {
                OGL_setRenderMode(3, 0);
            }
            mark_all_point_variables();
            OGL_terminateDisplayPipeline(0);
            // The replay does not set a mode before OGL_callLists, so the mode left here is the
            // one the next surface pass starts with.
            OGL_setRenderMode(edges ? 0 : 2, 0);
        } else {
            ++r.rebuilds;
            // Cleared before drawing, so a view change flagged during the draw stays pending for
            // the next decision. force_rebuild, in contrast, stays set through the first draw.
            r.view_pending = 0;
            if (edges) {
                // With both flags off, is_shaded_mode and is_edges_mode answer 0 during the first
                // draw, which then runs as a plain mode 0 draw. edges_regeneration remembers that
                // they must be restored.
                r.shaded = r.edges = 0;
                r.silhouette_pass = 0;
                set_polygon_solids(1);
                OGL_setRenderMode(0, 1);
                OGL_setRenderMode(0, 0);
                r.edges_regeneration = 1;
            }
            draw(kind);
            if (r.edges_regeneration) {
                r.shaded = r.edges = 1;
                r.silhouette_pass = 0;
                set_polygon_solids(1);
                OGL_setRenderMode(3, 1);
                r.edges_regeneration = 0;
            }
            r.force_rebuild = 0;
            if (!edges) {
                OGL_setPassState(2);
                OGL_setRenderMode(1, 0);
            } else {
                OGL_setRenderMode(3, 0);
            }
            r.silhouette_pass = 1;
            set_polygon_solids(0);
            // Second walk of the same kind, now for the lines: a rebuild here costs two walks but
            // counts once in rebuilds.
            draw(kind);
            OGL_setRenderMode(edges ? 0 : 2, 0);
            r.silhouette_pass = 0;
            set_polygon_solids(1);
        }
        if (!edges) OGL_setPassState(3);
        return;
    }
    if (!rebuild_due(kind, false)) {
        ++r.replays;
        pass_start(1);
        mark_all_point_variables();
        OGL_terminateDisplayPipeline(0);
        return;
    }
    ++r.rebuilds;
    r.view_pending = 0;
    draw(kind);
    r.force_rebuild = 0;
    mark_all_point_variables();
}

// Replays both passes without asking rebuild_due: it clears neither force_rebuild nor
// view_pending, so a rebuild that was due stays due.
void regenerate_display(void) {
    RenderState &r = g_render;
    const bool edges = r.edges != 0;
    redraw_state().regenerating = 1;
    if (!edges) OGL_setPassState(1);
    pass_start(1);
    OGL_callLists(0);
    if (!edges) OGL_setPassState(2);
    OGL_setRenderMode(edges ? 3 : 1, 0);
    mark_all_point_variables();
    OGL_terminateDisplayPipeline(0);
    OGL_setRenderMode(edges ? 0 : 2, 0);
    if (!edges) OGL_setPassState(3);
    redraw_state().regenerating = 0;
}

int is_shaded_mode(void) { return g_render.shaded; }
int is_edges_mode(void) { return g_render.edges; }
int silhouette_lists_reusable(void) { return g_render.lists_reusable; }
int is_silhouette_depth_pass(void) { return g_render.depth_pass; }
int is_view_pending(void) { return g_render.view_pending; }
void set_view_pending(const int *word) { g_render.view_pending = *word; }
void force_display_rebuild(void) { g_render.force_rebuild = 1; }

}  // extern "C"
