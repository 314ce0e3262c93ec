// Line styles, thick lines, hatches and fills on the off-screen window's
// back buffer (the front view of redraw_fixture: x across, z up, 10 pixels
// to the unit): dash periods at two zooms, the rhythm of a polyline, solid
// styles, thick copies, hatch lines at their angle and spacing, solid fills
// from the hatch table, and the hatch angle seen in the view.
#include <cmath>
#include <vector>

#include "cmdlang/coordinates/working_plane.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/tests/redraw_fixture.h"
#include "graphics/tests/xz_records.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"
#include "model/store/item_access.h"

namespace {

// Empties what attach_line_styles filled, for the tests that follow.
void detach_line_styles() {
    display_hooks().draw_styled_segment = nullptr;
}

class StyledDrawing : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        style_state_reset();
        hatch_table_reset();
        dash_table() = DashTable();
        attach_line_styles();
    }
    void TearDown() override {
        detach_line_styles();
        style_state_reset();
        hatch_table_reset();
        dash_table() = DashTable();
        RedrawTest::TearDown();
    }
    static int word(int pen, int dash, int thickness = 0) {
        int w = 0;
        forpen(&w, &pen, &dash, &thickness);
        return w;
    }
    // A vector series through (x, z) pairs in the plane y = 0, every point
    // in the pen word.
    static void series(const std::vector<double> &xz, int pen_word) {
        int handle = xz_point_records(xz, {0, pen_word}), id = 0;
        ASSERT_EQ(build_vector_series_item(1, int(xz.size() / 2), handle, 0, 0, nullptr, nullptr, &id), 1);
        mafree(&handle);
    }
    // A square surface (x0..x1 by z0..z1) facing the viewer, hatch index
    // hatch, edges in the pen word (0: no outline), display values.
    static ItemRecord *square(double x0, double x1, double z0, double z1, int hatch, int edge_word,
                              const int *display = nullptr) {
        int handle = xz_point_records({x0, z0, x1, z0, x1, z1, x0, z1}, {edge_word}), id = 0;
        const double normal[3] = {0, -1, 0};
        EXPECT_EQ(build_surface_item(1, 4, handle, normal, 0, hatch, display, &id), 1);
        mafree(&handle);
        return item_find_by_id(id);
    }
    static std::vector<bool> row(int y) {
        std::vector<bool> lit;
        for (int x = 0; x <= 100; ++x) lit.push_back(back(x, y) != kBlack);
        return lit;
    }
    static void set_style(int n, std::vector<float> elements) {
        float e[6] = {0, 0, 0, 0, 0, 0};
        for (size_t k = 0; k < elements.size(); ++k) e[k] = elements[k];
        for (int k = 0; k < 6; ++k) dash_table().pattern[n][k] = e[k];
    }
};

}  // namespace

// Dashes of one model unit and gaps of one: 20 pixels a period at 10
// pixels to the unit, 40 at 20; each dash about one unit of pixels long.
// Each zoom draws on its own pixel row.
TEST_F(StyledDrawing, ADashedLineRepeatsWithItsPeriodAtTwoZooms) {
    set_style(5, {1, 1});
    struct Zoom {
        double top;
        int y;
    };
    for (const Zoom zoom : {Zoom{10.0, 25}, Zoom{5.0, 75}}) {
        const double top = zoom.top;
        SCOPED_TRACE(top);
        const double lo = 0;
        compute_window_mapping(lo, top, lo, top);
        const int per_unit = int(std::lround(view_parameters().pixels_per_unit));
        const int period = 2 * per_unit;
        MUSTK_resetStacks();
        const int y = zoom.y;
        series({0, y / view_parameters().pixels_per_unit, top, y / view_parameters().pixels_per_unit}, word(2, 5));
        redraw(9);
        const std::vector<bool> lit = row(y);
        int on = 0;
        for (int x = 0; x + period <= 99; ++x) {
            EXPECT_EQ(lit[size_t(x)], lit[size_t(x + period)]) << x;
            if (x < period && lit[size_t(x)]) ++on;
        }
        EXPECT_GE(on, per_unit - 1);
        EXPECT_LE(on, per_unit + 1);
    }
}

// A dashed diagonal drawn as two collinear segments has the dashes of the
// single segment: the pattern goes on at the vertex.
TEST_F(StyledDrawing, APolylineKeepsItsRhythmAcrossVertices) {
    set_style(5, {0.7f, 0.5f});
    series({1, 1, 9, 9}, word(2, 5));
    redraw(9);
    const PixelSet one = positions(kTargetBackBuffer);
    MUSTK_resetStacks();
    series({1, 1, 4.3, 4.3, 9, 9}, word(2, 5));
    redraw(9);
    const PixelSet two = positions(kTargetBackBuffer);
    EXPECT_EQ(one, two);
    // Dashed: some pixels of the diagonal stay dark.
    int dark = 0;
    for (int x = 15; x < 85; ++x) dark += back(x, x) == kBlack ? 1 : 0;
    EXPECT_GT(dark, 10);
}

