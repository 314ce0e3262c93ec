// Test support for drawing through the OpenGL renderer off-screen: the
// redraw fixture with the render and OpenGL state reset, the pipe wire
// settings at their defaults and an off-screen OpenGL window open.
#pragma once

#include <cstdlib>

#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/opengl_window.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/tests/redraw_fixture.h"

class OffscreenOpenGLTest : public RedrawTest {
protected:
    void SetUp() override {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        RedrawTest::SetUp();
        render_state_reset();
        ogl_state_reset();
        pipe_wire_settings() = PipeWireSettings();
        ASSERT_EQ(ogl_offscreen_window_open(), 1);
    }
    void TearDown() override {
        ogl_window_close();
        // The render mode outlives the window; the next test starts in 0.
        render_state_reset();
        ogl_state_reset();
        RedrawTest::TearDown();
    }
};
