// Passes of the OpenGL renderer and its switches.
#include "graphics/opengl/ogl_pipeline.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "graphics/display_state.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/redraw/redraw.h"
#include "kernel/messages/output.h"
#include "model/geometry/service_hooks.h"
#include "kernel/state/settings.h"

namespace {

// These settings are read when the package starts, not at each pass; OGL_setRenderMode reads the
// two polygon offsets again.
void read_package_settings() {
    OglState &s = ogl_state();
    // Unset, arcs take as many segments as the approximation gives a full
    // circle drawn off the OpenGL path (ten-pixel edges made small circles
    // polygons); a value given keeps its pixel edge length.
    s.arcs_approx = ogl_setting_real("ARCS_APPROX", 0.0);
    s.quadric_approx = int(ogl_setting_real("QUADRIC_APPROX", 16));
    // A closed outline needs at least three sides.
    if (s.quadric_approx < 3) s.quadric_approx = 3;
    s.quadric_tesselation = int(ogl_setting_real("QUADRIC_TESSELATION", 1));
    char *t = vel_getenv("NURBS_TESSELATION");
    // True when a value is set that does not begin with "po" in either case: "polygon" and an
    // unset variable give false, "patch" gives true.
    s.nurbs_outline_patch = t && !((t[0] == 'P' || t[0] == 'p') && (t[1] == 'O' || t[1] == 'o'));
    std::free(t);
    s.polygon_offset_disabled = ogl_setting_switch("POLYGON_OFFSET_DISABLED");
    s.po_factor = ogl_setting_real("PO_FACTOR", 1.0);
    s.po_units = ogl_setting_real("PO_UNITS", 0.0) * s.normalize;
    char *light = vel_getenv("DEFAULT_LIGHT");
    // Unset counts as 'A'. A value with another first letter leaves the default light as it was.
    if (!light || light[0] == 'A' || light[0] == 'a') s.default_light = 0;
    else if (light[0] == 'D' || light[0] == 'd') s.default_light = 1;
    else if (light[0] == 'P' || light[0] == 'p') s.default_light = 2;
    std::free(light);
}

// Read at each pass, so a changed setting takes effect at the next redraw.
void read_pass_settings() {
    OglState &s = ogl_state();
    s.debug_gl = ogl_setting_switch("DEBUG_GL");
    s.debug_begin_end = ogl_setting_switch("DEBUG_BEGIN_END");
    s.debug_glerror = ogl_setting_switch("DEBUG_GLERROR");
    const double normalize = ogl_setting_real("NORMALIZE", 1.0);
    // Compared before the new value is stored. Surfaces drawn with another factor or another NURBS
    // approximation no longer fit, so their objects are dropped.
    bool drop = std::fabs(normalize - s.normalize) > 1e-5;
    // A factor of 0 would collapse every coordinate: it stays 1.
    s.normalize = normalize > 0 ? normalize : 1.0;
    const double approx = ogl_setting_real("NURBS_APPROX", 0.25);
    drop = drop || std::fabs(approx - s.nurbs_approx) > 1e-5;
    s.nurbs_approx = approx;
    if (drop) OGL_dropSurfaceObjects();
    s.culling = int(ogl_setting_real("CULLING", 0));
    s.antialiasing = ogl_setting_switch("ANTIALIASING");
    // The shape layer reads its NURBS settings again and drops the lists of
    // its items when the way they are drawn changed.
    if (model_service_hooks().nurbs_settings_read) model_service_hooks().nurbs_settings_read();
    // Without a context the settings are still stored; just the OpenGL call has to be left out.
    if (!ogl_context_current()) return;
    if (s.antialiasing)
        glEnable(GL_LINE_SMOOTH);
    else
        glDisable(GL_LINE_SMOOTH);
}

// Clears colour and depth and paints the background, also while a
// depth-only pass holds colour writes off.
void clear_picture() {
    if (ogl_state().debug_gl) vel_printf("The glClear function clears buffers within the viewport\n");
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    // glClear obeys the colour mask: with writes off the old picture would stay. The caller's mask
    // is put back at the end.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_setGradientBackground();
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
}

void depth_only_pass() {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    // "Less or equal" lets edges drawn later at the same depth as a face pass the test.
    glDepthFunc(GL_LEQUAL);
}

}  // namespace

