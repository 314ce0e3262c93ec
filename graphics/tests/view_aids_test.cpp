// The view aids on the off-screen window: the vane's direction letters
// where each view puts them, the grid's lines, marks and labels and its view
// mask, the point-variable markers with their names, and the numbered
// points' refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cmdlang/coordinates/box_corners.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/variables/variables_attach.h"
#include "cmdlang/coordinates/working_plane.h"
#include "graphics/projection/view_projection.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/views/grid.h"
#include "graphics/views/line_label.h"
#include "graphics/views/point_markers.h"
#include "graphics/views/vane.h"
#include "graphics/views/view_hooks_attach.h"
#include "graphics/views/view_operations.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"
#include "model/api/api_settings.h"
#include "model/testing/model_testing.h"
#include "redraw_fixture.h"

namespace {

struct Text {
    std::string text;
    double x, y, height, angle;
};

std::vector<Text> &texts() {
    static std::vector<Text> t;
    return t;
}

const Text *find_text(const std::string &s) {
    for (const Text &t : texts())
        if (t.text == s) return &t;
    return nullptr;
}

// The fixture's view: window x = world x, window y = world z (the view
// kind 1 rotation), 10 pixels a unit over 0..10; texts recorded.
class ViewAids : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        view_ops_reset();
        grid_settings_reset();
        program_switches_reset();
        working_plane() = WorkingPlane();
        view_state().view_kind = 1;
        texts().clear();
        display_hooks().draw_stroke_text = [](const char *text, int length, double x, double y, double height,
                                              double, double angle, int) {
            texts().push_back({std::string(text, size_t(length)), x, y, height, angle});
        };
        int status = -1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
    }
    static int pen_word(int n) { return pen(n); }
    // Whether the pixel and its eight neighbours are all black.
    static bool dark_around(int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (back(x + dx, y + dy) != kBlack) return false;
        return true;
    }
    static void fresh_variables() {
        cmdlang_variables_reset();
        cmdlang_variables_attach();
    }
    // Plan view of the box 0..10 x 0..10 x 0..10.
    static void plan_view() {
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 10};
        set_view_model_box(lo, hi);
        const int plan = 6, iso = 1;
        set_requested_view(plan, iso);
        setup_view_projection();
    }
};

TEST_F(ViewAids, VaneLettersStandWhereTheViewTurnsTheAxes) {
    // Looking along +Y: E right of the anchor, W left, U up, D down; N and S
    // point at the viewer and stand beside the anchor.
    const int word = pen_word(2);
    draw_vane(&word);
    const double ax = 10 - 0.16666 * 10, ay = 1.5 * 0.077 * 10;
    ASSERT_EQ(texts().size(), 6u);
    EXPECT_GT(find_text("E")->x, ax + 1.0);
    EXPECT_LT(find_text("W")->x, ax - 1.0);
    EXPECT_GT(find_text("U")->y, ay + 1.0);
    EXPECT_LT(find_text("D")->y, ay - 1.0);
    EXPECT_NEAR(find_text("E")->y, ay - 0.5 * find_text("E")->height, 1e-9);
    for (const char *s : {"N", "S"}) {
        EXPECT_NEAR(find_text(s)->x, ax, 1e-9) << s;
        EXPECT_NEAR(find_text(s)->y, ay, 1e-9) << s;
    }
    // The axis lines reach the pixels of the back buffer around the anchor.
    EXPECT_TRUE(near_pixel(int(std::lround((ax + 1.35 * 0.77 * 0.5) * 10)), int(std::lround(ay * 10)), kRed));

    // In the plan view the Z axis has no length: U and D at the anchor.
    texts().clear();
    plan_view();
    draw_vane(&word);
    const ViewParameters &v = view_parameters();
    const double w = v.mapped_xmax - v.mapped_xmin;
    for (const char *s : {"U", "D"}) {
        EXPECT_NEAR(find_text(s)->x, v.mapped_xmax - 0.16666 * w, 1e-9) << s;
        EXPECT_NEAR(find_text(s)->y, v.mapped_ymin + 1.5 * 0.077 * w, 1e-9) << s;
    }
    EXPECT_GT(find_text("N")->y, find_text("S")->y);
}

