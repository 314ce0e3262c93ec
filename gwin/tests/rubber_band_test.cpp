// Rubber bands, the pointer cross, pick markers and the snap cursor on a
// window that already shows a picture: every figure drawn twice leaves the
// pixels exactly as they were; the shapes of each band kind; a band that
// follows the pointer through the window procedure survives paints and
// flushes and is gone when the input is answered.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/input/input_services.h"
#include "gwin/palette.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/testing/state_resets.h"
#include "input_fixture.h"
#include "kernel/geometry/constants.h"
#include "gwin/testing/pixel_probes.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

class RubberBand : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        rubber_band_reset();
        input_services_reset();
        GIF2_offscreen_buffer(2);
        // A picture under the bands: coloured blocks on the back buffer,
        // shown on the window.
        GIF2_fill_rectangle(kTargetBackBuffer, 10, 10, 60, 50, 2);
        GIF2_fill_rectangle(kTargetBackBuffer, 50, 40, 110, 90, 8);
        GIF_saveUnder();
    }
    void TearDown() override {
        rubber_band_reset();
        input_services_reset();
        InputTest::TearDown();
    }
    static std::vector<uint32_t> window_pixels() {
        std::vector<uint32_t> p(size_t(kWidth) * kHeight);
        gwin_copy_pixels(kTargetWindow, p.data(), kWidth, kHeight);
        return p;
    }
    static PixelSet changed_since(const std::vector<uint32_t> &before) {
        PixelSet out;
        const std::vector<uint32_t> now = window_pixels();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (now[size_t(y) * kWidth + x] != before[size_t(y) * kWidth + x]) out.insert({x, y});
        return out;
    }
    // A standard or isometric view of the box -5..5 mapped onto the window
    // (the work-plane kinds need a view that does not see the x-y plane
    // edge on).
    // The screen pixel (y downward) of a world point in the current view.
    static std::pair<int, int> screen_pixel(const double p[3]) {
        int px = 0, py = 0;
        world_to_pixel(p, &px, &py);
        return {px, kYmax - py};
    }
    // Whether the set holds a pixel within one of the given one.
    static bool near(const PixelSet &set, std::pair<int, int> at) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (set.count({at.first + dx, at.second + dy})) return true;
        return false;
    }
    static void view_of_box(int view) {
        const double lo[3] = {-5, -5, -5}, hi[3] = {5, 5, 5};
        set_view_model_box(lo, hi);
        const int number = 1;
        set_requested_view(view, number);
        setup_view_projection();
        const ViewParameters &v = view_parameters();
        compute_window_mapping(v.xmin, v.xmax, v.ymin, v.ymax);
    }
    static void anchor(int x, int y) {
        pointer_event_record().anchor_x = x;
        pointer_event_record().anchor_y = y;
    }
    // The pixels that a band of the kind from (ax, ay) to the pointer
    // changes on the window that showed `before`; drawn a second time it is
    // gone again.
    static PixelSet band_pixels(const std::vector<uint32_t> &before, int kind, int ax, int ay, int px, int py) {
        anchor(ax, ay);
        GIF2_set_band_kind(kind);
        GIF2_draw_band(px, py, 0);
        const PixelSet p = changed_since(before);
        GIF2_draw_band(px, py, 0);
        EXPECT_TRUE(changed_since(before).empty()) << kind;
        return p;
    }
};

TEST_F(RubberBand, EveryKindDrawnTwiceLeavesThePixelsAsTheyWere) {
    view_of_box(6);
    anchor(30, 40);
    for (int kind = 0; kind <= 12; ++kind) {
        for (int cross : {0, 1}) {
            GIF2_set_band_kind(kind);
            GIF2_set_pointer_cross(cross);
            const std::vector<uint32_t> before = window_pixels();
            GIF2_draw_band(80, 70, 0);
            const bool draws = cross || (kind >= 1 && kind <= 6) || kind == 8 || kind == 9 || kind == 10 || kind == 11;
            EXPECT_EQ(!changed_since(before).empty(), draws) << kind << "/" << cross;
            EXPECT_EQ(graphics_input_state().last_x, 80);
            GIF2_draw_band(80, 70, 0);
            EXPECT_TRUE(changed_since(before).empty()) << kind << "/" << cross;
        }
    }
}

