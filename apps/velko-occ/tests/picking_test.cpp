// Picking in the running program: a ray through overlapping items keeps the
// piece nearer to the viewer; the snap kinds compete in their fixed order;
// point words and pick statements answered by clicks fed through the
// graphics window's event queue store the snapped model point; the
// vector-drawing words take clicked points until the same point comes
// twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/picking/item_geometry.h"
#include "graphics/picking/mouse_views.h"
#include "graphics/picking/pick_front.h"
#include "graphics/picking/pick_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/grid.h"
#include "graphics/views/view_operations.h"
#include "gwin/graphics_start.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_services.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/window_events.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"
#include "shell/bridge.h"

namespace {

std::deque<Click> &g_clicks = scripted_clicks();
std::vector<int> &g_shapes = scripted_shapes();

class Picking : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared = (bridge_enter_line("POINTS P1\\P30"), bridge_enter_line("NUMERICS V1\\V30"), true);
        (void)declared;
        bridge_enter_line("KILL all");
        // Snapped points lie at the current point's height.
        bridge_enter_line("MOVE (0,0,0)");
        gwin_clear_events(0);
        poll_wait_reset();
        g_clicks.clear();
        g_shapes.clear();
        gwin_set_event_pump(scripted_pump);
    }
    void TearDown() override {
        g_clicks.clear();
        gwin_clear_events(0);
        poll_wait_reset();
    }
    static void point_of(const char *name, double p[3]) { ASSERT_EQ(hst_get_pnt(name, 0, p), 0) << name; }
    static void expect_point(const double p[3], double x, double y, double z, double tolerance = 1e-9) {
        EXPECT_NEAR(p[0], x, tolerance);
        EXPECT_NEAR(p[1], y, tolerance);
        EXPECT_NEAR(p[2], z, tolerance);
    }
};

TEST_F(Picking, ARayThroughOverlappingItemsKeepsThePieceNearerTheViewer) {
    // The plan view looks down the z axis: of two lines over each other the
    // upper one is nearer, whichever was made first; a line nearer to the
    // pick point in the view wins whatever its depth.
    const struct {
        const char *first, *second;
        bool high_first;
    } orders[] = {{"(0,500,0)", "(0,500,50)", false}, {"(0,500,50)", "(0,500,0)", true}};
    for (const auto &o : orders) {
        bridge_enter_line("KILL all");
        bridge_enter_line((std::string("MOVE ") + o.first).c_str());
        bridge_enter_line((std::string("LINES 1;") + (o.high_first ? "(1000,500,50)" : "(1000,500,0)") + ";;").c_str());
        bridge_enter_line((std::string("MOVE ") + o.second).c_str());
        bridge_enter_line((std::string("LINES 1;") + (o.high_first ? "(1000,500,0)" : "(1000,500,50)") + ";;").c_str());
        double p[3] = {400, 503, 0};
        ASSERT_EQ(pick_by_raytrace(p, kSnapOnItem | kSnapRayWalk, ""), 0);
        EXPECT_EQ(pick_state().nearest.a[2], 50.0) << o.first;
        EXPECT_NEAR(p[2], 50.0, 1e-9);
    }
    // A third line lower but nearer to the pick point in the view.
    bridge_enter_line("MOVE (0,502,-100)");
    bridge_enter_line("LINES 1;(1000,502,-100);;");
    double p[3] = {400, 503, 0};
    ASSERT_EQ(pick_by_raytrace(p, kSnapOnItem | kSnapRayWalk, ""), 0);
    EXPECT_EQ(pick_state().nearest.a[1], 502.0);
    expect_point(p, 400, 502, -100);
}

