// Switching a graphics window to the OpenGL renderer and attaching it.
#include "graphics/opengl/opengl_window.h"

#include <GL/gl.h>

#include "cmdlang/input/end_sequence.h"
#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/api/api_settings.h"
#include "model/store/model_stack.h"
#include "model/geometry/service_hooks.h"

namespace {

void (*g_next_item_deleting)(ItemRecord *) = nullptr;

// A deleted item takes its lists and its texts with it.
void item_deleting(ItemRecord *item) {
    if (item) {
        OGL_destroyObject(item->id);
        OGL_forgetTextObject(item->id);
    }
    if (g_next_item_deleting) g_next_item_deleting(item);
}

// Changed items must lose their lists while the renderer draws them.
int display_lists_stale() { return window_layer_words().opengl_window && is_opengl_drawing(); }

void drop_object(int id) { OGL_destroyObject(id); }

}  // namespace

void opengl_start_package(void) {
    if (window_layer_words().opengl_window && ogl_context_current()) OGL_initPackage();
}

extern "C" {

int ogl_offscreen_window_open(void) {
    if (!graphics_on()) {
        vel_printf("(E) OpenGL drawing needs a graphics window\n");
        return 0;
    }
    const PageRectangle &page = page_rectangle();
    if (!ogl_context_open(page.full_x1 + 1, page.full_y1 + 1)) {
        vel_printf("(E) No OpenGL context can be made for the graphics window\n");
        return 0;
    }
    attach_opengl();
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    window_layer_words().opengl_window = 1;
    OGL_initPackage();
    OGL_setActiveLights();
    OGL_setStackModified(1);
    force_display_rebuild();
    return 1;
}

void ogl_window_close(void) {
    if (ogl_context_current()) OGL_resetGrove();
    ogl_texts_clear();
    free_light_material_tables();
    ogl_context_close();
    window_layer_words().opengl_window = 0;
    const int off = 0;
    set_opengl_drawing(off);
    // The render mode the user chose (SET glmode=) belongs to the program,
    // not to the context: OPENGL off and on again draws in it again.
    const RenderState kept = render_state();
    ogl_state_reset();
    render_state_reset();
    if (kept.mode == 0) return;
    RenderState &r = render_state();
    r.mode = kept.mode;
    r.shaded = kept.shaded;
    r.edges = kept.edges;
    r.silhouette_pass = kept.silhouette_pass;
    set_polygon_solids(kept.polygon_solids);
    OGL_setRenderMode(kept.mode, 1);
}

void attach_opengl(void) {
    item_object_hooks().draw_item_object = ogl_draw_item_object;
    ApiDisplayHooks &api = api_display_hooks();
    api.display_object_drop = drop_object;
    api.text_object_forget = OGL_forgetTextObject;
    model_service_hooks().display_lists_stale = display_lists_stale;
    // TEXT on/off drops the font lists and the cached texts, so that they
    // are built again as now shown; the end of the program gives back every
    // item's display list.
    settings_display_hooks().text_lists_drop = [] {
        OGL_deleteFontLists();
        OGL_dropTextObjects();
    };
    end_hooks().free_display_items = OGL_resetGrove;
    ModelStoreHooks &store = model_store_hooks();
    if (store.item_deleting != item_deleting) {
        g_next_item_deleting = store.item_deleting;
        store.item_deleting = item_deleting;
    }
}

}  // extern "C"
