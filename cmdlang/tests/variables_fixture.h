// Shared set-up of the tests of the variable services: a clean interpreter
// (levels, lexer state, hooks, flags) with the variable services attached
// and emptied, the program's message file, and the output captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_hooks.h"
#include "cmdlang/variables/variables_attach.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"

class VariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 0;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        cmd_input_reset();
        lex_state() = LexState{};
        interp_hooks() = InterpHooks{};
        variable_hooks() = VariableHooks{};
        set_iferr_state(0);
        set_command_file_running(0);
        set_messages_suppressed(0);
        set_point_variables_shown(0);
        cmdlang_variables_reset();
        cmdlang_variables_attach();
        out_.clear();
    }
    void TearDown() override {
        cmdlang_variables_reset();
        interp_hooks() = InterpHooks{};
        variable_hooks() = VariableHooks{};
    }

    // Opens a keyboard level holding text without running it, so that
    // error lines can quote a source line and the scanner can be driven.
    void open_level(const std::string &text) {
        input_state().loop_running = 1;
        cmd_execute_text(text.c_str(), kLevelKeyboard);
    }

    std::vector<std::string> lines() { return out_.lines(); }

    OutputCapture out_;
};
