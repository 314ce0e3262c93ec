// The OpenGL renderer drawn off-screen through Mesa: items of a small model
// at the pixels the window mapping gives them in the plan and an isometric
// view, the reuse of display lists across render modes, lights and
// materials in the shaded colour, and the grove's bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/gui/gl_statements.h"
#include "graphics/display_state.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/plot/plot_attributes.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/rounding.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/settings.h"
#include "kernel/testing/kernel_testing.h"
#include "model/model_files/model_file_write.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/primitives/node_marker.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/opengl/opengl_window.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/tests/opengl_fixture.h"
#include "graphics/tests/redraw_fixture.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/solid_drawing/solid_faces.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_projection.h"
#include "graphics/model_api_attach.h"
#include "model/api/api_settings.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "kernel/messages/output.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/settings.h"
#include "kernel/testing/kernel_testing.h"
#include "modeller/explore/explore_state.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/ufo_instances.h"
#include "tests/temp_path.h"

// Sanitizer builds: Mesa's off-screen OpenGL keeps records it never frees.
extern "C" const char *__lsan_default_suppressions() { return "leak:libOSMesa.so\n"; }

namespace {

constexpr uint32_t kBackground = 0x000000, kRedPixel = 0xFF0000, kGreenPixel = 0x00FF00, kBluePixel = 0x0000FF,
                   kYellowPixel = 0xFFFF00;

class OpenGLTest : public OffscreenOpenGLTest {
protected:
    void SetUp() override {
        OffscreenOpenGLTest::SetUp();
        view(6);
    }
    // The view of the model box (0, 0, 0)-(10, 10, 4): 6 plan, 7 isometric.
    static void view(int requested) {
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 4};
        set_view_model_box(lo, hi);
        const int iso = 1;
        set_requested_view(requested, iso);
        setup_view_projection();
    }
    static uint32_t gl(int x, int y) { return ogl_context_pixel(x, y); }
    // The colour is at the pixel of the world point or one of its neighbours.
    static bool shows(const double p[3], uint32_t colour) {
        int px = 0, py = 0;
        if (!world_point_pixel(p, &px, &py)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (gl(px + dx, py + dy) == colour) return true;
        return false;
    }
    // A lit shade of a pure colour (its components only, the brightest at
    // least 0x60) at the pixel of the world point or one of its neighbours:
    // a face lit at an angle.
    static bool shows_shade_of(const double p[3], uint32_t colour) {
        int px = 0, py = 0;
        if (!world_point_pixel(p, &px, &py)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const uint32_t v = gl(px + dx, py + dy);
                const uint32_t top = std::max({v >> 16 & 255u, v >> 8 & 255u, v & 255u});
                if (v && !(v & ~colour) && top >= 0x60) return true;
            }
        return false;
    }
    static int count_colour(uint32_t colour) {
        int width = 0, height = 0, n = 0;
        ogl_context_size(&width, &height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (gl(x, y) == colour) ++n;
        return n;
    }
    static int line(double x1, double y1, double x2, double y2, int pen_number) {
        const double a[3] = {x1, y1, 0}, b[3] = {x2, y2, 0};
        int id = 0;
        EXPECT_EQ(build_vector_series_item(1, 0, 0, pen(pen_number), 0, a, b, &id), 1);
        return id;
    }
    static int arc(int pen_number) {
        const double centre[3] = {3, 4, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_arc_item(1, centre, start, normal, 2.0, kPi / 2, pen(pen_number), &id), 1);
        return id;
    }
    // A box from (5, 5, 0) to (8, 8, 2) with fill pen and material.
    static int box(int edge_pen, int fill, int material) {
        // Four 28-byte vertex records: the point, then the pen word.
        const double corners[4][3] = {{5, 5, 0}, {8, 5, 0}, {8, 8, 0}, {5, 8, 0}};
        int size = 28, count = 4, handle = 0, status = 0, first = 1;
        maallc(&size, &count, &handle, &status);
        unsigned char bytes[4 * 28];
        const int32_t word = pen(edge_pen);
        for (int k = 0; k < 4; ++k) {
            std::memcpy(&bytes[28 * k], corners[k], 24);
            std::memcpy(&bytes[28 * k + 24], &word, 4);
        }
        mastor(&handle, &first, &count, bytes);
        const double normal[3] = {0, 0, -1}, direction[3] = {0, 0, 1};
        const int display[2] = {material * 256 + fill, 0};
        int id = 0;
        EXPECT_EQ(build_solid_item(1, 4, normal, handle, 0, 0, 0, direction, 2.0, 0, 0, display, &id), 1);
        mafree(&handle);
        return id;
    }
    static int text(int pen_number) {
        const double at[3] = {5, 7, 0};
        const int length = 2;
        int id = 0;
        EXPECT_EQ(build_annotation_item(at, 1, -1, 0, 2, 2, pen(pen_number), 0, 0, 0, 1, &length, "HH", &id), 1);
        return id;
    }
    static void mode(int m) { set_render_mode(&m); }
    // An empty model: item ids start again, so the lists of the old model
    // go with it.
    static void new_model() {
        MUSTK_resetStacks();
        OGL_setStackModified(1);
    }
};

// Each item alone, in the plan view and in the isometric view: its colour
// at the pixels of points on it, the background at a point beside it.
TEST_F(OpenGLTest, ItemsAppearAtTheirPixelsInThePlanAndIsometricViews) {
    struct Case {
        const char *what;
        int (*build)();
        int render_mode;
        std::vector<std::vector<double>> on;
        std::vector<double> off;
        uint32_t colour;
    };
    const double r = 2.0;
    const std::vector<Case> cases = {
        {"line", [] { return line(1, 1, 9, 1, 2); }, 0, {{2, 1, 0}, {5, 1, 0}, {8.5, 1, 0}}, {5, 2, 0}, kRedPixel},
        {"arc as a rational NURBS",
         [] { return arc(3); },
         0,
         {{3 + r, 4, 0}, {3 + r * std::cos(0.5), 4 + r * std::sin(0.5), 0}, {3 + r * std::cos(1.2), 4 + r * std::sin(1.2), 0}, {3, 4 + r, 0}},
         {3 - r, 4, 0},
         kGreenPixel},
        {"shaded box (top face)", [] { return box(4, 4, 0); }, 3, {{6.5, 6.5, 2}, {5.5, 7.5, 2}}, {2, 2, 0}, kBluePixel},
    };
    for (int requested : {6, 7}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (requested == 6 ? " in the plan view" : " in the isometric view"));
            new_model();
            view(requested);
            mode(c.render_mode);
            c.build();
            redraw(9);
            // A shaded face is lit at its angle: a shade of its colour.
            for (const auto &p : c.on)
                EXPECT_TRUE(c.render_mode == 3 ? shows_shade_of(p.data(), c.colour) : shows(p.data(), c.colour))
                    << p[0] << ", " << p[1] << ", " << p[2];
            EXPECT_TRUE(shows(c.off.data(), kBackground));
            EXPECT_EQ(count_colour(kYellowPixel), 0);
        }
    }
}