// A dashed segment reaching far beyond the page shows on the page the very
// dashes of a short one on the same line: the pattern is stepped over the
// part outside (its phase comes from absolute pixels), not walked, so the
// segment of 2^28 pixels costs what its visible part costs.
TEST_F(StyledDrawing, ASegmentFarBeyondThePageShowsTheDashesOfAShortOne) {
    set_style(5, {0.7f, 0.5f});
    struct Span {
        int from, to, y;
    };
    std::vector<std::vector<bool>> rows;
    // Each on its own row: along x the dashes do not depend on the row.
    for (const Span span : {Span{-1, 101, 20}, Span{-37, 141, 40}, Span{-(1 << 27) + 3, (1 << 27) + 5, 60}}) {
        const int y = span.y;
        mapping_switches().dash_continuation = 0;
        line_clip_state().pixel_x = span.from;
        line_clip_state().pixel_y = y;
        draw_styled_segment(span.to, y, word(2, 5));
        rows.push_back(row(y));
    }
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(rows[0], rows[2]);
    int lit = 0;
    for (bool on : rows[0]) lit += on ? 1 : 0;
    EXPECT_GT(lit, 40);  // dashed: neither empty nor solid
    EXPECT_LT(lit, 70);
}

// Styles with exactly one of the first two elements 0 are drawn solid, as
// is dash 0; a thickness of 2 adds copies a pixel above and below (beside
// for a steep line).
TEST_F(StyledDrawing, SolidStylesAndThickLines) {
    set_style(6, {2, 0});
    set_style(7, {0, 3});
    for (const int dash : {0, 6, 7}) {
        SCOPED_TRACE(dash);
        MUSTK_resetStacks();
        series({1, 5, 9, 5}, word(2, dash));
        redraw(9);
        for (int x = 12; x < 88; ++x) EXPECT_NE(back(x, 50), kBlack) << x;
    }
    MUSTK_resetStacks();
    series({1, 5, 9, 5, 9, 9}, word(2, 0, 2));
    redraw(9);
    for (int x = 20; x < 80; x += 10) {
        for (int y : {49, 50, 51}) EXPECT_NE(back(x, y), kBlack) << x << "," << y;
        for (int y : {47, 53}) EXPECT_EQ(back(x, y), kBlack) << x << "," << y;
    }
    for (int x : {89, 90, 91}) EXPECT_NE(back(x, 70), kBlack) << x;
    EXPECT_EQ(back(93, 70), kBlack);
}

// Hatch index 3: one family at 45 degrees in the area's plane, lines one
// unit (10 pixels) apart, counted from the window origin: on row 50 they
// cross where x = 50 - k x 14.14; half-way between stays dark; the line
// runs up to the right; nothing outside the area.
TEST_F(StyledDrawing, AHatchedSurfaceShowsLinesAtItsAngleAndSpacing) {
    const int pens[2] = {word(2, 0), 0};
    const double angles[2] = {45, kNoFamily}, gaps[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(3, pens, angles, gaps), 1);
    square(2, 8, 2, 8, 3, 0);
    redraw(9);
    const double step = 10.0 * std::sqrt(2.0);
    for (int k = -2; k <= 2; ++k) {
        const int x = int(std::lround(50 - k * step));
        SCOPED_TRACE(k);
        EXPECT_TRUE(near_pixel(x, 50, kRed)) << x;
        EXPECT_EQ(back(int(std::lround(50 - (k + 0.5) * step)), 50), kBlack);
        if (x + 10 < 78) {
            EXPECT_TRUE(near_pixel(x + 10, 60, kRed)) << x + 10;
        }
    }
    for (int x = 0; x < 18; ++x) EXPECT_EQ(back(x, 50), kBlack) << x;
    for (int x = 83; x <= 100; ++x) EXPECT_EQ(back(x, 50), kBlack) << x;
}

// A hatch whose angles count from the area's first edge (the r flag): an
// angle 0 family runs along that edge, here upright, where without the
// flag it runs across the window.
TEST_F(StyledDrawing, AnAngleCountedFromTheFirstEdgeRunsAlongIt) {
    // Runs of lit pixels along a row (y) or a column (x) between lo and hi.
    auto runs = [&](bool along_row, int at, int lo, int hi) {
        int count = 0;
        bool was = false;
        for (int k = lo; k <= hi; ++k) {
            const bool lit = (along_row ? back(k, at) : back(at, k)) != kBlack;
            if (lit && !was) ++count;
            was = lit;
        }
        return count;
    };
    const int pens[2] = {word(2, 0), 0};
    const double angles[2] = {0, kNoFamily}, gaps[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(3, pens, angles, gaps), 1);
    ASSERT_EQ(hatch_table_set(4, pens, angles, gaps), 1);
    hatch_entry_at(4)->angle_from_first_edge = 1;
    // Two areas whose first edges run upright: x 1..4.5 with hatch 3, x
    // 5.5..9 with hatch 4.
    const double normal[3] = {0, -1, 0};
    for (const auto &area : {std::vector<double>{1, 2, 1, 8, 4.5, 8, 4.5, 2}, std::vector<double>{5.5, 2, 5.5, 8, 9, 8, 9, 2}}) {
        int handle = xz_point_records(area, {0}), id = 0;
        ASSERT_EQ(build_surface_item(1, 4, handle, normal, 0, area[0] < 5 ? 3 : 4, nullptr, &id), 1);
        mafree(&handle);
    }
    redraw(9);
    // Flat lines cross a column five times or more and a row at most once;
    // upright lines the other way round.
    int flat_row = 0, flat_column = 0, upright_row = 0, upright_column = 0;
    for (int k = 0; k <= 4; ++k) {
        flat_row = std::max(flat_row, runs(true, 48 + k, 13, 42));
        flat_column = std::max(flat_column, runs(false, 26 + k, 24, 76));
        upright_row = std::max(upright_row, runs(true, 48 + k, 58, 87));
        upright_column = std::max(upright_column, runs(false, 71 + k, 24, 76));
    }
    EXPECT_LE(flat_row, 1);
    EXPECT_GE(flat_column, 5);
    EXPECT_GE(upright_row, 3);
    EXPECT_LE(upright_column, 1);
}

