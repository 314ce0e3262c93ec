// The shared OpenGL child window on the renderer's off-screen context:
// switching the current window to it shows the renderer's pictures in the
// window, a second switch is refused, switching off frees it; a child that
// cannot get a context is never used and the window keeps drawing through
// GDI; the child's procedure handles its input with its own differences and
// rubber bands XOR over its pictures like over GDI ones.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/opengl/ogl_context.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/gdi_drawing.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/input/input_services.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/testing/state_resets.h"
#include "input_fixture.h"
#include "gwin/testing/pixel_probes.h"

// Mesa's off-screen OpenGL keeps records it never frees; they are not
// memory of this program (sanitizer builds).
extern "C" const char *__lsan_default_suppressions() { return "leak:libOSMesa.so\n"; }

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

class GlChildWindow : public InputTest {
protected:
    void SetUp() override {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        InputTest::SetUp();
        gl_child_reset();
        rubber_band_reset();
        input_services_reset();
        GIF2_offscreen_buffer(2);
    }
    void TearDown() override {
        gl_child_reset();
        rubber_band_reset();
        InputTest::TearDown();
    }
    // A finished picture of one colour from the renderer.
    static void render(float r, float g, float b) {
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ogl_context_swap();
    }
    static std::vector<uint32_t> window_pixels() {
        std::vector<uint32_t> p(size_t(kWidth) * kHeight);
        gwin_copy_pixels(kTargetWindow, p.data(), kWidth, kHeight);
        return p;
    }
};

TEST_F(GlChildWindow, TheCurrentWindowShowsTheRenderersPictures) {
    ASSERT_EQ(GIF_silentGwind(1), 1);
    EXPECT_EQ(GIF2_opengl_window_ready(), 1);
    EXPECT_EQ(gwin_window_record(1).opengl, 1);
    EXPECT_EQ(gwin_window_record(1).glhandle, kOpenGlChildWindow);
    EXPECT_EQ(window_layer_words().opengl_window, 1);
    EXPECT_EQ(GIF2_is_opengl_active(), 1);
    render(1, 0, 0);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 60, 50), kRed);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 60, 50), kRed);  // a paint shows it again
    testing::internal::CaptureStdout();
    EXPECT_EQ(GIF_silentGwind(1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(W) OpenGL already active.\n");
    EXPECT_EQ(GIF_silentGwind(0), 1);
    EXPECT_EQ(gwin_window_record(1).opengl, 0);
    EXPECT_EQ(window_layer_words().opengl_window, 0);
    EXPECT_EQ(ogl_context_current(), 0);
    EXPECT_EQ(GIF_silentGwind(0), 0);  // nothing uses OpenGL
    // On again: the child (made once) serves the window again.
    ASSERT_EQ(GIF_silentGwind(1), 1);
    render(0, 0, 1);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 60, 50), kBlue);
}

TEST_F(GlChildWindow, APaintDrawsTheChildAgainFromTheRenderersLists) {
    ASSERT_EQ(GIF_silentGwind(1), 1);
    render(1, 0, 0);
    ASSERT_EQ(gwin_pixel(kTargetWindow, 60, 50), kRed);
    // The renderer clears in blue from now on; no list is drawn yet, so
    // the picture drawn again is that clear colour alone.
    glClearColor(0, 0, 1, 1);
    testing::internal::CaptureStdout();
    gwin_post_event(1, event(GwinEventKind::kPaint));
    gwin_dispatch_events();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(gwin_pixel(kTargetWindow, 60, 50), kBlue);
}

