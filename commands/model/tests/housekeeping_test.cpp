// ROLL, STRETCH, ORIGIN, DUPLICATE, the transform tails, NIB, BACKGROUND,
// SPLIT, JOIN and MASK run through the grammar on small models of lines.
#include <cmath>
#include <string>
#include <vector>

#include "graphics/testing/graphics_testing.h"
#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/selection/background_mask.h"
#include "commands/model/housekeeping/housekeeping_actions.h"
#include "commands/model/housekeeping/item_report.h"
#include "commands/model/modelcmds_attach.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/model/transforms/transforms.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

// Shared setup for the statement tests: each test types statements through the inherited type(),
// reads the model back through lines(), and compares points or printed text. The mask and the view
// block outlive a single statement, so they are put back around each test; otherwise a BACKGROUND
// or MASK statement of one test could decide the result of the next.
class HousekeepingTest : public ModelCommandsTest {
protected:
    void SetUp() override {
        ModelCommandsTest::SetUp();
        mask_set_flag(0);
        mask_set_name("");
        // The active state follows from flag and name together, so it is worked out only after
        // both are cleared.
        mask_update_active();
        view_block_reset();
    }
    void TearDown() override {
        // BACKGROUND on and off write to the view block, so it is reset here as well as in SetUp,
        // for tests of other fixtures in the same process.
        view_block_reset();
        ModelCommandsTest::TearDown();
    }
    // The end points of each item of the chain, in chain order.
    static std::vector<std::vector<std::vector<double>>> lines() {
        std::vector<ItemRecord *> items;
        traversal_items(active_stack(), 9, 0, 0, nullptr, &items);
        std::vector<std::vector<std::vector<double>>> out;
        for (ItemRecord *item : items) {
            std::vector<std::vector<double>> ends;
            const int n = item_vertex_count(item);
            // Vertex 0 and vertex n-1 are the two ends, which makes the result out[item][0 or
            // 1][coordinate]. A vertex that cannot be read is left out instead of being filled
            // with zeros, so a wrong item does not pass for a line at the origin.
            for (int k : {0, n - 1}) {
                double p[3];
                if (item_vertex(item, kFirstPolygon, k, p)) ends.push_back({p[0], p[1], p[2]});
            }
            out.push_back(ends);
        }
        return out;
    }
    static void expect_point(const std::vector<double> &got, const double want[3], const std::string &what) {
        // The size is checked before any coordinate is indexed. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(got.size(), 3u) << what;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << what << " coordinate " << k;
    }
    static bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }
};

// Each row gives the ends expected after one transform. SHIFT takes the place the current point is
// to go to, not a displacement: with the current point at (2,0,0), SHIFT (2,1,0) moves by (0,1,0),
// so (1,0,0) becomes (1,1,0). Scaling works from the given centre: ENLARGE 3 about (1,0,0) takes
// x=2 to 1+3*(2-1)=4, while the end at the centre stays.
TEST_F(HousekeepingTest, TransformsMoveThePartitionAsEachSays) {
    struct Case {
        const char *statement;
        double first[3], second[3];  // the line's ends afterwards
    };
    // The line runs from (1,0,0) to (2,0,0); the current point is (2,0,0).
    const Case cases[] = {
        {"ROLL 90, (0,0,1)", {0, 1, 0}, {0, 2, 0}},             // axis from the origin
        {"ROLL 90, (1,0,0), (1,0,1)", {1, 0, 0}, {1, 1, 0}},    // axis through the first point
        {"ROLL -90, (0,0,0), (1,1,0), points", {0.5, 0.5, 0.7071067811865476}, {1, 1, 1.4142135623730951}},
        {"STRETCH x=2", {2, 0, 0}, {4, 0, 0}},
        {"STRETCH x=2, z=0.5, (1,0,0)", {1, 0, 0}, {3, 0, 0}},
        {"STRETCH y=3, x=-1, (1,0,0), points", {1, 0, 0}, {0, 0, 0}},
        {"ZROTATE 90, h", {0, 1, 0}, {0, 2, 0}},
        {"ZROTATE 90, (1,0,0), points", {1, 0, 0}, {1, 1, 0}},
        {"SHIFT (2,1,0), points", {1, 1, 0}, {2, 1, 0}},
        {"FLIP x, points", {-1, 0, 0}, {-2, 0, 0}},
        {"ENLARGE 3, (1,0,0), points", {1, 0, 0}, {4, 0, 0}},
    };
    for (const Case &c : cases) {
        // Each case needs its own unmoved line as the only item; without the reset the transforms
        // would add up and the count of 1 below would fail.
        MUSTK_resetStacks();
        // MOVE sets the start of the line, and LAST 1 puts the line into the partition, which is
        // what the transforms act on.
        type({"MOVE (1,0,0)", "LINES;(2,0,0);;", "LAST 1"});
        EXPECT_EQ(type({c.statement}), "") << c.statement;
        const auto l = lines();
        ASSERT_EQ(l.size(), 1u) << c.statement;
        expect_point(l[0].front(), c.first, std::string(c.statement) + " first");
        expect_point(l[0].back(), c.second, std::string(c.statement) + " second");
    }
}