// A hatch index switched off keeps its definition but draws neither its
// lines nor its fill; switched on again it draws.
TEST_F(StyledDrawing, AHatchSwitchedOffDrawsNothing) {
    const int line_pens[2] = {word(2, 0), 0}, fill_pens[2] = {-2, 0};
    const double angles[2] = {45, kNoFamily}, gaps[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    square(2, 8, 2, 8, 3, 0);
    auto lit = [&] {
        int count = 0;
        for (int y = 25; y <= 75; y += 2)
            for (int x = 25; x <= 75; ++x) count += back(x, y) != kBlack;
        return count;
    };
    // Redraws do not clear the window: both definitions are tried while
    // the index is off, then the fill once it is on again.
    ASSERT_EQ(hatch_display_set(3, 0), 1);
    for (const int *pens : {line_pens, fill_pens}) {
        SCOPED_TRACE(pens[0]);
        ASSERT_EQ(hatch_table_set(3, pens, angles, gaps), 1);
        redraw(9);
        EXPECT_EQ(lit(), 0);
    }
    hatch_display_set(0, 1);
    redraw(9);
    EXPECT_GT(lit(), 0);
}

// A hatch index whose first pen word is -2 fills in colour 2 with no hatch
// lines; so does a first display value of 2 without a hatch.
TEST_F(StyledDrawing, SolidFillsFromTheHatchTableAndTheDisplayValues) {
    const int pens[2] = {-2, 0};
    const double angles[2] = {45, kNoFamily}, gaps[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(4, pens, angles, gaps), 1);
    const int display[3] = {2, 0, 0};
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        MUSTK_resetStacks();
        square(2, 8, 2, 8, variant == 0 ? 4 : 0, 0, variant == 0 ? nullptr : display);
        redraw(9);
        for (int y = 25; y <= 75; y += 5)
            for (int x = 25; x <= 75; x += 5) EXPECT_EQ(back(x, y), kRed) << x << "," << y;
        EXPECT_EQ(back(10, 50), kBlack);
    }
}

// The hatch angle seen in the view and the factor its gaps shrink by: in
// the front view an area in the x-z plane keeps its angles; one tilted
// about x shows its angle 90 family upright and its angle 0 family's gaps
// shortened by the tilt.
TEST_F(StyledDrawing, HatchAnglesInThePlane) {
    struct Case {
        double u[3], v[3], angle, seen, factor;
    };
    const double c = 0.6, s = 0.8;
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 30, 30, 1},
        {{0, 0, 1}, {-1, 0, 0}, 0, 90, 1},
        {{1, 0, 0}, {0, s, c}, 0, 0, c},
        {{1, 0, 0}, {0, s, c}, 90, 90, 1},
    };
    for (const Case &k : cases) {
        double angle = k.angle, factor = 0;
        hatch_angle_in_plane(&angle, k.u, k.v, &factor);
        EXPECT_NEAR(angle, k.seen, 1e-9) << k.angle;
        EXPECT_NEAR(factor, k.factor, 1e-9) << k.angle;
    }
}

TEST(HatchDescription, ParsesTheFormattedFields) {
    double v[6] = {};
    ASSERT_EQ(parse_hatch_description("PEN=3, LINETYPE=2, ANGLE=45.000000, SCALE=1.500000, ORIGIN=0.500000,-2.000000", v), 1);
    const double expected[6] = {3, 2, 45, 1.5, 0.5, -2};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(v[k], expected[k]) << k;
    ASSERT_EQ(parse_hatch_description("NAME=ANSI31, PEN=1, LINETYPE=0, ANGLE=0, SCALE=1, ORIGIN=0,0", v), 1);
    for (const char *bad : {"", "PEN=3, LINETYPE=2, ANGLE=45", "PEN=x, LINETYPE=2, ANGLE=1, SCALE=1, ORIGIN=0,0",
                            "PEN=3, LINETYPE=2, ANGLE=1, SCALE=1, ORIGIN=0"})
        EXPECT_EQ(parse_hatch_description(bad, v), 0) << bad;
}
