// HIDE draws on the off-screen window: a cube in front of a larger cube in
// an isometric view loses the back cube's edges behind it (or shows them in
// the hidden pen), keeps the visible ones, and two cubes that pass through
// each other get the lines where their faces meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "model/public/velko_api.h"
#include "shell/bridge.h"

namespace {

void enter(const char *line) { bridge_enter_line(line); }

// The colour of a pixel within two pixels of the world point that differs
// from the background (the corner pixel of the window); 0 when none does.
uint32_t colour_near(const double world[3]) {
    int px = 0, py = 0;
    convertwc2sc(world, &px, &py);
    py = window_extent().ymax - py;
    const uint32_t background = gwin_pixel(0, 0, 0);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (gwin_pixel(0, px + dx, py + dy) != background) return gwin_pixel(0, px + dx, py + dy) | 1u << 31;
    return 0;
}

bool drawn_near(const double world[3]) { return colour_near(world) != 0; }

class HiddenLinePicture : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("PLANIMETRIC");
        enter("KILL all");
        enter("SEE all");
    }
    void TearDown() override {
        enter("KILL all");
        enter("PLANIMETRIC");
        enter("CLEAR");
    }
    static void cubes(const char *back_corner, const char *back_outline) {
        enter("MOVE (0,0,0)");
        enter("SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;");
        enter(back_corner);
        enter(back_outline);
        enter("ISOMETRIC 1");
        enter("FIT");
    }
};

// Both methods: edges segment by segment (HIDE) and faces as polygons
// (HIDE alg).
TEST_F(HiddenLinePicture, EdgesBehindTheFrontCubeAreLeftOutOrDrawnWithTheHiddenPen) {
    cubes("MOVE (12,4,-20)", "SOLID;(32,4,-20),(32,24,-20),(12,24,-20),(12,4,-20);u20;");
    // An edge of the back cube behind the front one, and a visible one.
    const double hidden[3] = {12, 14, 0}, visible[3] = {32, 14, 0}, front[3] = {5, 0, 10};
    ASSERT_TRUE(drawn_near(hidden)) << "the wire picture draws every edge";
    for (const std::string method : {"HIDE", "HIDE alg"}) {
        SCOPED_TRACE(method);
        enter("CLEAR");
        enter(method.c_str());
        EXPECT_FALSE(drawn_near(hidden));
        EXPECT_TRUE(drawn_near(visible));
        EXPECT_TRUE(drawn_near(front));
        // The back cube's own far edges are hidden by its faces.
        const double far_edge[3] = {32, 24, -10};
        EXPECT_FALSE(drawn_near(far_edge));
        enter("CLEAR");
        enter((method + (method == "HIDE" ? " m=2" : ", m=2")).c_str());
        // The hidden edges come back in the hidden pen, the visible ones keep
        // their own.
        const uint32_t own = colour_near(visible);
        EXPECT_NE(own, 0u);
        for (const double *p : {hidden, far_edge}) {
            EXPECT_NE(colour_near(p), 0u);
            EXPECT_NE(colour_near(p), own);
        }
    }
}

// HIDE inside DUMP writes the same picture into the plot file: drawn back
// on a clear window it lacks the hidden edge and has the visible ones.
TEST_F(HiddenLinePicture, APlotFileOfHideHoldsOnlyTheVisibleEdges) {
    cubes("MOVE (12,4,-20)", "SOLID;(32,4,-20),(32,24,-20),(12,24,-20),(12,4,-20);u20;");
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("velko_hide_" + std::to_string(getpid()));
    const std::string dump = "DUMP '" + base.string() + "', HIDE", draw = "DRAW '" + base.string() + "'";
    enter("CLEAR");
    enter(dump.c_str());
    enter("CLEAR");
    const double hidden[3] = {12, 14, 0}, visible[3] = {32, 14, 0};
    ASSERT_FALSE(drawn_near(visible));
    enter(draw.c_str());
    EXPECT_TRUE(drawn_near(visible));
    EXPECT_FALSE(drawn_near(hidden));
    std::filesystem::path written = base;
    written += ".plo";
    EXPECT_TRUE(std::filesystem::remove(written));
}

