// The point-data words that are not points (side-pen lists, "t", "p=",
// interactive digitising, arcs inside outlines) and the GNODE and GUIDE
// statements, typed as statements.
#include <cmath>
#include <cstring>

#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/point_buffer.h"
#include "creation_fixture.h"
#include "graphics/display_hooks.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_layout.h"

namespace {

int pen_word(int pen, int dash = 0, int thickness = 0) {
    int word = 0;
    forpen(&word, &pen, &dash, &thickness);
    return word;
}

using Points = std::vector<std::vector<double>>;

// A point input that gives its points one by one, then ends; the pen word
// of the second point is pen 7.
struct ScriptedInput {
    static inline std::vector<std::vector<double>> points;
    static inline size_t next = 0;
    static inline std::vector<int> modes;
    static void input(int mode, int *pen_word_io, int, int input_mode, int *end_status, double point[3]) {
        modes.push_back(mode * 10 + input_mode);
        if (mode == 2) return;
        if (next >= points.size()) {
            *end_status = 1;
            return;
        }
        for (int k = 0; k < 3; ++k) point[k] = points[next][size_t(k)];
        if (next == 1) *pen_word_io = pen_word(7);
        ++next;
        *end_status = 0;
    }
};

}  // namespace

TEST_F(CreationTest, SidePenListsGiveTheSideEdgesTheirPens) {
    int pen = 1, dash = 6;
    set_current_pen(&pen);
    set_current_dash(&dash);
    // Each entry writes its side pen into the next count records; a count
    // given with "*"; "$" and "m" in either order, joined or apart.
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES", "(10,0,0)(m2,2*$3),(10,10,0)(m4$),(0,10,0)($2m3),(0,0,0)"}), "");
    const PointBuffer &b = point_buffer();
    ASSERT_EQ(b.last, 4);
    std::vector<int> sides;
    for (int k = 0; k <= b.last; ++k) sides.push_back(b.records[size_t(k)].side_pen);
    EXPECT_EQ(sides, (std::vector<int>{pen_word(2), pen_word(1, 3), pen_word(1, 3), pen_word(4, 6), pen_word(3, 2)}));
    EXPECT_EQ(b.side_pens_given, 1);
    // The extrusion point takes a list too (a direction step included); the
    // side faces are built.
    EXPECT_EQ(type({"u5(a)", "no"}), "");
    EXPECT_EQ(items().size(), 5u);

    // A direction step in parentheses is no list; one after the step is.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES;e(10),n(2*5)(m3),w10,(0,0,0),u5,no;"}), "");
    EXPECT_EQ(items().size(), 5u);

    // The extrusion vector of a solid with its list; a "(" that does not
    // follow a point is an ordinary parenthesis.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "SOLID;(10,0,0),((10),10,0),(0,10,0),(0,0,0),u3(m3$ 2);"}), "");
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].type, 2);
}