TEST_F(RubberBand, KindsSetOnlyTheirShapesAndTheTwoPointBands) {
    GIF2_set_band_kind(9);
    EXPECT_TRUE(rubber_band_flags().plane && rubber_band_flags().box);
    EXPECT_EQ(graphics_input_state().two_point_band, 1);
    GIF2_set_band_kind(7);
    const RubberBandFlags &f = rubber_band_flags();
    EXPECT_EQ(f.plane, 1);
    EXPECT_EQ(f.line + f.box + f.circle + f.line_through + f.horizontal + f.vertical + f.orthogonal, 0);
    EXPECT_EQ(graphics_input_state().two_point_band, 0);
    for (int n : {0, 12, -3}) {
        GIF2_set_band_kind(3);
        GIF2_set_band_kind(n);
        EXPECT_EQ(f.line + f.box + f.circle + f.plane, 0) << n;
    }
    EXPECT_EQ(f.pointer_cross, 1);  // the cross is not a band shape
}

TEST_F(RubberBand, ShapesOfTheLineBandsAndTheCross) {
    GIF2_set_pointer_cross(0);
    const std::vector<uint32_t> before = window_pixels();
    auto drawn = [&](int kind, int ax, int ay, int px, int py) { return band_pixels(before, kind, ax, ay, px, py); };
    auto row = [](int x0, int x1, int y) {
        PixelSet s;
        for (int x = x0; x < x1; ++x) s.insert({x, y});
        return s;
    };
    auto column = [](int x, int y0, int y1) {
        PixelSet s;
        for (int y = y0; y < y1; ++y) s.insert({x, y});
        return s;
    };
    EXPECT_EQ(drawn(4, 20, 30, 70, 80), row(20, 70, 30));     // horizontal to the pointer's x
    EXPECT_EQ(drawn(5, 20, 30, 70, 80), column(20, 30, 80));  // vertical to its y
    EXPECT_EQ(drawn(11, 20, 30, 70, 40), row(20, 70, 30));    // orthogonal: the longer way
    EXPECT_EQ(drawn(11, 20, 30, 40, 50), column(20, 30, 50)); // equal distances: vertical
    // Without an anchor inside the window only the line-like shapes draw.
    EXPECT_TRUE(drawn(1, -1, -1, 70, 80).empty());
    EXPECT_TRUE(drawn(2, -1, -1, 70, 80).empty());
    EXPECT_FALSE(drawn(3, -1, -1, 70, 80).empty());
    // An anchor on the window's first column or row is inside it: the box
    // and the circle draw from there too.
    for (int kind : {1, 2}) {
        EXPECT_FALSE(drawn(kind, 0, 30, 40, 60).empty()) << kind;
        EXPECT_FALSE(drawn(kind, 30, 0, 60, 40).empty()) << kind;
    }
    // The line through both points reaches the window's edges.
    const PixelSet through = drawn(6, 30, 50, 40, 50);
    EXPECT_TRUE(through.count({0, 50}));
    EXPECT_TRUE(through.count({kWidth - 2, 50}));

    GIF2_set_band_kind(0);
    GIF2_set_pointer_cross(1);
    rubber_band_flags().cross_kind = 1;
    PixelSet small = drawn(0, 0, 0, 60, 50);
    PixelSet want = row(45, 75, 50);
    for (const auto &p : column(60, 35, 65)) want.insert(p);
    want.erase({60, 50});  // both lines pass the centre: XOR twice
    EXPECT_EQ(small, want);
    rubber_band_flags().cross_kind = 0;
    const PixelSet full = drawn(0, 0, 0, 60, 50);
    EXPECT_TRUE(full.count({0, 50}) && full.count({kWidth - 2, 50}) && full.count({60, 2}));
    rubber_band_flags().cross_kind = 2;
    EXPECT_TRUE(drawn(0, 0, 0, 60, 50).empty());
}

TEST_F(RubberBand, MarkersAndTheSnapCursorEraseOnTheSecondDrawing) {
    const std::vector<uint32_t> before = window_pixels();
    GIF2_make_marker_pen(3);
    for (int cross : {0, 1}) {
        GIF2_marker_circle(40, 40, 46, 40, cross);
        EXPECT_FALSE(changed_since(before).empty());
        GIF2_marker_circle(40, 40, 46, 40, cross);
        EXPECT_TRUE(changed_since(before).empty());
        GIF2_marker_square(40, 40, 46, 40, cross);
        EXPECT_FALSE(changed_since(before).empty());
        GIF2_marker_square(40, 40, 46, 40, cross);
        EXPECT_TRUE(changed_since(before).empty());
    }
    // Over the background the marker shows in its own colour.
    GIF2_marker_square(100, 20, 104, 20, 0);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 96, 24), palette_pixel(3));
    GIF2_marker_square(100, 20, 104, 20, 0);

    // The snap cursor drawn twice at one place shows once; a new place or
    // colour moves it; erasing leaves the picture.
    GIF2_draw_snap_cursor(40, kYmax - 40, 4, 3);
    const PixelSet once = changed_since(before);
    EXPECT_FALSE(once.empty());
    GIF2_draw_snap_cursor(40, kYmax - 40, 4, 3);
    EXPECT_EQ(changed_since(before), once);
    GIF2_draw_snap_cursor(70, kYmax - 70, 5, 2);
    GIF2_erase_snap_cursor();
    EXPECT_TRUE(changed_since(before).empty());
    EXPECT_EQ(snap_cursor_state().drawn, 0);
}