TEST_F(HiddenLinePicture, CubesPassingThroughEachOtherGetTheirIntersectionLines) {
    cubes("MOVE (5,5,5)", "SOLID;(15,5,5),(15,15,5),(5,15,5),(5,5,5);u10;");
    // The top face of the front cube (z = 10) meets the face x = 5 of the
    // other along a line from (5, 5, 10) to (5, 10, 10); its middle lies on
    // no edge of either cube.
    const double cut[3] = {5, 7.5, 10};
    for (const char *method : {"HIDE", "HIDE alg"}) {
        SCOPED_TRACE(method);
        enter("CLEAR");
        enter(method);
        EXPECT_TRUE(drawn_near(cut));
    }
}

// The colours within two pixels of the world point, background apart.
std::set<uint32_t> colours_near(const double world[3]) {
    int px = 0, py = 0;
    convertwc2sc(world, &px, &py);
    py = window_extent().ymax - py;
    const uint32_t background = gwin_pixel(0, 0, 0);
    std::set<uint32_t> out;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (gwin_pixel(0, px + dx, py + dy) != background) out.insert(gwin_pixel(0, px + dx, py + dy));
    return out;
}

// What is drawn at points along every edge of two cubes passing through
// each other, by one method: nothing (0), the visible colour (1, also where
// a hidden line crosses it) or only another colour (2), in sampling order.
std::vector<int> edge_samples(const char *statement, uint32_t visible) {
    enter("CLEAR");
    enter(statement);
    // The corners of the two cubes (the second one shifted off the
    // isometric diagonal, so that no edges coincide on the screen).
    const double corner[2][3] = {{0, 0, 0}, {200, 100, 150}};
    std::vector<int> out;
    for (const auto &c : corner)
        for (int axis = 0; axis < 3; ++axis)
            for (int k = 0; k < 4; ++k)
                for (double t : {0.3, 0.5, 0.7}) {
                    double p[3];
                    p[axis] = c[axis] + t * 400;
                    p[(axis + 1) % 3] = c[(axis + 1) % 3] + 400 * (k & 1);
                    p[(axis + 2) % 3] = c[(axis + 2) % 3] + 400 * ((k >> 1) & 1);
                    const std::set<uint32_t> colours = colours_near(p);
                    out.push_back(colours.empty() ? 0 : colours.count(visible) ? 1 : 2);
                }
    return out;
}

// Both methods agree, edge point by edge point, on what is visible, hidden
// (drawn in the hidden pen) or left out, in a parallel and a strongly
// perspective view.
TEST_F(HiddenLinePicture, TheTwoMethodsAgreeOnEveryEdge) {
    enter("MOVE (0,0,0)");
    enter("SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0);u400;");
    enter("MOVE (200,100,150)");
    enter("SOLID;(600,100,150),(600,500,150),(200,500,150),(200,100,150);u400;");
    for (const char *view : {"ISOMETRIC 1", "PERSPECTIVE", "ANGLE 30", "ELEVATION 25", "VISTA 60"}) {
        SCOPED_TRACE(view);
        enter(view);
        const bool parallel = std::string(view) == "ISOMETRIC 1";
        if (!parallel) enter("FIT");
        ASSERT_EQ(view_state().is_3d, parallel ? 0 : 1);
        // The visible colour: the wire picture's.
        enter("CLEAR");
        enter("SHOW");
        const double edge[3] = {200, 0, 0};
        ASSERT_EQ(colours_near(edge).size(), 1u);
        const uint32_t visible = *colours_near(edge).begin();
        for (const char *pen : {"", "m=2"}) {
            SCOPED_TRACE(pen);
            const std::string segments_statement = std::string("HIDE ") + pen,
                              polygons_statement = std::string("HIDE alg") + (*pen ? ", " : "") + pen;
            const std::vector<int> segments = edge_samples(segments_statement.c_str(), visible),
                                   polygons = edge_samples(polygons_statement.c_str(), visible);
            EXPECT_EQ(segments, polygons);
            // Visible edges and hidden ones (left out or in the hidden pen).
            EXPECT_NE(std::count(segments.begin(), segments.end(), 1), 0);
            EXPECT_NE(std::count(segments.begin(), segments.end(), *pen ? 2 : 0), 0);
        }
    }
}

