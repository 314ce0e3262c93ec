// Shared set-up of the command-language tests: a clean interpreter (levels,
// lexer state, option words, hooks, permissions, flags), the program's
// message file, a scratch folder for command files, and helpers that open a
// level without running it and collect the tokens the scanner gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cmdlang/command_files/command_files.h"
#include "cmdlang/scanner/command_table.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "cmdlang/testing/cmdlang_testing.h"

// For test grammars: DO with the rest of the statement as the file name.
// The file runs as the next input; the grammar's run then ends with 0.
inline int run_do_statement() {
    char name[133];
    cmd_read_word(name, ";\n");
    cmd_set_run_name(name[0] == ' ' ? name + 1 : name);
    set_lex_mode(0);
    cmd_run_command_file();
    return 0;
}

struct ScannedToken {
    int token;
    std::string text;
    bool operator==(const ScannedToken &o) const { return token == o.token && text == o.text; }
};

inline std::ostream &operator<<(std::ostream &os, const ScannedToken &t) {
    return os << "{" << t.token << ", \"" << t.text << "\"}";
}

class InterpTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 0;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        drop_unfinished_line();
        reset_interpreter();
        char pattern[] = "/tmp/velko-cmdlang-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        drop_unfinished_line();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    // A message line a test left half built (no command ended to write it
    // out) would start the next test's first line: it goes nowhere.
    static void drop_unfinished_line() {
        set_output_sink([](const std::string &) {});
        message_flush();
        reset_output_sink();
    }

    // Back to a freshly started interpreter.
    void reset_interpreter() {
        cmd_input_reset();
        lex_state() = LexState{};
        primer_clear();
        interp_hooks() = InterpHooks{};
        cmd_reset_permissions();
        set_iferr_state(0);
        set_command_file_running(0);
        set_messages_suppressed(0);
        kernel_switches() = KernelSwitches{};
        while (cmd_file_depth() > 0) cmd_file_level_close();
    }

    // Opens a level holding text without running the execution loop, so
    // that the scanner can be driven by hand.
    void open_level(const std::string &text, int kind = kLevelKeyboard) {
        input_state().loop_running = 1;
        cmd_execute_text(text.c_str(), kind);
    }

    // Tokens up to and including the first newline (or the end of input).
    std::vector<ScannedToken> scan_line() {
        std::vector<ScannedToken> out;
        for (int i = 0; i < 200; ++i) {
            const int t = cmd_yylex();
            out.push_back({t, lex_value().text});
            if (t == '\n' || t == 0) break;
        }
        return out;
    }

    // Writes a command file into the scratch folder; returns its path.
    std::string write_file(const std::string &name, const std::string &text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    std::string dir_;
};
