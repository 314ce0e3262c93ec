// The kept forms of command-file lines against the parser: each loop of the
// table runs once with kept forms and once with every line parsed, from a
// fresh interpreter each time, and must print the same lines, messages and
// values to the last digit. The loops the kept forms cover must really be
// run from them, or the comparison would compare the parser with itself.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/coordinates/working_plane.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/grammar/kept_lines.h"
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"

namespace {

class KeptLinesTest : public GrammarTest {
protected:
    void TearDown() override {
        kernel_hooks().poll_break_key = nullptr;
        kernel_hooks().enter_interrupt = nullptr;
        kernel_hooks().working_plane_axes = nullptr;
        working_plane_reset();
        set_break_polling(0);
        trace_table_reset();
        kept_lines_enable(true);
        cmd_echo_step_reset();
        cmd_file_control_reset();
        GrammarTest::TearDown();
    }

    // A freshly started interpreter with the loops' statements attached.
    void fresh(bool kept) {
        reset_interpreter();
        cmdlang_variables_reset();
        cmdlang_variables_attach();
        statement_hooks() = StatementHooks{};
        expression_services_reset();
        coordinate_state_reset();
        kernel_hooks().working_plane_axes = nullptr;
        working_plane_reset();
        grammar_reset();
        set_assignment_echo(1);
        cmd_echo_step_reset();
        cmd_file_control_reset();
        cmd_file_control_attach();
        kept_lines_enable(kept);
    }

    struct Run {
        std::string printed;
        uint64_t kept_runs = 0;
    };

