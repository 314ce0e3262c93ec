// The display statements change the picture of the off-screen window: the
// isometric and standard views turn a drawn line, and layer visibility
// hides and shows the items of a layer (at once with "display", at the next
// redraw without it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "cmdlang/grammar/grammar_support.h"
#include "kernel/state/flags.h"
#include "graphics/projection/view_parameters.h"
#include "model/geometry/item_bbox.h"
#include "model/store/layer_state.h"
#include "shell/bridge.h"

namespace {

using Image = std::vector<uint32_t>;

Image snapshot() {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    Image image(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image[size_t(y) * size_t(width) + size_t(x)] = gwin_pixel(0, x, y);
    return image;
}

// The box of the pixels where two images differ (xmax < 0: none).
struct Box {
    int xmin, xmax, ymin, ymax;
    bool empty() const { return xmax < 0; }
    int width() const { return xmax - xmin; }
    int height() const { return ymax - ymin; }
};

Box difference(const Image &a, const Image &b) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    Box box{width, -1, height, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            if (a[i] == b[i]) continue;
            box.xmin = std::min(box.xmin, x), box.xmax = std::max(box.xmax, x);
            box.ymin = std::min(box.ymin, y), box.ymax = std::max(box.ymax, y);
        }
    return box;
}

void enter(const char *line) { bridge_enter_line(line); }

// The pixels the items of layer 1 cover in the present view: the picture
// redrawn without the layer and with it.
Box layer_one() {
    enter("IGNORE 1");
    enter("SHOW");
    const Image without = snapshot();
    enter("SEE 1");
    enter("SHOW");
    return difference(without, snapshot());
}

class DisplayStatements : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("PLANIMETRIC");
        enter("KILL all");
        enter("SEE all");
        enter("SHOW");
    }
};

TEST_F(DisplayStatements, IsometricTurnsALineAlongXAndPlanimetricTurnsItBack) {
    enter("MOVE (0,500,0)");
    enter("LINES 1;(1000,500,0);;");
    const Box plan = layer_one();
    ASSERT_FALSE(plan.empty()) << "nothing was drawn";
    // Seen from above the line along x is one row high and crosses most of
    // the window's width.
    EXPECT_LE(plan.height(), 2);
    EXPECT_GT(plan.width(), 500);
    enter("ISOMETRIC");
    const Box iso = layer_one();
    ASSERT_FALSE(iso.empty());
    // The isometric view shows the x axis slanting.
    EXPECT_GT(iso.height(), 100);
    EXPECT_GT(iso.width(), 100);
    enter("PLANIMETRIC");
    const Box back = layer_one();
    EXPECT_LE(back.height(), 2);
    EXPECT_EQ(back.xmin, plan.xmin);
    EXPECT_EQ(back.xmax, plan.xmax);
}

TEST_F(DisplayStatements, EastStandsAnUpwardLineUprightAndALineAlongXEndOn) {
    enter("MOVE (500,500,0)");
    enter("LINES 1;(500,500,1000);;");
    // Seen from above the upward line is at most a dot.
    const Box plan = layer_one();
    EXPECT_TRUE(plan.empty() || (plan.width() <= 2 && plan.height() <= 2));
    // A line along x through the upward line's foot: seen from the east
    // (and only from the east or west) it shrinks to a dot on the other.
    enter("MOVE (0,500,0)");
    enter("LINES 1;(1000,500,0);;");
    enter("EAST");
    const Box east = layer_one();
    ASSERT_FALSE(east.empty());
    EXPECT_LE(east.width(), 2);
    EXPECT_GT(east.height(), 500);
}

