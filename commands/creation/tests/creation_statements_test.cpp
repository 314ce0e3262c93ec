// LINES, FACES, SOLID and HOLLOW typed as statements: the items they build,
// the current point, continuation lines, cancelling, degenerate outlines and
// the attribute ranges of the statement line.
#include <cmath>

#include "commands/creation/commit.h"
#include "commands/testing/command_state_testing.h"
#include "creation_fixture.h"
#include "kernel/state/pen_word.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

int pen_word(int pen, int dash = 0, int thickness = 0) {
    int word = 0;
    forpen(&word, &pen, &dash, &thickness);
    return word;
}

using Points = std::vector<std::vector<double>>;

}  // namespace

TEST_F(CreationTest, LinesBuildOneSeriesWithTheCurrentPenAndLayer) {
    int pen = 5, fragment = 7;
    set_current_pen(&pen);
    set_current_fragment(&fragment);
    const int changes = creation_change_count();
    EXPECT_EQ(type({"LINES;A (0,0,0),(10,0,0),(10,10,0);;"}), "");
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].type, 3);
    EXPECT_EQ(built[0].layer, 7);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
    EXPECT_EQ(built[0].words, (std::vector<int>{0, pen_word(5), pen_word(5)}));
    // The current point follows the last point.
    EXPECT_EQ(cursor(), (std::vector<double>{10, 10, 0}));
    EXPECT_EQ(creation_change_count(), changes + 1);
}

TEST_F(CreationTest, LinePointRules) {
    struct Case {
        const char *line;
        Points points;
        std::vector<int> words;
    };
    const int p1 = pen_word(1);
    const Case cases[] = {
        // From the cursor at the origin: the first segment is drawn.
        {"LINES;(10,0,0),(10,5,0);;", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {0, p1, p1}},
        // Identical points add nothing; a step below 0.001 adds no record.
        {"LINES;(10,0,0),(10,0,0),(10,0.0005,0),(20,0,0);;", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0, p1, p1}},
        // Moves in a row keep one move record; "m2" changes the pen.
        {"LINES;A (5,0,0),A (6,0,0),m2,(6,1,0);;", {{6, 0, 0}, {6, 1, 0}}, {0, pen_word(2)}},
        // A dashed segment takes the dash, a hidden one pen -1.
        {"LINES;$ 3,(1,0,0),$ (2,0,0),H (3,0,0),(4,0,0);;",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
         {0, p1, pen_word(1, 3), -1, p1}},
        // "k" removes the last point, "k0" nothing.
        {"LINES;(1,0,0),(2,0,0),k,k0,(2,2,0);;", {{0, 0, 0}, {1, 0, 0}, {2, 2, 0}}, {0, p1, p1}},
        // A repeat group: the bracketed items twice.
        {"LINES;2[(1,0,0),(2,0,0)],(3,3,0);;", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 3, 0}},
         {0, p1, p1, p1, p1, p1}},
        // A direction word is relative to the current point.
        {"LINES;(1,1,0),e4,n2;;", {{0, 0, 0}, {1, 1, 0}, {5, 1, 0}, {5, 3, 0}}, {0, p1, p1, p1}},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        coordinate_state_reset();
        int pen = 1, dash = 0;
        set_current_pen(&pen);
        set_current_dash(&dash);
        EXPECT_EQ(type({c.line}), "") << c.line;
        const std::vector<BuiltItem> built = items();
        ASSERT_EQ(built.size(), 1u) << c.line;
        EXPECT_EQ(built[0].points, c.points) << c.line;
        EXPECT_EQ(built[0].words, c.words) << c.line;
    }
}

TEST_F(CreationTest, RangesOfPointVariables) {
    type({"POINTS P1\\P3", "P1 = (1,1,0)", "P2 = (2,1,0)", "P3 = (3,1,0)"});
    EXPECT_EQ(type({"LINES;A P1\\P3,P1\\2;;"}), "");
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    // The move qualifier holds for the whole first range: its moves share
    // one record, and the second range draws.
    EXPECT_EQ(built[0].points, (Points{{3, 1, 0}, {1, 1, 0}, {2, 1, 0}}));
    EXPECT_EQ(built[0].words[0], 0);
    EXPECT_GT(built[0].words[2], 0);
}

TEST_F(CreationTest, ContinuationLinesAtTheKeyboardAndCancel) {
    EXPECT_EQ(type({"LINES", "(0,0,0),(5,0,0)", "e5;(5,5,0)"}), "");
    // The definition is still open: nothing built yet.
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(type({""}), "");
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {5, 5, 0}}));
    // The next line is a statement again.
    EXPECT_EQ(type({"TELL 'after'"}), "after\n");

    // "!" at the data prompt cancels: nothing is built and the cursor goes
    // back to the first point.
    EXPECT_EQ(type({"LINES", "(20,0,0),(30,0,0)", "!", "TELL 'next'"}), "next\n");
    EXPECT_EQ(items().size(), 1u);
    EXPECT_EQ(cursor(), (std::vector<double>{5, 5, 0}));
}