TEST_F(CreationTest, CursorStoresTracesArcsAndDigitising) {
    type({"POINTS Q1, P5"});
    // "t" stores the cursor point (t5 is P5); "p=" only prints its trace.
    EXPECT_EQ(type({"MOVE (0,0,0)", "LINES;(1,0,0),t Q1,(2,0,0),t5,p='pts.dat',(3,0,0),tQ1;;"}),
              "Read point from pfile pts.dat\n");
    double q1[3], p5[3];
    ASSERT_EQ(hst_get_pnt("Q1", 0, q1), 0);
    ASSERT_EQ(hst_get_pnt("P5", 0, p5), 0);
    EXPECT_EQ(std::vector<double>(q1, q1 + 3), (std::vector<double>{3, 0, 0}));
    EXPECT_EQ(std::vector<double>(p5, p5 + 3), (std::vector<double>{2, 0, 0}));
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].points.size(), 4u);
    // "p=" takes a text expression; a plain word stands as it is.
    type({"STRINGS S", "S = 'abc'"});
    EXPECT_EQ(type({"LINES;(1,0,0),p=S,p=plain;;"}), "Read point from pfile abc\nRead point from pfile plain\n");
    // A name that is no point variable is refused with its message.
    EXPECT_EQ(type({"LINES;(1,0,0),t9;;"}), "(E) not a point variable: P9\n");

    // An arc inside an outline without options asks for its points, which
    // needs a point input this program lacks: no point added.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "LINES;(1,0,0),c8,(2,0,0);;"}),
              "Give a point on the arc\n(E) Interactive point input is not available\n");
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(creation_params().point_given[8], 1);

    // Without a point input the digitising words add nothing and say so.
    MUSTK_resetStacks();
    display_hooks() = DisplayHooks{};
    EXPECT_EQ(type({"MOVE (0,0,0)", "LINES;(1,0,0),qj,(2,0,0);;"}),
              "(E) this display service is not available: input_point_or_item\n");
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].points.size(), 3u);

    // With one: each point given is tracked, a pen word chosen during the
    // input draws its segment, and the input runs in the word's mode.
    MUSTK_resetStacks();
    ScriptedInput::points = {{5, 0, 0}, {5, 5, 0}};
    ScriptedInput::next = 0;
    ScriptedInput::modes.clear();
    display_hooks().input_point_or_item = ScriptedInput::input;
    EXPECT_EQ(type({"MOVE (0,0,0)", "LINES;(1,0,0),qg,(6,6,0);;"}), "");
    display_hooks() = DisplayHooks{};
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 5, 0}, {6, 6, 0}}));
    EXPECT_EQ(built[0].words, (std::vector<int>{0, pen_word(1), pen_word(1), pen_word(7), pen_word(1)}));
    EXPECT_EQ(ScriptedInput::modes, (std::vector<int>{11, 1, 1, 21}));

    // A point given with the button of event code 3 is reached without
    // drawing its segment.
    MUSTK_resetStacks();
    ScriptedInput::points = {{5, 0, 0}, {5, 5, 0}};
    ScriptedInput::next = 0;
    display_hooks().input_point_or_item = ScriptedInput::input;
    value_hooks().polling_value = [](int which, double *value) {
        *value = which == kPollVB ? 3 : 0;
        return 1;
    };
    EXPECT_EQ(type({"MOVE (0,0,0)", "LINES;(1,0,0),qg,(6,6,0);;"}), "");
    value_hooks().polling_value = nullptr;
    display_hooks() = DisplayHooks{};
    built = items();
    ASSERT_EQ(built.size(), 1u);
    // Two moves in a row: the second replaces the first.
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {6, 6, 0}}));
    EXPECT_EQ(built[0].words, (std::vector<int>{0, pen_word(1), 0, pen_word(1)}));
}