void OGL_initPackage() {
    OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("Initialize OpenGL package.\n");
    read_package_settings();
    // The glyphs are made with OpenGL calls and need a context; the rest of the start does not.
    if (ogl_context_current()) ogl_build_bitmap_glyphs();
    ogl_texts_clear();
    grove_init();
    s.package_started = 1;
}

// Opens a pass: settings first, then the grove, the viewing and the lights. The result is 1 for a
// later pass (first = 0) and 0 for a first pass or when the pipeline is already open.
int OGL_initDisplayPipeline(int first, int viewing_kind) {
    OglState &s = ogl_state();
    if (s.pipeline_open) return 0;
    s.pipeline_open = 1;
    read_pass_settings();
    if (s.debug_gl) vel_printf("Initialize display pipeline.\n");
    // The facet count of the pipes and bends drawn in this pass follows it.
    read_surftol();
    if (s.culling && ogl_context_current()) OGL_setCulling();
    // New objects may have changed the extent, so the box corners are updated. The grove itself is
    // reset just when the stack was modified, as after a change of material.
    if (s.stack_modified || s.objects_made) {
        OGL_updateBoxCorners();
        s.objects_made = 0;
        if (s.stack_modified) {
            OGL_resetGrove();
            s.stack_modified = 0;
        }
    }
    OGL_setViewing(viewing_kind);
    if (first && ogl_context_current()) {
        clear_picture();
        OGL_setViewing(viewing_kind);
    }
    // After the viewing, because light positions are transformed by the matrix current when they
    // are given.
    if (s.lights_need_setting && ogl_context_current()) OGL_setActiveLights();
    ogl_bitmap_texts_clear();
    if (!is_regenerating()) OGL_dropPartitionObjects(first);
    if (ogl_context_current()) {
        if (ogl_viewing().clipping)
            OGL_enableClipPlanes();
        else
            OGL_disableClipPlanes();
    }
    return first == 0 ? 1 : 0;
}

void ogl_replay_and_finish(int partition_only) {
    OGL_callLists(partition_only);
    OGL_displayAnnots();
    if (display_state().vane_switch) OGL_vane();
    OGL_swapBuffers();
}

// Replays the lists, then the annotations and the vane over them, and shows the result. Pending
// rebuilds count as done afterwards.
void OGL_terminateDisplayPipeline(int partition_only) {
    OglState &s = ogl_state();
    s.pipeline_open = 0;
    if (s.debug_gl) vel_printf("Terminate display pipeline.\n");
    if (ogl_context_current()) {
        glFinish();
        OGL_callLists(partition_only);
        OGL_displayAnnots();
        if (display_state().vane_switch) OGL_vane();
        // The silhouette depth pass is an intermediate step, so its picture is not shown.
        if (!is_silhouette_depth_pass()) OGL_swapBuffers();
        OGL_setViewing(ogl_viewing().last_kind);
    }
    if (s.debug_gl) OGL_printGrove();
    s.rebuild_pending = 0;
    if (s.debug_begin_end) vel_printf("(W) there are %d Begin/End blocks open\n", s.begin_end_depth);
}