// Two kinds of refusal are told apart by their text: a form the grammar does not accept, and a
// well-formed statement whose value is out of range, such as a stretch factor of 0. Either way the
// model must stay as it was, which the end of the test checks once for all the statements.
TEST_F(HousekeepingTest, TheTailsAndFormsThatAreRefused) {
    type({"MOVE (1,0,0)", "LINES;(2,0,0);;", "LAST 1"});
    struct Case {
        const char *statement;
        const char *output;  // a part of what is printed
    };
    const Case cases[] = {
        {"SHIFT (1,0,0), h", "Syntax error"},          // h belongs to the rotations
        {"ENLARGE 2, h", "Syntax error"},
        {"STRETCH", "Syntax error"},                   // an axis is needed
        {"STRETCH (1,0,0)", "Syntax error"},
        {"STRETCH x", "Syntax error"},
        {"FLIP , (1,0,0)", "Syntax error"},
        {"ROLL 30", "Syntax error"},
        {"ROLL 30, (0,0,0)", "parameter out of range"},  // the axis has no length
        {"STRETCH x=0", "parameter out of range"},
        {"ORIGIN", "Syntax error"},
        {"DUPLICATE 2", "Syntax error"},
        {"NIB 256", "parameter out of range"},
        {"NIB -1", "parameter out of range"},
        {"NIB", "Syntax error"},
        {"ZROTATE 90, points, h", "Syntax error"},
    };
    for (const Case &c : cases) {
        // The error state is cleared first so that one refused statement cannot influence the
        // next.
        set_iferr(0);
        EXPECT_TRUE(has(type({c.statement}), c.output)) << c.statement;
    }
    const double start[3] = {1, 0, 0}, end[3] = {2, 0, 0};
    expect_point(lines()[0].front(), start, "unmoved");
    expect_point(lines()[0].back(), end, "unmoved");
}