TEST_F(Picking, SnapKindsCompeteInTheirOrder) {
    // A short line whose end and middle both lie within the aperture, a long
    // one whose ends are far, and a line crossing the long one.
    bridge_enter_line("MOVE (500,800,0)");
    bridge_enter_line("LINES 1;(512,800,0);;");
    bridge_enter_line("MOVE (0,500,0)");
    bridge_enter_line("LINES 1;(1000,500,0);;");
    bridge_enter_line("MOVE (700,300,0)");
    bridge_enter_line("LINES 1;(700,700,0);;");
    const struct {
        double at[3], current[3];
        unsigned mask;
        int status;
        double snapped[3];
        char letter;
    } cases[] = {
        // End before mid point, though the mid point is nearer.
        {{504, 801, 0}, {0, 0, 0}, kSnapEnd | kSnapMid | kSnapRayWalk, 0, {500, 800, 0}, 'E'},
        {{504, 801, 0}, {0, 0, 0}, kSnapMid | kSnapRayWalk, 0, {506, 800, 0}, 'N'},
        // The ends of the long line are out of reach: its middle wins.
        {{498, 501, 0}, {0, 0, 0}, kSnapEnd | kSnapMid | kSnapRayWalk, 0, {500, 500, 0}, 'N'},
        // Two lines under the cursor meet; one line alone gives no
        // intersection and the next kind (on item) applies.
        {{703, 502, 0}, {0, 0, 0}, kSnapIntersection | kSnapOnItem | kSnapRayWalk, 0, {700, 500, 0}, 'X'},
        {{702, 350, 0}, {0, 0, 0}, kSnapIntersection | kSnapOnItem | kSnapRayWalk, 0, {700, 350, 0}, 'L'},
        // On the item: where the line from the current point through the
        // pick point crosses it, or, seen edge-on from the current point,
        // the foot from the pick point.
        {{300, 502, 0}, {300, 900, 0}, kSnapOnItem | kSnapRayWalk, 0, {300, 500, 0}, 'L'},
        {{302, 502, 0}, {300, 900, 0}, kSnapOnItem | kSnapRayWalk, 0, {300 + 800.0 / 398, 500, 0}, 'L'},
        {{302, 502, 0}, {1200, 500, 0}, kSnapOnItem | kSnapRayWalk, 0, {302, 500, 0}, 'L'},
        // The perpendicular from the current point lies on the item.
        {{503, 799, 0}, {504, 900, 0}, kSnapPerpendicular | kSnapRayWalk, 0, {504, 800, 0}, 'N'},
        // Nothing under the cursor: the free point, or no snap at all.
        {{300, 300, 0}, {0, 0, 0}, kSnapEnd | kSnapFree | kSnapRayWalk, 0, {300, 300, 0}, 'S'},
        {{300, 300, 0}, {0, 0, 0}, kSnapEnd | kSnapRayWalk, 1, {300, 300, 0}, ' '},
    };
    for (const auto &c : cases) {
        smt_vec_set_cc(c.current);
        double p[3] = {c.at[0], c.at[1], c.at[2]};
        OutputCapture out;
        EXPECT_EQ(pick_by_raytrace(p, c.mask, ""), c.status) << c.at[0] << "," << c.at[1];
        expect_point(p, c.snapped[0], c.snapped[1], c.snapped[2], 1e-6);
        EXPECT_EQ(last_snap_letter(), c.letter) << c.at[0] << "," << c.at[1];
        EXPECT_EQ(out.text().rfind("Snap: ", 0) == 0, c.status == 0) << out.text();
    }
}