TEST_F(RubberBand, CursorColourOutsideThePaletteIsColourOne) {
    int colour = 5;
    GIF2_set_cursor_colour(&colour);
    EXPECT_EQ(get_cursor_colour(), 5);
    colour = GIF2_palette_size();
    GIF2_set_cursor_colour(&colour);
    EXPECT_EQ(get_cursor_colour(), 1);
}

TEST_F(RubberBand, TheBandFollowsThePointerAndIsGoneWhenTheInputIsAnswered) {
    const std::vector<uint32_t> before = window_pixels();
    GIF2_set_band_kind(3);
    pollgo();
    click(1, 30, 40);  // the first point: the anchor of the band
    gwin_dispatch_events();
    pollgo();
    for (int x = 40; x <= 90; x += 10) gwin_post_event(1, event(GwinEventKind::kPointerMove, x, 60));
    gwin_dispatch_events();
    EXPECT_EQ(graphics_input_state().band_shown, 1);
    const PixelSet shown = changed_since(before);
    EXPECT_TRUE(shown.count({30, 40}));  // the line starts at the anchor
    EXPECT_TRUE(shown.count({90, 45}));  // the cross at the pointer
    // A paint and a flush of the picture keep exactly this band on show.
    gwin_post_event(1, event(GwinEventKind::kPaint));
    gwin_dispatch_events();
    GIF_saveUnder();
    EXPECT_EQ(changed_since(before), shown);
    click(1, 90, 60);
    gwin_dispatch_events();
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(graphics_input_state().band_shown, 0);
    EXPECT_TRUE(changed_since(before).empty());
}

TEST_F(RubberBand, TheSecondPointOfARectangleIsGivenWithABand) {
    const std::vector<uint32_t> before = window_pixels();
    // The user moves and clicks once the wait has begun.
    gwin_set_event_pump([](int) {
        if (gwin_pending_events(0) || graphics_input_state().last_move_x >= 0) return 0;
        gwin_post_event(1, event(GwinEventKind::kPointerMove, 70, 30));
        click(1, 70, 30);
        return 1;
    });
    int x2 = 0, y2 = 0;
    ASSERT_EQ(gwin_rubber_second_point(1, 20, kYmax - 80, &x2, &y2), 0);
    EXPECT_EQ(x2, 70);
    EXPECT_EQ(y2, kYmax - 30);
    EXPECT_EQ(rubber_band_flags().box, 0);  // the kind ends with the input
    EXPECT_TRUE(changed_since(before).empty());
    // No event can come: cancelled.
    gwin_set_event_pump(nullptr);
    EXPECT_EQ(gwin_rubber_second_point(3, 20, 20, &x2, &y2), 1);
}

TEST_F(RubberBand, TheAnchorGoesAcrossAChangeOfWindowAsAWorldPoint) {
    map_ten_pixels_per_unit();
    anchor(30, 40);
    GIF2_set_band_kind(1);
    GIF2_save_band_anchor();
    anchor(0, 0);
    GIF2_restore_band_anchor();  // the same view: the same pixel
    EXPECT_EQ(pointer_event_record().anchor_x, 30);
    EXPECT_EQ(pointer_event_record().anchor_y, 40);
    EXPECT_EQ(graphics_input_state().last_x, 30);
    // Without a line, box or circle band nothing is kept or moved.
    GIF2_set_band_kind(4);
    GIF2_save_band_anchor();
    anchor(7, 8);
    GIF2_restore_band_anchor();
    EXPECT_EQ(pointer_event_record().anchor_x, 7);
}