// The kind tells the region letter: 1 for r, 2 for b, 3 for c, 4 for s. The form tells how the
// second value came: 1 as a point, 2 as a number, 0 when the region is to be asked for and no
// coordinates are kept. A refused region is still stored as typed, so the parameters are checked
// for those rows too.
TEST_F(HousekeepingTest, ARegionIsStoredAsTypedAndClearedByTheNextTransform) {
    type({"MOVE (1,0,0)", "LINES;(2,0,0);;", "LAST 1", "MOVE (4,5,6)"});
    struct Case {
        const char *statement;
        int kind, form;
        double first[3];
        double second0;
        bool refused;  // regions to be asked for, boxes and rectangles without a second corner
    };
    // The accepted rows use factor 1 because the line lies wholly inside both of their regions: it
    // is processed but keeps its place, so the closing STRETCH still starts from x=2.
    const Case cases[] = {
        {"ENLARGE 1, b=(0,0,0), (5,5,5)", 2, 1, {0, 0, 0}, 5, false},
        {"ENLARGE 1, points, s=(1,2,3), 7", 4, 2, {1, 2, 3}, 7, false},
        {"ZROTATE 9, (0,0,0), r=j, 4", 1, 2, {4, 5, 6}, 4, true},   // j: the current point
        {"SHIFT (1,1,1), c=j", 3, 0, {0, 0, 0}, 0, true},
        {"FLIP y, b=j, j", 2, 0, {0, 0, 0}, 0, true},
        {"FLIP y, b=(0,0,0), 5", 2, 2, {0, 0, 0}, 5, true},
    };
    for (const Case &c : cases) {
        set_iferr(0);
        const std::string out = type({c.statement});
        EXPECT_EQ(has(out, "(E) "), c.refused) << c.statement << ": " << out;
        // The error state must be 3 for the refused rows and must not be 3 for the accepted ones,
        // so a false alarm fails as well as a missed refusal.
        EXPECT_EQ(get_iferr() == 3, c.refused) << c.statement;
        const RegionParams &r = region_params();
        EXPECT_EQ(r.kind, c.kind) << c.statement;
        EXPECT_EQ(r.form, c.form) << c.statement;
        expect_point({r.first[0], r.first[1], r.first[2]}, c.first, c.statement);
        EXPECT_EQ(r.second[0], c.second0) << c.statement;
    }
    // The next transform starts without a region: it moves the items.
    EXPECT_EQ(type({"STRETCH x=2"}), "");
    // Kind 0 means no region. Had the last box survived, STRETCH would be limited by it or refused
    // instead of taking the end from x=2 to x=4.
    EXPECT_EQ(region_params().kind, 0);
    const double end[3] = {4, 0, 0};
    expect_point(lines()[0].back(), end, "stretched after the region");
}

// An item moves only if it is in the partition and lies wholly in the region. The box holds the
// first and third lines, but the first is outside the partition, so only the third moves. The
// sphere about (5.5,0,0) with radius 0.6 holds the second line, whose ends are 0.5 from the
// centre, and ENLARGE 2 takes them from 5 and 6 to 10 and 12.
TEST_F(HousekeepingTest, OnlyThePartitionItemsWhollyInARegionMove) {
    type({"MOVE (0,0,0)", "LINES;(1,0,0);;", "MOVE (5,0,0)", "LINES;(6,0,0);;", "MOVE (0,3,0)", "LINES;(1,3,0);;",
          "LAST 2", "MOVE (0,0,0)"});
    // The first line is no partition item; the second lies in neither box.
    EXPECT_EQ(type({"SHIFT (0,0,1), b=(-1,-1,-1), (2,4,2)"}), "");
    EXPECT_EQ(type({"ENLARGE 2, s=(5.5,0,0), 0.6"}), "");
    const auto l = lines();
    ASSERT_EQ(l.size(), 3u);
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {0, 3, 1}, d[3] = {12, 0, 0};
    expect_point(l[0].front(), a, "outside the partition");
    expect_point(l[1].front(), b, "in the sphere");
    expect_point(l[1].back(), d, "in the sphere");
    expect_point(l[2].front(), c, "in the box");
    // A sphere through a point: (5,0,0) lies 1.5 from the centre, inside.
    EXPECT_EQ(type({"SHIFT (0,0,1), s=(11,0,0), (12.5,0,0)"}), "");
    // The second line now runs from x=10 to x=12, both ends 1 from the centre and so within the
    // radius of 1.5. The third line lies outside this sphere and keeps the z of 1 from the first
    // SHIFT.
    EXPECT_NEAR(lines()[1].front()[2], 1, 1e-9);
    EXPECT_NEAR(lines()[2].front()[2], 1, 1e-9);
}