// A submodel placed twice draws the items of its file in display lists of
// their own (sub-objects of the submodel) at both placements.
TEST_F(OpenGLTest, SubmodelsDrawTheirItemsAtEachPlacement) {
    const std::string file = test_temp_path("velko_ogl_part.mod");
    new_model();
    line(0, 0, 2, 0, 2);
    int unit = 0, status = 0, write = 1, text_flag = 0;
    mfopen((file + ",").c_str(), &write, &text_flag, &unit, &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(model_file_write_items(2, 0, nullptr, int(file.size()), file.c_str(), unit, 1, 0, 5,
                                     "DESCRIPT        ", 1, 0),
              1);
    mf_close(unit, &status);
    new_model();
    const double scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6] = {0, 0, 0, 0, 0, 0};
    int first = 0, second = 0, extra = 0;
    const double at1[3] = {1, 1, 0}, at2[3] = {5, 6, 0};
    ASSERT_EQ(build_submodel_item(at1, 1, 0, scale, 0, axes, 0, int(file.size()), file.c_str(), box, 0, 0, 0, 0,
                                  &first, &extra),
              1);
    ASSERT_EQ(build_submodel_item(at2, 1, 0, scale, 0, axes, 0, int(file.size()), file.c_str(), box, 0, 0, 0, 0,
                                  &second, &extra),
              1);
    view(6);
    mode(0);
    redraw(9);
    for (const auto &p : std::vector<std::vector<double>>{{1.5, 1, 0}, {2.5, 1, 0}, {5.5, 6, 0}, {6.5, 6, 0}})
        EXPECT_TRUE(shows(p.data(), kRedPixel)) << p[0] << ", " << p[1];
    const double beside[3] = {1, 6, 0};
    EXPECT_TRUE(shows(beside, kBackground));
    EXPECT_TRUE(grove_has_object(DisplayObjectId(first) * 100000, 0));
    EXPECT_TRUE(grove_has_object(DisplayObjectId(second) * 100000, 0));
    std::remove(file.c_str());
}

// A distance g-dimension between two points is drawn into its own display
// list: the dimension line through the text position, its extension lines
// and arrowheads, in the dimension's pen, in the plan and the wireframe mode.
TEST_F(OpenGLTest, GdimensionsDrawIntoTheirDisplayList) {
    for (int m : {0, 1}) {
        SCOPED_TRACE(m);
        new_model();
        int ids[4] = {0, 0, 0, 0}, error = 0, id = 0;
        const double a[3] = {2, 3, 0}, b[3] = {8, 3, 0};
        ASSERT_EQ(build_point_item(1, 1, 0, a, &ids[0]), 1);
        ASSERT_EQ(build_point_item(1, 1, 0, b, &ids[1]), 1);
        const int elements[4] = {0, 0, 0, 0}, modes[2] = {1, 1};
        const double t[3] = {5, 7, 0}, values[7] = {0.5, 0.5, 1, 0, 0, 0, 0};
        gdim_check_and_add(1, ids, elements, t, values, 1, 0.5, 1, 1023, pen(2), modes, 0, 1, "#", &id, &error);
        ASSERT_EQ(error, 0);
        view(6);
        mode(m);
        redraw(9);
        EXPECT_TRUE(grove_has_object(DisplayObjectId(id), m));
        EXPECT_TRUE(OGL_hasOutlineText(id, 1));
        for (const auto &p : std::vector<std::vector<double>>{{3.5, 7, 0}, {6.5, 7, 0}, {2, 5, 0}, {8, 5, 0}})
            EXPECT_TRUE(shows(p.data(), kRedPixel)) << p[0] << ", " << p[1];
        const double inside[3] = {5, 5, 0};
        EXPECT_TRUE(shows(inside, kBackground));
        // Erasing it takes the list and the value text away.
        pen_state().highlight_flag = 1;
        int skip = 0, carry = 0, drawn = 0;
        draw_item(item_find_by_id(id), &skip, &carry, &drawn);
        pen_state().highlight_flag = 0;
        EXPECT_FALSE(grove_has_object(DisplayObjectId(id), m));
        EXPECT_FALSE(OGL_hasOutlineText(id, 1));
    }
}

// An annotation's stroke glyphs, vectors in its display list, cover pixels
// inside the projected box of the text and none outside it: "HH" centred
// on (5, 7), 2 high with an advance of 4, starts 3.5 left of the reference
// and 1 above it.
TEST_F(OpenGLTest, TextGlyphsFillTheirBoxInThePlanAndIsometricViews) {
    for (int requested : {6, 7}) {
        SCOPED_TRACE(requested);
        new_model();
        view(requested);
        text(6);
        redraw(9);
        int xmin = 1 << 20, ymin = 1 << 20, xmax = -1, ymax = -1;
        for (double dx : {-3.5, 2.0})
            for (double dy : {1.0, 3.0}) {
                const double p[3] = {5 + dx, 7 + dy, 0};
                int px, py;
                ASSERT_TRUE(world_point_pixel(p, &px, &py));
                xmin = std::min(xmin, px), xmax = std::max(xmax, px), ymin = std::min(ymin, py), ymax = std::max(ymax, py);
            }
        int inside = 0, outside = 0, width = 0, height = 0;
        ogl_context_size(&width, &height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (gl(x, y) != kYellowPixel) continue;
                const bool in = x >= xmin - 1 && x <= xmax + 1 && y >= ymin - 1 && y <= ymax + 1;
                (in ? inside : outside)++;
            }
        EXPECT_GT(inside, 20);
        EXPECT_EQ(outside, 0);
    }
}

// Switching to wireframe compiles the lists of that mode once; switching
// back replays the standard lists without compiling any.
TEST_F(OpenGLTest, WireframeAndBackReusesTheLists) {
    line(1, 1, 9, 1, 2);
    arc(3);
    redraw(9);
    const int first = grove().rebuilds;
    EXPECT_EQ(first, 2);
    mode(1);
    redraw(9);
    EXPECT_EQ(grove().rebuilds, 4);
    mode(0);
    redraw(9);
    EXPECT_EQ(grove().rebuilds, 4);
    EXPECT_EQ(grove_object_count(), 4);
    const double p[3] = {5, 1, 0};
    EXPECT_TRUE(shows(p, kRedPixel));
    // A redraw of an unchanged model replays without walking the model.
    const int walks = render_state().rebuilds;
    redraw(9);
    EXPECT_EQ(render_state().rebuilds, walks);
    EXPECT_EQ(grove().rebuilds, 4);
    EXPECT_TRUE(shows(p, kRedPixel));
}

