// The pipe detailing worker on pipes, bends and tees made through the
// model's own builders: the file's lines field by field, the route errors,
// and the items it passes over.
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/files/detailing/pipe_details.h"
#include "file_utilities_fixture.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"

namespace {

class PipeDetailsTest : public FileUtilitiesTest {
protected:
    void SetUp() override {
        FileUtilitiesTest::SetUp();
        set_messages_suppressed(0);
        MUSTK_resetStacks();
        step(1);
    }
    void TearDown() override {
        MUSTK_resetStacks();
        FileUtilitiesTest::TearDown();
    }

    static int pipe(const std::vector<double> &a, const std::vector<double> &b, double radius, int kind = 4,
                    double end_radius = 0) {
        int layer = 1, zero = 0, pen = 1, id = 0, error = 0;
        double direction[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        if (end_radius == 0) end_radius = radius;
        addpip(&kind, &layer, a.data(), b.data(), direction, &radius, &end_radius, &zero, &zero, &pen, nullptr, &zero,
               &id, &error);
        EXPECT_EQ(error, 0);
        return id;
    }
    static void bend(const std::vector<double> &points, double radius, double bend_radius) {
        int layer = 1, pen = 1, id = 0, error = 0;
        addben(&layer, points.data(), &radius, &bend_radius, &pen, nullptr, &id, &error);
        EXPECT_EQ(error, 0);
    }
    static void tee(const std::vector<double> &points, double branch_radius, double run_radius) {
        int layer = 1, pen = 1, id = 0, error = 0;
        addtju(&layer, points.data(), &branch_radius, &run_radius, &pen, nullptr, &id, &error);
        EXPECT_EQ(error, 0);
    }
    static int step(int code) {
        int error = 0;
        pipe_details_step(&error, &code);
        return error;
    }
    static int point(double x, double y, double z, int code = 3) {
        const double p[3] = {x, y, z};
        pipe_details_set_point(p);
        return step(code);
    }
    static int named(const char *name) {
        pipe_details_set_name(name);
        return step(2);
    }
};

// A run with a tee in its middle and a branch to the side: the run pipe is
// split at the tee, the branch pipe's end moves onto the run, and the
// branch's line carries the run's size and the angle it leaves at.
TEST_F(PipeDetailsTest, ARouteWithOneTeeGivesTheRunAndItsBranch) {
    pipe({0, 0, 0}, {2000, 0, 0}, 50);
    pipe({1000, 1000, 0}, {1000, 50, 0}, 25);
    // The tee's point is the branch end; the branch meets the run 50 on.
    tee({1000, 50, 0, 0, -1, 0, 1, 0, 0}, 25, 50);

    ASSERT_EQ(named("TEE.DAT,"), 0);
    ASSERT_EQ(point(0, 0, 0), 0);
    ASSERT_EQ(point(1000, 0, 0), 0);
    ASSERT_EQ(point(0, 0, 0, 4), 0);
    ASSERT_EQ(point(1000, 1000, 0), 0);
    ASSERT_EQ(step(5), 0);
    ASSERT_EQ(point(2000, 0, 0), 0);
    ASSERT_EQ(step(7), 0);
    EXPECT_EQ(read("tee.dat"),
              "TEE.\n"
              "1 50.0000 0.0000 0.0000 0.0000 1000.0000 0.0000 0.0000 0.0000 0.0000 P1 E1000.0000 0.0000 0.0000 \n"
              "1 50.0000 1000.0000 0.0000 0.0000 2000.0000 0.0000 0.0000 0.0000 0.0000 P1 E1000.0000 0.0000 0.0000 \n"
              "2 25.0000 1000.0000 0.0000 0.0000 1000.0000 1000.0000 0.0000 0.0000 0.0000 P1 N1000.0000 50.0000 "
              "90.0000 \n");
    EXPECT_EQ(get_iferr(), 0);
}

// A component (a submodel with a joined two-point connection line) is a
// line of its own with its name up to the dot, the size the run has
// reached and its roll about its axis: one turned a quarter about the run
// rolls 90, an unturned one 0.
TEST_F(PipeDetailsTest, AComponentIsALineWithItsNameSizeAndRoll) {
    struct Case {
        int axes_flag;
        std::vector<double> axes;
        const char *roll;
    };
    const Case cases[] = {
        {1, {1, 0, 0, 0, 0, -1, 0, 1, 0}, "90.0000"},
        {1, {1, 0, 0, 0, -1, 0, 0, 0, -1}, "180.0000"},
        {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "0.0000"},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        step(1);
        pipe({0, 0, 0}, {1000, 0, 0}, 50, 5, 40);
        const double origin[3] = {1100, 0, 0}, unit[3] = {1, 1, 1};
        double box[6] = {-100, -20, -20, 100, 20, 20};
        const char name[] = "valve.gate.mod";
        int submodel = 0, second = 0, series = 0;
        ASSERT_EQ(build_submodel_item(origin, 1, 0, unit, c.axes_flag, c.axes.data(), 0, int(sizeof name - 1), name,
                                      box, 0, 0, 0, 0, &submodel, &second),
                  1);
        const double a[3] = {1000, 0, 0}, b[3] = {1200, 0, 0};
        ASSERT_EQ(build_vector_series_item(1, 0, 0, 1, 0, a, b, &series), 1);
        // Joined to the submodel: its connection line.
        item_find_by_id(series)->type = -3;
        pipe({1200, 0, 0}, {2000, 0, 0}, 40);
        ASSERT_EQ(named("VALVE.DAT,"), 0);
        point(0, 0, 0);
        point(2000, 0, 0);
        ASSERT_EQ(step(7), 0);
        EXPECT_EQ(read("valve.dat"),
                  "VALVE.\n"
                  "1 50.0000 0.0000 0.0000 0.0000 1000.0000 0.0000 0.0000 40.0000 0.0000 P2 E1000.0000 0.0000 0.0000 \n"
                  "1 40.0000 1000.0000 0.0000 0.0000 1200.0000 0.0000 0.0000 0.0000 " + std::string(c.roll) +
                      " valve E200.0000 0.0000 0.0000 \n"
                  "1 40.0000 1200.0000 0.0000 0.0000 2000.0000 0.0000 0.0000 0.0000 0.0000 P1 E800.0000 0.0000 0.0000 \n")
            << c.roll;
    }
}

// A plain pipe running into a bend of its size is one line up to the
// bend's corner; the next leg starts at that corner. A pipe of another
// size before the bend is a line of its own.
TEST_F(PipeDetailsTest, APipeIntoABendOfItsSizeIsOneLineToTheCorner) {
    const std::vector<double> corner_bend = {850, 0, 0, 1000, 0, 0, 1000, 150, 0, 850, 150, 0,
                                             0,   0, 1, -1,   0, 0, 0,    1,   0};
    struct Case {
        double first_radius;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {50,
         {"1 50.0000 0.0000 0.0000 0.0000 1000.0000 0.0000 0.0000 150.0000 90.0000 P1 E1000.0000 0.0000 0.0000 ",
          "1 50.0000 1000.0000 0.0000 0.0000 1000.0000 1000.0000 0.0000 0.0000 0.0000 P1 N1000.0000 0.0000 0.0000 "}},
        {40,
         {"1 40.0000 0.0000 0.0000 0.0000 850.0000 0.0000 0.0000 0.0000 0.0000 P1 E850.0000 0.0000 0.0000 ",
          "1 50.0000 850.0000 0.0000 0.0000 1000.0000 0.0000 0.0000 150.0000 90.0000 P1 E150.0000 0.0000 0.0000 ",
          "1 50.0000 1000.0000 0.0000 0.0000 1000.0000 1000.0000 0.0000 0.0000 0.0000 P1 N1000.0000 0.0000 0.0000 "}},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        step(1);
        pipe({0, 0, 0}, {850, 0, 0}, c.first_radius);
        bend(corner_bend, 50, 150);
        pipe({1000, 150, 0}, {1000, 1000, 0}, 50);
        ASSERT_EQ(named("BEND.DAT,"), 0);
        point(0, 0, 0);
        point(1000, 1000, 0);
        ASSERT_EQ(step(7), 0);
        std::string expected = "BEND.\n";
        for (const std::string &line : c.lines) expected += line + "\n";
        EXPECT_EQ(read("bend.dat"), expected) << c.first_radius;
    }
}

// Walked against the direction the pipes were built in, a reducer's sizes
// change places and the points run from the route's start.
TEST_F(PipeDetailsTest, AReducerWalkedBackwardsSwapsItsSizes) {
    pipe({0, 0, 0}, {0, 0, 500}, 50, 5, 25);
    named("RED.DAT,");
    point(0, 0, 500);
    point(0, 0, 0);
    ASSERT_EQ(step(7), 0);
    EXPECT_EQ(read("red.dat"),
              "RED.\n1 25.0000 0.0000 0.0000 500.0000 0.0000 0.0000 0.0000 50.0000 0.0000 P2 D500.0000 0.0000 0.0000 \n");
}

// More pieces than the array first holds: it grows, and pipes meeting end
// to end stay lines of their own, in route order.
TEST_F(PipeDetailsTest, ALongRunOfPipesIsOneLineEach) {
    const int count = 45;
    for (int k = 0; k < count; ++k) pipe({100.0 * k, 0, 0}, {100.0 * (k + 1), 0, 0}, 5);
    named("LONG.DAT,");
    point(100.0 * count, 0, 0);
    point(0, 0, 0);
    ASSERT_EQ(step(7), 0);
    const std::string text = read("long.dat");
    size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    EXPECT_EQ(lines, size_t(count) + 1);
    // Walked from the far end: the first line is the last pipe, reversed.
    EXPECT_EQ(text.substr(0, text.find('\n', 6) + 1),
              "LONG.\n1 5.0000 4500.0000 0.0000 0.0000 4400.0000 0.0000 0.0000 0.0000 0.0000 P1 W100.0000 0.0000 0.0000 \n");
}

TEST_F(PipeDetailsTest, RouteErrorsWriteNothing) {
    pipe({0, 0, 0}, {1000, 0, 0}, 50);
    named("ERR.DAT,");
    point(0, 0, 0);
    point(700, 0, 0);  // no pipe end there
    EXPECT_EQ(step(7), 1);
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_EQ(kernel_flags().global_status, 1);
    double cursor[3];
    smt_vec_get_cc(cursor);
    EXPECT_EQ(cursor[0], 0.0);
    EXPECT_FALSE(exists("err.dat"));

    // A branch end with no branch open, and a branch left open at the end.
    step(1);
    EXPECT_EQ(step(5), 1);
    point(0, 0, 0);
    point(0, 0, 0, 4);
    EXPECT_EQ(step(7), 1);
    EXPECT_FALSE(exists("err.dat"));
}

TEST_F(PipeDetailsTest, AModelWithoutPipesIsReported) {
    int layer = 1, pen = 1, id = 0, error = 0;
    const double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
    addlin(&layer, &pen, 0, p, d, &id, &error);
    named("NONE.DAT,");
    point(0, 0, 0);
    point(1, 0, 0);
    EXPECT_EQ(step(7), 1);
    EXPECT_FALSE(exists("none.dat"));
}

// A custom item among the pipes is passed over; the pipe after it is found.
TEST_F(PipeDetailsTest, ItemsOfLaterTypesArePassedOver) {
    const double zero[3] = {0, 0, 0};
    int status = 0;
    ASSERT_EQ(add_custom(1, 5, 0, nullptr, zero, zero, &status), 1);
    pipe({0, 0, 0}, {100, 0, 0}, 10);
    named("LATE.DAT,");
    point(0, 0, 0);
    point(100, 0, 0);
    ASSERT_EQ(step(7), 0);
    EXPECT_TRUE(exists("late.dat"));
}

TEST_F(PipeDetailsTest, TheRouteTableIsBounded) {
    for (int k = 0; k < kDetailRouteCapacity; ++k) ASSERT_EQ(point(k, 0, 0), 0);
    EXPECT_EQ(point(0, 0, 0), 1);
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(PipeDetailsTest, AnExistingFileThatCannotBeWrittenIsRefused) {
    write("locked.dat", "old\n");
    ASSERT_EQ(::chmod("locked.dat", 0444), 0);
    if (::access("locked.dat", W_OK) == 0) GTEST_SKIP() << "running with rights over every file";
    EXPECT_EQ(named("LOCKED.DAT,"), 1);
    EXPECT_EQ(get_iferr(), 3);
}

}  // namespace