TEST_F(DisplayStatements, IgnoreAndSeeHideAndShowTheItemsOfALayer) {
    enter("MOVE (0,200,0)");
    enter("LINES 1;(1000,200,0);;");
    enter("SHOW");
    enter("SHOW");
    const Image with = snapshot();
    enter("IGNORE 1");
    enter("SHOW");
    const Image without = snapshot();
    const Box line = difference(without, with);
    ASSERT_FALSE(line.empty()) << "hiding the layer changed nothing";
    EXPECT_LE(line.height(), 2);
    // SEE without "display" shows the layer at the next redraw only.
    enter("SEE 1");
    EXPECT_TRUE(difference(without, snapshot()).empty());
    enter("SHOW");
    EXPECT_TRUE(difference(with, snapshot()).empty());
    // "display" erases the layer's items at once, and draws them again.
    enter("IGNORE 1, display");
    EXPECT_TRUE(difference(without, snapshot()).empty());
    enter("SEE 1, display");
    EXPECT_TRUE(difference(with, snapshot()).empty());
}

TEST_F(DisplayStatements, PerspectiveShowsAnUpwardLineOffCentreAndOrthogonalTakesItBack) {
    // Seen from above in parallel projection the upward line near a corner
    // is a dot; in perspective its top comes nearer the eye than its foot
    // and the two no longer meet.
    enter("MOVE (100,100,0)");
    enter("LINES 1;(100,100,1000);;");
    const Box parallel = layer_one();
    EXPECT_TRUE(parallel.empty() || (parallel.width() <= 2 && parallel.height() <= 2));
    enter("PERSPECTIVE");
    const Box perspective = layer_one();
    ASSERT_FALSE(perspective.empty());
    EXPECT_GT(perspective.width() + perspective.height(), 20);
    enter("ORTHOGONAL");
    const Box back = layer_one();
    EXPECT_TRUE(back.empty() || (back.width() <= 2 && back.height() <= 2));
}

TEST_F(DisplayStatements, PanStepsThePictureByFractionsOfTheWindow) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    // An upright cross: a line along y at x 900 and one along x at y 100.
    enter("MOVE (900,0,0)");
    enter("LINES 1;(900,1000,0);;");
    enter("MOVE (0,100,0)");
    enter("LINES 1;(1000,100,0);;");
    const Box before = layer_one();
    ASSERT_FALSE(before.empty());
    // The window moves right by a quarter of its width: the picture moves
    // left by a quarter of the window.
    enter("PAN right=0.25");
    const Box right = layer_one();
    ASSERT_FALSE(right.empty());
    EXPECT_NEAR(right.xmax, before.xmax - 0.25 * width, 3.0);
    EXPECT_NEAR(right.ymin, before.ymin, 1.0);
    // Down by a fifth of its height, and left by the same quarter: the
    // picture goes up by a fifth and back to its columns.
    enter("PAN down=0.2, left=0.25");
    const Box up = layer_one();
    ASSERT_FALSE(up.empty());
    EXPECT_NEAR(up.xmax, before.xmax, 3.0);
    EXPECT_NEAR(up.ymax, before.ymax - 0.2 * height, 3.0);
}

TEST_F(DisplayStatements, ZoomBringsThePerspectiveEyeNearer) {
    // A line across the focus plane (the box centre's height) seen from
    // above in perspective.
    enter("MOVE (350,500,500)");
    enter("LINES 1;(650,500,500);;");
    enter("PERSPECTIVE");
    const Box far = layer_one();
    ASSERT_FALSE(far.empty());
    // Half the distance to the focus: the focus plane looks twice as big.
    const double half = view_parameters().view_distance / 2.0;
    ASSERT_GT(half, 0.0);
    enter(("ZOOM " + std::to_string(half)).c_str());
    const Box near = layer_one();
    ASSERT_FALSE(near.empty());
    EXPECT_NEAR(double(near.width()) / double(far.width()), 2.0, 0.1);
    enter("ORTHOGONAL");
}

// The box of the pixels that are not the background (black).
Box drawn(const Image &image) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    return difference(Image(image.size(), image.empty() ? 0 : image[0]), image);
}