TEST_F(ViewAids, VaneWithArrowsAtItsModelPointOrInTheCorner) {
    program_switches().vane_kind = 2;
    program_switches().vane_fixed = 1;
    plan_view();
    const int word = pen_word(2);
    struct Case {
        double point[3];
        std::vector<std::string> letters;
    } cases[] = {
        {{5, 5, 0}, {"X", "Y"}},        // in the window: Z points along the view
        {{50, 5, 0}, {"X", "Y", "Z"}},  // outside: the corner tripod of the user axes
    };
    for (const Case &c : cases) {
        texts().clear();
        std::copy(c.point, c.point + 3, program_switches().vane_position);
        draw_vane(&word);
        std::vector<std::string> got;
        for (const Text &t : texts()) got.push_back(t.text);
        // The corner tripod leaves out the axis that points at the viewer.
        if (c.letters.size() == 3) {
            EXPECT_EQ(got, (std::vector<std::string>{"X", "Y"}));
        } else {
            EXPECT_EQ(got, c.letters);
            EXPECT_TRUE(near_pixel(50 + 6, 50, kRed));  // the circle about the point
        }
    }
}

// VANE with a position shows the arrow vane there; AXES takes it away in
// the highlight mode before it moves the plane.
TEST_F(ViewAids, VaneOfTheStatementsIsDrawnAndErased) {
    attach_vane();
    plan_view();
    VaneDisplay &v = vane_display();
    v = VaneDisplay();
    v.placement = 3;
    const double at[3] = {5, 5, 0};
    std::copy(at, at + 3, v.position);
    working_plane_hooks().draw_vane(0);
    std::vector<std::string> got;
    for (const Text &t : texts()) got.push_back(t.text);
    EXPECT_EQ(got, (std::vector<std::string>{"X", "Y"}));
    EXPECT_FALSE(dark_around(56, 50));  // the circle about the point
    EXPECT_EQ(program_switches().vane_kind, 1);  // the settings stay
    working_plane_hooks().draw_vane(1);
    EXPECT_TRUE(dark_around(56, 50));
}

// The box of the B qualifier: the rectangle in the view plane with the
// diagonal p1-p2, corners in order.
TEST_F(ViewAids, ViewPlaneRectangleOfTwoDiagonalPoints) {
    attach_view_operations();
    const WorkingPlane turned{1, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    struct Case {
        const char *name;
        int view_kind, is_3d;
        WorkingPlane plane;
        double p1[3], p2[3];
        int made;
        double c2[3], c4[3];
    } cases[] = {
        {"shared z in the plan view", 6, 0, {}, {0, 0, 5}, {4, 3, 5}, 1, {4, 0, 5}, {0, 3, 5}},
        {"shared y in a front view", 1, 0, {}, {1, 2, 0}, {4, 2, 3}, 1, {1, 2, 3}, {4, 2, 0}},
        {"all differ: along the horizontal axis", 1, 0, {}, {0, 0, 0}, {4, 2, 3}, 1, {4, 0, 0}, {0, 2, 3}},
        {"two shared coordinates", 6, 0, {}, {0, 0, 0}, {4, 0, 0}, 0, {}, {}},
        {"equal points", 6, 0, {}, {1, 1, 1}, {1, 1, 1}, 0, {}, {}},
        {"working plane turned about z", 6, 0, turned, {0, 0, 0}, {2, 3, 0}, 1, {0, 3, 0}, {2, 0, 0}},
        {"perspective: the horizontal axis", 1, 1, {}, {0, 0, 0}, {4, 0, 3}, 1, {4, 0, 0}, {0, 0, 3}},
    };
    for (const Case &c : cases) {
        view_state().view_kind = c.view_kind;
        view_state().is_3d = c.is_3d;
        working_plane() = c.plane;
        double c1[3], c2[3], c3[3], c4[3];
        set_messages_suppressed(1);
        const int made = coord_box_corners(c.p1, c.p2, c1, c2, c3, c4);
        set_messages_suppressed(0);
        EXPECT_EQ(made, c.made) << c.name;
        EXPECT_EQ(std::vector<double>(c1, c1 + 3), std::vector<double>(c.p1, c.p1 + 3)) << c.name;
        if (!c.made) continue;
        EXPECT_EQ(std::vector<double>(c3, c3 + 3), std::vector<double>(c.p2, c.p2 + 3)) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c2[i], c.c2[i], 1e-12) << c.name << " corner 2 axis " << i;
            EXPECT_NEAR(c4[i], c.c4[i], 1e-12) << c.name << " corner 4 axis " << i;
        }
    }
    working_plane() = WorkingPlane();
    view_state().is_3d = 0;
}