// The display suppressed and resumed (the SUPPRESS statement and the
// scripting layer's suppress and unsuppress): the next redraw walks the
// model and sets the view again instead of replaying, once.
TEST_F(OpenGLTest, ResumedDisplayMakesTheNextRedrawWalkTheModelOnce) {
    attach_model_api_window_hooks();
    line(1, 1, 9, 1, 2);
    redraw(9);
    const int walks = render_state().rebuilds;
    const int display = 0;
    suppress_on(display);
    suppress_off(display);
    redraw(9);
    EXPECT_EQ(render_state().rebuilds, walks + 1);
    EXPECT_EQ(is_view_pending(), 0);
    const double p[3] = {5, 1, 0};
    EXPECT_TRUE(shows(p, kRedPixel));
    redraw(9);
    EXPECT_EQ(render_state().rebuilds, walks + 1) << "the redraw after replays";
}

// TEXT on or off drops the text lists through the settings' display hook
// (an annotation's list, not a line's): the next redraw of an unchanged
// model walks the model again instead of replaying, so that the texts are
// made anew as now shown.
TEST_F(OpenGLTest, DroppedTextListsMakeTheNextRedrawWalkTheModel) {
    line(1, 1, 9, 1, 2);
    const int note = text(6);
    line(1, 3, 9, 3, 2);  // drawn after the text: an ordinary list again
    redraw(9);
    redraw(9);
    const int walks = render_state().rebuilds;
    redraw(9);
    ASSERT_EQ(render_state().rebuilds, walks);  // replayed
    ASSERT_TRUE(grove_has_object(note, OGL_getRenderMode()));
    const int lists = grove_object_count();
    ASSERT_TRUE(settings_display_hooks().text_lists_drop);
    settings_display_hooks().text_lists_drop();
    EXPECT_FALSE(grove_has_object(note, OGL_getRenderMode()));
    EXPECT_EQ(grove_object_count(), lists - 1);
    redraw(9);
    EXPECT_TRUE(grove_has_object(note, OGL_getRenderMode()));
    EXPECT_EQ(render_state().rebuilds, walks + 1);
    const double p[3] = {5, 1, 0};
    EXPECT_TRUE(shows(p, kRedPixel));
    redraw(9);
    EXPECT_EQ(render_state().rebuilds, walks + 1);  // and replays again after
}

// The render mode is the program's, not the window's: closed and opened
// again, the window draws in the mode chosen before, each mode with its
// own flags.
TEST_F(OpenGLTest, TheRenderModeOutlivesTheWindow) {
    struct Case {
        int mode, shaded, edges, polygon_solids;
    };
    for (const Case &c : {Case{3, 1, 1, 1}, Case{2, 1, 0, 1}, Case{1, 0, 0, 0}, Case{0, 0, 0, 1}}) {
        mode(c.mode);
        ogl_window_close();
        ASSERT_EQ(ogl_offscreen_window_open(), 1);
        EXPECT_EQ(render_state().mode, c.mode);
        EXPECT_EQ(is_shaded_mode(), c.shaded) << "mode " << c.mode;
        EXPECT_EQ(is_edges_mode(), c.edges) << "mode " << c.mode;
        EXPECT_EQ(render_state().polygon_solids, c.polygon_solids) << "mode " << c.mode;
        EXPECT_EQ(OGL_getRenderMode(), c.mode);
    }
}

// One directional light along +z and one material: the lit top face has
// the light's diffuse colour times the material's diffuse colour x 0.8
// (the material's percent to fraction), with no ambient part.
TEST_F(OpenGLTest, ALightAndAMaterialGiveTheShadedColourOfTheFormula) {
    struct Case {
        double light_diffuse;
        int red, green;
    };
    for (const Case &c : {Case{50, 102, 51}, Case{100, 204, 102}}) {
        SCOPED_TRACE(c.light_diffuse);
        new_model();
        LightRecord light;
        light.on = 1;
        light.kind = 2;
        for (int i = 0; i < 3; ++i) light.ambient[i] = light.specular[i] = 0, light.diffuse[i] = c.light_diffuse;
        light.position[2] = 1;
        light.direction[2] = -1;
        ASSERT_EQ(define_light(1, light), 1);
        MaterialRecord material;
        material.kind = 2;
        const double diffuse[3] = {100, 50, 0};
        for (int i = 0; i < 3; ++i) material.ambient[i] = material.specular[i] = 0, material.diffuse[i] = diffuse[i];
        material.shininess = 10;
        ASSERT_EQ(define_material(5, material), 1);
        mode(3);
        box(4, 4, 5);
        redraw(9);
        int px, py;
        const double top[3] = {6.5, 6.5, 2};
        ASSERT_TRUE(world_point_pixel(top, &px, &py));
        const uint32_t pixel = gl(px, py);
        EXPECT_NEAR(int(pixel >> 16 & 0xFF), c.red, 2);
        EXPECT_NEAR(int(pixel >> 8 & 0xFF), c.green, 2);
        EXPECT_EQ(int(pixel & 0xFF), 0);
    }
}

// The directional default light of an orthographic view shines along the
// view: the face turned to the viewer shows the same shade in the plan view
// (the top face) and in the front view (the face towards -y).
TEST_F(OpenGLTest, TheDefaultLightOfAnOrthographicViewShinesAlongTheView) {
    ogl_state().default_light = 1;
    mode(3);
    box(4, 4, 0);
    struct Case {
        int view;
        double face[3];
    };
    uint32_t shade[2] = {0, 0};
    int k = 0;
    for (const Case &c : {Case{6, {6.5, 6.5, 2}}, Case{1, {6.5, 5, 1}}}) {
        SCOPED_TRACE(c.view);
        view(c.view);
        redraw(9);
        int px, py;
        ASSERT_TRUE(world_point_pixel(c.face, &px, &py));
        shade[k++] = gl(px, py);
    }
    EXPECT_GT(int(shade[0] & 0xFF), 0x60) << "the top face is lit in the plan view";
    EXPECT_EQ(shade[1], shade[0]) << "the front face in the front view as the top face in the plan view";
    ogl_state().default_light = 0;
}