TEST_F(CreationTest, FacesFlatExtrudedAndTopped) {
    // Flat: one surface of the four corners, its normal along +z.
    EXPECT_EQ(type({"FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;"}), "");
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].type, 1);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
    EXPECT_EQ(point_at(built[0].record, surface_layout::normal), (std::vector<double>{0, 0, 1}));

    // "direction=" turns the normal its way and marks the face kind 1.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES direction=(0,0,-3);(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;"}), "");
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(point_at(built[0].record, surface_layout::normal), (std::vector<double>{0, 0, -1}));
    EXPECT_EQ(int_at(built[0].record, surface_layout::style) & 7, 1);

    // Extruded by a relative point, with a top face: bottom, four sides and
    // the top, asked at the keyboard line by line.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES", "(10,0,0),(10,10,0),(0,10,0),(0,0,0)", "u5", "yes"}), "");
    built = items();
    ASSERT_EQ(built.size(), 6u);
    for (const BuiltItem &b : built) EXPECT_EQ(b.type, 1);
    EXPECT_EQ(built[5].points, (Points{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}));
    EXPECT_EQ(built[1].points, (Points{{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 0, 5}}));

    // Towards an absolute point: a pyramid of the bottom and four triangles.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),(5,5,8),no;"}), "");
    built = items();
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built[1].points, (Points{{0, 0, 0}, {10, 0, 0}, {5, 5, 8}}));

    // "r" closes the outline; "r" before the extrusion point is a separator.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES;(10,0,0),(10,10,0),(0,10,0),r,r,u5", "yes"}), "");
    EXPECT_EQ(items().size(), 6u);

    // Without the top face: five surfaces.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),u5,no;"}), "");
    EXPECT_EQ(items().size(), 5u);
}

TEST_F(CreationTest, SolidsHollowsAndIrregularSolids) {
    const char *outline = "(10,0,0),(10,10,0),(0,10,0),(0,0,0)";
    // A relative extrusion: a solid along +z with depth 5; SOLID closed,
    // HOLLOW open (flag bit 2 set for an edge flag of 0).
    for (const char *word : {"SOLID", "HOLLOW"}) {
        MUSTK_resetStacks();
        coordinate_state_reset();
        EXPECT_EQ(type({std::string(word) + ";" + outline + ";u5;"}), "") << word;
        const std::vector<BuiltItem> built = items();
        ASSERT_EQ(built.size(), 1u) << word;
        EXPECT_EQ(built[0].type, 2) << word;
        EXPECT_EQ(built[0].points.size(), 4u);
        EXPECT_EQ(point_at(built[0].record, solid_layout::direction), (std::vector<double>{0, 0, 1}));
        EXPECT_DOUBLE_EQ(real_at(built[0].record, solid_layout::depth), 5.0);
        const int flags = int_at(built[0].record, solid_layout::flags);
        EXPECT_EQ((flags >> 2) & 1, std::string(word) == "HOLLOW" ? 1 : 0) << word;
        // The square is convex.
        EXPECT_EQ(flags & 1, 0);
    }
    // An absolute extrusion point is an apex: an irregular solid (pyramid).
    MUSTK_resetStacks();
    coordinate_state_reset();
    EXPECT_EQ(type({std::string("SOLID;") + outline + ";(5,5,8);"}), "");
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].type, 13);
    // "i" asks for an irregular solid even for a translation.
    MUSTK_resetStacks();
    coordinate_state_reset();
    EXPECT_EQ(type({std::string("SOLID;") + outline + ";i u5;"}), "");
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].type, 13);
}

TEST_F(CreationTest, DegenerateOutlinesBuildNothing) {
    const int changes = creation_change_count();
    // Collinear points: the message, IF-error 1, no item.
    EXPECT_EQ(type({"FACES;(10,0,0),(20,0,0),(0,0,0),no;"}), " \n **** Incorrect geometry definition **** \n");
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_TRUE(items().empty());
    set_iferr(0);
    EXPECT_EQ(type({"SOLID;(10,0,0),(20,0,0),(0,0,0);u5;"}), " \n **** Incorrect geometry definition **** \n");
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_TRUE(items().empty());
    // An extrusion within the face plane: message (1,9), nothing built.
    coordinate_state_reset();
    EXPECT_EQ(type({"SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);e5;"}), "(E) the points do not define a plane\n");
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(creation_change_count(), changes);
}

TEST_F(CreationTest, StatementAttributesAreRangeChecked) {
    // Out of range: the message, the statement goes on with the value kept.
    EXPECT_EQ(type({"LINES fragment=300;(1,0,0);;"}), "(E) value out of range allowed range: 0 256\n");
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].layer, 1);
    MUSTK_resetStacks();
    EXPECT_EQ(type({"LINES F=9;(2,0,0);;"}), "");
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].layer, 9);
    // A pen out of range in the data: a warning, the pen stays.
    MUSTK_resetStacks();
    const std::string out = type({"LINES;m0,(3,0,0);;"});
    EXPECT_EQ(out.rfind("(W) parameter out of range", 0), 0u) << out;
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].words.back(), pen_word(1));
}

TEST_F(CreationTest, CommandFilesGiveTheirDataAndAnswersOnTheFollowingLines) {
    // Outside the keyboard a line end does not end the statement: the data
    // and the answers simply follow.
    OutputCapture out;
    cmd_execute_text("MOVE (0,0,0)\nFACES\n(10,0,0),(10,10,0)\n(0,10,0),(0,0,0)\nu5\nno\nTELL 'done'\n",
                     kLevelGenerated);
    EXPECT_EQ(out.text(), "done\n");
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built[4].points, (Points{{0, 10, 0}, {0, 0, 0}, {0, 0, 5}, {0, 10, 5}}));
}