// A box or cross in the work plane (the x-y plane through the origin here):
// in the plan view the box is the screen box; in an isometric view it is
// the parallelogram whose corners are the plane points (B.x, A.y) and
// (A.x, B.y), and the cross runs along the plane's x and y axes as the view
// shows them, not along the screen's.
TEST_F(RubberBand, TheWorkPlaneFormsFollowThePlaneAsTheViewShowsIt) {
    GIF2_set_pointer_cross(0);
    const std::vector<uint32_t> before = window_pixels();
    auto drawn = [&](int kind, int ax, int ay, int px, int py) { return band_pixels(before, kind, ax, ay, px, py); };
    view_of_box(6);
    EXPECT_EQ(drawn(9, 20, 30, 70, 80), drawn(1, 20, 30, 70, 80));
    // Seen edge on (the front view) the plane gives no corners: no box.
    view_of_box(1);
    EXPECT_TRUE(drawn(9, 20, 30, 70, 80).empty());

    view_of_box(7);
    auto pixel = [](double x, double y) {
        const double p[3] = {x, y, 0};
        return screen_pixel(p);
    };
    const auto a = pixel(-2, -1), b = pixel(2, 2);
    const PixelSet box = drawn(9, a.first, a.second, b.first, b.second);
    EXPECT_TRUE(near(box, pixel(2, -1)));
    EXPECT_TRUE(near(box, pixel(-2, 2)));
    EXPECT_TRUE(near(box, pixel(0, -1)));  // on the side along x
    EXPECT_FALSE(near(box, {a.first, b.second}));  // the screen box's corners
    EXPECT_FALSE(near(box, {b.first, a.second}));

    GIF2_set_pointer_cross(1);
    const PixelSet cross = drawn(7, 0, 0, b.first, b.second);
    EXPECT_TRUE(near(cross, pixel(0, 2)));  // along x through the pointer
    EXPECT_TRUE(near(cross, pixel(2, 0)));  // along y
    EXPECT_FALSE(near(cross, {b.first - 12, b.second}));  // not the screen's cross
    EXPECT_FALSE(near(cross, {b.first, b.second - 12}));
}