// The same light and material set through the GLLIGHT and GLMATERIAL
// workers give the same shaded colour, and a second GLLIGHT changes it; a
// GLCLIP plane x <= 6.5 then hides the half of the box beyond it.
TEST_F(OpenGLTest, StatementLightsMaterialsAndClipPlanesChangeThePixels) {
    const double zero[3] = {0, 0, 0}, up[3] = {0, 0, 1}, down[3] = {0, 0, -1}, orange[3] = {100, 50, 0};
    const double half[3] = {50, 50, 50}, full[3] = {100, 100, 100};
    gst_glmaterial_reset();
    gst_glmaterial_number(5);
    gst_glmaterial_colour(kGlAmbient, zero);
    gst_glmaterial_colour(kGlSpecular, zero);
    gst_glmaterial_colour(kGlDiffuse, orange);
    gst_glmaterial_value(kGlShininess, 10);
    gst_glmaterial_apply();
    mode(3);
    box(4, 4, 5);
    const double near_half[3] = {5.5, 6.5, 2}, far_half[3] = {7.5, 6.5, 2};
    struct Case {
        const double *light_diffuse;
        int red, green;
    } cases[] = {{half, 102, 51}, {full, 204, 102}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.red);
        gst_gllight_reset();
        gst_gllight_number(1);
        gst_gllight_on(1);
        gst_gllight_type(2);
        gst_gllight_colour(kGlAmbient, zero);
        gst_gllight_colour(kGlSpecular, zero);
        gst_gllight_colour(kGlDiffuse, c.light_diffuse);
        gst_gllight_position(0, up);
        gst_gllight_position(1, down);
        gst_gllight_apply();
        redraw(9);
        int px, py;
        ASSERT_TRUE(world_point_pixel(far_half, &px, &py));
        EXPECT_NEAR(int(gl(px, py) >> 16 & 0xFF), c.red, 2);
        EXPECT_NEAR(int(gl(px, py) >> 8 & 0xFF), c.green, 2);
    }
    const double plane[24] = {-1, 0, 0, -6.5};  // -x + 6.5 >= 0: the renderer takes d with its sign turned
    glclip_hand_over(1, 1, plane, 4);
    redraw(9);
    int px, py;
    ASSERT_TRUE(world_point_pixel(far_half, &px, &py));
    EXPECT_EQ(gl(px, py), kBackground);
    ASSERT_TRUE(world_point_pixel(near_half, &px, &py));
    EXPECT_NEAR(int(gl(px, py) >> 16 & 0xFF), 204, 2);
    glclip_hand_over(0, 0, plane, 0);
    redraw(9);
    ASSERT_TRUE(world_point_pixel(far_half, &px, &py));
    EXPECT_NEAR(int(gl(px, py) >> 16 & 0xFF), 204, 2);
}

// Deleting an item drops exactly its list; the next redraw leaves its
// pixels to the background and compiles nothing.
TEST_F(OpenGLTest, ARedrawAfterADeletionDropsExactlyItsList) {
    const int kept = line(1, 1, 9, 1, 2), gone = line(1, 3, 9, 3, 3);
    arc(3);
    redraw(9);
    ASSERT_EQ(grove_object_count(), 3);
    ASSERT_TRUE(item_delete(item_find_by_id(gone), 0));
    EXPECT_EQ(grove_object_count(), 2);
    EXPECT_FALSE(grove_has_object(gone, 0));
    EXPECT_TRUE(grove_has_object(kept, 0));
    const int compiled = grove().rebuilds;
    redraw(9);
    EXPECT_EQ(grove().rebuilds, compiled);
    const double was[3] = {5, 3, 0}, still[3] = {5, 1, 0};
    EXPECT_TRUE(shows(was, kBackground));
    EXPECT_TRUE(shows(still, kRedPixel));
}

// The grove's own rules: reuse per render mode, the destroy match of
// sub-objects, highlight copies, wide ids, and a reset that does not grow
// the table.
TEST_F(OpenGLTest, GroveMakesDestroysAndResetsObjects) {
    OGL_resetGrove();
    auto make = [](DisplayObjectId id, int layer = 2) {
        const int made = OGL_makeObject(id, -1, -1, -1, 0, layer);
        OGL_endObject(0);
        return made;
    };
    EXPECT_EQ(make(12), 1);
    EXPECT_EQ(make(12), 0);
    OGL_setRenderMode(1, 0);
    EXPECT_EQ(make(12), 1);
    OGL_setRenderMode(0, 0);
    for (DisplayObjectId id : {DisplayObjectId(1200000), DisplayObjectId(1200001), DisplayObjectId(13), DisplayObjectId(1300000)})
        EXPECT_EQ(make(id), 1);
    EXPECT_EQ(make(sub_object_id(12, 7), kHighlightLayer), 1);
    // Item ids whose sub-object ids pass 32 bits stay distinct.
    const DisplayObjectId wide = sub_object_id(3000000, 1), other = sub_object_id(3000001, 1);
    EXPECT_GT(wide, DisplayObjectId(INT32_MAX));
    EXPECT_EQ(make(wide), 1);
    EXPECT_EQ(make(other), 1);
    OGL_destroyObject(12);
    for (DisplayObjectId id : {DisplayObjectId(12), DisplayObjectId(1200000), DisplayObjectId(1200001)})
        EXPECT_FALSE(grove_has_object(id, 0)) << id;
    EXPECT_FALSE(grove_has_object(12, 1));
    EXPECT_TRUE(grove_has_object(13, 0));
    EXPECT_TRUE(grove_has_object(1300000, 0));
    EXPECT_TRUE(grove_has_object(sub_object_id(12, 7), 0));
    OGL_destroyObject(3000000);
    EXPECT_FALSE(grove_has_object(wide, 0));
    EXPECT_TRUE(grove_has_object(other, 0));
    // A reset empties the grove and keeps its capacity; list names begin
    // above the glyph lists of font slot 16 again.
    const size_t capacity = grove().table.size();
    for (int round = 0; round < 3; ++round) {
        OGL_resetGrove();
        EXPECT_EQ(make(40), 1);
    }
    EXPECT_EQ(grove().table.size(), capacity);
    EXPECT_EQ(grove().table[0].list_name, kFirstGroveList);
    EXPECT_GT(kFirstGroveList, GLuint(16 * 256 + 256));
    // Past 128 objects the table grows by one step.
    OGL_resetGrove();
    for (int id = 1; id <= 129; ++id) ASSERT_EQ(make(id), 1);
    EXPECT_EQ(grove().table.size(), size_t(2 * kGroveStep));
}

// The fixed stores refuse what does not fit, with an error line.
TEST_F(OpenGLTest, FixedStoresRefuseWhatDoesNotFit) {
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    ASSERT_EQ(OGL_makeObject(70, -1, -1, -1, 0, 2), 1);
    std::vector<std::array<double, 3>> many(kTessVertices + 1, {0, 0, 0}), normals(many.size(), {0, 0, 1});
    for (size_t i = 0; i < many.size(); ++i) many[i] = {std::cos(i * 0.001), std::sin(i * 0.001), 0};
    OGL_beginTessellation();
    OGL_tessContour(reinterpret_cast<const double(*)[3]>(many.data()), int(many.size()),
                    reinterpret_cast<const double(*)[3]>(normals.data()), 1, 1, 0);
    OGL_endTessellation();
    std::vector<double> knots(kNurbsKnots + 1, 0.0);
    std::vector<std::array<double, 3>> points(kNurbsKnots - 3, {0, 0, 0});
    OGL_drawNurbsCurve(int(knots.size()), knots.data(), int(points.size()), 3,
                       reinterpret_cast<const double(*)[3]>(points.data()), 1);
    OGL_endObject(0);
    reset_output_sink();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "(E) Polygon of more than 4095 vertices: contour left out");
    EXPECT_EQ(lines[1], "(E) NURBS curve not drawn: 401 knots and 397 control points of degree 3");
    // A contour of exactly 4095 vertices fits.
    lines.clear();
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    ASSERT_EQ(OGL_makeObject(73, -1, -1, -1, 0, 2), 1);
    OGL_beginTessellation();
    OGL_tessContour(reinterpret_cast<const double(*)[3]>(many.data()), kTessVertices,
                    reinterpret_cast<const double(*)[3]>(normals.data()), 1, 1, 0);
    OGL_endTessellation();
    OGL_endObject(0);
    reset_output_sink();
    EXPECT_TRUE(lines.empty()) << lines.front();
    // A list is never opened inside another.
    ASSERT_EQ(OGL_makeObject(71, -1, -1, -1, 0, 2), 1);
    EXPECT_EQ(OGL_makeObject(72, -1, -1, -1, 0, 2), 0);
    OGL_endObject(0);
}

