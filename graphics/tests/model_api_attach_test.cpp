// The view getters of the plug-in interface read the display's view once
// graphics start-up has attached them: the rotation comes row by row, so
// that a plug-in computing R (p - origin) gets what the projection does.
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "graphics/model_api_attach.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/window_layer.h"
#include "model/api/api_hooks.h"
#include "model/api/api_settings.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"

namespace {

class ModelApiAttach : public DisplayTest {
protected:
    void TearDown() override {
        api_display_hooks() = ApiDisplayHooks();
        api_service_hooks() = ApiServiceHooks();
        settings_display_hooks() = SettingsDisplayHooks();
        model_service_hooks().world_to_view = nullptr;
        model_service_hooks().view_xy = nullptr;
        DisplayTest::TearDown();
    }
};

TEST_F(ModelApiAttach, RotationRowByRowMatchesTheProjection) {
    int x0 = 0, x1 = 200, y0 = 0, y1 = 100;
    set_page_rectangle(&x0, &x1, &y0, &y1);
    const double lo[3] = {-1, -2, -3}, hi[3] = {4, 5, 6};
    set_view_model_box(lo, hi);
    int view = 7, iso = 2;  // an isometric view: a general rotation
    set_requested_view(view, iso);
    setup_view_projection();
    attach_model_api_hooks();

    double r[9], origin[3];
    give_rot(r);
    give_origin(origin);
    const double p[3] = {1.5, -0.5, 2.0};
    double expected[3];
    world_to_view(p, expected);
    for (int row = 0; row < 3; ++row) {
        double v = 0;
        for (int c = 0; c < 3; ++c) v += r[3 * row + c] * (p[c] - origin[c]);
        EXPECT_NEAR(v, expected[row], 1e-12) << "row " << row;
    }
    double angle = 0;
    EXPECT_EQ(*get_view_angle(&angle), view_parameters().view_angle);
    // The model layer's selection tests get the same view.
    double through_hook[3], x = 0, z = 0;
    model_service_hooks().world_to_view(p, through_hook);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(through_hook[k], expected[k]);
    model_service_hooks().view_xy(expected, &x, &z);
    EXPECT_EQ(x, expected[0]);
    EXPECT_EQ(z, expected[2]);
}

TEST_F(ModelApiAttach, LocatorAreaOnlyInTheAlternateMode) {
    attach_model_api_hooks();
    WindowLayerWords &w = window_layer_words();
    int xmin = 10, xmax = 20, ymin = 30, ymax = 40, error = 0;
    w.alternate_locator = 0;
    locator_area_set(&xmin, &xmax, &ymin, &ymax, &error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(w.locator_area[1], 0);
    w.alternate_locator = 1;
    locator_area_set(&xmin, &xmax, &ymin, &ymax, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(w.locator_area[0], 10);
    EXPECT_EQ(w.locator_area[3], 40);
    w.alternate_locator = 0;
    EXPECT_EQ(settings_display_hooks().windows_present(), graphics_on());
    EXPECT_NE(api_service_hooks().line_clip, nullptr);
}

}  // namespace