// FIT in a plan or isometric view keeps that view and fits the view box to
// the model, which then fills much of the window; in the perspective view
// it keeps the perspective.
TEST_F(DisplayStatements, FitKeepsTheViewAndFillsTheWindowWithTheModel) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    struct Case {
        const char *view;
        int kind, is_3d;
    };
    for (const Case &c : {Case{"PLANIMETRIC", 6, 0}, Case{"ISOMETRIC", 7, 0}, Case{"EAST", 2, 0},
                          Case{"PERSPECTIVE", 6, 1}}) {
        SCOPED_TRACE(c.view);
        enter("PLANIMETRIC");
        enter("KILL all");
        enter("MOVE (100,100,0)");
        enter("LINES 1;(300,100,0),(300,200,100),(100,200,0);;");
        enter(c.view);
        enter("FIT");
        const Box box = drawn(snapshot());
        ASSERT_FALSE(box.empty()) << "FIT drew nothing";
        EXPECT_GT(std::max(double(box.width()) / width, double(box.height()) / height), 0.6);
        if (!c.is_3d) {
            EXPECT_NEAR(0.5 * (box.xmin + box.xmax), 0.5 * width, 0.05 * width) << "not in the middle";
            EXPECT_NEAR(0.5 * (box.ymin + box.ymax), 0.5 * height, 0.05 * height) << "not in the middle";
        }
        EXPECT_EQ(view_state().view_kind, c.kind);
        EXPECT_EQ(view_state().is_3d, c.is_3d);
    }
    enter("PLANIMETRIC");
}

// FIT frames what the view draws: centred, filling the window but for a
// narrow margin, whatever the box of the items holds besides (the empty
// corner of an L, a text the view does not show), in a perspective too;
// and a plan asked for after the perspective shows the whole part.
TEST_F(DisplayStatements, FitCentresWhatTheViewDrawsAndFillsTheWindow) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    struct Case {
        const char *name;
        std::vector<const char *> model;
        const char *view;
    };
    const std::vector<const char *> first_session = {"LINES;A (0,0,0),(10,0,0),(10,10,0);;", "MOVE (0,0,0)",
                                                     "SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0),u5;"};
    const std::vector<const char *> l_shape = {
        "MOVE (0,0,0)", "SOLID;(300,0,0),(300,100,0),(100,100,0),(100,300,0),(0,300,0),(0,0,0),u50;"};
    const std::vector<const char *> plan_text = {"MOVE (0,0,0)", "LINES;A (100,0,0),(100,100,0),(0,100,0),(0,0,0);;",
                                                 "MOVE (600,400,0)", "ANNOTATE;c=40", "'FAR AWAY IN THE PLAN'", ""};
    for (const Case &c : {Case{"first session", first_session, "ISOMETRIC"}, Case{"L", l_shape, "ISOMETRIC"},
                          Case{"plan text", plan_text, "ISOMETRIC"}, Case{"perspective", first_session, "PERSPECTIVE"},
                          Case{"perspective L", l_shape, "PERSPECTIVE"}}) {
        SCOPED_TRACE(c.name);
        enter("PLANIMETRIC");
        enter("KILL all");
        for (const char *line : c.model) enter(line);
        enter("ISOMETRIC");
        enter(c.view);
        enter("FIT");
        const Box box = drawn(snapshot());
        ASSERT_FALSE(box.empty()) << "FIT drew nothing";
        EXPECT_NEAR(0.5 * (box.xmin + box.xmax), 0.5 * width, 0.02 * width) << "not in the middle";
        EXPECT_NEAR(0.5 * (box.ymin + box.ymax), 0.5 * height, 0.02 * height) << "not in the middle";
        EXPECT_GT(std::max(double(box.width()) / width, double(box.height()) / height), 0.9);
        EXPECT_GT(box.xmin, 0);
        EXPECT_GT(box.ymin, 0);
        EXPECT_LT(box.xmax, width - 1);
        EXPECT_LT(box.ymax, height - 1);
    }
    enter("PLANIMETRIC");
    const Box plan = drawn(snapshot());
    ASSERT_FALSE(plan.empty()) << "the plan after the perspective is empty";
    EXPECT_GT(std::max(double(plan.width()) / width, double(plan.height()) / height), 0.5);
    EXPECT_LT(plan.xmax, width);
    EXPECT_LT(plan.ymax, height);
    enter("KILL all");
}