// The rational circle rule: whole quarters and one partial segment.
TEST_F(OpenGLTest, ArcsTakeTheControlPointsOfTheCircleRule) {
    const double centre[3] = {0, 0, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    double out[9][4];
    struct Case {
        double degrees;
        int count;
    };
    for (const Case &c : {Case{90, 3}, Case{90.1, 5}, Case{180, 5}, Case{270.5, 9}, Case{360, 9}, Case{-90, 3}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(arc_control_points(centre, 1, start, normal, c.degrees * kPi / 180, out), c.count);
    }
    // -90 degrees turns the other way: its end is (0, -1).
    ASSERT_EQ(arc_control_points(centre, 1, start, normal, -kPi / 2, out), 3);
    EXPECT_NEAR(out[2][0], 0, 1e-12);
    EXPECT_NEAR(out[2][1], -1, 1e-12);
    // The middle point of a quarter: weight cos 45, homogeneous (w c + r (u + v) / sqrt 2).
    EXPECT_NEAR(out[1][3], std::cos(kPi / 4), 1e-12);
    const double degenerate[3] = {0, 0, 0};
    EXPECT_EQ(arc_control_points(centre, 1, degenerate, normal, 1.0, out), 0);
}

// Hidden-line mode: the surfaces fill the depth buffer without colour, so
// the part of a line that runs under the box disappears while the box's
// edges and the rest of the line show; standard mode shows all of it.
TEST_F(OpenGLTest, HiddenLineModeHidesTheLineUnderTheBox) {
    box(4, 4, 0);
    line(1, 6.5, 9, 6.5, 2);
    const double under[3] = {6.5, 6.5, 0}, beside[3] = {2, 6.5, 0}, edge[3] = {6.5, 5, 2};
    for (int m : {0, 2}) {
        mode(m);
        // The first redraw rebuilds the lists, the second replays them.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(testing::Message() << "mode " << m << ", redraw " << pass);
            redraw(9);
            EXPECT_TRUE(shows(beside, kRedPixel));
            EXPECT_TRUE(shows(edge, kBluePixel));
            EXPECT_EQ(shows(under, kRedPixel), m == 0);
        }
    }
}

// What belongs to the view: the gradient background from pen 0 at the
// bottom to the gradient colour at the top, the vane in the lower right
// corner, and XOR cursor lines that a second drawing takes away.
TEST_F(OpenGLTest, GradientVaneAndCursorsDrawOverTheView) {
    ogl_viewing().gradient_rgb[0] = 0;
    ogl_viewing().gradient_rgb[1] = 0;
    ogl_viewing().gradient_rgb[2] = 255;
    display_state().vane_switch = 1;
    pen_state().current_colour = 2;  // the vane's pen
    redraw(9);
    EXPECT_LT(int(gl(10, 2) & 0xFF), 16);
    EXPECT_GT(int(gl(10, 97) & 0xFF), 240);
    // The vane: a 150-pixel square ending at the viewport's right edge.
    int vane = 0;
    for (int y = 0; y < 75; ++y)
        for (int x = 50; x < 100; ++x)
            if ((gl(x, y) >> 8 & 0xFFFF) != 0) ++vane;  // red or green: the axes and their letters
    EXPECT_GT(vane, 10);
    display_state().vane_switch = 0;
    ogl_viewing().gradient_rgb[0] = -1;
    redraw(9);
    auto picture = [] {
        int width = 0, height = 0;
        ogl_context_size(&width, &height);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(gl(x, y));
        return pixels;
    };
    auto changed = [](const std::vector<uint32_t> &a, const std::vector<uint32_t> &b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    const std::vector<uint32_t> before = picture();
    OGL_cursorLine(10, 40, 60, 40, 0);  // window pixels, y downward
    EXPECT_NEAR(changed(before, picture()), 51, 2);
    OGL_cursorLine(10, 40, 60, 40, 0);
    EXPECT_EQ(changed(before, picture()), 0);
}

// A blink shows the item again in the highlight pen over the model and
// leaves no highlight list behind; the item's own list is there again.
TEST_F(OpenGLTest, ABlinkDrawsHighlightCopiesAndDropsThem) {
    const int id = line(1, 1, 9, 1, 2);
    redraw(9);
    view_block().highlight_options[0] = 3;
    // The flash delay is 0: what the blink rendered is read after it.
    ItemRecord *items[1] = {item_find_by_id(id)};
    const int mode = -1, count = 1, pen_word = 0;
    const double none[3] = {0, 0, 0};
    flash_items(mode, count, items, none, none, pen_word);
    int highlight_lists = 0;
    for (const GroveElement &e : grove().table)
        if (e.object_id != 0 && e.layer == kHighlightLayer) ++highlight_lists;
    EXPECT_EQ(highlight_lists, 0);
    EXPECT_TRUE(grove_has_object(id, 0));
    EXPECT_EQ(OGL_isHighlight(), 0);
    EXPECT_EQ(is_flashing(), 0);
    const double p[3] = {5, 1, 0};
    EXPECT_TRUE(shows(p, kRedPixel));
}

// Pipes through the renderer's quadric and NURBS surfaces: a cylinder and a
// sphere filled in their pen in the standard mode.
TEST_F(OpenGLTest, PipesAreDrawnAsCylindersAndSpheres) {
    const double a[3] = {2, 5, 0}, b[3] = {8, 5, 0}, along[3] = {1, 0, 0}, c[3] = {5, 8.5, 0};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, a, b, along, 1.0, 1.0, 0, 0, pen(4), nullptr, 0, &id), 1);
    ASSERT_EQ(build_pipe_item(7, 1, c, c, along, 1.0, 1.0, 1, 0, pen(2), nullptr, 0, &id), 1);
    mode(0);
    redraw(9);
    const double on_cylinder[3] = {5, 5.5, 1}, on_sphere[3] = {5, 8.5, 1}, beside[3] = {5, 3, 0};
    int px, py;
    ASSERT_TRUE(world_point_pixel(on_cylinder, &px, &py));
    EXPECT_GT(int(gl(px, py) & 0xFF), 100);  // blue, lit
    EXPECT_EQ(gl(px, py) >> 8, 0u);
    ASSERT_TRUE(world_point_pixel(on_sphere, &px, &py));
    EXPECT_GT(int(gl(px, py) >> 16), 100);  // red, lit
    EXPECT_EQ(gl(px, py) & 0xFFFF, 0u);
    EXPECT_TRUE(shows(beside, kBackground));
}

