// The OpenGL renderer's process-wide state: the render mode and the words
// of the pass, the settings read at package and pass start, the nesting
// counter of glBegin/glEnd blocks, and the normalization factor N that
// every model coordinate is multiplied by before it reaches OpenGL. The
// grove, the viewing record, the light tables and the text tables keep
// their own state beside it (grove.h, ogl_viewing.h, ogl_lights.h,
// ogl_texts.h).
#pragma once

#include <GL/gl.h>

struct OglState {
    int render_mode = 0;          // RenderMode 0..3 of the lists compiled and replayed
    int pipeline_open = 0;        // a render pass is open
    int stack_modified = 1;       // the grove is reset at the next pass start
    int lights_need_setting = 1;  // the lights are set again at the next pass start
    int objects_made = 0;         // a list was made since the last pass start
    int rebuild_pending = 0;      // a rebuild was asked (render mode forced, surfaces dropped)
    int partition_lists_changed = 0;
    int highlight = 0, highlight_pen = 0;
    int text_flag = 0;            // objects made now carry the text flag
    int outline_pass = 0;         // fills are drawn as outlines in their pen colour
    int begin_end_depth = 0;      // open glBegin blocks
    int list_open = 0;            // a display list is being compiled
    double normalize = 1.0;       // N
    // Settings read at every pass start.
    int debug_gl = 0, debug_begin_end = 0, debug_glerror = 0;
    double nurbs_approx = 0.25;
    int culling = 0, antialiasing = 0;
    // Settings read at package start.
    double arcs_approx = 0.0;
    int quadric_approx = 16, quadric_tesselation = 1;
    int nurbs_outline_patch = 0;  // NURBS_TESSELATION: 0 outline polygons, 1 outline patches
    int polygon_offset_disabled = 0;
    double po_factor = 1.0, po_units = 0.0;
    int default_light = 0;        // 0 ambient, 1 directional, 2 positional
    int package_started = 0;
    int skip_swap = 0;            // the pass end does not swap (depth pass of a silhouette redraw)
    int swaps = 0;                // buffer swaps done (the picture was finished)
};

OglState &ogl_state();
// Everything back to the start values (tests and the end of a context).
void ogl_state_reset();

// The value of a setting as a real, or fallback when it is not set.
double ogl_setting_real(const char *name, double fallback);
// On when the setting begins with "y" or "Y".
int ogl_setting_switch(const char *name);

// Begin/End bookkeeping: every block opened through ogl_begin is checked
// against the depth counter (a warning under DEBUG_BEGIN_END when another
// block is open) and counted; ogl_end closes it.
void ogl_begin(GLenum mode);
void ogl_end();
// A model coordinate times N.
inline double ogl_n(double v) { return v * ogl_state().normalize; }
void ogl_vertex(const double p[3]);
