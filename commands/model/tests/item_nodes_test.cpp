// NODE's element forms on one line item with nodes (0,0,0), (4,0,0) and
// (4,3,0): where each leaves the current point, what it stores, and the
// forms that are refused.
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "model_commands_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "model/store/model_stack.h"

class ItemNodesTest : public ModelCommandsTest {
protected:
    void SetUp() override {
        ModelCommandsTest::SetUp();
        type({"NUMERICS N", "POINTS PT, P5", "LINES 1;(0,0,0),(4,0,0),(4,3,0);;", "LAST 1"});
    }
    static bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }
};

TEST_F(ItemNodesTest, EachElementFormMovesOrStoresAsItSays) {
    struct Case {
        const char *statement;
        double point[3];    // the current point afterwards
        const char *error;  // part of the error line, or "" for none
    };
    // The current point starts at (3.9,0.2,0), nearest to node 2.
    const Case cases[] = {
        {"NODE P(3)", {4, 3, 0}, ""},
        {"NODE P[2]", {4, 0, 0}, ""},
        {"NODE P0", {0, 0, 0}, ""},                  // the reference point
        {"NODE somename", {0, 0, 0}, ""},            // a name that is no P<n>
        {"NODE PT", {0, 0, 0}, ""},                  // a point variable likewise
        {"NODE N", {0, 0, 0}, ""},                   // a number variable not after pn
        {"NODE pn", {4, 0, 0}, ""},
        {"NODE P(1), pn, P(3)", {4, 3, 0}, ""},      // each element runs at once
        {"NODE P(4)", {3.9, 0.2, 0}, "no node numbered 4"},
        {"NODE P(-1)", {3.9, 0.2, 0}, "no node numbered -1"},
        {"NODE P3", {3.9, 0.2, 0}, "Syntax error"},  // a register is written P(3)
        {"NODE ?, P(1)", {3.9, 0.2, 0}, "Syntax error"},
        {"NODE t", {3.9, 0.2, 0}, "Syntax error"},
        {"NODE t9", {3.9, 0.2, 0}, "cannot be stored"},  // P9 was never declared
    };
    for (const Case &c : cases) {
        const double start[3] = {3.9, 0.2, 0};
        smt_vec_set_cc(start);
        set_iferr(0);
        const std::string out = type({c.statement});
        double now[3];
        smt_vec_get_cc(now);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(now[k], c.point[k], 1e-9) << c.statement << " coordinate " << k;
        if (*c.error) {
            EXPECT_TRUE(has(out, c.error)) << c.statement << ": " << out;
            EXPECT_NE(get_iferr(), 0) << c.statement;
        } else {
            EXPECT_EQ(out, "") << c.statement;
            EXPECT_EQ(get_iferr(), 0) << c.statement;
        }
    }
}

TEST_F(ItemNodesTest, NearestNodeNumberAndCurrentPointAreStored) {
    const double start[3] = {0.3, 0.1, 0};
    smt_vec_set_cc(start);
    type({"NODE pn, N, P(3), t5, P(2), tPT"});
    EXPECT_EQ(type({"TELL N"}), "1\n");
    EXPECT_EQ(type({"TELL P5(X), P5(Y), P5(Z)"}), "4 3 0\n");
    EXPECT_EQ(type({"TELL PT(X), PT(Y), PT(Z)"}), "4 0 0\n");
    // The listing names every node in order.
    const std::string listing = type({"NODE ?"});
    EXPECT_TRUE(has(listing, "Node 1: (0,0,0)\nNode 2: (4,0,0)\nNode 3: (4,3,0)\n")) << listing;
}

TEST_F(ItemNodesTest, WithoutAnItemOnlyStoringTheCurrentPointRuns) {
    type({"PARTITION off"});
    for (const char *statement : {"NODE ?", "NODE pn, N", "NODE P(1)"}) {
        set_iferr(0);
        EXPECT_TRUE(has(type({statement}), "no item selected")) << statement;
        EXPECT_EQ(get_iferr(), 3) << statement;
    }
    const double start[3] = {1, 2, 3};
    smt_vec_set_cc(start);
    type({"N = 7", "NODE pn, N", "NODE t5"});
    EXPECT_EQ(type({"TELL N"}), "7\n");  // pn failed: nothing is stored
    EXPECT_EQ(type({"TELL P5(X), P5(Y), P5(Z)"}), "1 2 3\n");
}