// SURFTOL is read when a pass opens, not when it is set: the pipes and
// bends of that pass take their facet count from it (its size; a
// tolerance of 0.5 on a radius of 1 gives the fewest facets, 6).
TEST_F(OpenGLTest, APassTakesTheSurfaceToleranceOfItsStart) {
    struct Case {
        const char *setting;
        double tolerance;
        int facets;  // of a pipe of radius 1; -1 the modeller's default
    } cases[] = {{"SURFTOL=-0.5", 0.5, 6}, {"SURFTOL=0.02", 0.02, 15}, {"SURFTOL=", 0.0, -1}};
    const double radius = 1.0;
    int approximation = 0;
    const int modeller_default = get_current_approximation(&approximation);
    double before = get_surftol();
    for (const Case &c : cases) {
        vel_putenv(c.setting);
        EXPECT_EQ(get_surftol(), before) << c.setting;
        redraw(9);
        EXPECT_DOUBLE_EQ(get_surftol(), c.tolerance) << c.setting;
        EXPECT_EQ(pipe_facet_count(&radius, &radius), c.facets < 0 ? modeller_default : c.facets) << c.setting;
        before = get_surftol();
    }
    EXPECT_EQ(read_surftol(), 0.0);
}

// Items drawn as a list (not through a redraw) get their lists and show at
// once; a second drawing of the list compiles nothing.
TEST_F(OpenGLTest, ADrawnItemListMakesItsListsAndShows) {
    redraw(9);
    ItemRecord *items[1] = {item_find_by_id(line(1, 1, 9, 1, 2))};
    const int count = 1, plain = 0;
    draw_item_list(items, count, plain);
    const double p[3] = {5, 1, 0};
    EXPECT_TRUE(shows(p, kRedPixel));
    const int compiled = grove().rebuilds;
    draw_item_list(items, count, plain);
    EXPECT_EQ(grove().rebuilds, compiled);
    EXPECT_TRUE(shows(p, kRedPixel));
}

// An extruded L-shaped solid with a square hole, shaded in the plan view,
// its caps triangulated (face mode -222222) or tessellated: the top face
// fills the L in the fill pen, the notch of the L and the hole stay
// background; in the isometric view its side faces show too.
TEST_F(OpenGLTest, AnExtrudedSolidWithAHoleFillsItsOutline) {
    // Outline (1,1) (7,1) (7,4) (4,4) (4,8) (1,8) with the pen-up move
    // into the hole (2,2) (2,3) (3,3) (3,2) and back.
    const std::vector<std::array<double, 3>> corners = {{1, 1, 0}, {7, 1, 0}, {7, 4, 0}, {4, 4, 0}, {4, 8, 0},
                                                        {1, 8, 0}, {2, 2, 0}, {2, 3, 0}, {3, 3, 0}, {3, 2, 0},
                                                        {2, 2, 0}, {1, 8, 0}};
    const std::vector<int> pens = {4, 4, 4, 4, 4, -1, 4, 4, 4, 4, -1, 4};
    for (int face_mode : {kTriangulatedFaces, 0}) {
        SCOPED_TRACE(face_mode);
        new_model();
        view(6);
        int size = 28, count = int(corners.size()), handle = 0, status = 0, first = 1;
        maallc(&size, &count, &handle, &status);
        std::vector<unsigned char> bytes(corners.size() * 28);
        for (size_t k = 0; k < corners.size(); ++k) {
            std::memcpy(&bytes[28 * k], corners[k].data(), 24);
            const int32_t word = pens[k] < 0 ? -1 : pen(pens[k]);
            std::memcpy(&bytes[28 * k + 24], &word, 4);
        }
        mastor(&handle, &first, &count, bytes.data());
        const double normal[3] = {0, 0, -1}, direction[3] = {0, 0, 1};
        const int display[2] = {4, 0};
        int id = 0;
        ASSERT_EQ(build_solid_item(1, count, normal, handle, 0, 0, 0, direction, 2.0, 0, 0, display, &id), 1);
        mafree(&handle);
        ItemRecord *item = item_find_by_id(id);
        ASSERT_NE(item, nullptr);
        item_set_int(item, 76, face_mode);
        ASSERT_EQ(solid_face_mode(item), face_mode);
        mode(3);
        redraw(9);
        for (const auto &p :
             std::vector<std::array<double, 3>>{{5.5, 2.5, 2}, {2.5, 6.5, 2}, {1.5, 1.5, 2}, {3.5, 3.5, 2}})
            EXPECT_TRUE(shows(p.data(), kBluePixel)) << p[0] << ", " << p[1];
        for (const auto &p : std::vector<std::array<double, 3>>{{6, 6, 2}, {2.5, 2.5, 2}, {8, 2, 2}, {0.5, 5, 2}})
            EXPECT_TRUE(shows(p.data(), kBackground)) << p[0] << ", " << p[1];
        // Seen from the side the walls show below the top.
        OGL_setStackModified(1);
        view(7);
        redraw(9);
        const double wall[3] = {7, 2.5, 1};
        int px, py;
        ASSERT_TRUE(world_point_pixel(wall, &px, &py));
        EXPECT_NE(gl(px, py), kBackground);
    }
}

// A bend in a display list: the rational torus segment of its tube, filled
// in a shade of its pen where polygon solids are drawn (the middle of the
// tube red, nothing else in it), nothing beyond its rims; with the tee
// display off a tee draws nothing.
TEST_F(OpenGLTest, BendsFillTheirTubeAndTeesFollowTheTeeDisplay) {
    const double bend[21] = {3, 2, 0, 6, 2, 0, 6, 5, 0, 3, 5, 0, 0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_bend_item(1, bend, 0.5, 3, pen(2), nullptr, &id), 1);
    const double tee[9] = {8, 8, 0, 0, 1, 0, 1, 0, 0};
    ASSERT_EQ(build_tee_item(1, tee, 0.5, 1, pen(3), nullptr, &id), 1);
    set_tee_display(0);
    mode(0);
    redraw(9);
    set_tee_display(1);
    const double c = std::cos(kPi / 4);
    const double outer[3] = {3 + 4 * c, 5 - 4 * c, 0}, inner[3] = {3 + 2 * c, 5 - 2 * c, 0},
                 middle[3] = {3 + 3 * c, 5 - 3 * c, 0.4};
    int px = 0, py = 0;
    ASSERT_TRUE(world_point_pixel(middle, &px, &py));
    const uint32_t v = gl(px, py);
    EXPECT_GT((v >> 16) & 255u, 60u) << std::hex << v;
    EXPECT_EQ(v & 0xFFFFu, 0u) << "a shade of red: " << std::hex << v;
    EXPECT_TRUE(shows(outer, kBackground));
    EXPECT_TRUE(shows(inner, kBackground));
    EXPECT_EQ(count_colour(kGreenPixel), 0);
}

}  // namespace

