// Solids statements typed in the running program: BOOLEAN's expression
// reaches the token list in input order (brackets, operators, the "c"
// marker taken again after each use, approximation counts), one operator
// per level; EXTRUSION's operands and options reach their fields; a
// statement refused by the grammar runs no final action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/startup_tables.h"
#include "commands/files/file_params.h"
#include "commands/solids/solid_params.h"
#include "gwin/graphics_start.h"
#include "kernel/messages/output.h"

namespace {

class SolidsStatements : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        program_attach_services();
        static bool started = false;
        if (started) return;
        gwin_start_headless(0);
        interp_start("");
        started = true;
    }
    void TearDown() override {
        solid_params() = SolidParams{};
        shape_params() = ShapeParams{};
        file_params_reset();
    }
    static std::string run(const char *line) {
        OutputCapture out;
        prs_eparser_batline(line);
        return out.text();
    }
    static std::vector<int> tokens() {
        const SolidParams &p = solid_params();
        return std::vector<int>(p.tokens, p.tokens + p.token_count);
    }
};

TEST_F(SolidsStatements, BooleanExpressionsBecomeTokensInInputOrder) {
    struct Case {
        const char *line;
        std::vector<int> tokens;
        int result_item;
    } cases[] = {
        {"BOOLEAN x = 3 - 4", {3, -4, 4}, 0},
        {"BOOLEAN x = (3 - 4) & 5, r", {-1, 3, -4, 4, -2, -5, 5}, 1},
        {"BOOLEAN x = 3 c | 4 c", {3, -8, -3, 4, -8}, 0},
        {"BOOLEAN x = 3[16] / 7", {3, -9, 16, -6, 7}, 0},
        {"BOOLEAN x = ((2)) % 9", {-1, -1, 2, -2, -2, -7, 9}, 0},
    };
    for (const Case &c : cases) {
        solid_params() = SolidParams{};
        // No layer holds items here: the statement itself fails quietly
        // after its list was read.
        run(c.line);
        EXPECT_EQ(tokens(), c.tokens) << c.line;
        EXPECT_EQ(solid_params().result_item, c.result_item) << c.line;
        EXPECT_STREQ(solid_params().ufo_file, "x.ufo,") << c.line;
    }
}

TEST_F(SolidsStatements, RefusedFormsSayWhyAndRunNothing) {
    struct Case {
        const char *line, *said;
    } cases[] = {
        {"BOOLEAN x = 1 - 2 - 3", "(E) Syntax error"},
        {"BOOLEAN x = 1 c c", "(E) Syntax error"},
        {"UFO part, f=1, f=2", "(E) Syntax error"},
        {"EXTRUSION '11', P1\\P2, P3\\P4, dir=(0,0,1), x", "(E) Syntax error"},
        {"SKIN part, 1", "(E) Syntax error"},
        {"PULL t, t", "(E) Syntax error"},
        {"PLAY", "(E) No frames are loaded"},
        {"RCOPY clo=1", "(E) Syntax error"},
        {"LIGHT", "(E) Syntax error"},
        {"REDISPLAY sub=1,2", "(E) Syntax error"},
    };
    for (const Case &c : cases) {
        const std::string said = run(c.line);
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << c.line << ": " << said;
    }
}

TEST_F(SolidsStatements, ExtrusionOperandsReachTheirFields) {
    run("POINTS P1\\P8");
    run("EXTRUSION '1011', P1\\P4, P5\\P8, f=base, f=lid, s=on, r, 12");
    const SolidParams &p = solid_params();
    EXPECT_STREQ(p.profile[0], "1011");
    EXPECT_STREQ(p.range[0].name, "P1");
    EXPECT_EQ(p.range[0].last, 4);
    EXPECT_STREQ(p.range[1].name, "P5");
    EXPECT_EQ(p.range[1].last, 8);
    // A bare number literal is a name there; a count is an expression.
    EXPECT_STREQ(p.ufo_file, "12.ufo,");
    EXPECT_STREQ(p.data_file[0], "base.dat,");
    EXPECT_STREQ(p.data_file[1], "lid.dat,");
    EXPECT_EQ(p.self_check, 1);
    EXPECT_EQ(p.result_item, 1);
    EXPECT_EQ(p.count, -1);
    run("EXTRUSION P1\\P4, (2 + 2), Part");
    EXPECT_EQ(solid_params().count, 4);
    EXPECT_STREQ(solid_params().ufo_file, "part.ufo,");
}

// MESH takes every operand behind its word, both switches in one
// statement; SKIN its numbers, point range and two data files; XCURVE
// keeps the record of the statement before (its values come as operands).
TEST_F(SolidsStatements, MeshSkinAndXcurveOperandsReachTheirFields) {
    run("MESH out=Ground, fil=terrain, num=12, z=-2.5, self=on, repl=on");
    const SolidParams &p = solid_params();
    EXPECT_STREQ(p.ufo_file, "ground.ufo,");
    EXPECT_STREQ(p.data_file[0], "terrain.dat,");
    EXPECT_EQ(p.count, 12);
    EXPECT_EQ(p.value_count, 1);
    EXPECT_DOUBLE_EQ(p.values[1], -2.5);
    EXPECT_EQ(p.self_check, 1);
    EXPECT_EQ(p.result_item, 1);
    run("MESH out=ground, fil=terrain, num=3, z=0, repl=off");
    EXPECT_EQ(p.result_item, 0);
    run("POINTS P1\\P3");
    run("SKIN tube, 6, 4, 2, P1\\P3, file=path, file=rings, s=on, r");
    EXPECT_STREQ(p.ufo_file, "tube.ufo,");
    EXPECT_EQ(p.value_count, 3);
    EXPECT_DOUBLE_EQ(p.values[3], 2.0);
    EXPECT_STREQ(p.range[0].name, "P1");
    EXPECT_EQ(p.range[0].last, 3);
    EXPECT_STREQ(p.data_file[0], "path.dat,");
    EXPECT_STREQ(p.data_file[1], "rings.dat,");
    EXPECT_EQ(p.self_check, 1);
    EXPECT_EQ(p.result_item, 1);
    run("XCURVE 4, f=seam");
    EXPECT_STREQ(p.ufo_file, "tube.ufo,");
    EXPECT_EQ(p.value_count, 3);
}

}  // namespace