// The distance must include z. In the last row the line above the origin is sqrt(1+1+16), about
// 4.24, from the centre (1,1,-1), outside the radius 2.1; measured in the plane alone it would be
// 1.41 and would wrongly count as inside.
TEST_F(HousekeepingTest, ASphereRegionMeasuresInThreeDimensions) {
    // Three short lines off the xy-plane: above the origin, below it, and
    // on the diagonal at about 1.7 from it.
    type({"MOVE (0,0,3)", "LINES;(0,0,3.5);;", "MOVE (0,0,-1)", "LINES;(0,0,-0.5);;", "MOVE (1,1,1)",
          "LINES;(1.1,1,1);;", "LAST 3", "MOVE (0,0,0)"});
    struct Case {
        const char *region;
        bool moved[3];
    };
    const Case cases[] = {
        {"s=(0,0,0), 2", {false, true, true}},           // the line above lies outside
        {"s=(0,0,3.25), 0.5", {true, false, false}},     // a centre off the plane
        {"s=(0,0,0), (0,0,1.2)", {false, true, false}},  // radius through a point on the z axis
        {"s=(0,0,0), (0,0,4)", {true, true, true}},
        {"s=(1,1,-1), 2.1", {false, true, true}},  // the line above is 1.4 across but 4 up
    };
    const double y_before[3] = {0, 0, 1};
    for (const Case &c : cases) {
        // The current point is at the origin, so the typed point equals the displacement. The loop
        // counts on it staying there when a region is given.
        EXPECT_EQ(type({std::string("SHIFT (0,10,0), ") + c.region}), "") << c.region;
        auto l = lines();
        ASSERT_EQ(l.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(l[k].front()[1], y_before[k] + (c.moved[k] ? 10 : 0), 1e-9) << c.region << ", line " << k;
        // The moved lines go back: a box that holds only them.
        type({"SHIFT (0,-10,0), b=(-5,5,-5), (5,15,5)"});
        // Moved lines have y of 10 or 11 and the others 0 or 1, so a box from y=5 to y=15 picks
        // out just the moved ones.
        l = lines();
        // A failure here ends the test, since the later cases all assume the starting positions.
        for (int k = 0; k < 3; ++k) ASSERT_NEAR(l[k].front()[1], y_before[k], 1e-9) << c.region;
    }
}

// ORIGIN subtracts its point from every item, in the partition or not: with (1,1,0), the start
// (1,0,0) becomes (0,-1,0). DUPLICATE copies only the partition, puts the copy at the end of the
// chain and leaves it in the same place as its original.
TEST_F(HousekeepingTest, OriginMovesEveryItemAndDuplicateCopiesThePartition) {
    type({"MOVE (1,0,0)", "LINES;(2,0,0);;", "MOVE (1,1,0)", "LINES;(2,1,0);;", "LAST 1"});
    EXPECT_EQ(type({"ORIGIN (1,1,0)"}), "");
    auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    const double a[3] = {0, -1, 0}, b[3] = {0, 0, 0};
    expect_point(l[0].front(), a, "first line, not in the partition");
    expect_point(l[1].front(), b, "second line");

    EXPECT_EQ(type({"DUPLICATE"}), "");
    l = lines();
    ASSERT_EQ(l.size(), 3u);
    expect_point(l[2].front(), b, "the copy");
    // The copy joined the partition: a shift moves original and copy.
    type({"MOVE (0,0,0)", "SHIFT (0,0,5)"});
    l = lines();
    EXPECT_NEAR(l[0].front()[2], 0, 1e-9);
    EXPECT_NEAR(l[1].front()[2], 5, 1e-9);
    EXPECT_NEAR(l[2].front()[2], 5, 1e-9);

    // Nothing in the partition: nothing is copied.
    type({"ALL"});
    set_iferr(0);
    EXPECT_TRUE(has(type({"DUPLICATE"}), "no item selected"));
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(lines().size(), 3u);
}

// COUNT writes its result to the number variable N and TELL prints it with a line end. Moving the
// last line to the background takes it out of the partition count, and KILL background then leaves
// 2 of the 3 lines.
TEST_F(HousekeepingTest, BackgroundMovesItemsAndSwitchesItsDrawing) {
    type({"LINES;(0,0,0),(1,0,0);;", "LINES;(0,1,0),(1,1,0);;", "LINES;(0,2,0),(1,2,0);;", "NUMERICS N"});
    EXPECT_TRUE(has(type({"BACKGROUND partition"}), "no item selected"));  // partitions are off
    type({"LAST 1", "BACKGROUND partition", "COUNT partition, N"});
    EXPECT_EQ(type({"TELL N"}), "0\n");
    type({"KILL background", "COUNT N"});
    EXPECT_EQ(type({"TELL N"}), "2\n");
    // reverse: FOREGROUND becomes BACKGROUND.
    type({"LAST 1", "BACKGROUND reverse", "KILL background", "COUNT N"});
    EXPECT_EQ(type({"TELL N"}), "1\n");
    type({"BACKGROUND off"});
    // The switch only sets this flag of the view block; the test reads it directly and draws
    // nothing.
    EXPECT_EQ(view_block().background_pass, 0);
    type({"BACKGROUND on"});
    EXPECT_EQ(view_block().background_pass, 1);
    EXPECT_TRUE(has(type({"BACKGROUND"}), "Syntax error"));
    EXPECT_TRUE(has(type({"BACKGROUND of"}), "Syntax error"));  // "off" needs three letters
}

// A joined group counts as one item: two lines in the partition give 1 after JOIN and 2 again
// after SPLIT, so the members are still in the partition. An option word of SPLIT may be repeated
// without harm.
TEST_F(HousekeepingTest, JoinMakesThePartitionOneGroupAndSplitUndoesIt) {
    type({"LINES;(0,0,0),(1,0,0);;", "LINES;(0,1,0),(1,1,0);;", "LINES;(0,2,0),(1,2,0);;", "NUMERICS N"});
    set_iferr(0);
    EXPECT_TRUE(has(type({"JOIN"}), "no item selected"));
    EXPECT_EQ(get_iferr(), 3);
    type({"LAST 2", "JOIN", "COUNT partition, N"});
    EXPECT_EQ(type({"TELL N"}), "1\n");
    type({"SPLIT erase, erase", "COUNT partition, N"});
    EXPECT_EQ(type({"TELL N"}), "2\n");
    EXPECT_TRUE(has(type({"SPLIT erase, x"}), "Syntax error"));
    EXPECT_TRUE(has(type({"JOIN partition"}), "Syntax error"));
}

// Flag and name are stored separately and may come in either order, in one statement or several.
// Options take effect from left to right, so "on, off" ends off, and MASK alone changes nothing.
TEST_F(HousekeepingTest, TheMaskIsActiveOnlyWhileOnWithAName) {
    struct Case {
        std::vector<std::string> statements;
        int active;
    };
    const Case cases[] = {
        {{"MASK on"}, 0},
        {{"MASK x=ABC"}, 0},
        {{"MASK x=ABC", "MASK on"}, 1},
        {{"MASK on, x=ABC"}, 1},
        {{"MASK x=ABC, on, off"}, 0},
        {{"MASK on, x=ABC", "MASK"}, 1},
    };
    for (const Case &c : cases) {
        // Flag and name persist between statements, so each case starts from off and no name;
        // otherwise "MASK on" would find the name left by an earlier case.
        mask_set_flag(0);
        mask_set_name("");
        mask_update_active();
        EXPECT_EQ(type(c.statements), "") << c.statements.back();
        EXPECT_EQ(mask_active(), c.active) << c.statements.back();
    }
    EXPECT_TRUE(has(type({"MASK reverse"}), "Syntax error"));
}

// The setters only record options in the shared parameters; the combination is judged in pull_run.
// That is why l may be set before translate and still be accepted.
TEST_F(HousekeepingTest, PullRefusesConflictingModesBeforeTheWorker) {
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    struct Case {
        const char *what;
        void (*set)(const double *, const double *);
        bool refused;
    };
    const Case cases[] = {
        {"translate and rotate", [](const double *, const double *) { pull_set_translate(); pull_set_rotate(); }, true},
        {"rotate and direction",
         [](const double *p, const double *q) { pull_set_rotate(); pull_set_direction(p, q); }, true},
        {"l without a mode", [](const double *, const double *) { pull_set_l_option(); }, true},
        {"l with translate", [](const double *, const double *) { pull_set_l_option(); pull_set_translate(); }, false},
        {"no mode", [](const double *, const double *) {}, false},
        {"a mode before the reset", [](const double *, const double *) { pull_set_translate(); pull_reset(); pull_set_rotate(); }, false},
    };
    for (const Case &c : cases) {
        // Fresh parameters come first, then pull_reset, which also readies the transform
        // parameters that pull_run fills.
        pull_params() = PullParams();
        pull_reset();
        c.set(a, b);
        // The capture opens after the setters have run, so only the text of pull_run counts.
        OutputCapture out;
        const int result = pull_run();
        // The result is 0 whether the modes are refused or there is nothing to drag, so the
        // printed text and the started mark have to tell the two apart.
        EXPECT_EQ(result, 0) << c.what;  // no partition items to drag
        EXPECT_EQ(out.text().find("parameter error") != std::string::npos, c.refused) << c.what << ": " << out.text();
        EXPECT_EQ(pull_params().started, c.refused ? 1 : 0) << c.what;
    }
    // Option p becomes the points flag of the transform; a reset clears it.
    pull_reset();
    pull_set_p_option();
    OutputCapture out;
    pull_run();
    EXPECT_EQ(transform_params().points, 1);
    pull_reset();
    EXPECT_EQ(transform_params().points, 0);
    EXPECT_EQ(pull_params().option_p, 0);
    pull_set_reference(1, "a_name_that_is_longer_than_thirty_one_characters", 4);
    // The name is cut to its first 31 characters, and the index is kept apart from it.
    EXPECT_EQ(std::string(pull_params().references[1].name), "a_name_that_is_longer_than_thir");
    EXPECT_EQ(pull_params().references[1].index, 4);
}

// Each EXPAND starts from an empty target and restore 0, so a plain EXPAND NAME after one with
// restore does not inherit it. A declared variable is kept by name with index 0, while the
// register S3 becomes name "S" with index -3. Target and restore may come in either order, but
// each only once.
TEST_F(HousekeepingTest, ExpandKeepsItsTargetAndRestoreFlag) {
    type({"STRINGS NAME"});
    struct Case {
        const char *statement;
        const char *target;
        int index, restore;
    };
    const Case cases[] = {
        {"EXPAND", "", 0, 0},
        {"EXPAND restore", "", 0, 1},
        {"EXPAND restore, NAME", "NAME", 0, 1},
        {"EXPAND NAME", "NAME", 0, 0},
        {"EXPAND S3, restore", "S", -3, 1},
    };
    for (const Case &c : cases) {
        type({c.statement});
        EXPECT_STREQ(expand_params().target, c.target) << c.statement;
        EXPECT_EQ(expand_params().target_index, c.index) << c.statement;
        EXPECT_EQ(expand_params().restore, c.restore) << c.statement;
    }
    for (const char *wrong : {"EXPAND NAME, NAME", "EXPAND restore, restore", "EXPAND 5"})
        EXPECT_TRUE(has(type({wrong}), "Syntax error")) << wrong;
}

// Every kind of item is named by its own text in WHAT, CHECK and the pick
// reports; only a code that names no kind is reported by its number.
TEST_F(HousekeepingTest, EveryItemKindIsNamedByItsText) {
    const struct {
        int type;
        const char *name;
    } cases[] = {
        {1, "Surface"},        {3, "Vector series"},    {9, "Tee junction"},      {10, "Submodel"},
        {11, "Arc"},           {13, "Irregular solid"}, {14, "Solid instance"},    {16, "Dimension"},
        {17, "Point"},         {18, "Line"},            {19, "Generic dimension"}, {20, "Profile"},
        {23, "Body"},          {24, "Shell"},           {25, "Shape surface"},     {26, "Shape curve"},
        {27, "Custom item"},   {12, "Item type 12"},    {21, "Item type 21"},
    };
    // The record is made directly and belongs to no model, so the test has to release it itself at
    // the end.
    ItemRecord *item = item_record_new(0);
    ASSERT_NE(item, nullptr);
    item->id = 123;
    for (const auto &c : cases) {
        // Odd codes are stored negative, so both signs are covered. Type 9 is stored as -9 and
        // still reads "Tee junction 123"; type 21 is stored as -21 and reads "Item type 21 123",
        // without the sign.
        item->type = (c.type % 2) ? -c.type : c.type;  // the sign does not change the kind
        EXPECT_EQ(item_description(item), std::string(c.name) + " 123") << c.type;
    }
    item_record_release(item, 0);
}
