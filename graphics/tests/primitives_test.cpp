// The primitives and PenState on a recording window layer: what reaches the
// targets, the colour resolution, the cursor cross, the dirty rectangle,
// pattern slots and colour ramps.
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/dirty_rectangle.h"
#include "graphics/primitives/pattern_slots.h"
#include "graphics/primitives/pen_colours.h"
#include "graphics/primitives/primitives.h"
#include "graphics/primitives/raster_target.h"
#include "kernel/containers/arrays.h"

namespace {

// Tests that depend on an environment variable set it with vel_putenv and then call start_graphics
// again, because settings made after SetUp are picked up by that second start.
class Primitives : public DisplayTest {
protected:
    // A window of 200 x 103 pixels: extent x 0..199, y 2..100 (ymax 100).
    void SetUp() override {
        DisplayTest::SetUp();
        start_graphics(200, 103);
    }
    // Pen 0 only moves: it sets the start of the next line and records no line itself.
    static void move(int x, int y) {
        const int pen = 0;
        eline(x, y, pen);
    }
    static void draw(int x, int y, int pen) { eline(x, y, pen); }
};

using Lines = std::vector<std::vector<int>>;

TEST_F(DisplayTest, WithoutGraphicsNothingIsDrawnAndTheExtentIs1024) {
    const int x = 10, y = 10, pen = 3, r = 5;
    eline(x, y, pen);
    drcirc(x, y, r, pen);
    spage();
    EXPECT_TRUE(window_calls().empty());
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(xmax, 1023);
    EXPECT_EQ(ymin, 0);
    EXPECT_EQ(ymax, 1023);
}

// The window counts y from the top, so y becomes ymax - y: with ymax 100, 10 gives 90 and 30 gives
// 70.
TEST_F(Primitives, LineGoesToTheBackBufferWithYFlipped) {
    curoff();
    move(10, 10);
    draw(20, 30, 3);
    EXPECT_EQ(calls_of("pen"), Lines({{3}}));
    EXPECT_EQ(calls_of("line"), Lines({{kTargetBackBuffer, 10, 90, 20, 70}}));
    // Drawing to the current position draws and changes nothing; the pen is
    // selected only when its colour changes.
    draw(20, 30, 3);
    draw(25, 30, 3);
    EXPECT_EQ(calls_of("pen").size(), 1u);
    EXPECT_EQ(calls_of("line").size(), 2u);
}

TEST_F(Primitives, EachLineTogglesTheShownCursorOnce) {
    move(10, 10);
    draw(20, 10, 3);
    // Six segments are one pass over the cross. Hiding it and showing it again would record 12, as
    // the cursor colour test expects.
    EXPECT_EQ(calls_of("xor").size(), 6u);  // four sides and two bars
    curoff();
    // Clearing after curoff discards whatever hiding the cross recorded, so the check below sees
    // the line alone.
    window_calls().clear();
    draw(30, 10, 3);
    EXPECT_TRUE(calls_of("xor").empty());
}

TEST_F(Primitives, ThinningDropsStepsBelowTwoPixels) {
    vel_putenv("DISABLE_TEXT_OPTIMIZATION=no");
    start_graphics(200, 103);
    const int on = 1;
    set_point_thinning(on);
    move(10, 10);
    // Each step is one pixel in x and in y, and the five together cover five pixels without a
    // line. The distance is therefore taken from the previous step, whose position is kept even
    // when nothing is drawn, and not from the last point drawn.
    for (int i = 1; i <= 5; ++i) draw(10 + i, 10 + i, 2);
    EXPECT_TRUE(calls_of("line").empty());
    EXPECT_EQ(pen_state().x, 15);
    EXPECT_EQ(pen_state().y, 15);
}

// Without the variable of the test above, the request is ignored and the flag stays 0.
TEST_F(Primitives, ThinningIsOnlyTakenWhenAllowed) {
    const int on = 1;
    set_point_thinning(on);
    EXPECT_EQ(pen_state().thinning, 0);
}

// A nonzero override is taken first, then the highlight word, which gives 0, and last the low byte
// of the request: 0x105 is 256 + 5, so pen 5.
TEST_F(Primitives, ColourResolution) {
    struct Case {
        int override_colour, highlight, requested, selected;
    } cases[] = {
        {0, 0, 5, 5},
        {0, 0, 0x105, 5},  // the low byte
        {0, 1, 5, 0},      // highlight: the erase colour
        {7, 1, 5, 7},      // an override wins over the highlight word
        {7, 0, 5, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.requested);
        // A pen is selected only when its colour changes. Without this reset the second case,
        // which resolves to 5 like the first, would record no pen call.
        invalidate_pen();
        window_calls().clear();
        set_override_colour(&c.override_colour);
        set_highlight(c.highlight);
        select_pen_colour(c.requested);
        EXPECT_EQ(calls_of("pen"), Lines({{c.selected}}));
        // The flag reports the highlight word even where an override decides the colour, as in the
        // fourth case.
        EXPECT_EQ(get_highlight_flag(), c.highlight != 0);
    }
}

TEST_F(Primitives, CirclesBelowTwoPixelsNeedSmallCircles) {
    const int cx = 50, cy = 50, one = 1, zero = 0, pen = 4;
    drcirc(cx, cy, one, pen);
    EXPECT_TRUE(window_calls().empty());

    vel_putenv("SMALL_CIRCLES=no");  // presence alone counts
    start_graphics(200, 103);
    drcirc(cx, cy, zero, pen);
    // Radius 0 becomes a line that starts and ends at the centre.
    EXPECT_EQ(calls_of("line"), Lines({{kTargetBackBuffer, 50, 50, 50, 50}}));
    drcirc(cx, cy, one, pen);
    // The window layer gets the centre and a point on the circle, here (50 + 1, 50), rather than a
    // radius.
    EXPECT_EQ(calls_of("circle"), Lines({{kTargetBackBuffer, 50, 50, 51, 50}}));
    // A circle leaves x at -1 instead of a pen position, as the polygon fill does.
    EXPECT_EQ(pen_state().x, -1);
}

TEST_F(Primitives, ArcsKeepTheirPointsAndSkipTinyRadii) {
    const int c[2] = {50, 50}, s[2] = {60, 50}, m[2] = {50, 60}, e[2] = {40, 50}, pen = 2;
    drarc(c, s, m, e, &pen);
    // The arguments after the target are the centre, the radius 60 - 50 = 10, the start and the
    // end. The middle point is not passed on.
    EXPECT_EQ(calls_of("arc"), Lines({{kTargetBackBuffer, 50, 50, 10, 60, 50, 40, 50}}));
    window_calls().clear();
    // This start lies about 1.41 pixels from the centre, and a radius that small draws nothing.
    const int near[2] = {51, 51};
    drarc(c, near, m, e, &pen);
    EXPECT_TRUE(calls_of("arc").empty());
}

TEST_F(Primitives, FlatArcsBecomeTwoLinesInArcModeOne) {
    vel_putenv("PATCH3325=partial");  // only "par" or "PAR": lower case counts
    start_graphics(200, 103);
    // The checks below hold only in this mode, so the test stops here if the variable was not
    // accepted.
    ASSERT_EQ(graphics_options().arc_mode, 1);
    curoff();
    // 168.6 degrees at the middle point, chord 20: two lines.
    const int c1[2] = {10, -49}, s1[2] = {0, 0}, m1[2] = {10, 1}, e1[2] = {20, 0}, pen = 2;
    drarc(c1, s1, m1, e1, &pen);
    EXPECT_TRUE(calls_of("arc").empty());
    // The two lines meet at the middle point (10, 1), which is (10, 99) in window pixels; the
    // centre plays no part.
    EXPECT_EQ(calls_of("line"), Lines({{kTargetBackBuffer, 0, 100, 10, 99}, {kTargetBackBuffer, 10, 99, 20, 100}}));
    // 164.8 degrees, chord 30: a real arc.
    window_calls().clear();
    const int c2[2] = {15, -55}, s2[2] = {0, 0}, m2[2] = {15, 2}, e2[2] = {30, 0};
    drarc(c2, s2, m2, e2, &pen);
    EXPECT_EQ(calls_of("arc").size(), 1u);
}

TEST_F(Primitives, SpanWithEndBeforeStartOnlyMoves) {
    const int x1 = 30, x2 = 20, y = 40, colour = 3, flag = 0;
    escan(x1, x2, y, colour, flag);
    EXPECT_TRUE(calls_of("line").empty());
    EXPECT_EQ(pen_state().x, 30);
    EXPECT_EQ(pen_state().y, 40);
    const int x3 = 35;
    escan(x1, x3, y, colour, flag);
    // The end passed on is one past x2, 36 for 35, whereas eline passes its end unchanged.
    EXPECT_EQ(calls_of("line"), Lines({{kTargetBackBuffer, 30, 60, 36, 60}}));
    EXPECT_EQ(pen_state().current_colour, 3);
}

TEST_F(Primitives, PolygonIsFilledFromAKernelArray) {
    // An element is one point of two ints, hence 8 bytes, and the elements are counted from 1 in
    // mastor below.
    const int size = 8, count = 3;
    int handle = 0, status = 1;
    maallc(&size, &count, &handle, &status);
    ASSERT_EQ(status, 0);
    const int xy[6] = {10, 10, 30, 10, 20, 30};
    const int first = 1;
    mastor(&handle, &first, &count, xy);
    const int colour = 6, slot = 0;
    curoff();
    polmft(handle, count, colour, slot);
    mafree(&handle);
    const int every = -1;
    mafree(&every);  // the kernel keeps freed buffers for reuse until told
    // The outline is closed by repeating the first point, so three points arrive as a count of 4,
    // followed by colour 6.
    EXPECT_EQ(calls_of("fill"), Lines({{kTargetBackBuffer, 4, 6, -1, 10, 90, 30, 90, 20, 70, 10, 90}}));
    EXPECT_EQ(pen_state().x, -1);
}

TEST_F(Primitives, NewCursorColourRedrawsOnlyOnChange) {
    const int one = 1, two = 2;
    EXPECT_EQ(newcur(&one), 1);
    // The cursor colour is already 1 after start-up, so asking for 1 draws nothing.
    EXPECT_TRUE(window_calls().empty());
    EXPECT_EQ(newcur(&two), 2);
    EXPECT_EQ(calls_of("xor").size(), 12u);  // off in the old pen, on in the new
    EXPECT_EQ(calls_of("forget_cursor_pen").size(), 1u);

    vel_putenv("PATCH4394=yes");
    start_graphics(200, 103);
    newcur(&one);
    EXPECT_EQ(calls_of("xor").size(), 12u);
}

TEST_F(Primitives, CursorIsMovedAndRequestStored) {
    const int x = 40, y = 30;
    cursho(&x, &y);
    // Shown at the origin since start-up: hidden there, shown at (40, 70).
    const Lines xors = calls_of("xor");
    // The entries are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(xors.size(), 12u);
    EXPECT_EQ(xors[0], std::vector<int>({-4, -4, 4, -4, 0}));
    // Entries 0 to 5 hide the old cross and 6 to 11 show the new one, sides first. Entry 10 is
    // thus the first bar, reaching 8 pixels either side of x 40, while the box sides reach 4.
    EXPECT_EQ(xors[10], std::vector<int>({32, 70, 48, 70, 0}));
    int rx, ry;
    get_cursor_request(&rx, &ry);
    EXPECT_EQ(rx, 40);
    // The request is kept in window pixels: 100 - 30 = 70.
    EXPECT_EQ(ry, 70);
    window_calls().clear();
    cursho(&x, &y);
    EXPECT_TRUE(window_calls().empty());
    // 500 lies beyond xmax 199, so the request is dropped and the earlier one stays.
    const int outside = 500;
    store_cursor_request(&outside, &y);
    get_cursor_request(&rx, &ry);
    EXPECT_EQ(rx, 40);
}

TEST_F(Primitives, DirtyRectangleWidensAtEveryRead) {
    reset_dirty_rectangle();
    begin_dirty_rectangle();
    move(50, 40);
    draw(60, 45, 1);
    end_dirty_rectangle();
    draw(190, 99, 1);  // not accumulated any more
    int xmin, xmax, ymin, ymax;
    // The line spans x 50..60 and y 40..45, and a read adds 2 on each side. The widened box is
    // stored, so the second read starts from 48..62 and gives 46 for xmin.
    get_dirty_rectangle(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmin, 48);
    EXPECT_EQ(xmax, 62);
    EXPECT_EQ(ymin, 38);
    EXPECT_EQ(ymax, 47);
    get_dirty_rectangle(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmin, 46);
    EXPECT_EQ(ymax, 49);
    // Clipped to the extent.
    for (int i = 0; i < 30; ++i) get_dirty_rectangle(&xmin, &xmax, &ymin, &ymax);
    // Thirty reads add 60 pixels on each side: xmin 46 - 60 stops at 0 and ymax 49 + 60 = 109
    // stops at 100.
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(ymin, 0);
    EXPECT_EQ(ymax, 100);
}

TEST_F(Primitives, EmptyDirtyRectangleIsInverted) {
    reset_dirty_rectangle();
    // The minima start at the largest coordinates and the maxima at 0, so the first point
    // accumulated replaces both.
    EXPECT_EQ(pen_state().dirty_xmin, 199);
    EXPECT_EQ(pen_state().dirty_ymin, 100);
    EXPECT_EQ(pen_state().dirty_xmax, 0);
}

TEST_F(Primitives, RasterTargetShiftsTheCoordinates) {
    const int xo = 20, top = 80, w = 50, h = 40;
    int status = -1;
    begin_raster_target(&xo, &top, &w, &h, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(calls_of("create_sprite"), Lines({{50, 40}}));
    // No pen counts as selected after the target changes, so the next draw has to select one.
    EXPECT_EQ(pen_state().current_colour, -1);
    const int on = 1;
    set_raster_routing(&on);
    move(20, 80);
    draw(30, 70, 5);
    // x is taken from the left edge and y downwards from the top: (30, 70) becomes (30 - 20, 80 -
    // 70).
    EXPECT_EQ(calls_of("line"), Lines({{kTargetRaster, 0, 0, 10, 10}}));
    EXPECT_TRUE(calls_of("xor").empty());  // not normal mode: no cursor toggle
}

TEST_F(DisplayTest, RasterTargetNeedsGraphics) {
    const int xo = 0, top = 0, w = 5, h = 5;
    int status = -1;
    begin_raster_target(&xo, &top, &w, &h, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(Primitives, PatternSlots) {
    int status = 7;
    const int reuse = 1, none = 0, stretch = 2, placement = 3, name_length = 5;
    struct Case {
        int slot, fg, bg, want_fg, want_bg;
    } cases[] = {
        {1, 5, 9, 5, 9},
        {2, 300, 4, 1, 4},  // beyond the palette: 1
        {3, 6, 6, 6, 0},    // background equal to foreground
        {4, 0, 0, 0, 1},
        {5, 3, 700, 3, 1},
        {6, 3, -1, 3, -1},  // no background
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        define_pattern_slot(&c.slot, &reuse, "x.bmp", &name_length, &c.fg, &c.bg, &stretch, &placement, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(pattern_slot(c.slot).defined, 1);
        EXPECT_EQ(pattern_slot(c.slot).foreground, c.want_fg);
        // A background equal to the foreground becomes 0, or 1 when the foreground is itself 0, so
        // the two stay distinct.
        EXPECT_EQ(pattern_slot(c.slot).background, c.want_bg);
    }
    // Slots outside 1..16 and -16..-1 do nothing.
    for (int n : {17, -17, 0}) {
        // 7 is a marker: finding it unchanged shows that the call returned without writing a
        // status.
        status = 7;
        define_pattern_slot(&n, &reuse, "x.bmp", &name_length, &cases[0].fg, &cases[0].bg, &stretch, &placement, &status);
        EXPECT_EQ(status, 7);
    }
    // A negative number removes the slot of that magnitude, here slot 1.
    const int del = -1;
    define_pattern_slot(&del, &none, "", &none, &none, &none, &none, &none, &status);
    EXPECT_EQ(pattern_slot(1).defined, 0);
    // The bitmap cannot be loaded: status 1, the slot stays undefined.
    const int two = 2, len = 5;
    // The table above defined slot 2, so the failed load also drops that earlier definition.
    define_pattern_slot(&two, &none, "y.bmp", &len, &cases[0].fg, &cases[0].bg, &stretch, &placement, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(pattern_slot(2).defined, 0);
}

TEST_F(Primitives, ColourRampShadesDownToFortyPercent) {
    const int c = 3, r = 100, g = 50, b = 0, start = 240, n = 2;
    define_colour_ramp(c, r, g, b, start, n);
    // k = 1: 70 % -> (70, 35, 0) percent; k = 2: 40 % -> (40, 20, 0).
    EXPECT_EQ(calls_of("palette"), Lines({{240, 178, 89, 0}, {241, 102, 51, 0}}));
    EXPECT_EQ(colour_ramp(3).start, 240);
    EXPECT_EQ(colour_ramp(3).length, 2);
}

TEST_F(Primitives, SettingTheCursorColourRenewsTheCross) {
    const int pen = 1, r = 10, g = 20, b = 30;
    set_pen_rgb_percent(pen, r, g, b);
    EXPECT_EQ(calls_of("palette"), Lines({{1, 25, 51, 76}}));
    EXPECT_EQ(calls_of("forget_cursor_pen").size(), 1u);
    EXPECT_EQ(calls_of("forget_highlight_pen").size(), 1u);  // the rubber band uses colour 1 too
    EXPECT_EQ(calls_of("xor").size(), 12u);
    const int outside = 256;
    window_calls().clear();
    set_pen_rgb_percent(outside, r, g, b);
    EXPECT_TRUE(window_calls().empty());
}

TEST_F(Primitives, MakingRoomForARampShortensOrMovesOthers) {
    struct Case {
        int start, length;         // the other colour's ramp
        int want_start, want_length;
    } cases[] = {
        {100, 10, 100, 0},   // covered entirely
        {95, 10, 95, 5},     // its end is covered: keeps 95..99
        {105, 10, 110, 5},   // its start is covered: moves behind the new range
        {90, 30, 90, 10},    // holds the new range inside: keeps 90..99
        {120, 5, 120, 5},    // apart
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        // ColourRamp holds the length before the start, the reverse of the table's order.
        colour_ramp(9) = ColourRamp{c.length, c.start};
        const int colour = 4, start = 100, length = 10;
        // The new range is 100..109 inclusive. A ramp at 90..119 keeps only the part before it;
        // its entries 110..119 are given up.
        make_room_for_ramp(colour, start, length);
        EXPECT_EQ(colour_ramp(9).start, c.want_start);
        EXPECT_EQ(colour_ramp(9).length, c.want_length);
    }
}

TEST_F(Primitives, MarkersFollowTheNodeRepresentation) {
    curoff();
    const int x = 50, y = 50, pen = 2;
    draw_node_marker("A", &x, &y, &pen);
    ASSERT_EQ(window_calls().back().op, "text:A");
    EXPECT_EQ(window_calls().back().args, std::vector<int>({kTargetBackBuffer, 47, 44, 2, 0}));

    vel_putenv("GNODE_REPRESENTATION=3");
    vel_putenv("GNODE_SIZE_X=4");
    start_graphics(200, 103);
    curoff();
    draw_node_marker("A", &x, &y, &pen);
    // The x size 4 is a half width, giving 46..54; the y size is not set here and stays at 5,
    // giving 45..55.
    EXPECT_EQ(calls_of("line"), Lines({{-2, 54, 45, 46, 45},
                                      {-2, 46, 45, 46, 55},
                                      {-2, 46, 55, 54, 55},
                                      {-2, 54, 55, 54, 45}}));
    window_calls().clear();
    const int half = 1;
    const int edge = 199;
    draw_plus_marker(edge, y, half, pen);  // half size 1 counts as 2; kept inside
    // The horizontal bar would run from 197 to 201 and is cut at 199.
    EXPECT_EQ(calls_of("line"), Lines({{-2, 197, 50, 199, 50}, {-2, 199, 52, 199, 48}}));
}

TEST_F(Primitives, TextSitsOnTheCurrentPosition) {
    move(30, 20);
    const int length = 3, colour = 5;
    galtex("abc", &length, &colour);
    ASSERT_EQ(calls_of("text:abc").size(), 1u);
    // y 20 is row 80 in the window, and the text is placed 13 pixels higher, at 67.
    EXPECT_EQ(calls_of("text:abc")[0], std::vector<int>({kTargetBackBuffer, 30, 67, 5, 1}));
}

TEST_F(Primitives, BoxEraseAndNewPage) {
    const int x1 = 10, y1 = 20, x2 = 30, y2 = 40;
    bleras(x1, y1, x2, y2);
    // Right and bottom are one past the area, which also takes two rows below y1: rows 60..82 are
    // y 40 down to 18. The clear_area call names the same rows unflipped, as x1, x2, ymin, ymax.
    EXPECT_EQ(calls_of("partial_clear"), Lines({{10, 60, 31, 83}}));
    EXPECT_EQ(calls_of("clear_area"), Lines({{10, 30, 18, 40}}));
    EXPECT_EQ(calls_of("xor").size(), 6u);
    window_calls().clear();
    spage();
    EXPECT_EQ(calls_of("clear_window").size(), 1u);
    EXPECT_EQ(calls_of("clear_offscreen").size(), 1u);
    invert_box(&x1, &y1, &x2, &y2);
    // Width and height count both edges: 30 - 10 + 1 = 21.
    EXPECT_EQ(calls_of("invert"), Lines({{kTargetBackBuffer, 10, 60, 21, 21}}));
}

TEST_F(Primitives, RubberBandLinesAreXorDrawnOnTheWindow) {
    window_layer_words().rubber_band_mode = 1;
    move(10, 10);
    draw(20, 20, 3);
    // The last word is 1, where the cursor's segments have 0, and the requested colour 3 is not
    // used. The cross is still shown but is not toggled in this mode, so this is the only xor
    // call.
    EXPECT_EQ(calls_of("xor"), Lines({{10, 90, 20, 80, 1}}));
    EXPECT_TRUE(calls_of("pen").empty());
    EXPECT_TRUE(calls_of("line").empty());
}

}  // namespace
