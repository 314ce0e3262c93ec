// Shared set-up of the tests of the main grammar and its services: a clean
// interpreter with the variable services attached, the grammar's own state
// (angle unit, number format, coordinate state, accumulators, hook tables)
// back to its start, and helpers that run typed lines and read what is
// left of the input.
#pragma once

#include <string>
#include <vector>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variables_attach.h"
#include "interp_fixture.h"
#include "kernel/state/hooks.h"

class GrammarTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        cmdlang_variables_reset();
        cmdlang_variables_attach();
        statement_hooks() = StatementHooks{};
        value_hooks() = ValueHooks{};
        kernel_hooks().working_plane_axes = nullptr;
        expression_services_reset();
        coordinate_state_reset();
        grammar_reset();
        set_assignment_echo(1);
        set_last_status(0);
    }
    void TearDown() override {
        cmdlang_variables_reset();
        statement_hooks() = StatementHooks{};
        value_hooks() = ValueHooks{};
        kernel_hooks().working_plane_axes = nullptr;
        expression_services_reset();
        InterpTest::TearDown();
    }

    // Typed lines, one after the other; what they print.
    std::string type(const std::vector<std::string> &lines) {
        OutputCapture out;
        for (const std::string &l : lines) cmd_line_entry(l.c_str());
        return out.text();
    }

    // The characters left in the current level, read raw to its end.
    std::string rest_of_input() {
        std::string s;
        for (int c = cmd_raw_char(); c != 0; c = cmd_raw_char()) s += char(c);
        return s;
    }
};