namespace {

// Pixels other than the background inside the pixel box of the model
// rectangle (x0, y0)-(x1, y1) at z = 0.
int lit_pixels(double x0, double y0, double x1, double y1) {
    const double a[3] = {x0, y0, 0}, b[3] = {x1, y1, 0};
    int ax, ay, bx, by;
    if (!world_point_pixel(a, &ax, &ay) || !world_point_pixel(b, &bx, &by)) return -1;
    int n = 0;
    for (int y = std::min(ay, by); y <= std::max(ay, by); ++y)
        for (int x = std::min(ax, bx); x <= std::max(ax, bx); ++x)
            if (ogl_context_pixel(x, y) != kBackground) ++n;
    return n;
}

}  // namespace

// With device text, an annotation of two lines "HH" 1 high at (2, 7) gives
// one outline text a line, the second a line step (2) below the first:
// glyphs cover the band of each line and nothing lies between them or
// below the second.
TEST_F(OpenGLTest, DeviceTextAnnotationsShowEveryLine) {
    text_state().device_text = 1;
    const double at[3] = {2, 7, 0};
    const int lengths[2] = {2, 2};
    int id = 0;
    ASSERT_EQ(build_annotation_item(at, 1, -1, 0, 1, 1, pen(6), 0, 0, 0, 2, lengths, "HHHH", &id), 1);
    redraw(9);
    text_state_reset();
    if (!ogl_font_slot_loaded(1)) GTEST_SKIP() << "no outline face for slot 1";
    EXPECT_EQ(OGL_getOutlineTextCount(), 2);
    EXPECT_GT(lit_pixels(2, 7.1, 4, 7.9), 10);  // the first line
    EXPECT_GT(lit_pixels(2, 5.1, 4, 5.9), 10);  // the second line
    EXPECT_EQ(lit_pixels(2, 6.2, 4, 6.8), 0);   // the gap between them
    EXPECT_EQ(lit_pixels(2, 3.5, 4, 4.8), 0);
}

// A dimension in the upright plane y = 0, seen in the isometric view, lays
// its text "HH" (1 high, along the line) in that plane: the glyphs cover
// pixels of the plane's text band, x from 5 to 7 and z from 3.5 to 4.5,
// and none of the ground plane z = 3 beside it, where the text of the
// view's own plane would lie.
TEST_F(OpenGLTest, DimensionTextsLieInTheirPlaneInTheIsometricView) {
    view(7);
    const double arrows[2] = {0.2, 0.2}, values[2] = {0, 0}, p3[9] = {1, 0, 1, 9, 0, 1, 0, 0, 0}, p4[12] = {0},
                 text_at[3] = {5, 0, 3}, text_values[3] = {0, 1, 1};
    const int pens[3] = {pen(2), pen(2), pen(6)}, arrow_words[2] = {1, 1}, length = 2;
    int id = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1, pens, arrow_words, 0, 0, 1,
                                   1, &length, "HH", &id),
              1);
    redraw(9);
    int width = 0, height = 0, xmin = 1 << 20, xmax = -1, ymin = 1 << 20, ymax = -1, n = 0;
    ogl_context_size(&width, &height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (gl(x, y) == kYellowPixel) {
                ++n;
                xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            }
    // The pixel box of the band in its plane, a pixel to spare.
    int bx0 = 1 << 20, bx1 = -1, by0 = 1 << 20, by1 = -1;
    for (double x : {5.0, 7.0})
        for (double z : {3.5, 4.5}) {
            const double p[3] = {x, 0, z};
            int px, py;
            ASSERT_TRUE(world_point_pixel(p, &px, &py));
            bx0 = std::min(bx0, px), bx1 = std::max(bx1, px), by0 = std::min(by0, py), by1 = std::max(by1, py);
        }
    EXPECT_GT(n, 15);
    EXPECT_GE(xmin, bx0 - 1);
    EXPECT_LE(xmax, bx1 + 1);
    EXPECT_GE(ymin, by0 - 1);
    EXPECT_LE(ymax, by1 + 1);
    EXPECT_GE(ymax - ymin, (by1 - by0) * 3 / 4);  // the glyphs rise with the plane's z
}

namespace {

// A stand-in for the modeller's explore walk: one face, the unit square in
// the plane z = 0 with a square hole, scaled and moved as the walk is
// told.
double g_ufo_scale[3], g_ufo_move[3];
int g_ufo_loop = 0, g_ufo_edge = 0;
const double kUfoLoops[2][4][2] = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}}};

void ufo_init(int32_t, int32_t, const int32_t *, int32_t, int32_t translate, const double translation[3],
              int32_t scale, const double scales[3], int32_t, const double *, const double *, const double *,
              int32_t *count, int32_t *err) {
    for (int i = 0; i < 3; ++i) {
        g_ufo_move[i] = translate ? translation[i] : 0;
        g_ufo_scale[i] = scale ? scales[i] : 1;
    }
    g_ufo_loop = -1;
    *count = 8;
    *err = 0;
}
void ufo_loop(int32_t *word, double normal[3], int32_t *hole, int32_t *follows, int32_t *err) {
    ++g_ufo_loop;
    g_ufo_edge = 0;
    *word = g_ufo_loop;
    normal[0] = 0, normal[1] = 0, normal[2] = 1;
    *hole = g_ufo_loop;
    *follows = g_ufo_loop == 0;
    *err = 0;
}
void ufo_edge(int32_t *edge, int32_t *v1, int32_t *v2, double start[3], double normal[3], int32_t *visible,
              int32_t *more, int32_t *err) {
    const int k = g_ufo_edge++;
    *edge = k, *v1 = k, *v2 = (k + 1) % 4;
    for (int i = 0; i < 2; ++i) start[i] = kUfoLoops[g_ufo_loop][k][i] * g_ufo_scale[i] + g_ufo_move[i];
    start[2] = g_ufo_move[2];
    normal[0] = normal[1] = 0, normal[2] = 1;
    *visible = 1;
    *more = k < 3;
    *err = 0;
}

}  // namespace