TEST_F(ViewAids, SnapToStepOutward) {
    struct Case {
        double v, s;
        int d;
        double want;
    } cases[] = {{7, 5, 1, 10}, {7, 5, -1, 5}, {-7, 5, -1, -10}, {-7, 5, 1, -5}, {10, 5, 1, 10}, {-10, 5, -1, -10}};
    for (const Case &c : cases) EXPECT_EQ(snap_to_step_outward(c.v, c.s, c.d), c.want) << c.v << " " << c.d;
}

TEST_F(ViewAids, GridLinesMarksAndViewMask) {
    GridSettings g;
    g.spacing[0] = g.spacing[1] = 2.5;
    g.style_word = 2;
    const int test = 1;
    draw_grid(&g, test);
    // Lines every 25 pixels in both directions, nothing between them.
    for (int at : {25, 50, 75}) {
        EXPECT_EQ(back(at, 40), kRed) << at;
        EXPECT_EQ(back(40, at), kRed) << at;
    }
    EXPECT_EQ(back(37, 37), kBlack);

    // Marks at the crossings only.
    SetUp();
    g.style_word = 4096 + 2;
    draw_grid(&g, test);
    EXPECT_EQ(back(50, 50), kRed);
    EXPECT_EQ(back(50, 40), kBlack);

    // A view mask without this view draws nothing while it is tested.
    SetUp();
    g.view_mask = 0xFFF0 & ~grid_view_bit(1);
    draw_grid(&g, test);
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
    const int untested = 0;
    draw_grid(&g, untested);
    EXPECT_FALSE(positions(kTargetBackBuffer).empty());
}

TEST_F(ViewAids, GridLabelsStandAboveAndRightOfTheLines) {
    GridSettings g;
    g.spacing[0] = g.spacing[1] = 2.0;
    g.style_word = 2;
    g.labels = 1;
    g.label_size = 0.3;
    const int test = 0;
    draw_grid(&g, test);
    std::vector<const Text *> columns, rows;
    for (const Text &t : texts()) (t.angle != 0.0 ? columns : rows).push_back(&t);
    ASSERT_FALSE(columns.empty());
    ASSERT_EQ(columns.size(), rows.size());
    // Columns 0, 2, 4 ...: their values upright at 90 degrees above the top
    // row, which leaves room for them below the window's top edge.
    EXPECT_EQ(columns[1]->text, "2.0000");
    EXPECT_NEAR(columns[1]->angle, kHalfPi, 1e-12);
    const double room = 7 * 0.3 * 0.666667;  // "10.0000" and one more
    for (const Text *t : columns) EXPECT_LE(t->y, 10 - room + 0.5 * 0.3 + 1e-9) << t->text;
    for (const Text *t : rows) EXPECT_LE(t->x, 10 - room + 0.5 * 0.3 + 1e-9) << t->text;
    // No line reaches into the room of the labels.
    EXPECT_EQ(back(99, 40), kBlack);
}