TEST_F(GlChildWindow, AChildWithoutAContextIsNeverUsed) {
    gl_child_set_context_maker([] { return 0; });
    testing::internal::CaptureStdout();
    EXPECT_EQ(GIF_silentGwind(1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(E) Can't create the GL window !\n");
    EXPECT_EQ(GIF2_opengl_window_ready(), 0);
    EXPECT_EQ(gwin_window_record(1).opengl, 0);
    EXPECT_EQ(window_layer_words().opengl_window, 0);
    EXPECT_EQ(GIF2_is_opengl_active(), 0);
    // The window draws through GDI.
    map_ten_pixels_per_unit();
    double x = 1, y = 2;
    int pen = 0, drawn = 0;
    move_draw_world(x, y, pen, &drawn);
    x = 6;
    pen = 2;
    move_draw_world(x, y, pen, &drawn);
    GIF_saveUnder();
    EXPECT_EQ(gwin_pixel(kTargetWindow, 30, kYmax - 20), kRed);
    // A later switch with a context works.
    gl_child_set_context_maker(nullptr);
    EXPECT_EQ(GIF_silentGwind(1), 1);
    EXPECT_EQ(gwin_window_record(1).opengl, 1);
}

TEST_F(GlChildWindow, TheChildsProcedureKeepsItsDifferences) {
    ASSERT_EQ(GIF_silentGwind(1), 1);
    pollgo();
    click(1, 30, 40, kModShift);  // Shift adds nothing in the OpenGL window
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 1);
    EXPECT_EQ(wt(), 1);
    EXPECT_EQ(active(), 0);
    pollgo();
    click(1, 30, 40, kModControl);
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 11);
}

TEST_F(GlChildWindow, ABandOverTheOpenGlPictureIsErasedExactly) {
    ASSERT_EQ(GIF_silentGwind(1), 1);
    render(0, 1, 0);
    const std::vector<uint32_t> picture = window_pixels();
    GIF2_set_band_kind(1);
    pollgo();
    click(1, 20, 20);
    gwin_dispatch_events();
    pollgo();
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 80, 70));
    gwin_dispatch_events();
    ASSERT_EQ(graphics_input_state().band_shown, 1);
    EXPECT_NE(window_pixels(), picture);
    // A new picture while the band shows keeps exactly one band over it.
    render(0, 1, 0);
    const std::vector<uint32_t> with_band = window_pixels();
    EXPECT_NE(with_band, picture);
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 80, 70));
    gwin_dispatch_events();  // the same place: nothing changes
    EXPECT_EQ(window_pixels(), with_band);
    click(1, 80, 70);
    gwin_dispatch_events();
    EXPECT_EQ(window_pixels(), picture);
}

TEST_F(GlChildWindow, CursorShapesOutsideTheTableGiveTheDefaultCursor) {
    for (int n : {65, -1, 64}) {
        graphics_start_state().current_cursor = 7;
        GIF2_set_cursor_shape(n);
        EXPECT_EQ(graphics_start_state().current_cursor, 1) << n;
    }
}

TEST_F(GlChildWindow, TheChildMovesBetweenWindowsAndLeavesADeletedOne) {
    ASSERT_EQ(GIF_silentGwind(1), 1);
    ASSERT_EQ(GIF2_create_window(2, 0, 0, kWidth, kHeight, "two", -1, ""), 1);
    GIF2_set_window_active(2);
    ASSERT_EQ(GIF2_get_current_window(), 2);
    ASSERT_EQ(GIF_silentGwind(1), 1);
    EXPECT_EQ(gwin_window_record(1).opengl, 0);  // window 1 draws through GDI again
    EXPECT_EQ(gwin_window_record(2).opengl, 1);
    EXPECT_EQ(gl_child_state().last_active, 2);
    render(0, 0, 1);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 60, 50), kBlue);
    ASSERT_EQ(GIF2_delete_window(2), 1);
    EXPECT_EQ(gl_child_state().last_status, 0);
    EXPECT_EQ(ogl_context_current(), 0);
    GIF2_set_window_active(1);
    EXPECT_EQ(GIF_silentGwind(1), 1);  // not "already active"
    EXPECT_EQ(gwin_window_record(1).opengl, 1);
}

}  // namespace