// The circle band in the work plane: the figure the view makes of the true
// circle about the anchor's plane point through the pointer's. In the plan
// view of the x-y plane that is the screen circle, in the isometric view an
// ellipse, and a plane seen edge on shows nothing. Every drawn pixel lies
// within a pixel of the projected circle and every point of the projected
// circle has a drawn pixel within a pixel of it.
TEST_F(RubberBand, TheWorkPlaneCircleIsTheTrueCircleAsTheViewShowsIt) {
    GIF2_set_pointer_cross(0);
    const std::vector<uint32_t> before = window_pixels();
    const double origin[3] = {0, 0, 0}, x_axis[3] = {1, 0, 0}, y_axis[3] = {0, 1, 0}, z_axis[3] = {0, 0, 1};
    // The work plane through the origin along u and v; the screen pixel
    // (y downward) of the plane point s u + t v.
    struct Plane {
        const double *u, *v;
    };
    auto pixel = [](const Plane &plane, double s, double t) {
        const double p[3] = {s * plane.u[0] + t * plane.v[0], s * plane.u[1] + t * plane.v[1],
                             s * plane.u[2] + t * plane.v[2]};
        return screen_pixel(p);
    };
    // The circle band (kind 2 with the plane flag, as kind 10 gives it in a
    // turned view) from the centre's pixel to the pointer's.
    auto plane_band = [&](std::pair<int, int> a, std::pair<int, int> p) {
        anchor(a.first, a.second);
        GIF2_set_band_kind(2);
        rubber_band_flags().plane = 1;
        GIF2_draw_band(p.first, p.second, 0);
        const PixelSet drawn = changed_since(before);
        GIF2_draw_band(p.first, p.second, 0);
        EXPECT_TRUE(changed_since(before).empty());
        return drawn;
    };
    struct Case {
        int view;
        Plane plane;
        double cs, ct, radius, at;  // centre, radius, the pointer's angle
    };
    const Case cases[] = {
        {6, {x_axis, y_axis}, -0.5, 0.3, 3.0, 0.4},  // plan: the plane face on
        {7, {x_axis, y_axis}, -0.5, 0.3, 3.0, 0.4},  // isometric: an ellipse
        {7, {x_axis, y_axis}, 0.8, -0.6, 2.5, 2.2},
        {7, {x_axis, z_axis}, 0.5, 0.5, 3.0, 1.1},   // another plane, another ellipse
        {1, {x_axis, z_axis}, -1.0, 0.5, 2.0, 0.7},  // front view of the x-z plane
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << ", second axis " << c.plane.v[1] << c.plane.v[2]);
        view_of_box(c.view);
        set_view_work_plane(origin, c.plane.u, c.plane.v);
        const auto a = pixel(c.plane, c.cs, c.ct);
        const auto p = pixel(c.plane, c.cs + c.radius * std::cos(c.at), c.ct + c.radius * std::sin(c.at));
        const PixelSet drawn = plane_band(a, p);
        std::vector<std::pair<int, int>> circle;
        for (int k = 0; k < 720; ++k) {
            const double w = k * kTwoPi / 720;
            circle.push_back(pixel(c.plane, c.cs + c.radius * std::cos(w), c.ct + c.radius * std::sin(w)));
        }
        const PixelSet true_circle(circle.begin(), circle.end());
        ASSERT_FALSE(drawn.empty());
        // Drawn pixels off the projected circle, and its points with no
        // drawn pixel near.
        auto misfit = [&](const PixelSet &figure) {
            int off = 0, missed = 0;
            for (const auto &q : figure) off += !near(true_circle, q);
            for (const auto &q : circle) missed += !near(figure, q);
            return std::pair<int, int>(off, missed);
        };
        EXPECT_EQ(misfit(drawn), std::make_pair(0, 0)) << drawn.size() << " pixels drawn";
        // Where the view turns the plane the screen circle about the
        // anchor through the pointer is far off the ellipse.
        if (c.view == 7) {
            EXPECT_GT(misfit(band_pixels(before, 2, a.first, a.second, p.first, p.second)).first, 20);
        }
    }
    // Seen edge on (the front view of the x-y plane) no point of the plane
    // is under the pointer: nothing is drawn.
    view_of_box(1);
    set_view_work_plane(origin, x_axis, y_axis);
    EXPECT_TRUE(plane_band({40, 50}, {70, 60}).empty());
    // In the isometric view band kind 10 is this circle.
    view_of_box(7);
    const Plane xy = {x_axis, y_axis};
    const auto a = pixel(xy, 0, 0), p = pixel(xy, 3, 0);
    const PixelSet plane_form = plane_band(a, p);
    EXPECT_EQ(band_pixels(before, 10, a.first, a.second, p.first, p.second), plane_form);
    EXPECT_NE(band_pixels(before, 2, a.first, a.second, p.first, p.second), plane_form);
    // The band is no part of the picture being drawn: the pipeline's pen
    // stays where it was and the drawn box of a drawing grows no bigger.
    pen_state().x = 17;
    pen_state().y = 23;
    begin_drawn_box();
    const int corner[2] = {30, 40};
    add_drawn_point(corner[0], corner[1]);
    EXPECT_EQ(plane_band(a, p), plane_form);
    int box[4] = {0, 0, 0, 0};
    get_drawn_box(&box[0], &box[1], &box[2], &box[3]);
    end_drawn_box();
    EXPECT_EQ(std::vector<int>(box, box + 4), std::vector<int>({30, 40, 30, 40}));
    EXPECT_EQ(pen_state().x, 17);
    EXPECT_EQ(pen_state().y, 23);
    // Nor does it go into a plot file being written.
    static int plotted;
    plotted = 0;
    DisplayHooks &hooks = display_hooks();
    const DisplayHooks kept = hooks;
    hooks.plot_put_vector = [](int, double, double) { ++plotted; };
    display_state().plot_active = 1;
    EXPECT_EQ(plane_band(a, p), plane_form);
    EXPECT_EQ(display_state().plot_active, 1);
    display_state().plot_active = 0;
    hooks = kept;
    EXPECT_EQ(plotted, 0);
}

// A pixel taken back into the model lies at the depth of the model's
// origin, the window's reference point: in the plan view on the x-y plane
// (z 0, not the eye's height), and in any view on the pixel it came from.
TEST_F(RubberBand, APixelTakenIntoTheModelLiesAtTheOriginsDepth) {
    for (int view : {6, 7, 1}) {
        SCOPED_TRACE(view);
        view_of_box(view);
        const double origin[3] = {0, 0, 0};
        for (const auto &at : {std::pair<int, int>(20, 30), std::pair<int, int>(70, 80)}) {
            double p[3] = {9, 9, 9};
            GUI_window_to_world(at.first, at.second, p);
            int px = 0, py = 0;
            world_to_pixel(p, &px, &py);
            EXPECT_NEAR(px, at.first, 1);
            EXPECT_NEAR(kYmax - py, at.second, 1);
            double v[3], o[3];
            world_to_view(p, v);
            world_to_view(origin, o);
            EXPECT_NEAR(v[1], o[1], 1e-4) << p[0] << "," << p[1] << "," << p[2];
            if (view == 6) {
                EXPECT_NEAR(p[2], 0, 1e-9);
            }
        }
    }
}

}  // namespace