TEST_F(CreationTest, ArcOptionsFillTheArcSlots) {
    const ItemCreationParams &p = creation_params();
    auto point = [&](int slot) {
        EXPECT_EQ(p.point_given[slot], 1) << slot;
        return std::vector<double>(p.point[slot], p.point[slot] + 3);
    };
    // In a plan view the arc about (1,1,0) lies in the x-y plane.
    int plan = 6, isometric = 0;
    set_requested_view(plan, isometric);
    setup_view_projection();
    const char *arc = "LINES;(1,0,0),ac 12(center=(1,1,0),$angle=90,height=n2.5,orientation=a,lines=4),(2,0,0),(3,0,0);;";
    EXPECT_EQ(type({"MOVE (0,0,0)", arc}), "");
    view_reset();
    EXPECT_EQ(point(8), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(point(3), (std::vector<double>{1, 1, 0}));
    EXPECT_EQ(p.value[1], 90);
    EXPECT_EQ(p.integer_value[1], 1);  // "$": dashed
    EXPECT_EQ(p.integer_value[4], 2);  // n
    EXPECT_EQ(p.value[2], 2.5);
    EXPECT_EQ(p.integer_value[2], 2);  // a
    EXPECT_EQ(p.integer_value[3], 4);
    // The arc's 12 points follow (1,0,0), dashed as "$" asks, the quarter
    // ending at (2,1,0); the line goes on drawn from there.
    ASSERT_EQ(items().size(), 1u);
    const Points drawn = items()[0].points;
    ASSERT_EQ(drawn.size(), 16u);
    EXPECT_NEAR(drawn[13][0], 2, 1e-12);
    EXPECT_NEAR(drawn[13][1], 1, 1e-12);
    EXPECT_EQ(drawn[14], (std::vector<double>{2, 0, 0}));
    EXPECT_EQ(items()[0].words[2], pen_word(1, creation_params().dash));
    EXPECT_EQ(items()[0].words[14], pen_word(1));

    // Four bare points keep the last three; a direction is taken from the
    // cursor, which the points moved.
    type({"LINES;(1,0,0),ac(start=(5,5,0),(6,6,0),(7,7,0),(8,8,0),(9,9,0),direction=(10,9,5),radius=2);;"});
    EXPECT_EQ(point(0), (std::vector<double>{5, 5, 0}));
    EXPECT_EQ(point(5), (std::vector<double>{7, 7, 0}));
    EXPECT_EQ(point(6), (std::vector<double>{8, 8, 0}));
    EXPECT_EQ(point(7), (std::vector<double>{9, 9, 0}));
    EXPECT_EQ(point(4), (std::vector<double>{1, 0, 5}));
    EXPECT_EQ(p.value[0], 2);

    // "tangent=" p, q: the cursor, p and q.
    type({"MOVE (0,0,0)", "LINES;(1,0,0),ac(tangent=(2,2,0),(3,3,0));;"});
    EXPECT_EQ(point(5), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(point(6), (std::vector<double>{2, 2, 0}));
    EXPECT_EQ(point(7), (std::vector<double>{3, 3, 0}));
}

TEST_F(CreationTest, NodeAndGuideStatements) {
    type({"STRINGS S", "S = 'x'"});
    EXPECT_EQ(type({"MOVE (1,2,3)", "GNODE vector=(5,6,7), ch=S, m=9, f=4;"}), "");
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    const ItemRecord *r = built[0].record;
    EXPECT_EQ(built[0].type, kPoint);
    EXPECT_EQ(built[0].layer, 4);
    EXPECT_EQ(point_at(r, point_layout::position), (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(int_at(r, point_layout::pen), 9);
    EXPECT_EQ(int_at(r, point_layout::marker), 'x');
    // The cursor is put back; GNODE alone marks the cursor with "*".
    EXPECT_EQ(cursor(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(type({"GNODE"}), "");
    built = items();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(point_at(built[1].record, point_layout::position), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(int_at(built[1].record, point_layout::marker), '*');

    MUSTK_resetStacks();
    EXPECT_EQ(type({"GUIDE vector=(1,1,0), direction=(1,3,0), $=2, thickness=3, m=5, colortext=7;"}), "");
    built = items();
    ASSERT_EQ(built.size(), 1u);
    r = built[0].record;
    EXPECT_EQ(built[0].type, kLine);
    EXPECT_EQ(point_at(r, line_layout::point), (std::vector<double>{1, 1, 0}));
    EXPECT_EQ(point_at(r, line_layout::direction), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(int_at(r, line_layout::pen), pen_word(5, 2, 2));
    EXPECT_EQ(int_at(r, line_layout::colour), 7);
    EXPECT_EQ(cursor(), (std::vector<double>{1, 2, 3}));

    // Out-of-range values: the setter's message, the statement goes on.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"GUIDE m=300;"}), "(W) parameter out of range: GUIDE m=300;\n");
    EXPECT_EQ(items().size(), 1u);
}