// Pixels drawn within `half` pixels of the world point.
int drawn_pixels_near(const double world[3], int half) {
    int px = 0, py = 0;
    convertwc2sc(world, &px, &py);
    py = window_extent().ymax - py;
    const uint32_t background = gwin_pixel(0, 0, 0);
    int count = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) count += gwin_pixel(0, px + dx, py + dy) != background;
    return count;
}

// A hatched surface partly under a solid: HIDE hatches the part that is
// seen and leaves the covered part blank.
TEST_F(HiddenLinePicture, AHatchedSurfaceIsHatchedWhereItIsSeen) {
    const std::vector<HatchEntry> table = hatch_table_save();
    const int hatching = style_state().hatching;
    enter("HATCH 7 = m3, 45 (20), 135 (20)");
    enter("MOVE (100,100,0)");
    enter("FACES;(600,100,0),(600,600,0),(100,600,0),(100,100,0),no;");
    enter("LAST 1");
    enter("HATCH 7");
    enter("ALL");
    enter("MOVE (300,300,50)");
    enter("SOLID;(800,300,50),(800,800,50),(300,800,50),(300,300,50);u100;");
    const double seen[3] = {200, 200, 0}, covered[3] = {450, 450, 0};
    enter("CLEAR");
    enter("HIDE");
    EXPECT_GT(drawn_pixels_near(seen, 15), 20);
    EXPECT_EQ(drawn_pixels_near(covered, 15), 0);
    enter("HATCH off");
    enter("CLEAR");
    enter("HIDE");
    EXPECT_EQ(drawn_pixels_near(seen, 15), 0);
    hatch_table_restore(table);
    style_state().hatching = hatching;
}

// The colours that fill at least `least` pixels of the window, background
// apart.
std::set<uint32_t> fill_colours(int least) {
    std::map<uint32_t, int> count;
    const uint32_t background = gwin_pixel(0, 0, 0);
    const WindowExtent &e = window_extent();
    for (int y = e.ymin; y <= e.ymax; y += 2)
        for (int x = e.xmin; x <= e.xmax; x += 2) ++count[gwin_pixel(0, x, y)];
    std::set<uint32_t> out;
    for (const auto &c : count)
        if (c.first != background && c.second >= least) out.insert(c.first);
    return out;
}

// SHADE of a cube with a fill colour, turned so that its three visible
// faces meet the viewing direction at different angles: three shades, in a
// parallel view (row by row) and in a perspective one (as polygons).
TEST_F(HiddenLinePicture, ShadeFillsTheThreeVisibleFacesOfACubeInThreeShades) {
    enter("MOVE (0,0,0)");
    enter("SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0);u400;");
    enter("LAST 1");
    enter("MODIFY col=7");
    enter("ZROTATE 20");
    enter("ALL");
    enter("ISOMETRIC 1");
    for (const char *view : {"", "PERSPECTIVE"}) {
        SCOPED_TRACE(*view ? "perspective" : "parallel");
        if (*view) {
            enter(view);
            enter("FIT");
        }
        ASSERT_EQ(view_state().is_3d, *view ? 1 : 0);
        enter("CLEAR");
        ASSERT_TRUE(fill_colours(50).empty());
        enter("SHADE");
        EXPECT_EQ(fill_colours(50).size(), 3u);
    }
}

}  // namespace