TEST_F(Picking, ArcsSnapAtTheirEndsMiddleTangentAndRadius) {
    // A quarter circle about (500,500) of radius 100 from (600,500).
    const int layer = 1, pen = 1;
    const double centre[3] = {500, 500, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    const double radius = 100, sweep = kHalfPi;
    int id = 0, error = 0;
    ASSERT_TRUE(addarc(&layer, centre, start, normal, &radius, &sweep, &pen, &id, &error));
    const double r2 = 0.7071067811865476 * 100;
    // The tangent from (500,800): 100^2 / 300 along the line to the centre,
    // sqrt(100^2 - (100^2 / 300)^2) across it, on the pick point's side.
    const double along = 10000.0 / 300, across = std::sqrt(10000.0 - along * along);
    const struct {
        double at[2];
        unsigned mask;
        double snapped[2];
        char letter;
    } cases[] = {
        {{601, 503}, kSnapEnd | kSnapMid | kSnapRayWalk, {600, 500}, 'E'},
        {{502, 598}, kSnapEnd | kSnapRayWalk, {500, 600}, 'E'},
        {{500 + r2 + 1, 500 + r2 - 2}, kSnapMid | kSnapRayWalk, {500 + r2, 500 + r2}, 'N'},
        {{500 + across, 500 + along + 2}, kSnapTangent | kSnapRayWalk, {500 + across, 500 + along}, 'T'},
        {{585, 565}, kSnapOnItem | kSnapRayWalk, {500 + 85 * 100 / std::hypot(85, 65), 500 + 65 * 100 / std::hypot(85, 65)}, 'L'},
    };
    const double current[3] = {500, 800, 0};
    for (const auto &c : cases) {
        smt_vec_set_cc(current);
        double p[3] = {c.at[0], c.at[1], 0};
        OutputCapture out;
        ASSERT_EQ(pick_by_raytrace(p, c.mask, ""), 0) << c.letter;
        EXPECT_EQ(last_snap_letter(), c.letter);
        expect_point(p, c.snapped[0], c.snapped[1], 0, 1e-6);
    }
}

TEST_F(Picking, APointVariableCompetesByDistance) {
    bridge_enter_line("MOVE (0,500,0)");
    bridge_enter_line("LINES 1;(1000,500,0);;");
    bridge_enter_line("POINTS NEAR");
    bridge_enter_line("NEAR = (400,502,0)");
    double p[3] = {401, 503, 0};
    OutputCapture out;
    ASSERT_EQ(pick_by_raytrace(p, kSnapOnItem | kSnapVariable | kSnapRayWalk, ""), 0);
    expect_point(p, 400, 502, 0);
    EXPECT_EQ(last_snap_letter(), 'P');
    EXPECT_EQ(out.text(), "Snap: point variable NEAR\n");
}

TEST_F(Picking, IntersectionsMeetArcsAndPassOverParallelLines) {
    const double aperture = pick_aperture();
    pick_aperture() = 5;  // model units
    // The upper half of the circle about (500,500) of radius 30 and the
    // line y = 520 across it: they meet at x = 500 -+ sqrt(500).
    const int layer = 1, pen = 1;
    const double centre[3] = {500, 500, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    const double radius = 30, half_turn = kPi;
    int id = 0, error = 0;
    ASSERT_TRUE(addarc(&layer, centre, start, normal, &radius, &half_turn, &pen, &id, &error));
    bridge_enter_line("MOVE (0,520,0)");
    bridge_enter_line("LINES 1;(1000,520,0);;");
    // A line just below the centre crosses the circle off the arc only.
    bridge_enter_line("MOVE (0,498,0)");
    bridge_enter_line("LINES 1;(1000,498,0);;");
    // Two parallel lines and one across them.
    bridge_enter_line("MOVE (0,800,0)");
    bridge_enter_line("LINES 1;(1000,800,0);;");
    bridge_enter_line("MOVE (0,802,0)");
    bridge_enter_line("LINES 1;(1000,802,0);;");
    bridge_enter_line("MOVE (403,750,0)");
    bridge_enter_line("LINES 1;(403,900,0);;");
    const double root = std::sqrt(500.0);
    const struct {
        double at[2];
        double snapped[2];
        char letter;
    } cases[] = {
        {{478, 521}, {500 - root, 520}, 'X'},
        {{523, 519}, {500 + root, 520}, 'X'},
        // Near the arc's end, where the line crosses the circle off the
        // arc's sweep, no crossing counts: the point on the item.
        {{470.5, 499}, {470.5, 498}, 'L'},
        // The parallel line nearer than the crossing one is passed over.
        {{400, 800.5}, {403, 800}, 'X'},
    };
    for (const auto &c : cases) {
        const double above[3] = {c.at[0], 900, 0};
        smt_vec_set_cc(above);
        double p[3] = {c.at[0], c.at[1], 0};
        ASSERT_EQ(pick_by_raytrace(p, kSnapIntersection | kSnapOnItem | kSnapRayWalk, ""), 0) << c.at[0];
        EXPECT_EQ(last_snap_letter(), c.letter) << c.at[0] << "," << c.at[1];
        expect_point(p, c.snapped[0], c.snapped[1], 0, 1e-6);
    }
    pick_aperture() = aperture;
}

TEST_F(Picking, GridSnapLandsOnTheNearestGridPoint) {
    GridSettings &g = grid_settings();
    const GridSettings saved = g;
    g.spacing[0] = g.spacing[1] = 5;
    const double aperture = pick_aperture();
    pick_aperture() = 4;
    double p[3] = {12.4, 7.6, 0};
    {
        OutputCapture out;
        ASSERT_EQ(pick_by_raytrace(p, kSnapGrid, ""), 0);
        EXPECT_EQ(out.text(), "Snap: grid point\n");
    }
    expect_point(p, 10, 10, 0);
    // Out of reach of the aperture: no snap.
    pick_aperture() = 2;
    double q[3] = {12.4, 7.6, 0};
    EXPECT_EQ(pick_by_raytrace(q, kSnapGrid, ""), 1);

    // From the command language: SET latch= and seltol= give the mask and
    // aperture of an L word without a letter, answered by a click.
    bridge_enter_line("SET seltol=8, latch=G");
    g.spacing[0] = g.spacing[1] = 50;
    g_clicks.push_back(click_at(254, 147, 0));
    bridge_enter_line("P1 = L");
    point_of("P1", p);
    expect_point(p, 250, 150, 0);
    bridge_enter_line("SET seltol=2.5%, latch=XELS");
    EXPECT_EQ(snap_mask(), kStartupSnapMask);
    EXPECT_DOUBLE_EQ(pick_aperture(), -0.025);
    g = saved;
    pick_aperture() = aperture;
}

TEST_F(Picking, APointWordAnsweredByAClickStoresTheSnappedPoint) {
    bridge_enter_line("MOVE (200,300,0)");
    bridge_enter_line("LINES 1;(600,300,0);;");
    // LE: the end point near the click; J: the clicked point itself, to the
    // nearest pixel.
    g_clicks.push_back(click_at(597, 302, 0));
    bridge_enter_line("P1 = LE");
    double p[3];
    point_of("P1", p);
    expect_point(p, 600, 300, 0);

    const Click c = click_at(250, 700, 0);
    g_clicks.push_back(c);
    bridge_enter_line("P2 = J");
    point_of("P2", p);
    const double pixel = 1050.0 / (window_extent().ymax + 1);
    expect_point(p, 250, 700, 0, 2 * pixel);

    // The button whose event code is 2 cancels: the word gives the current
    // point.
    const int cancel_button = graphics_start_state().right_button == 2 ? 3 : 2;
    bridge_enter_line("MOVE (10,20,30)");
    g_clicks.push_back(click_at(400, 400, 0, cancel_button));
    bridge_enter_line("P2 = J");
    point_of("P2", p);
    expect_point(p, 10, 20, 30);
}

TEST_F(Picking, ThePointerIsSnappedAsItMovesWhileASnappingInputWaits) {
    // Over the end of a line the cursor takes the end-point shape; away
    // from everything the plain one; the input's end puts it back.
    bridge_enter_line("MOVE (200,300,0)");
    bridge_enter_line("LINES 1;(600,300,0);;");
    Click over_end = click_at(598, 301, 0), away = click_at(300, 800, 0);
    over_end.button = away.button = 0;
    for (const Click &c : {over_end, away, click_at(598, 301, 0)}) g_clicks.push_back(c);
    const int shape = 0, end_code = 40, plain_code = 68;
    GUI_set_poll_cursor(shape, plain_code);
    const int plain = graphics_start_state().current_cursor;
    GUI_set_poll_cursor(shape, end_code);
    const int end_shape = graphics_start_state().current_cursor;
    GUI_set_poll_cursor(shape, plain_code);
    ASSERT_NE(plain, end_shape);
    bridge_enter_line("P6 = LE");
    // Asked before the first move, after it, after the second move.
    ASSERT_GE(g_shapes.size(), 3u);
    EXPECT_EQ(g_shapes[1], end_shape);
    EXPECT_EQ(g_shapes[2], plain);
    EXPECT_EQ(graphics_input_state().pick_mode, 0);
    // A point word that does not snap leaves the pointer alone.
    g_shapes.clear();
    for (const Click &c : {over_end, click_at(598, 301, 0)}) g_clicks.push_back(c);
    bridge_enter_line("P6 = J");
    ASSERT_GE(g_shapes.size(), 2u);
    EXPECT_EQ(g_shapes[1], plain);
}

TEST_F(Picking, SnapOnShowsAMarkerAtTheSnappedPointAndLockTakesThePointerThere) {
    bridge_enter_line("MOVE (200,300,0)");
    bridge_enter_line("LINES 1;(600,300,0);;");
    const Click end = click_at(600, 300, 0);
    Click near_end = click_at(597, 302, 0), away = click_at(300, 800, 0);
    near_end.button = away.button = 0;
    ASSERT_NE(near_end.x, end.x);
    struct Case {
        const char *snap;
        int drawn, kind, colour, pointer_moved;
    } cases[] = {
        {"SNAP off", 0, 0, 0, 0},
        {"SNAP on, shape=2", 1, 2, 1, 0},
        {"SNAP on, shape=3, m=5, lock", 1, 3, 5, 1},
    };
    for (const Case &c : cases) {
        bridge_enter_line(c.snap);
        snap_cursor_state() = SnapCursorState();
        // From elsewhere: a move to where the pointer already is is no move.
        g_clicks.push_back(away);
        g_clicks.push_back(near_end);
        g_clicks.push_back(click_at(597, 302, 0));
        SnapCursorState seen;
        int band_x = -1, move_x = -1;
        const int before = click_script().delivered;
        click_script().hook = [&](int delivered) {
            if (delivered != before + 2) return;
            seen = snap_cursor_state();
            band_x = graphics_input_state().last_x;
            move_x = graphics_input_state().last_move_x;
        };
        bridge_enter_line("P7 = LE");
        click_script().hook = nullptr;
        EXPECT_EQ(seen.drawn, c.drawn) << c.snap;
        EXPECT_EQ(snap_cursor_state().drawn, 0) << c.snap << ": the input's end erases the marker";
        if (c.drawn) {
            EXPECT_EQ(seen.kind, c.kind) << c.snap;
            EXPECT_EQ(seen.colour, c.colour) << c.snap;
            EXPECT_EQ(seen.x, end.x) << c.snap;
            EXPECT_EQ(seen.y, end.y) << c.snap;
        }
        // The band follows the snapped point while the marker does.
        EXPECT_EQ(band_x, c.drawn ? end.x : near_end.x) << c.snap;
        EXPECT_EQ(move_x, c.pointer_moved ? end.x : near_end.x) << c.snap;
        double p[3];
        point_of("P7", p);
        expect_point(p, 600, 300, 0);
    }
    bridge_enter_line("SNAP off");
}

TEST_F(Picking, SelectShowsTheItemUnderThePointerPreselected) {
    bridge_enter_line("MOVE (0,200,0)");
    bridge_enter_line("LINES 1;(1000,200,0);;");
    bridge_enter_line("MOVE (0,600,0)");
    bridge_enter_line("LINES 1;(1000,600,0);;");
    bridge_enter_line("POINTS Q");
    auto id_at = [](double y) {
        double p[3] = {500, y, 0};
        pick_by_raytrace(p, kSnapOnItem | kSnapRayWalk, "", false);
        return pick_state().nearest.item_id;
    };
    const int low = id_at(200), high = id_at(600);
    ASSERT_NE(low, high);
    int &pen = view_block().highlight_options[0];
    const int saved_pen = pen;
    pen = 2;
    Click over_low = click_at(500, 201, 0), over_high = click_at(500, 599, 0), away = click_at(500, 400, 0);
    over_low.button = over_high.button = away.button = 0;
    for (const Click &c : {over_low, over_high, away, click_at(500, 598, 0)}) g_clicks.push_back(c);
    // At each ask: the item shown pre-selected and the colour of the low
    // line's middle pixel.
    const Click middle = click_at(500, 200, 0);
    std::vector<int> shown;
    std::vector<uint32_t> colour;
    click_script().hook = [&](int) {
        shown.push_back(preselected_item());
        colour.push_back(gwin_pixel(0, middle.x, middle.y));
    };
    bridge_enter_line("SELECT l, Q");
    click_script().hook = nullptr;
    pen = saved_pen;
    ASSERT_GE(shown.size(), 4u);
    shown.resize(4);
    EXPECT_EQ(shown, (std::vector<int>{-1, low, high, -1}));
    EXPECT_NE(colour[1], colour[0]) << "the pre-selected line is drawn in the highlight pen";
    EXPECT_EQ(colour[2], colour[0]) << "and normally again when the pointer leaves it";
    EXPECT_EQ(preselected_item(), -1);
    double q[3];
    point_of("Q", q);
    EXPECT_NEAR(q[1], 600, 1e-9);
}

TEST_F(Picking, ARecordedPointIsReplayedWithoutAClick) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("velko_pick_journal_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    bridge_enter_line("MOVE (200,300,0)");
    bridge_enter_line("LINES 1;(600,300,0);;");
    const int length = 5, zero = 0;
    int status = -1;
    journal_start("point", &length, nullptr, &zero, &zero);
    g_clicks.push_back(click_at(203, 302, 0));
    bridge_enter_line("P4 = LE");
    journal_close(&status);
    EXPECT_EQ(status, 0);
    // The replay gives the same snapped point with no click to answer.
    bridge_enter_line("P4 = (0,0,0)");
    journal_replay_start("point", &status);
    ASSERT_EQ(status, 0);
    bridge_enter_line("P4 = LE");
    journal_replay_stop();
    double p[3];
    point_of("P4", p);
    expect_point(p, 200, 300, 0);
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}

TEST_F(Picking, SelectWithACursorPickTakesTheItemUnderTheClick) {
    bridge_enter_line("MOVE (0,200,0)");
    bridge_enter_line("LINES 1;(1000,200,0);;");
    bridge_enter_line("MOVE (0,600,0)");
    bridge_enter_line("LINES 1;(1000,600,0);;");
    bridge_enter_line("POINTS Q");
    const struct {
        double at[2], line;
    } cases[] = {{{500, 598}, 600}, {{300, 203}, 200}};
    for (const auto &c : cases) {
        g_clicks.push_back(click_at(c.at[0], c.at[1], 0));
        bridge_enter_line("SELECT l, Q");
        double q[3];
        point_of("Q", q);
        EXPECT_NEAR(q[1], c.line, 1e-9) << c.at[1];
    }
}

TEST_F(Picking, DigitisedVectorsEndWhenTheSamePointComesTwice) {
    bridge_enter_line("MOVE (100,100,0)");
    const Click a = click_at(400, 100, 0), b = click_at(400, 500, 0);
    for (const Click &c : {a, b, b}) g_clicks.push_back(c);
    bridge_enter_line("LINES;qj;;");
    // The current point is the last point of the line; the clicks are used
    // up (the third one ended the input).
    double last[3];
    const double pixel = 1050.0 / (window_extent().ymax + 1);
    bridge_enter_line("P5 = C");
    point_of("P5", last);
    expect_point(last, 400, 500, 0, 2 * pixel);
    EXPECT_TRUE(g_clicks.empty());
}

// Restores the view a test changed.
class SavedView {
public:
    SavedView() : parameters_(view_parameters()), state_(view_state()) {}
    ~SavedView() {
        view_parameters() = parameters_;
        view_state() = state_;
    }
    SavedView(const SavedView &) = delete;
    SavedView &operator=(const SavedView &) = delete;

private:
    ViewParameters parameters_;
    ViewState state_;
};

TEST_F(Picking, MouseDragsPanAndZoomAboutThePointer) {
    SavedView saved;
    bridge_enter_line("MOVE (0,0,0)");
    bridge_enter_line("LINES 1;(1000,1000,0);;");
    const GwinInputHooks &h = gwin_input_hooks();
    ASSERT_NE(h.pan_view, nullptr);
    ASSERT_NE(h.zoom_at, nullptr);
    // A pan moves the model point under the pointer along with it.
    const Click m = click_at(400, 400, 0);
    h.pan_view(m.x, m.y, m.x + 40, m.y + 25);
    Click after = click_at(400, 400, 0);
    EXPECT_NEAR(after.x, m.x + 40, 1);
    EXPECT_NEAR(after.y, m.y + 25, 1);
    // A drag that starts within 2 pixels of the edge does nothing.
    const double xmin = view_parameters().xmin;
    h.pan_view(1, m.y, m.x, m.y);
    EXPECT_EQ(view_parameters().xmin, xmin);

    // Zooms at the pointer keep the model point under it; one step does
    // nothing, 25 steps act as 10; zooming out undoes zooming in.
    const ViewParameters start = view_parameters();
    const Click z = click_at(300, 600, 0);
    struct Result {
        double per_pixel;
        Click at;
    };
    auto zoom = [&](int steps, int direction) {
        view_parameters() = start;
        h.zoom_at(z.x, z.y, steps, direction);
        return Result{view_parameters().units_per_pixel, click_at(300, 600, 0)};
    };
    EXPECT_EQ(zoom(1, 0).per_pixel, start.units_per_pixel);
    const Result in = zoom(10, 0), capped = zoom(25, 0), out = zoom(10, 1);
    EXPECT_LT(in.per_pixel, start.units_per_pixel);
    EXPECT_GT(out.per_pixel, start.units_per_pixel);
    EXPECT_DOUBLE_EQ(capped.per_pixel, in.per_pixel);
    for (const Result &r : {in, out}) {
        EXPECT_NEAR(r.at.x, z.x, 1);
        EXPECT_NEAR(r.at.y, z.y, 1);
    }
}

TEST_F(Picking, AnOrbitDragTurnsA3dViewAboutItsFocus) {
    SavedView saved;
    ViewParameters &v = view_parameters();
    const double focus[3] = {500, 500, 0}, eye[3] = {500, -1500, 0};
    for (int k = 0; k < 3; ++k) v.focus[k] = focus[k], v.eye[k] = eye[k];
    v.direction[0] = 0, v.direction[1] = 1, v.direction[2] = 0;
    v.projection_distance = 2000;
    v.window_width = 1200;
    set_view_from_eye();
    const PageRectangle &p = page_rectangle();
    const double width = p.x1 - p.x0, height = p.y1 - p.y0;
    ASSERT_NE(gwin_input_hooks().spin_view, nullptr);
    gwin_input_hooks().spin_view(90, 0);
    const double azimuth = std::atan2(v.direction[1], v.direction[0]) / kRadiansPerDegree;
    EXPECT_NEAR(azimuth, 90 + 90 * 360 / width, 1e-9);
    // The eye keeps its distance from the focus.
    const double d = std::hypot(v.eye[0] - focus[0], v.eye[1] - focus[1], v.eye[2] - focus[2]);
    EXPECT_NEAR(d, 2000, 1e-9);
    // Upward the elevation stops short of the pole: a move past it changes
    // nothing.
    gwin_input_hooks().spin_view(0, int(height * 89.0 / 90.0));
    const double elevation = std::asin(v.direction[2]) / kRadiansPerDegree;
    EXPECT_NEAR(elevation, 89.0, 0.2);
    const double before[3] = {v.eye[0], v.eye[1], v.eye[2]};
    gwin_input_hooks().spin_view(0, int(height / 45.0) + 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(v.eye[k], before[k]);
}

// An orbit drag in the isometric view turns it from where it looks: the
// first small step leaves the line of sight nearly as it was (the view
// does not jump) and the view becomes a view along the new direction.
TEST_F(Picking, AnOrbitDragTurnsAnIsometricViewFromItsOwnLineOfSight) {
    SavedView saved;
    const double lo[3] = {0, 0, 0}, hi[3] = {100, 100, 50};
    set_view_model_box(lo, hi);
    const int isometric = kViewIsometric, first = 1;
    set_requested_view(isometric, first);
    setup_view_projection();
    const ViewParameters &v = view_parameters();
    const double sight[3] = {v.rotation[1], v.rotation[4], v.rotation[7]};
    ASSERT_NE(gwin_input_hooks().spin_view, nullptr);
    gwin_input_hooks().spin_view(2, 0);
    EXPECT_EQ(view_state().view_kind, 11);
    const double along = sight[0] * v.direction[0] + sight[1] * v.direction[1] + sight[2] * v.direction[2];
    EXPECT_GT(along, 0.99);
    EXPECT_LT(along, 1.0 - 1e-9);  // but it turned
}

// Orbit steps of a zoomed and panned plan or isometric view keep its scale
// and keep the middle of the box where the pan put it: the drag turns the
// model and does not fit it to the window again.
TEST_F(Picking, OrbitStepsOfAPlaneViewKeepItsZoomAndPan) {
    SavedView saved;
    const double lo[3] = {0, 0, 0}, hi[3] = {100, 100, 50}, middle[3] = {50, 50, 25};
    set_view_model_box(lo, hi);
    const int plan = 6;  // the standard view from above
    for (const int kind : {plan, int(kViewIsometric)}) {
        const int first = 1;
        set_requested_view(kind, first);
        setup_view_projection();
        const GwinInputHooks &h = gwin_input_hooks();
        ASSERT_NE(h.zoom_at, nullptr);
        const PageRectangle &p = page_rectangle();
        h.zoom_at((p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2, 6, 0);
        h.pan_view((p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2, (p.x0 + p.x1) / 2 + 30, (p.y0 + p.y1) / 2 + 20);
        const ViewParameters &v = view_parameters();
        const double scale = v.units_per_pixel;
        double before[3];
        world_to_view(middle, before);
        const double at_x = (before[0] - v.xmin) / scale, at_y = (before[2] - v.ymin) / scale;
        for (int step = 0; step < 3; ++step) {
            h.spin_view(5, 3);
            ASSERT_EQ(view_state().view_kind, 11) << kind;
            EXPECT_NEAR(v.units_per_pixel, scale, scale * 1e-6) << kind << " step " << step;
            double now[3];
            world_to_view(middle, now);
            EXPECT_NEAR((now[0] - v.xmin) / scale, at_x, 0.5) << kind << " step " << step;
            EXPECT_NEAR((now[2] - v.ymin) / scale, at_y, 0.5) << kind << " step " << step;
        }
    }
}

// The item under a point (ray pick with the free point as fallback).
int item_at(double x, double y, double z) {
    double p[3] = {x, y, z};
    pick_by_raytrace(p, kSnapOnItem | kSnapMid | kSnapRayWalk, "");
    return pick_state().nearest.found ? pick_state().nearest.item_id : 0;
}

double number(const char *name) {
    double v = 0;
    EXPECT_EQ(hst_get_num(name, 0, &v), 0) << name;
    return v;
}

TEST_F(Picking, SelectRaytraceOrdersPickedEndsByTheirDistanceInSpace) {
    // A segment rising steeply out of the plan view, picked where its upper
    // end looks nearer on the screen but lies far away in space. Only the
    // exact words YES and yes switch the raytrace mode on.
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 100};
    struct Case {
        const char *value;
        bool in_space;
    } cases[] = {{"", false}, {"Yes", false}, {"yes", true}, {"YES", true}};
    for (const Case &c : cases) {
        ASSERT_EQ(vel_putenv((std::string("SELECT_RAYTRACE=") + c.value).c_str()), 0);
        double p[3] = {6, 0, 0};
        pick_by_raytrace(p, kSnapFree, "", false);
        GeometryTargets t;
        t.points = 1;
        t.p = 25;
        ASSERT_EQ(extract_segment_points(t, a, b, 0, 0, 0), 1);
        double first[3];
        smt_vec_get_cc(first);
        const double *expected = c.in_space ? a : b;
        expect_point(first, expected[0], expected[1], expected[2]);
    }
    vel_putenv("SELECT_RAYTRACE=");
}

TEST_F(Picking, PickedGeometryLandsInNumberedVariables) {
    // A series of five vertices from P3 on: its vertices, the layer and the
    // number of the last point stored.
    bridge_enter_line("MOVE (0,100,0)");
    bridge_enter_line("LINES 1;(100,100,0),(200,100,0),(300,100,0),(400,100,0);;");
    GeometryTargets series;
    series.points = series.values = 1;
    series.p = 3;
    series.v = 1;
    ASSERT_EQ(extract_item_points(item_at(150, 101, 0), series), 1);
    for (int k = 0; k < 5; ++k) {
        double p[3];
        point_of(("P" + std::to_string(3 + k)).c_str(), p);
        expect_point(p, 100.0 * k, 100, 0);
    }
    EXPECT_EQ(number("V1"), 1);  // layer
    EXPECT_EQ(number("V2"), 7);

    // The same vertices into the elements of a point array from element 2
    // on; element 1 keeps what it held.
    bridge_enter_line("POINTS PG[6]");
    const double untouched[3] = {-1, -2, -3};
    ASSERT_EQ(hst_set_pnt("PG", 1, untouched), 0);
    GeometryTargets into_array;
    into_array.points = 1;
    into_array.p = -2;
    into_array.point_array = "PG";
    ASSERT_EQ(extract_item_points(item_at(150, 101, 0), into_array), 1);
    double element[3];
    ASSERT_EQ(hst_get_pnt("PG", 1, element), 0);
    expect_point(element, -1, -2, -3);
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(hst_get_pnt("PG", 2 + k, element), 0) << k;
        expect_point(element, 100.0 * k, 100, 0);
    }

    // A full circle: its start point at positions 1 to 4, the current point
    // left where it was, radius and angle as values.
    const int layer = 1, pen = 1;
    const double centre[3] = {500, 500, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    const double radius = 50, sweep = kTwoPi;
    int id = 0, error = 0;
    ASSERT_TRUE(addarc(&layer, centre, start, normal, &radius, &sweep, &pen, &id, &error));
    const double current[3] = {1, 2, 3};
    smt_vec_set_cc(current);
    GeometryTargets circle;
    circle.points = circle.values = 1;
    circle.p = 10;
    circle.v = 10;
    ASSERT_EQ(extract_item_points(id, circle), 1);
    for (int k = 11; k <= 14; ++k) {
        double p[3];
        point_of(("P" + std::to_string(k)).c_str(), p);
        expect_point(p, 550, 500, 0);
    }
    double c[3];
    smt_vec_get_cc(c);
    expect_point(c, 1, 2, 3);
    EXPECT_NEAR(number("V13"), 360.0, 1e-3);
    EXPECT_EQ(number("V14"), 50);

    // A picked segment from (0,0,0) to (0,5,0), picked near its second end:
    // length 5, direction from the nearer end 270 degrees, pen and dash.
    double near_end[3] = {0, 5, 0};
    pick_by_raytrace(near_end, kSnapFree, "");
    GeometryTargets segment;
    segment.points = segment.values = 1;
    segment.p = 20;
    segment.v = 20;
    int word = 0, seg_pen = 4, dash = 2, thickness = 1;
    forpen(&word, &seg_pen, &dash, &thickness);
    const double a[3] = {0, 0, 0}, b[3] = {0, 5, 0};
    ASSERT_EQ(extract_segment_points(segment, a, b, word, 3, 0), 1);
    double p22[3];
    point_of("P22", p22);
    expect_point(p22, 0, 5, 0);
    EXPECT_EQ(number("V20"), 3);
    EXPECT_EQ(number("V21"), 4);
    EXPECT_EQ(number("V22"), 2);
    EXPECT_EQ(number("V23"), 5);
    EXPECT_NEAR(number("V24"), 270.0, 1e-3);

    // A type that cannot be handed over fails with IF-error 3.
    set_iferr(0);
    EXPECT_EQ(extract_item_points(999999, series), 0);
    EXPECT_EQ(get_iferr(), 3);
}

TEST(Tablet, MenuCellsAndRegions) {
    TabletTables &t = tablet_tables();
    t = TabletTables();
    t.area_count = 1;
    t.areas[0].x = 100;
    t.areas[0].y = 100;
    t.areas[0].length = 50;
    t.areas[0].width = 40;
    const struct {
        double x, y;
        int area, cell;
    } cases[] = {
        {100, 100, 1, 16},    // on the axis: the row of 16..20
        {150, 100, 1, 20},    // along == length: the last column
        {100, 140, 0, 0},     // across == width: outside
        {149, 139, 1, 5},     // the farthest row, last column
        {99, 100, 0, 0},
    };
    for (const auto &c : cases) {
        int cell = -1;
        EXPECT_EQ(find_hot_area(c.x, c.y, &cell), c.area) << c.x << "," << c.y;
        EXPECT_EQ(cell, c.cell) << c.x << "," << c.y;
    }
    t.has_main_menu = 1;
    t.main_menu.length = 100;
    t.main_menu.width = 80;
    EXPECT_EQ(find_main_menu_cell(0, 0), 71);
    EXPECT_EQ(find_main_menu_cell(100, 79), 10);
    EXPECT_EQ(find_main_menu_cell(50, 80), 0);

    // A region mapping X and Z: the tablet's 0..200 along to 10..30, 0..100
    // across to -5..5; y kept.
    t.region_count = 1;
    t.regions[0].length = 200;
    t.regions[0].width = 100;
    t.regions[0].view_code = 2;
    t.regions[0].offset[0] = 10;
    t.regions[0].offset[1] = -5;
    t.regions[0].range[0] = 20;
    t.regions[0].range[1] = 10;
    double p[3] = {0, 7, 0};
    EXPECT_EQ(tablet_to_model(100, 50, p), 1);
    EXPECT_DOUBLE_EQ(p[0], 20);
    EXPECT_DOUBLE_EQ(p[1], 7);
    EXPECT_DOUBLE_EQ(p[2], 0);
    EXPECT_EQ(tablet_to_model(300, 50, p), 0);
    t = TabletTables();
}

TEST(Tablet, TheKeyOfADigitisedPointChoosesThePen) {
    int word = 0, pen = 3, dash = 2, thickness = 1;
    forpen(&word, &pen, &dash, &thickness);
    const int start = word;
    EXPECT_EQ(apply_digitised_key('7', &word, 0), 0);
    splpen(&word, &pen, &dash, &thickness);
    EXPECT_EQ(pen, 7);
    EXPECT_EQ(dash, 2);
    EXPECT_EQ(thickness, 1);
    word = start;
    EXPECT_EQ(apply_digitised_key('7', &word, 1), 0);  // a tablet point knows no digits
    EXPECT_EQ(word, start);
    EXPECT_EQ(apply_digitised_key('a', &word, 1), 0);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(apply_digitised_key('f', &word, 0), 1);
    // Without a tablet the tablet input says so and answers F.
    start_program_in_test();
    double p[3] = {0, 0, 0};
    OutputCapture out;
    set_iferr(0);
    EXPECT_EQ(input_point_command(p), 'F');
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(out.text(), "(E) No digitizing tablet is configured\n");
}

}  // namespace