// Shows the picture again from the existing lists, without going through the items. The render
// modes are set with force 0, so no rebuild is asked for.
void OGL_restoreImage() {
    if (!ogl_context_current()) return;
    clear_picture();
    OGL_setViewingWMPAINT();
    const int mode = render_state().mode;
    // Mode 3 is put together from two replays: the lists of mode 3, then those of mode 0 over
    // them.
    if (mode == 3) {
        OGL_setRenderMode(3, 0);
        OGL_callLists(0);
        OGL_setRenderMode(0, 0);
        OGL_callLists(0);
    } else if (mode == 2) {
        // Hidden lines take two replays: the first fills the depth buffer without touching the
        // colours, the second draws the lists of mode 1, whose hidden parts fail the depth test.
        depth_only_pass();
        OGL_callLists(0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // With this flag setPolygonRendering draws outlines in the pen instead of filling.
        ogl_state().outline_pass = 1;
        OGL_setRenderMode(1, 0);
        OGL_callLists(0);
        OGL_setRenderMode(2, 0);
        ogl_state().outline_pass = 0;
    } else {
        OGL_callLists(0);
    }
    OGL_displayAnnots();
    if (ogl_viewing().vane_copy) OGL_vane();
    OGL_swapBuffers();
}

void OGL_clear() {
    if (!ogl_context_current()) return;
    clear_picture();
    OGL_setViewing(ogl_viewing().last_kind);
}

void OGL_redisplay() {
    if (!ogl_context_current()) return;
    ogl_replay_and_finish(0);
    OGL_setViewing(ogl_viewing().last_kind);
    if (ogl_state().debug_gl) OGL_printGrove();
}

// Used while blinking: the whole picture is replayed, with whatever highlight objects the grove
// holds at that moment. Gives 0 when there is no context to show.
int OGL_renderHighlight() {
    if (ogl_state().debug_gl) vel_printf("OGL_renderHighlight called ...\n");
    if (!ogl_context_current()) return 0;
    clear_picture();
    OGL_setViewing(ogl_viewing().last_kind);
    OGL_callLists(0);
    OGL_displayAnnots();
    if (ogl_viewing().vane_copy) OGL_vane();
    return OGL_swapBuffers();
}

int OGL_swapBuffers() {
    if (ogl_state().debug_gl) vel_printf("OGL_swapBuffers ....\n");
    const int done = ogl_context_swap();
    // Counts the pictures really finished; a call without a context does not count.
    if (done) ++ogl_state().swaps;
    return done;
}

void OGL_setRenderMode(int mode, int force) {
    OglState &s = ogl_state();
    s.render_mode = mode;
    // A call without force keeps a rebuild that is already pending. The offsets are read again
    // just while one is pending, since a plain replay uses what the lists hold.
    if (force) s.rebuild_pending = 1;
    if (!s.rebuild_pending) return;
    if (mode == 2 || mode == 3) {
        s.po_factor = ogl_setting_real("PO_FACTOR", 1.0);
        s.po_units = ogl_setting_real("PO_UNITS", 0.0) * s.normalize;
        if (s.debug_gl) {
            vel_printf("Polygon Offset factor = %lf\n", s.po_factor);
            vel_printf("Polygon Offset units = %lf\n", s.po_units);
        }
    }
}

int OGL_getRenderMode() { return ogl_state().render_mode; }

// State 1 starts the depth-only pass, state 2 opens the colours again and starts the outline pass,
// state 3 ends it. The result is the state before: 2 gives 1.
int OGL_setPassState(int state) {
    if (ogl_context_current()) {
        if (state == 1) depth_only_pass();
        if (state == 2) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        }
    }
    if (state == 2) ogl_state().outline_pass = 1;
    if (state == 3) ogl_state().outline_pass = 0;
    return state - 1;
}

void OGL_setStackModified(int flag) {
    ogl_state().stack_modified = flag;
    if (ogl_state().debug_gl) vel_printf("Set the stack modified flag to %d.\n", flag);
}

int OGL_isStackModified() { return ogl_state().stack_modified; }
void OGL_setLightsChanged(int flag) { ogl_state().lights_need_setting = flag; }
void OGL_beginTextObjects() { ogl_state().text_flag = 1; }
void OGL_endTextObjects() { ogl_state().text_flag = 0; }

// From here on setPolygonRendering and OGL_setPenColour use this pen instead of the one they are
// given, until the flag is cleared.
void OGL_startHighlight(int pen) {
    ogl_state().highlight = 1;
    ogl_state().highlight_pen = pen;
}

void OGL_setHighlight(int on) { ogl_state().highlight = on; }

// Unlike OGL_setHighlight(0), this also drops the highlight objects. The pen keeps its value but
// is not used while the flag is 0.
void OGL_endHighlight() {
    OGL_dropHighlightObjects();
    ogl_state().highlight = 0;
}

int OGL_isHighlight() { return ogl_state().highlight; }
int OGL_isRebuildPending() { return ogl_state().rebuild_pending; }
int OGL_getPartitionListsChanged() { return ogl_state().partition_lists_changed; }
