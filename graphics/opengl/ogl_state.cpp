// The renderer's state words, its setting readers and the Begin/End
// bookkeeping every drawing routine of the renderer goes through.
#include "graphics/opengl/ogl_state.h"

#include <cstdlib>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

// Holds the one state object that the renderer's routines share by reference, turns settings text
// into numbers and switches, and counts glBegin blocks so that wrong nesting can be reported.
static OglState g_state;

OglState &ogl_state() { return g_state; }
void ogl_state_reset() { g_state = OglState(); }

double ogl_setting_real(const char *name, double fallback) {
    char *v = vel_getenv(name);
    // Only an unset name gives the fallback; text that is no number gives 0 through atof.
    const double value = v ? std::atof(v) : fallback;
    std::free(v);
    return value;
}

int ogl_setting_switch(const char *name) {
    char *v = vel_getenv(name);
    const int on = v && (v[0] == 'y' || v[0] == 'Y');
    std::free(v);
    return on;
}

void ogl_begin(GLenum mode) {
    // The warning stops nothing: the block is still counted and opened.
    if (g_state.begin_end_depth > 0 && g_state.debug_begin_end) vel_printf("(W)Invalid nesting of Begin/End blocks\n");
    ++g_state.begin_end_depth;
    glBegin(mode);
}

void ogl_end() {
    glEnd();
    --g_state.begin_end_depth;
}

void ogl_vertex(const double p[3]) { glVertex3d(ogl_n(p[0]), ogl_n(p[1]), ogl_n(p[2])); }