    // The files run one after the other (each written just before its
    // DO, under one name), then the typed lines.
    Run run(const std::vector<std::string> &files, const std::vector<std::string> &typed, bool kept,
            const std::function<void()> &setup = nullptr) {
        fresh(kept);
        trace_table_reset();
        if (setup) setup();
        const uint64_t before = kept_lines_runs();
        Run r;
        for (const std::string &text : files) {
            const std::string path = write_file("body.cmd", text);
            r.printed += type({"do " + path});
            r.printed += "|";
        }
        r.printed += type(typed);
        r.kept_runs = kept_lines_runs() - before;
        return r;
    }
};

struct Case {
    const char *name;
    std::vector<std::string> files;
    std::vector<std::string> typed;
    bool covered;  // some line of the loop is run from its kept form
    std::function<void()> setup = nullptr;
};

// A working plane turned off the world axes (x along +y, z along +x),
// through the plane's own hook.
void tilted_plane() {
    working_plane_attach();
    const double origin[3] = {0, 0, 0}, x[3] = {0, 1, 0}, z[3] = {1, 0, 0};
    smt_vec_set_cc(origin);
    axes_clear();
    axes_store(0, x);
    axes_store(2, z);
    set_working_plane(0);
}

// A trace on V2 whose text prints the value after each change.
void trace_v2() {
    TraceRecord record{};
    std::strcpy(record.after, "TELL 'traced', V2");
    int status = 0;
    trace_set("$V2", &record, &status);
    trace_switch_set(1);
}

const std::vector<Case> &cases() {
    static const std::vector<Case> table = {
        {"sum",
         {"NUMERICS V1, V2\nFOR V1 = 1, 6\n  V2 = V2 + V1 * 2 - 1\n  TELL V2\nNEXT V1\nTELL 'end', V1\n"},
         {},
         true},
        {"operator order and binding",
         {"NUMERICS V1, V2, V3\nFOR V1 = 1, 5\n  V2 = -V1 ** 2 + 10 / 4 - 3 * -V1 ** 2 - 2 ** 3 ** 2 - V1 - 1\n"
          "  V3 = (V1 + 1) * (V1 - 1) / 3 - 7 / V1 / 2 + +V1\n  TELL FMT(V2, 13), FMT(V3, 13)\nNEXT V1\n"},
         {},
         true},
        // Each operator with a number or a variable on its right, in a
        // line of numbers only and inside texts and points; a divisor of
        // zero, written and held in a variable, on some turns; SQRT of a
        // variable below zero on some turns.
        {"an operator with a number or a variable on its right",
         {"NUMERICS V1, V2, V3, V4\nSTRINGS S1\nPOINTS P1\nFOR V1 = 1, 5\n  V4 = V1 - 3\n"
          "  V2 = V1 - 3 - V2 / 7 * V1 + V1 / 4 - V3 / V1 + V3 * V4\n"
          "  V3 = 100 / V1 - V1 * 0.5 - SQRT(V1 - 4) + V2 / V4 - V4 + V4 * 3 + SQRT(V4) * SQRT(V1)\n"
          "  V2 = V2 + V1 / 0\n"
          "  S1 = FMT(V1 / 3 - V2, 4) // FMT(V2 - V1 * V3 / V4, 2)\n"
          "  P1 = (V1 - 1, V1 / 3, 10 / V1 - V2) & E V1 / 2 - 1 & N V3 / V4 & U 0 & W V4 & S -V4\n"
          "  TELL FMT(V2, 13), FMT(V3, 13), S1, P1\nNEXT V1\n"},
         {},
         true},
        {"functions",
         {"NUMERICS V1, V3\nFOR V1 = 1, 7\n"
          "  V3 = V3 + SQRT(V1) + ABS(-V1) + INT(V1 / 3) + NINT(V1 / 3) + SIN(V1 * 30) + ATAN(V1) - COS(V1)\n"
          "  TELL FMT(V3, 13)\nNEXT V1\n"},
         {},
         true},
        {"texts",
         {"NUMERICS V1, V3\nSTRINGS S1, S2\nFOR V1 = 1, 4\n  S1 = UPP(FMT(V1, 2)) // 'x'\n"
          "  S2 = LOW(S1) // S1 'y'\n  V3 = V3 + LEN(S1) + LEN(S2 // 'zz')\n  TELL S1, S2, V3\nNEXT V1\n"},
         {},
         true},
        {"points",
         {"NUMERICS V1\nPOINTS P1, P2\nP1 = (0, 0, 0)\nFOR V1 = 1, 4\n  P2 = (V1, 2 * V1, 1 / V1)\n"
          "  P1 = P1 & E 0.5 & N 1 & D 0.25\n  P2 = P2 & W V1 & U 2 * V1 & S 1\n  TELL P1, P2\nNEXT V1\n"},
         {},
         true},
        // Point terms step along a tilted plane's axes; a point made of
        // SQRT of a variable below zero on some turns; a step by an
        // infinite or not-a-number value keeps every component's sign as
        // the parser's arithmetic leaves it.
        {"points on a working plane, and steps by values out of range",
         {"NUMERICS V1, V2, V3, V4\nPOINTS P1, P2\nP1 = (1, -2, 0)\nV2 = 1E200 * 1E200\nV3 = V2 - V2\n"
          "FOR V1 = 1, 4\n  V4 = 2 - V1\n  P1 = P1 & E 0.5 & N V1 & D 0.25 & W V1 / 3\n"
          "  P2 = (SQRT(V4), V4, 1) & N 2\n  TELL P2\n  P2 = P1 & S V3 & U V2\n"
          "  P2 = P2 & W V3 & E 0\n  TELL P1, P2\nNEXT V1\n"},
         {},
         true,
         tilted_plane},
        {"an undeclared variable",
         {"NUMERICS V1, V2\nFOR V1 = 1, 3\n  V2 = V2 + Q9\n  V2 = V2 + 1\n  TELL V2\nNEXT V1\n"},
         {},
         true},
        {"division by zero on one turn",
         {"NUMERICS V1, V2\nFOR V1 = 1, 5\n  V2 = V2 + 6 / (V1 - 3)\n  TELL V2\nNEXT V1\n"},
         {},
         true},
        {"kinds mixed up",
         {"NUMERICS V1, V2\nSTRINGS S1\nPOINTS P1\nFOR V1 = 1, 3\n  S1 = FMT(V1, 1)\n  V2 = S1\n"
          "  V2 = V2 + LEN(P1)\n  P1 = V2\n  S1 = P1\n  TELL V2, S1\nNEXT V1\n"},
         {},
         true},
        {"a point read before it is set",
         {"NUMERICS V1\nPOINTS P1, P2\nFOR V1 = 1, 3\n  P2 = P1 & E 1\n  P1 = (V1, V1, V1)\n  TELL P2\nNEXT V1\n"},
         {},
         true},
        {"overflow",
         {"NUMERICS V1, V2, V3\nV2 = 1\nFOR V1 = 1, 4\n  V2 = V2 * 1E200 * 1E200\n  V3 = -V2 / 1E308 + V2 - V2\n"
          "  TELL V2, V3, FMT(V2, 3)\nNEXT V1\n"},
         {},
         true},
        {"a variable made anew on every turn",
         {"NUMERICS V1, V2\nFOR V1 = 1, 4\n{\nIF V1 > 1 : NUMERICS E1\nNUMERICS B\nB = V1 * 7\n  V2 = V2 + B\n"
          "  TELL V2\n}\nNEXT V1\n"},
         {},
         false},
        {"a declaration inside the loop",
         {"NUMERICS V1, V2\nFOR V1 = 1, 4\n  V2 = V2 + A\n  TELL V2\n  IF V1 = 2 : NUMERICS A\n"
          "  IF V1 = 2 : A = 10\nNEXT V1\n"},
         {},
         true},
        {"another name declared inside the loop",
         {"NUMERICS V1, V2, CC\nCC = 2\nFOR V1 = 1, 4\n  V2 = V2 + CC\n  TELL V2\n  IF V1 = 2 : NUMERICS DD\n"
          "NEXT V1\n"},
         {},
         true},
        {"the loop variable changed in the body",
         {"NUMERICS V1, V2\nFOR V1 = 1, 3\n  V2 = V2 + V1\n  V1 = V1 + 0.5\n  TELL V2\nNEXT V1\nTELL V1\n"},
         {},
         true},
        {"a line edited between runs", {}, {}, true},
        {"nested loops",
         {"NUMERICS V1, V2, V3\nFOR V1 = 1, 4\n  FOR V2 = V1, 3\n    V3 = V3 + V1 * 10 + V2\n  NEXT V2\n"
          "  TELL V1, V2, V3\nNEXT V1\nTELL 'end', V1, V2, V3\n"},
         {},
         true},
        {"a GOTO out of an inner loop",
         {"NUMERICS V1, V2, V3\nFOR V1 = 1, 3\n  FOR V2 = 1, 5\n    V3 = V3 + V2\n    IF V2 = V1 : GOTO 30\n"
          "  NEXT V2\nLABEL 30\n  TELL V1, V2, V3\nNEXT V1\nTELL 'end', V1, V2, V3\n"},
         {},
         true},
        // NEXT V2 is reached again by GOTO once its loop has ended, while
        // V3's loop holds the record its loop had.
        {"a NEXT reached again after its loop",
         {"NUMERICS V1, V2, V3, V4\nFOR V2 = 1, 3\n  V4 = V4 + V2\nLABEL 7\nNEXT V2\nTELL 'after', V2, V4\n"
          "V1 = V1 + 1\nFOR V3 = 1, 2\n  V4 = V4 + 10\n  IF V1 < 3 : GOTO 7\nNEXT V3\nTELL 'end', V1, V3, V4\n"},
         {},
         true},
        {"a loop re-entered",
         {"NUMERICS V1, V2, V3\nLABEL 4\nV3 = V3 + 1\nFOR V1 = V3, 4\n  V2 = V2 + V1 * V3\n  IF V1 = 3 : GOTO 4\n"
          "NEXT V1\nTELL V1, V2, V3\n"},
         {},
         true},
        {"a loop by GOTO",
         {"NUMERICS V1, V2\nLABEL 10\n  V1 = V1 + 1\n  V2 = V2 + V1 * V1\n  IF V1 < 5 : GOTO 10\nTELL V1, V2\n"},
         {},
         true},
        {"a WHILE block",
         {"NUMERICS V1, V2\nWHILE V1 < 4\n{\n  V1 = V1 + 1\n  V2 = V2 + V1 / 2\n  TELL V2\n}\nTELL 'done', V1\n"},
         {},
         true},
        {"a variable trace running a line",
         {"NUMERICS V1, V2\nFOR V1 = 1, 3\n  V2 = V2 + V1\n  V2 = V2 * 2\nNEXT V1\nTELL V2\n"},
         {},
         true,
         trace_v2},
        {"echo on",
         {"NUMERICS V1, V2\nECHO ON\nFOR V1 = 1, 3\n  V2 = V2 + V1\nNEXT V1\nECHO OFF\nTELL V2\n"},
         {},
         true},
        {"step on",
         {},
         {"NUMERICS V1, V2", "STEP ON", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "TELL V2"},
         false},
    };
    return table;
}

TEST_F(KeptLinesTest, EveryLoopPrintsWhatTheParserPrints) {
    for (const Case &c : cases()) {
        std::vector<std::string> typed = c.typed;
        if (std::string(c.name) == "a line edited between runs") {
            // The second file's text takes the first one's place in the
            // level, its loop's line at the same offset changed.
            const std::string first = write_file(
                "first.cmd", "NUMERICS V1, V2\nV2 = 1\nFOR V1 = 1, 3\n  V2 = V2 + 3\nNEXT V1\nTELL V2\n");
            const std::string second = write_file(
                "second.cmd", "TELL 'two runs'\nV2 = 1\nFOR V1 = 1, 3\n  V2 = V2 * 3\nNEXT V1\nTELL V2\n");
            typed.push_back("do " + write_file("outer.cmd", "do " + first + "\ndo " + second + "\n"));
        }
        if (std::string(c.name) == "step on") {
            // The loop is typed after STEP ON as a file run: each empty line
            // answers the STEP prompt of the next statement.
            const std::string path = write_file("stepped.cmd", "FOR V1 = 1, 3\n  V2 = V2 + V1 * 2\nNEXT V1\n");
            typed.insert(typed.begin() + 2, "do " + path);
        }
        const Run parsed = run(c.files, typed, false, c.setup);
        const Run kept = run(c.files, typed, true, c.setup);
        EXPECT_EQ(kept.printed, parsed.printed) << c.name;
        EXPECT_EQ(parsed.kept_runs, 0u) << c.name;
        if (c.covered) {
            EXPECT_GT(kept.kept_runs, 0u) << c.name;
        }
    }
}

// A long loop runs nearly every turn of its body from the kept forms: the
// first turn parses and keeps each line, every later one runs them.
TEST_F(KeptLinesTest, LaterTurnsOfALoopRunFromTheKeptForms) {
    const Run kept = run({"NUMERICS V1, V2\nSTRINGS S1\nPOINTS P1\nP1 = (0, 0, 0)\nFOR V1 = 1, 100\n"
                          "  V2 = V2 + V1\n  S1 = FMT(V1, 1)\n  P1 = P1 & E 1\nNEXT V1\nTELL V2, S1, P1\n"},
                         {}, true);
    EXPECT_EQ(kept.printed, "5050 100.0 100 0 0\n|");
    // Four lines on each of the 99 later turns (the last NEXT included).
    EXPECT_EQ(kept.kept_runs, 4u * 99u);
}

// The break key, pressed while a long loop runs from its kept forms, is
// seen within a few statements (kept lines look at it only every
// kKeptPollEvery-th statement) and stops the file at the interrupt level.
TEST_F(KeptLinesTest, ABreakDuringAKeptLoopIsTaken) {
    fresh(true);
    const std::string path = write_file(
        "long.cmd", "NUMERICS V1, V2\nFOR V1 = 1, 100000\n  V2 = V2 + 1\nNEXT V1\nTELL 'not stopped'\n");
    // The key is down from the 500th turn on.
    kernel_hooks().poll_break_key = [] {
        double v1 = 0;
        return hst_get_num("v1", 0, &v1) == 0 && v1 >= 500 ? 1 : 0;
    };
    kernel_hooks().enter_interrupt = cmd_enter_interrupt;
    set_break_polling(1);
    const uint64_t before = kept_lines_runs();
    const std::string printed = type({"do " + path});
    double v1 = 0, v2 = 0;
    ASSERT_EQ(hst_get_num("v1", 0, &v1), 0);
    ASSERT_EQ(hst_get_num("v2", 0, &v2), 0);
    EXPECT_EQ(printed.find("not stopped"), std::string::npos) << printed;
    EXPECT_TRUE(input_state().interrupt_mode);
    EXPECT_GE(v1, 500);
    EXPECT_LE(v1, 500 + kKeptPollEvery / 2 + 1);
    EXPECT_NEAR(v2, v1, 1);  // stopped after the body or after NEXT
    EXPECT_GT(kept_lines_runs() - before, 900u);
}

}  // namespace