// A construction line's label stands half a text height beside the end of
// its visible segment where the whole text fits in the window, else beside
// the start, else pulled inside; outside the standard views there is none.
TEST_F(ViewAids, LineLabelsStayInsideTheWindow) {
    const double h = 0.7, width = 2 * h * 0.666667;  // 7 pixels at 10 a unit
    struct Case {
        double start[3], end[3];
        int view_kind;
        bool drawn;
        double x, y;
    } cases[] = {
        {{0, 0, 5}, {4, 0, 5}, 1, true, 4 + h / 2, 5 + h / 2},
        {{2, 0, 3}, {10, 0, 3}, 1, true, 2 + h / 2, 3 + h / 2},
        {{0, 0, 10}, {10, 0, 10}, 6, true, 10 - width - h / 2, 10 - 1.5 * h},
        {{0, 0, 5}, {4, 0, 5}, 7, false, 0, 0},
    };
    for (const Case &c : cases) {
        texts().clear();
        view_state().view_kind = c.view_kind;
        draw_line_label(c.start, c.end, pen_word(2), "AB", 2);
        if (!c.drawn) {
            EXPECT_TRUE(texts().empty()) << c.view_kind;
            continue;
        }
        ASSERT_EQ(texts().size(), 1u) << c.end[0];
        EXPECT_EQ(texts()[0].text, "AB");
        EXPECT_NEAR(texts()[0].x, c.x, 1e-9) << c.end[0];
        EXPECT_NEAR(texts()[0].y, c.y, 1e-9) << c.end[0];
        EXPECT_NEAR(texts()[0].height, h, 1e-9);
    }
    // GUIDE_TEXT_HEIGHT counts pixels.
    texts().clear();
    view_state().view_kind = 1;
    redraw_state().guide_text_height = 20;
    const double start[3] = {0, 0, 2}, end[3] = {3, 0, 2};
    draw_line_label(start, end, pen_word(2), "AB", 2);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NEAR(texts()[0].height, 2.0, 1e-9);
    EXPECT_NEAR(texts()[0].x, 4.0, 1e-9);
}

TEST_F(ViewAids, PointVariablesAreMarkedWithTheirNames) {
    fresh_variables();
    set_point_variables_shown(1);
    display_state().markers_stale = 1;
    int status = 0;
    const double a[3] = {2, 0, 3};
    var_set_pnt_at_level("A", 1, 1, a, &status);
    const int one = 1;
    modpva("A", &one, a, &status);
    ASSERT_EQ(status, 0);
    var_set_pnt_at_level("U", 1, 1, a, &status);
    const double undefined[3] = {undefined_point_value(), 0, 0};
    modpva("U", &one, undefined, &status);
    var_decl_pnt_array("PTS", 3, 1, 3, &status);
    for (int i = 1; i <= 3; ++i) {
        const double p[3] = {double(i), 0, double(i)};
        const int three = 3;
        modpaa("PTS", &three, &i, p, &status);
    }
    texts().clear();  // the stores moved the labels already
    const int current_only = 0;
    display_point_variables(current_only);
    std::vector<std::string> got;
    for (const Text &t : texts()) got.push_back(t.text);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"0", "A", "PTS[1]", "PTS[2]", "PTS[3]"}));
    EXPECT_EQ(display_state().markers_stale, 0);
    // Until the page is cleared again nothing more is drawn.
    texts().clear();
    display_point_variables(current_only);
    EXPECT_TRUE(texts().empty());
}

TEST_F(ViewAids, NumberedPointsOutsideTheRangeAreRefused) {
    fresh_variables();
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    set_highest_numbered_vars(0, 0, 5);
    const double p[3] = {1, 2, 3};
    for (int n : {0, 6}) EXPECT_EQ(draw_numbered_point(&n, p), 1);
    int status = 0;
    var_set_pnt_at_level("P2", 2, 1, p, &status);
    const int two = 2, four = 4;
    EXPECT_EQ(draw_numbered_point(&two, p), 0);
    double back_point[3] = {0, 0, 0};
    EXPECT_EQ(check_point_number(&two, back_point), 0);
    EXPECT_EQ(std::vector<double>(back_point, back_point + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(draw_numbered_point(&four, p), 1);  // no such variable
    reset_output_sink();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("0"), std::string::npos);
    EXPECT_NE(lines[1].find("6"), std::string::npos);
    EXPECT_NE(lines[2].find("P4"), std::string::npos);
}

}  // namespace
