// What display tests change besides the states their fixtures reset, and
// hooks that start-ups (of the line styles, the view operations) fill: put
// back as a fresh start has them, so that no test sees what an earlier one
// in the same process left.
#pragma once

#include <string>

#include "graphics/opengl/ogl_viewing.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/text/text_state.h"
#include "graphics/views/view_operations.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"

inline void reset_leftover_display_state() {
    // A message line left half built would start the next test's output.
    set_output_sink([](const std::string &) {});
    message_flush();
    reset_output_sink();
    text_state_reset();
    // Texts follow the current viewport's work plane, and every redraw
    // marks the point variables while they are shown.
    reset_work_plane_points();
    set_point_variables_shown(0);
    ogl_viewing() = OglViewing();
    // The render mode outlives an OpenGL window; a fresh start draws in 0.
    render_state_reset();
    ogl_state_reset();
}