// A solid instance in OpenGL, shaded: its face (an outer loop and a hole
// loop from the walk) fills the placed square around the hole.
TEST_F(OpenGLTest, ASolidInstanceFillsItsFacesAroundTheirHoles) {
    const SolidModellerHooks saved = solid_modeller_hooks();
    const ModelStoreHooks saved_store = model_store_hooks();
    solid_modeller_hooks().ex_init_ufo = ufo_init;
    solid_modeller_hooks().exnxlo = ufo_loop;
    solid_modeller_hooks().exnxed = ufo_edge;
    model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
        for (int i = 0; i < 6; ++i) box[i] = i < 3 ? 0 : 1;
        return 1;
    };
    const double origin[3] = {5, 5, 0}, scale[3] = {3, 3, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    const int display[2] = {4, 0};
    int id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 1, scale, 0, axes, pen(2), 0, 0, 0, "", box, display, 150, &id), 1);
    const double inside[3] = {5.5, 5.5, 0}, hole[3] = {6.5, 6.5, 0}, outside[3] = {9, 9, 0};
    mode(3);
    redraw(9);
    EXPECT_TRUE(shows(inside, kBluePixel));
    EXPECT_TRUE(shows(hole, kBackground));
    EXPECT_TRUE(shows(outside, kBackground));
    solid_modeller_hooks() = saved;
    model_store_hooks() = saved_store;
}

// A cylinder of eight facets lying along x (axis at y = 5, z = 1, radius
// 1.5) seen from above. In the shaded modes with OPENGL_SILH on its
// outline edges at y = 3.5 and 6.5 are drawn in its pen over the faces,
// and the facet edge along its top (y = 5) is not; without the switch
// the shaded mode draws no lines and the hidden-line mode every facet
// edge.
TEST_F(OpenGLTest, ASolidInstanceShowsItsSilhouetteInTheShadedModes) {
    const SolidModellerHooks saved = solid_modeller_hooks();
    const ModelStoreHooks saved_store = model_store_hooks();
    int (*const saved_shaded)() = explore_shaded_opengl_drawing;
    SolidModellerHooks &h = solid_modeller_hooks();
    h.ex_init_ufo = ex_init_ufo;
    h.exnxlo = exnxlo;
    h.exnxed = exnxed;
    h.ex_next_edge_of_ufo = ex_next_edge_of_ufo;
    h.ex_next_smooth_edge_of_ufo = ex_next_smooth_edge_of_ufo;
    explore_shaded_opengl_drawing = []() -> int { return is_opengl_drawing() && is_shaded_mode() ? 1 : 0; };
    model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
        const double b[6] = {2, -1.5, -1.5, 8, 1.5, 1.5};
        std::memcpy(box, b, sizeof b);
        return 1;
    };
    const double c1[3] = {2, 0, 0}, c2[3] = {8, 0, 0}, r = 1.5;
    const int32_t n = 8;
    int32_t solid = 0, err = 0;
    MAKCYL(c1, c2, &r, &n, &solid, &err);
    ASSERT_EQ(err, 0);
    const double origin[3] = {0, 5, 1}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int display[2] = {4, 0};
    double box[6];
    int id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 1, ones, 0, axes, pen(2), 0, 0, 0, "", box, display, solid, &id), 1);

    struct Case {
        const char *what;
        int render_mode;
        const char *silhouettes;
        bool outline, top;  // red along the outline, along the top edge
    };
    const Case cases[] = {
        {"shaded with silhouettes", 3, "yes", true, false},
        {"shaded without", 3, "no", false, false},
        {"hidden-line with silhouettes", 2, "yes", true, false},
        {"hidden-line without", 2, "no", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(vel_putenv((std::string("OPENGL_SILH=") + c.silhouettes).c_str()), 0);
        mode(c.render_mode);
        force_display_rebuild();
        redraw(9);
        for (double x : {3.5, 5.0, 6.5}) {
            const double below[3] = {x, 3.5, 1}, above[3] = {x, 6.5, 1}, top[3] = {x, 5, 2.5};
            EXPECT_EQ(shows(below, kRedPixel), c.outline) << x;
            EXPECT_EQ(shows(above, kRedPixel), c.outline) << x;
            EXPECT_EQ(shows(top, kRedPixel), c.top) << x;
        }
    }
    vel_putenv("OPENGL_SILH=");
    mode(0);
    ufo_reset_instances();
    explore_shaded_opengl_drawing = saved_shaded;
    solid_modeller_hooks() = saved;
    model_store_hooks() = saved_store;
}

// The same kind of cylinder standing on its end (axis along z through
// (5, 5), radius 3, twelve facets) seen from above in the standard mode,
// where the faces of a solid instance are drawn as polygons in lines: its
// top cap, a face of twelve corners that goes through the tessellator,
// shows its rim and no line inside.
TEST_F(OpenGLTest, ATessellatedFaceIsOutlinedWithoutItsTriangles) {
    const SolidModellerHooks saved = solid_modeller_hooks();
    const ModelStoreHooks saved_store = model_store_hooks();
    SolidModellerHooks &h = solid_modeller_hooks();
    h.ex_init_ufo = ex_init_ufo;
    h.exnxlo = exnxlo;
    h.exnxed = exnxed;
    model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
        const double b[6] = {-3, -3, 0, 3, 3, 2};
        std::memcpy(box, b, sizeof b);
        return 1;
    };
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 2}, r = 3;
    const int32_t n = 12;
    int32_t solid = 0, err = 0;
    MAKCYL(c1, c2, &r, &n, &solid, &err);
    ASSERT_EQ(err, 0);
    const double origin[3] = {5, 5, 0}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int display[2] = {0, 0};  // no fill pen: the faces are drawn in lines
    double box[6];
    int id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 1, ones, 0, axes, pen(2), 0, 0, 0, "", box, display, solid, &id), 1);
    mode(0);
    force_display_rebuild();
    redraw(9);
    // The rim: between 2.9 and 3 from the axis at every corner and edge.
    int on_rim = 0;
    for (int k = 0; k < 48; ++k) {
        const double a = k * kPi / 24, r_mid = 3 * std::cos(kPi / 12) + 0.03;
        const double p[3] = {5 + r_mid * std::cos(a), 5 + r_mid * std::sin(a), 2};
        if (shows(p, kRedPixel)) ++on_rim;
    }
    EXPECT_GE(on_rim, 24);
    // Every pixel well inside the rim (within 2.6 of the axis).
    int inside = 0;
    for (double x = 2.4; x <= 7.6; x += 0.05)
        for (double y = 2.4; y <= 7.6; y += 0.05) {
            if ((x - 5) * (x - 5) + (y - 5) * (y - 5) > 2.6 * 2.6) continue;
            const double p[3] = {x, y, 2};
            int px = 0, py = 0;
            ASSERT_TRUE(world_point_pixel(p, &px, &py));
            ++inside;
            ASSERT_NE(gl(px, py), kRedPixel) << "a line inside the cap at " << x << ", " << y;
        }
    EXPECT_GT(inside, 1000);
    mode(0);
    ufo_reset_instances();
    solid_modeller_hooks() = saved;
    model_store_hooks() = saved_store;
}