// A text shows in the views it belongs to: one made in the plan in the plan
// (also after FIT there), not in an isometric view; one made for all views
// in both.
TEST_F(DisplayStatements, ATextShowsInTheViewsItBelongsTo) {
    enter("MOVE (0,0,0)");
    enter("LINES 1;(400,300,0);;");
    enter("FIT");
    const Image without = snapshot();
    enter("MOVE (100,100,0)");
    enter("ANNOTATE;c=40");
    enter("'PLAN'");
    enter("");
    enter("MOVE (200,200,0)");
    enter("ANNOTATE;c=40, occurence=all");
    enter("'ALL'");
    enter("");
    enter("SHOW");
    const Box both = difference(without, snapshot());
    ASSERT_FALSE(both.empty()) << "no text drawn in the plan";
    EXPECT_GT(both.width(), 50);
    enter("ISOMETRIC");
    enter("FIT");
    const Image iso_both = snapshot();
    enter("KILL all");
    enter("MOVE (0,0,0)");
    enter("LINES 1;(400,300,0);;");
    enter("MOVE (200,200,0)");
    enter("ANNOTATE;c=40, occurence=all");
    enter("'ALL'");
    enter("");
    enter("SHOW");
    EXPECT_TRUE(difference(iso_both, snapshot()).empty()) << "the plan's text shows in the isometric view";
    enter("KILL 1");
    enter("SHOW");
    EXPECT_FALSE(difference(iso_both, snapshot()).empty()) << "the text for all views is missing";
    enter("PLANIMETRIC");
}

// Items picked into the partition beside a foreground are still drawn:
// the picture does not change when the last item is picked.
TEST_F(DisplayStatements, ItemsPickedIntoThePartitionStayInThePicture) {
    enter("MOVE (0,0,0)");
    enter("LINES 1;(400,0,0);;");
    enter("MOVE (0,300,0)");
    enter("LINES 1;(400,300,0);;");
    enter("FIT");
    const Image both = snapshot();
    enter("LAST 1");
    enter("SHOW");
    EXPECT_TRUE(difference(both, snapshot()).empty()) << "the picked line left the picture";
    enter("FIT");
    EXPECT_TRUE(difference(both, snapshot()).empty()) << "FIT left the picked line out";
    enter("KILL all");
}

// The box of a text is where the drawing lays it out about its anchor: a
// text justified in the middle reaches both sides of its anchor, one
// justified left starts at it.
TEST_F(DisplayStatements, TheBoxOfATextIsWhereItIsDrawn) {
    struct Case {
        const char *justification;
        bool left_of_anchor, right_of_anchor;
    };
    for (const Case &c : {Case{"M", true, true}, Case{"BL", false, true}, Case{"BR", true, false}}) {
        SCOPED_TRACE(c.justification);
        enter("KILL all");
        enter("MOVE (100,100,0)");
        enter((std::string("ANNOTATE;c=10, justification=") + c.justification).c_str());
        enter("'TEXT TEXT'");
        enter("");
        double lo[3], hi[3];
        items_bbox(9, 0, "", lo, hi);
        EXPECT_EQ(lo[0] < 100.0 - 5.0, c.left_of_anchor) << lo[0];
        EXPECT_EQ(hi[0] > 100.0 + 5.0, c.right_of_anchor) << hi[0];
        EXPECT_GT(hi[0] - lo[0], 60.0);
        EXPECT_NEAR(hi[1] - lo[1], 10.0, 1e-9);
    }
    enter("KILL all");
}

// FIT takes in a text at any angle whole: a text turned half round to read
// upright is fitted where it is drawn (where its twin at the opposite angle
// is), and its last character is not left out at the window's
// edge.
TEST_F(DisplayStatements, FitTakesInATextAtAnyAngleWhole) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    struct Case {
        const char *angle, *twin;
        double width_share, height_share;  // of the window the text fills at least
    };
    auto fitted = [](const char *angle) {
        enter("KILL all");
        enter("MOVE (100,100,0)");
        enter((std::string("ANNOTATE;c=10, angle=") + angle).c_str());
        enter("'ABCDEFGHI'");
        enter("");
        enter("FIT");
        return snapshot();
    };
    // Along its angle the text decides the window's extent: with its last
    // character it fills nearly all of it.
    for (const Case &c : {Case{"0", "180", 0.9, 0.0}, Case{"90", "-90", 0.0, 0.9}, Case{"30", "210", 0.6, 0.0},
                          Case{"-45", "135", 0.6, 0.0}}) {
        SCOPED_TRACE(c.angle);
        const Image image = fitted(c.angle);
        // The twin draws its strokes through other arithmetic: a pixel
        // here or there may differ, its place may not.
        const Box box = drawn(image), twin = drawn(fitted(c.twin));
        ASSERT_FALSE(box.empty());
        for (const auto &[mine, theirs] : {std::pair{box.xmin, twin.xmin}, std::pair{box.xmax, twin.xmax},
                                           std::pair{box.ymin, twin.ymin}, std::pair{box.ymax, twin.ymax}})
            EXPECT_NEAR(mine, theirs, 2) << "the text at " << c.twin << " is fitted elsewhere";
        EXPECT_GE(double(box.width()) / width, c.width_share);
        EXPECT_GE(double(box.height()) / height, c.height_share);
    }
    enter("KILL all");
}

// The value of a numeric variable.
double number(const char *name) {
    SemanticValue ref{};
    gv_ref(ref, name, 0);
    return gv_read_num(ref);
}

TEST_F(DisplayStatements, HideStoresItsStatisticsInFourNumberedVariables) {
    enter("MOVE (0,500,0)");
    enter("LINES 1;(1000,500,0);;");
    enter("NUMERICS V20, V21, V22, V23, V24");
    enter("V21 = -1; V22 = -1; V23 = -1; V24 = -7");
    // The statistics are stored even while messages are suppressed.
    set_messages_suppressed(1);
    enter("HIDE s=V20");
    set_messages_suppressed(0);
    EXPECT_GE(number("V20"), 0.0);
    // A short run: no hours, no minutes, a few seconds at most.
    EXPECT_EQ(number("V21"), 0.0);
    EXPECT_EQ(number("V22"), 0.0);
    EXPECT_GE(number("V23"), 0.0);
    EXPECT_LT(number("V23"), 60.0);
    // The fifth variable is left alone.
    EXPECT_EQ(number("V24"), -7.0);
}

// DISORDER's list puts the listed fragments first in the drawing order,
// in the order given (kept as fragment - 1, as the layer words are); every
// other fragment follows in ascending order. Each statement starts a list of
// its own; a fragment out of range adds nothing, a backward range lists no
// fragment, and a list with no valid item leaves the order. DISORDER on and off switch the drawing by that
// order.
TEST_F(DisplayStatements, DisorderDrawsTheListedFragmentsFirst) {
    const auto order_with_first = [](std::vector<int> first) {
        for (int layer = -1; layer <= 255; ++layer)
            if (std::find(first.begin(), first.end(), layer) == first.end()) first.push_back(layer);
        return first;
    };
    struct Case {
        const char *line;
        std::vector<int> first;  // the layer words drawn first
    };
    const Case cases[] = {
        {"DISORDER 1\\3", {0, 1, 2}},
        {"DISORDER 5, 2", {4, 1}},
        {"DISORDER 3\\1", {}},  // a backward range: an empty list, all in ascending order
        {"DISORDER 7, 300, 7", {6}},
        {"DISORDER 300", {6}},  // nothing valid: the order stays
        {"DISORDER 0, 256", {-1, 255}},
    };
    for (const Case &c : cases) {
        enter(c.line);
        const int *order = layer_order_table();
        EXPECT_EQ(std::vector<int>(order, order + kLayerTableSize), order_with_first(c.first)) << c.line;
    }
    enter("DISORDER on");
    EXPECT_EQ(get_memory_traversal(), 1);
    enter("DISORDER off");
    EXPECT_EQ(get_memory_traversal(), 0);
}

}  // namespace
